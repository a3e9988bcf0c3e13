// Tolvane's HTML pages as a reader sees them, in Debian's chromium driven by
// Playwright (no browser of its own, no display): for the example saves and
// a save of every kind, and for the games of the examples folder,
// - the page asks for nothing beyond itself (every request counted);
// - every control's state in the page equals tolvane-report --json's;
// - the tabs switch by mouse and by keyboard, and printed every page shows;
// - axe finds no serious or critical violation, in light and dark colours.
//
// Run by ctest: node pages.test.mjs, with TOLVANE_REPORT (the program),
// TOLVANE_EXAMPLES (the examples folder), TOLVANE_SAVES (a folder of saves of
// every kind) and TOLVANE_WORK (a scratch folder) in the environment.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, statSync } from 'node:fs';
import { join, basename } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { readBack } from './readback.mjs';
import { seriousViolations } from './axe.mjs';

const report = process.env.TOLVANE_REPORT;
const examples = process.env.TOLVANE_EXAMPLES;
const kinds = process.env.TOLVANE_SAVES;
const work = process.env.TOLVANE_WORK;
for (const [name, value] of Object.entries({ report, examples, kinds, work }))
  if (!value) throw new Error(`${name} is not set`);
mkdirSync(work, { recursive: true });

// The saves whose pages are checked: the examples that load, and one of
// each kind (the damaged one cannot be loaded: it writes no page).
const saves = [
  ...readdirSync(examples).filter((f) => f.endsWith('.CivWarlordsSave') && f !== 'damaged.CivWarlordsSave')
    .map((f) => join(examples, f)),
  ...['normal', 'restricted', 'password', 'score-error'].map((k) => join(kinds, `${k}.CivWarlordsSave`)),
];

let browser;
before(async () => {
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
});

// Opens a page from a file; every request it makes is counted.
async function open(file, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  const page = await context.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  const url = pathToFileURL(file).href;
  const started = performance.now();
  await page.goto(url, { waitUntil: 'load' });
  const openedMs = performance.now() - started;
  return { context, page, requests: requests.filter((r) => r !== url), openedMs };
}

function reportJson(save) {
  return JSON.parse(execFileSync(report, [save, '--json'], { encoding: 'utf8', maxBuffer: 1 << 28 }));
}

function exportHtml(save) {
  const out = join(work, basename(save).replace(/\.CivWarlordsSave$/, '.html'));
  const run = spawnSync(report, [save, '-q', '--export-html', out], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return out;
}

// The FNV-1a digest of a picture's pixels as the browser decoded them.
async function decodedDigest(page, id) {
  return page.evaluate(async (id) => {
    const img = document.getElementById(id);
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const g = canvas.getContext('2d');
    g.drawImage(img, 0, 0);
    const bytes = g.getImageData(0, 0, canvas.width, canvas.height).data;
    let h = 0xcbf29ce484222325n;
    const prime = 0x100000001b3n, mask = (1n << 64n) - 1n;
    for (const b of bytes) h = ((h ^ BigInt(b)) * prime) & mask;
    return h.toString(16).padStart(16, '0');
  }, id);
}


for (const save of saves) {
  test(`${basename(save)}: the page equals the report and asks for nothing`, async () => {
    const json = reportJson(save);
    const file = exportHtml(save);
    const { context, page, requests, openedMs } = await open(file);
    try {
      assert.deepEqual(requests, [], 'the page made requests');
      const back = await readBack(page);
      assert.deepEqual(back.tabs, json.tabs);
      let compared = 0;
      for (const [name, state] of Object.entries(json.controls)) {
        if (back.hiddenControls.includes(name)) {
          assert.ok(!(name in back.controls), `${name} of a hidden page is in the page`);
          continue;
        }
        if (state && typeof state === 'object' && 'enabled' in state && !(name in back.controls)) continue;  // a button
        assert.ok(name in back.controls, `${name} is not in the page`);
        // The path field shows the save's file name only.
        const expected = name === 'Edit1' ? basename(state) : state;
        assert.deepEqual(back.controls[name], expected, name);
        ++compared;
      }
      assert.ok(compared > 40, `only ${compared} controls compared`);
      // The map as the browser decodes it has the report's pixels.
      const world = json.controls.WorldPicture;
      if (world && world.width > 0 && json.tabs.World)
        assert.equal(await decodedDigest(page, 'WorldPicture'), world.digest);
      console.log(`# ${basename(file)}: ${statSync(file).size} bytes, opened in ${openedMs.toFixed(0)} ms`);
    } finally {
      await context.close();
    }
  });
}

test('the tabs switch by mouse and keyboard; printed, every page shows', async () => {
  const file = exportHtml(join(examples, 'demo.CivWarlordsSave'));
  const { context, page } = await open(file);
  try {
    const shown = () => page.$$eval('main > section', (all) =>
      all.filter((s) => getComputedStyle(s).display !== 'none').map((s) => s.id));
    const sections = await page.$$eval('main > section', (all) => all.map((s) => s.id));
    assert.ok(sections.length >= 10);
    assert.deepEqual(await shown(), [sections[0]]);
    for (const id of [sections[3], sections[6], sections[1]]) {
      await page.click(`label[for="tab-${id}"]`);
      assert.deepEqual(await shown(), [id]);
    }
    // The keyboard: the tab strip takes the focus, the arrows step through it.
    await page.click(`label[for="tab-${sections[0]}"]`);
    await page.focus(`#tab-${sections[0]}`);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await shown(), [sections[1]]);
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await shown(), [sections[2]]);
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await shown(), [sections[1]]);
    await page.emulateMedia({ media: 'print' });
    assert.deepEqual(await shown(), sections);
    assert.equal(await page.$eval('.tab-list', (n) => getComputedStyle(n).display), 'none');
  } finally {
    await context.close();
  }
});

test('the games of the examples folder: the tree, the verdicts, the links', async () => {
  const file = join(work, 'games.html');
  const rules = join(examples, 'event-rules.json');
  const run = spawnSync('sh', ['-c', `"$0" --games "$1" --rules "$2" --format html > "$3"`, report, examples, rules, file],
                        { encoding: 'utf8' });
  assert.equal(run.status, 1, run.stderr);  // the damaged save is not loaded
  const size = statSync(file).size;
  assert.ok(size < 2 * 1024 * 1024, `the page takes ${size} bytes`);
  const text = spawnSync(report, ['--games', examples, '--rules', rules], { encoding: 'utf8' }).stdout;
  const { context, page, requests, openedMs } = await open(file);
  try {
    assert.deepEqual(requests, []);
    // Each save's line of the text report, in the tree.
    const lines = await page.$$eval('ul.tree li', (all) => all.map((li) => {
      const own = (sel) => li.querySelector(`:scope > ${sel}`)?.textContent;
      return `${li.dataset.file}  ${own('.turn')}  ${own('.line')}  ${own('.rules')}  ${own('.verdict')}`;
    }));
    const expected = text.split('\n').filter((l) => l.startsWith('  ') && / turn \d+ /.test(l)).map((l) => l.trim());
    assert.deepEqual([...lines].sort(), [...expected].sort());
    // A reload's save stands under the save it continues.
    const nested = await page.$eval('li[data-file="demo-reloaded.CivWarlordsSave"]',
      (li) => li.parentElement.closest('li')?.dataset.file);
    assert.equal(nested, 'demo-turn-060.CivWarlordsSave');
    // Every link leads to a save's section.
    const broken = await page.$$eval('a[href^="#"]', (all) =>
      all.filter((a) => !document.getElementById(a.getAttribute('href').slice(1))).map((a) => a.href));
    assert.deepEqual(broken, []);
    assert.ok(await page.$('#not-loaded li[data-file="damaged.CivWarlordsSave"]'));
    assert.ok((await page.$$('svg g.series title')).length >= 8);
    // Every text of the charts lies inside its picture (the layout measured
    // it in the font the browser draws).
    const outside = await page.$$eval('svg text', (all) => all.filter((t) => {
      const box = t.getBBox(), view = t.ownerSVGElement.viewBox.baseVal;
      return box.x < 0 || box.y < 0 || box.x + box.width > view.width + 0.5 || box.y + box.height > view.height + 0.5;
    }).map((t) => t.textContent));
    assert.deepEqual(outside, []);
    const gif = await page.$('img[src^="data:image/gif"]');
    if (gif) assert.ok(await gif.evaluate((img) => img.decode().then(() => img.naturalWidth > 0)));
    console.log(`# games.html: ${size} bytes, opened in ${openedMs.toFixed(0)} ms`);
  } finally {
    await context.close();
  }
});

// axe checks what is shown: printed, every page at once; on the screen, the
// tab strip too. The dark colours on the pages with the most colours.
test('axe finds no serious or critical violation, in light and dark colours', async () => {
  const demo = exportHtml(join(examples, 'demo.CivWarlordsSave'));
  const games = join(work, 'games.html');
  const runs = [
    [demo, 'light', 'screen'], [demo, 'light', 'print'], [demo, 'dark', 'print'],
    [exportHtml(join(kinds, 'restricted.CivWarlordsSave')), 'light', 'print'],
    [exportHtml(join(kinds, 'password.CivWarlordsSave')), 'light', 'print'],
    [games, 'light', 'print'], [games, 'dark', 'screen'],
  ];
  for (const [file, colorScheme, media] of runs) {
    const { context, page } = await open(file, { colorScheme });
    try {
      await page.emulateMedia({ media, colorScheme });
      assert.deepEqual(await seriousViolations(page), [], `${basename(file)} ${colorScheme} ${media}`);
    } finally {
      await context.close();
    }
  }
});
