// The page, after the engine (tolvaneEngine, above): the form runs in a
// worker made from the engine's own source text, so that a long read never
// stops the page, and the page works from a folder on the disk (file://),
// where a browser fetches nothing and starts no worker from a file. The
// user's files are handed to the worker as they are and read where they lie
// (emscripten's WORKERFS): nothing is copied, nothing is sent anywhere.
//
// The form draws itself: the worker answers every request with what
// changed, as HTML (the whole document when the tabs or the file bar
// changed, else the sections of the pages that changed), and the page puts
// it in place. The user's actions on the drawn controls go back to the
// form as the window's events.

// The worker's side: the engine, one form, and the user's files mounted in
// the engine's file system, each drop in a folder of its own.
function engineWorker() {
  const started = tolvaneEngine()();
  let engine = null;
  let form = null;
  let drops = 0;
  let cancelled = false;
  let shownTabs = '';

  // The files ({name, file}: the name with the folders it came in), mounted
  // at /dropN, which becomes the current folder: the form names them as the
  // user knows them.
  const mount = (files) => {
    const folder = `/drop${++drops}`;
    engine.FS.mkdir(folder);
    engine.FS.mount(engine.FS.filesystems.WORKERFS, { blobs: files.map(({ name, file }) => ({ name, data: file })) },
      folder);
    for (const { name, file } of files) engine.FS.utime(`${folder}/${name}`, file.lastModified, file.lastModified);
    engine.FS.chdir(folder);
  };

  // The files the form wrote for the user ("Save …"), taken out of the
  // file system and handed to the page.
  const takeDownloads = (paths) => paths.map((path) => {
    const bytes = engine.FS.readFile(path);
    engine.FS.unlink(path);
    return { name: path.slice(path.lastIndexOf('/') + 1), bytes };
  });

  // What changed since the last answer, drawn.
  const answer = (id, extra = {}) => {
    const changes = JSON.parse(form.changes());
    const tabs = JSON.stringify(changes.tabs);
    const drawn = {};
    if (tabs !== shownTabs || changes.fileBar) {
      shownTabs = tabs;
      drawn.html = form.html();
    } else {
      drawn.sections = Object.fromEntries(changes.pages.map((name) => [name, form.pageSection(name)]));
    }
    drawn.typedEdits = JSON.parse(form.typedEdits());
    drawn.typedCombos = JSON.parse(form.typedCombos());
    const downloads = takeDownloads(changes.downloads);
    // While the timelapse plays, the page ticks the form this often.
    const interval = form.timelapseInterval();
    self.postMessage({ id, changes, drawn, downloads, interval, ...extra }, downloads.map((d) => d.bytes.buffer));
  };
  // Lets the messages that came meanwhile (Cancel) in.
  const breath = () => new Promise((resolve) => { setTimeout(resolve, 0); });

  const readFolder = async (id, files) => {
    mount(files);
    const top = files[0].name.includes('/') ? files[0].name.split('/')[0] : '.';
    if (!form.openSavesFolder(top)) return answer(id, { done: true });
    const paths = JSON.parse(form.startReading());
    cancelled = false;
    let shown = performance.now();
    for (let i = 0; i < paths.length; ++i) {
      if (cancelled) {
        form.cancelReading();
        return answer(id, { done: true });
      }
      form.readRow(paths[i]);
      if (performance.now() - shown > 250) {
        form.showRows();
        answer(null, { progress: [i + 1, paths.length] });
        await breath();
        shown = performance.now();
      }
    }
    form.showRows();
    return answer(id, { done: true });
  };

  const act = ({ action, name, value }) => {
    switch (action) {
      case 'click': return form.clickButton(name);
      case 'check': return form.clickCheckBox(name);
      case 'select': return form.selectItem(name, value);
      case 'edit': return form.setEditText(name, value) || form.exitEdit(name);
      case 'slide': return form.moveSlider(name, value);
      case 'type': return form.typeComboText(name, value);
      case 'tick': return form.tick() ?? '';
      case 'sort': return form.clickHeader(name, value);
      case 'rows': return form.selectRows(name, JSON.stringify(value));
      case 'open': return form.openRow(name, value);
      default: return `no such action: ${action}`;
    }
  };

  self.onmessage = async ({ data }) => {
    engine ??= await started;
    form ??= new engine.PageForm();
    const { id } = data;
    switch (data.what) {
      case 'start':
        return answer(id, { ready: true });
      case 'load':
        mount([data.file]);
        form.load(data.file.name);
        return answer(id);
      case 'folder':
        return readFolder(id, data.files);
      case 'rules':
        mount([data.file]);
        form.openRules(data.file.name);
        return answer(id);
      case 'act':
        return answer(id, { refused: act(data) });
      case 'cancel':
        cancelled = true;
        return self.postMessage({ id });
      case 'report':
        return self.postMessage({ id, report: form.report() });
      case 'games':
        return self.postMessage({ id, games: form.savesGamesJson() });
      default:
        throw new Error(`no such request: ${data.what}`);
    }
  };
}

// The page's side: the file choosers and the drop, the drawn form and its
// events, the status line, the messages, the downloads.
function startPage() {
  const byId = (id) => document.getElementById(id);
  const status = byId('status');
  const alerts = byId('alerts');
  const progress = byId('progress');
  const cancel = byId('cancel');
  const drawnForm = byId('form');
  const formStyle = byId('form-style');
  const source = `${tolvaneEngine.toString()}\n(${engineWorker.toString()})();\n`;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));

  // Requests to the worker, each answered once.
  let nextId = 0;
  const waiting = new Map();
  const pending = new Set();
  const request = (what, data = {}) => {
    const answered = new Promise((resolve) => {
      const id = ++nextId;
      waiting.set(id, resolve);
      worker.postMessage({ what, id, ...data });
    });
    pending.add(answered);
    answered.then(() => pending.delete(answered));
    return answered;
  };

  const media = { csv: 'text/csv', json: 'application/json', png: 'image/png', svg: 'image/svg+xml',
    html: 'text/html', gif: 'image/gif', txt: 'text/plain' };
  const download = ({ name, bytes }) => {
    const extension = name.slice(name.lastIndexOf('.') + 1).toLowerCase();
    const url = URL.createObjectURL(new Blob([bytes], { type: media[extension] || 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };

  // The controls the user acts on, made live after each drawing.
  const enliven = (root, typedEdits, typedCombos) => {
    for (const control of root.querySelectorAll('input[type=checkbox][id], select[id]')) control.disabled = false;
    // A slider of more than one position: a range to drag (the text keeps
    // saying where it stands).
    for (const slider of root.querySelectorAll('dd[data-count]')) {
      const count = +slider.dataset.count;
      if (count < 2) continue;
      const range = document.createElement('input');
      Object.assign(range, { type: 'range', min: 0, max: count - 1, step: 1, value: +slider.dataset.position });
      range.className = 'slide';
      range.dataset.for = slider.id;
      range.setAttribute('aria-labelledby', `${slider.id}-label`);
      slider.prepend(range);
    }
    // A combo box the user may type a text into, as in the window: a text
    // field beside it, holding the text typed.
    for (const name of typedCombos) {
      const box = byId(name);
      if (!box || !root.contains(box)) continue;
      const typed = document.createElement('input');
      typed.type = 'text';
      typed.className = 'combo-text';
      typed.dataset.for = name;
      typed.placeholder = 'or type';
      typed.size = 8;
      typed.value = box.querySelector('option.typed')?.textContent ?? '';
      typed.setAttribute('aria-label', `${box.labels[0]?.textContent ?? name}, typed`);
      box.after(typed);
    }
    // An edit the user types into: its text becomes a field of its own,
    // so that the edit keeps its place in its list or table. Its name is its
    // label's, or in a table its row's and column's.
    for (const name of typedEdits) {
      const cell = byId(name);
      if (!cell || !root.contains(cell)) continue;
      const editor = document.createElement('span');
      editor.className = 'typed';
      editor.dataset.for = name;
      editor.contentEditable = 'plaintext-only';
      editor.setAttribute('role', 'textbox');
      editor.textContent = cell.textContent;
      if (byId(`${name}-label`)) editor.setAttribute('aria-labelledby', `${name}-label`);
      else editor.setAttribute('aria-label', cellName(cell) || name);
      cell.replaceChildren(editor);
    }
  };
  const cellName = (cell) => {
    const table = cell.closest('table');
    if (!table || cell.cellIndex === undefined) return '';
    const row = cell.parentElement.cells[0] === cell ? '' : cell.parentElement.cells[0].textContent.trim();
    const column = table.tHead?.rows[0]?.cells[cell.cellIndex]?.textContent.trim() ?? '';
    return [row, column].filter(Boolean).join(', ');
  };

  const fragment = (html) => {
    const template = document.createElement('template');
    template.innerHTML = html;
    return template.content;
  };

  const draw = ({ html, sections, typedEdits, typedCombos }) => {
    if (html) {
      const checked = drawnForm.querySelector('input.tab-input:checked')?.id;
      const doc = new DOMParser().parseFromString(html, 'text/html');
      formStyle.textContent = [...doc.querySelectorAll('style')].map((s) => s.textContent).join('\n');
      drawnForm.replaceChildren(...doc.body.childNodes);
      const tab = checked && byId(checked);
      if (tab) tab.checked = true;
      enliven(drawnForm, typedEdits, typedCombos);
      return;
    }
    for (const [name, section] of Object.entries(sections)) {
      const old = byId(name);
      if (!old || !section) continue;
      const fresh = fragment(section);
      const shown = fresh.firstElementChild;
      old.replaceWith(fresh);
      enliven(shown, typedEdits, typedCombos);
    }
  };

  const tell = (text) => { status.textContent = text; };

  // The timelapse playing: the next frame after the form's interval.
  let ticking = null;
  const tickAfter = (interval) => {
    clearTimeout(ticking);
    ticking = interval > 0 ? setTimeout(() => act('tick'), interval) : null;
  };

  worker.onmessage = ({ data }) => {
    if (data.drawn) draw(data.drawn);
    if (data.interval !== undefined) tickAfter(data.interval);
    for (const file of data.downloads || []) download(file);
    const changes = data.changes || { messages: [], notes: [] };
    for (const message of changes.messages) {
      const item = document.createElement('li');
      item.textContent = message;
      alerts.append(item);
    }
    alerts.hidden = !alerts.children.length;
    if (changes.messages.length) tell(changes.messages[changes.messages.length - 1]);
    for (const note of changes.notes) tell(note.replace(/ \/downloads\/\d+\//, ' your downloads: '));
    if (changes.clipboard) {
      navigator.clipboard?.writeText(changes.clipboard.text)
        .then(() => tell('Copied.'), () => download({ name: 'data.csv', bytes: new TextEncoder().encode(changes.clipboard.text) }));
    }
    if (changes.asked) byId({ save: 'save', folder: 'folder', rules: 'rules' }[changes.asked])?.click();
    if (data.refused) tell(data.refused);
    if (data.ready) {
      for (const id of ['save', 'folder', 'rules']) byId(id).disabled = false;
      tell('Ready: open or drop a save, several saves or a folder of saves.');
    }
    if (data.progress) {
      [progress.value, progress.max] = data.progress;
      tell(`${data.progress[0]} of ${data.progress[1]} saves read`);
    }
    if (data.done) {
      progress.hidden = true;
      cancel.hidden = true;
    }
    if (data.id && waiting.has(data.id)) {
      waiting.get(data.id)(data);
      waiting.delete(data.id);
    }
  };
  worker.onerror = (event) => tell(`The engine failed: ${event.message}`);

  const act = (action, name, value) => request('act', { action, name, value });

  // The user's actions on the drawn form.
  drawnForm.addEventListener('click', (event) => {
    const button = event.target.closest('button[id]');
    if (button) return act('click', button.id);
    const header = event.target.closest('table[data-sort-column] thead th');
    if (header) return act('sort', header.closest('table').id, header.cellIndex);
    const row = event.target.closest('table[data-sort-column] tbody tr');
    if (row) {
      const table = row.closest('table');
      const selected = JSON.parse(table.dataset.selected || '[]');
      const index = row.sectionRowIndex;
      const rows = event.ctrlKey || event.metaKey
        ? (selected.includes(index) ? selected.filter((r) => r !== index) : [...selected, index]) : [index];
      return act('rows', table.id, rows);
    }
    return undefined;
  });
  drawnForm.addEventListener('dblclick', (event) => {
    const row = event.target.closest('table[data-sort-column] tbody tr');
    if (row) act('open', row.closest('table').id, row.sectionRowIndex);
  });
  drawnForm.addEventListener('change', (event) => {
    const control = event.target;
    if (control.matches('input[type=checkbox][id]')) act('check', control.id);
    else if (control.matches('input.slide')) act('slide', control.dataset.for, +control.value);
    else if (control.matches('input.combo-text')) act('type', control.dataset.for, control.value);
    else if (control.matches('select[id]')) {
      const items = [...control.options].filter((o) => !o.classList.contains('typed'));
      act('select', control.id, items.indexOf(control.selectedOptions[0]));
    }
  });
  drawnForm.addEventListener('focusout', (event) => {
    const edit = event.target;
    if (edit.matches?.('.typed[data-for]')) act('edit', edit.dataset.for, edit.textContent);
  });
  drawnForm.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.matches?.('.typed[data-for]')) {
      event.preventDefault();
      event.target.blur();
    }
  });

  // The files handed over: one save, several or a folder, a rules file.
  const named = (files) => files.map((file) => ({ name: file.webkitRelativePath || file.name, file }));
  const readSaves = (files) => {
    progress.hidden = false;
    progress.removeAttribute('value');
    cancel.hidden = false;
    tell('Reading the saves…');
    return request('folder', { files });
  };
  const take = (files) => {
    if (!files.length) return undefined;
    if (files.length === 1 && /\.json$/i.test(files[0].name)) return request('rules', { file: files[0] });
    if (files.length === 1 && !files[0].name.includes('/')) return request('load', { file: files[0] });
    return readSaves(files);
  };
  byId('save').addEventListener('change', (event) => {
    const files = named([...event.target.files]);
    event.target.value = '';
    take(files);
  });
  byId('folder').addEventListener('change', (event) => {
    const files = named([...event.target.files]);
    event.target.value = '';
    if (files.length) readSaves(files);
  });
  byId('rules').addEventListener('change', (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) request('rules', { file: { name: file.name, file } });
  });
  cancel.addEventListener('click', () => request('cancel'));

  // A drop: files, or a folder whose saves are gathered first.
  const entries = async (entry, prefix) => {
    if (entry.isFile) {
      const file = await new Promise((resolve, reject) => { entry.file(resolve, reject); });
      return [{ name: prefix + file.name, file }];
    }
    const reader = entry.createReader();
    const all = [];
    for (;;) {
      const batch = await new Promise((resolve, reject) => { reader.readEntries(resolve, reject); });
      if (!batch.length) break;
      for (const child of batch) all.push(...await entries(child, `${prefix}${entry.name}/`));
    }
    return all;
  };
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    const dropped = [...event.dataTransfer.items].map((item) => item.webkitGetAsEntry?.()).filter(Boolean);
    const files = [];
    for (const entry of dropped) files.push(...await entries(entry, ''));
    take(files.length ? files : named([...event.dataTransfer.files]));
  });

  // For the tests and for a script of the user's: the form's JSON report,
  // the games, and a promise that all requests made so far were answered.
  window.tolvanePage = {
    report: async () => (await request('report')).report,
    games: async () => (await request('games')).games,
    settled: async () => {
      while (pending.size) await Promise.all([...pending]);
    },
  };
  request('start');
}

if (typeof document !== 'undefined') {
  startPage();
} else if (typeof module === 'object') {
  // node (the tests): the engine's factory.
  module.exports = tolvaneEngine();
}
