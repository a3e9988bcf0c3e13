// The page, after the engine (tolvaneEngine, above): the form runs in a
// worker made from the engine's own source text, so that a long read never
// stops the page, and the page works from a folder on the disk (file://),
// where a browser fetches nothing and starts no worker from a file. The
// user's files are handed to the worker as they are and read where they lie
// (emscripten's WORKERFS): nothing is copied, nothing is sent anywhere.

// The worker's side: the engine, one form, and the user's files mounted in
// the engine's file system, each drop in a folder of its own.
function engineWorker() {
  const started = tolvaneEngine()();
  let form = null;
  let drops = 0;
  let cancelled = false;

  // The files (File objects, with the folder they came in), mounted at
  // /dropN, which becomes the current folder: the form names them as the
  // user knows them.
  const mount = (engine, files) => {
    const folder = `/drop${++drops}`;
    const name = (file) => file.webkitRelativePath || file.name;
    engine.FS.mkdir(folder);
    engine.FS.mount(engine.FS.filesystems.WORKERFS, { blobs: files.map((file) => ({ name: name(file), data: file })) },
      folder);
    for (const file of files) engine.FS.utime(`${folder}/${name(file)}`, file.lastModified, file.lastModified);
    engine.FS.chdir(folder);
  };

  const post = (extra) => self.postMessage({ changes: JSON.parse(form.changes()), ...extra });
  // Lets the messages that came meanwhile (Cancel) in.
  const breath = () => new Promise((resolve) => { setTimeout(resolve, 0); });

  const readFolder = async (engine, files) => {
    mount(engine, files);
    const top = (files[0].webkitRelativePath || files[0].name).split('/')[0];
    if (!form.openSavesFolder(files[0].webkitRelativePath ? top : '.')) return post({ done: true });
    const paths = JSON.parse(form.startReading());
    cancelled = false;
    let shown = performance.now();
    for (let i = 0; i < paths.length; ++i) {
      if (cancelled) {
        form.cancelReading();
        return post({ done: true, games: form.savesGamesJson() });
      }
      form.readRow(paths[i]);
      if (performance.now() - shown > 100) {
        form.showRows();
        post({ progress: [i + 1, paths.length] });
        await breath();
        shown = performance.now();
      }
    }
    form.showRows();
    return post({ done: true, games: form.savesGamesJson() });
  };

  self.onmessage = async ({ data }) => {
    const engine = await started;
    form ??= new engine.PageForm();
    switch (data.what) {
      case 'start':
        return post({ ready: true });
      case 'load':
        mount(engine, [data.file]);
        form.load(data.file.name);
        return post({ report: form.report() });
      case 'folder':
        return readFolder(engine, data.files);
      case 'rules':
        mount(engine, [data.file]);
        form.openRules(data.file.name);
        return post({ games: form.savesGamesJson() });
      case 'cancel':
        cancelled = true;
        return undefined;
      default:
        throw new Error(`no such request: ${data.what}`);
    }
  };
}

if (typeof document !== 'undefined') {
  const byId = (id) => document.getElementById(id);
  const status = byId('status');
  const progress = byId('progress');
  const cancel = byId('cancel');
  const source = `${tolvaneEngine.toString()}\n(${engineWorker.toString()})();\n`;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));

  worker.onmessage = ({ data }) => {
    const { messages } = data.changes;
    if (data.ready) {
      for (const id of ['save', 'folder', 'rules']) byId(id).disabled = false;
      status.textContent = 'Ready: open a save or a folder of saves.';
    }
    if (data.report) byId('report').textContent = data.report;
    if (data.games) byId('games').textContent = data.games;
    if (data.progress) {
      [progress.value, progress.max] = data.progress;
      status.textContent = `${data.progress[0]} of ${data.progress[1]} saves read`;
    }
    if (data.done) {
      progress.hidden = true;
      cancel.hidden = true;
      status.textContent = 'Done.';
    }
    if (messages.length) status.textContent = messages[messages.length - 1];
  };
  worker.onerror = (event) => {
    status.textContent = `The engine failed: ${event.message}`;
  };

  byId('save').addEventListener('change', (event) => {
    if (event.target.files.length) worker.postMessage({ what: 'load', file: event.target.files[0] });
  });
  byId('folder').addEventListener('change', (event) => {
    if (!event.target.files.length) return;
    progress.hidden = false;
    progress.removeAttribute('value');
    cancel.hidden = false;
    status.textContent = 'Reading the saves…';
    worker.postMessage({ what: 'folder', files: [...event.target.files] });
  });
  byId('rules').addEventListener('change', (event) => {
    if (event.target.files.length) worker.postMessage({ what: 'rules', file: event.target.files[0] });
  });
  cancel.addEventListener('click', () => worker.postMessage({ what: 'cancel' }));
  worker.postMessage({ what: 'start' });
} else if (typeof module === 'object') {
  // node (the tests): the engine's factory.
  module.exports = tolvaneEngine();
}
