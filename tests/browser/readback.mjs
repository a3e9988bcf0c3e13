// Reads the state of every control a page drawn by the form's HTML renderer
// shows, as the JSON report writes it (docs/exports.md lists how each
// control carries its state), in a Playwright page.
export async function readBack(page) {
  return page.evaluate(() => {
    const text = (el) => el.textContent;
    const fieldOf = (el) => el.closest('.field');
    const controls = {};
    const tabs = {};
    const hiddenControls = [];
    for (const section of document.querySelectorAll('section[data-caption]')) {
      tabs[section.dataset.caption] = !section.hidden;
      if (section.hidden) hiddenControls.push(...(section.dataset.controls || '').split(' ').filter(Boolean));
    }
    for (const el of document.querySelectorAll('[id]')) {
      const id = el.id;
      if (el.matches('dd[data-count]')) {
        controls[id] = { position: +el.dataset.position, count: +el.dataset.count, visible: el.dataset.visible === 'true' };
      } else if (el.matches('dd, td[id], p#ViewNoteL')) {
        controls[id] = text(el);
      } else if (el.matches('input[type=checkbox]')) {
        controls[id] = { checked: el.checked };
      } else if (el.matches('select')) {
        controls[id] = {
          items: [...el.options].filter((o) => !o.classList.contains('typed')).map(text),
          index: +el.dataset.index,
          text: el.dataset.text,
          visible: !fieldOf(el).hidden,
        };
      } else if (el.matches('button')) {
        controls[id] = { enabled: !el.disabled };
      } else if (el.matches('ol.rich')) {
        controls[id] = [...el.children].map((li) => ({ text: text(li), color: li.dataset.color }));
      } else if (el.matches('ol.lines')) {
        controls[id] = [...el.children].map(text);
      } else if (el.matches('table[data-sort-column]')) {
        controls[id] = {
          headers: [...el.tHead.rows[0].cells].map(text),
          rows: [...el.tBodies[0].rows].map((tr) => [...tr.cells].map(text)),
          sort: { column: +el.dataset.sortColumn, ascending: el.dataset.sortAscending === 'true' },
          marked: +el.dataset.marked,
          flagged: JSON.parse(el.dataset.flagged),
          failed: JSON.parse(el.dataset.failed),
          depths: [...el.tBodies[0].rows].map((tr) => +(tr.dataset.depth || 0)),
          selected: JSON.parse(el.dataset.selected),
        };
      } else if (el.matches('table')) {
        if (el.id === 'ScoreCalculations' || el.id === 'KavrelScore') continue;
        controls[id] = [...el.rows].map((tr) => [...tr.cells].map(text));
      } else if (el.matches('figure[data-min]')) {
        controls[id] = {
          min: +el.dataset.min,
          max: +el.dataset.max,
          series: [...el.querySelectorAll('g.series')].map((g) => ({
            title: g.dataset.title,
            legend: g.dataset.legend === 'true',
            points: g.dataset.points ? g.dataset.points.split(' ').map((p) => p.split(',').map(Number)) : [],
          })),
        };
      } else if (el.matches('[data-digest]')) {
        controls[id] = { width: +el.dataset.width, height: +el.dataset.height, digest: el.dataset.digest };
      }
    }
    return { controls, tabs, hiddenControls };
  });
}
