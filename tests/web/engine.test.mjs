// The web page's engine (tolvane.js and tolvane.wasm, built by `make web`)
// against tolvane-report, run by node: for every save of the examples and of
// a folder of generated saves of every kind, the page's form's JSON equals
// `tolvane-report SAVE --json` byte for byte; so it does after the user's
// actions (--set, --select, --check, --click, --load); and the Saves page
// read one save at a time gives the rows and the games of `tolvane-report
// --table` and `--games` (with and without a rules file).
//
// The files are put into the module's file system under the names
// tolvane-report is given in its working folder, with their times, so that
// even the path and date fields agree.
//
// Environment: TOLVANE_PAGE (the page's folder), TOLVANE_REPORT,
// TOLVANE_EXAMPLES, TOLVANE_SAVES (a folder of write_web_saves).
// Exits 77 (skipped) when the page has not been built. The page is the one
// `make web` built last: after a change of the sources, build it again
// (`make test` does) before reading a difference as a fault.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const pageDir = process.env.TOLVANE_PAGE;
const report = process.env.TOLVANE_REPORT;
const examples = process.env.TOLVANE_EXAMPLES;
const saves = process.env.TOLVANE_SAVES;
const engine = path.join(pageDir || '', 'tolvane.js');
if (!pageDir || !fs.existsSync(engine)) {
  console.log(`${engine} is missing: \`make web\` builds the page. Skipped.`);
  process.exit(77);
}

const createTolvane = createRequire(import.meta.url)(engine);
const tolvane = await createTolvane();
const FS = tolvane.FS;

// A folder of the host copied into the module's file system as `name`
// (files only, with their times).
function copyFolder(host, name) {
  FS.mkdir(name);
  for (const entry of fs.readdirSync(host).sort()) {
    const file = path.join(host, entry);
    const stat = fs.statSync(file);
    if (!stat.isFile()) continue;
    FS.writeFile(`${name}/${entry}`, fs.readFileSync(file));
    // (The file system keeps one time, the later of the two given.)
    FS.utime(`${name}/${entry}`, stat.mtimeMs, stat.mtimeMs);
  }
}

copyFolder(examples, '/examples');
copyFolder(saves, '/saves');

function nativeRun(folder, args) {
  return spawnSync(report, args, { cwd: folder, encoding: 'utf8', maxBuffer: 1 << 30 });
}

function nativeReport(folder, args) {
  const run = nativeRun(folder, args);
  assert.ok(run.status === 0 || run.status === 1, `tolvane-report ${args.join(' ')}: ${run.stderr}`);
  return run.stdout;
}

// The actions as tolvane-report's options run them (cli/SaveReport.cpp):
// "" when taken, else why not.
function act(form, option, value) {
  const eq = value.indexOf('=');
  const [name, text] = [value.slice(0, eq), value.slice(eq + 1)];
  let refused;
  switch (option) {
    case '--select':
      refused = form.selectItem(name, Number(text));
      break;
    case '--check':
      refused = form.clickCheckBox(value);
      break;
    case '--click':
      refused = form.clickButton(value);
      break;
    case '--set':
      if (typeof JSON.parse(form.controlState(name) || '""') === 'object') {
        refused = form.typeComboText(name, text);
      } else {
        refused = form.setEditText(name, text) || form.exitEdit(name);
      }
      break;
    case '--load':
      refused = form.setEditText('Edit1', value);
      form.load(value);
      break;
    default:
      throw new Error(option);
  }
  return refused;
}

// The page's report of `save` in `folder` (of the module's file system)
// after the actions, and tolvane-report's of the same in the host's folder.
// An action the page refuses is a usage error for tolvane-report (exit
// status 2, nothing printed): both reports are then "".
function bothReports(hostFolder, folder, save, actions = []) {
  const form = new tolvane.PageForm();
  try {
    FS.chdir(folder);
    if (save) form.load(save);
    let refused = '';
    for (const [option, value] of actions) refused = refused || act(form, option, value);
    const args = (save ? [save] : []).concat(actions.flat(), ['--json']);
    const native = nativeRun(hostFolder, args);
    if (refused || native.status === 2) {
      assert.ok(refused && native.status === 2, `${args.join(' ')}: "${refused}" ${native.stderr}`);
      return { page: '', native: native.stdout };
    }
    return { page: form.report(), native: native.stdout };
  } finally {
    form.delete();
    FS.chdir('/');
  }
}

function savesOf(folder) {
  return fs.readdirSync(folder).filter((name) => name.endsWith('.CivWarlordsSave')).sort();
}

test('the state before any save, as the window starts', () => {
  const { page, native } = bothReports(examples, '/examples', null);
  assert.equal(page, native);
});

test('every save of the examples and of every generated kind, byte for byte', () => {
  let compared = 0;
  for (const [host, folder] of [[examples, '/examples'], [saves, '/saves']]) {
    for (const save of savesOf(host)) {
      const { page, native } = bothReports(host, folder, save);
      assert.equal(page, native, save);
      ++compared;
    }
  }
  // 11 kinds of 20 saves, and the examples.
  assert.ok(compared >= 226, `only ${compared} saves`);
});

test("the user's actions run as tolvane-report runs them", () => {
  const actions = [
    [['--set', 'PopCoeffE=9000'], ['--set', 'InitPopE=x']],
    [['--select', 'PlayerInfoSelect=2'], ['--select', 'GraphSelect=3']],
    [['--check', 'ShowAICheckBox'], ['--check', 'WorldResourcesCheckBox'], ['--check', 'WorldOwnersCheckBox']],
    [['--set', 'Edit11=0'], ['--set', 'AnarchyWorldSizeBox=Huge'], ['--set', 'KavrelPopCurrE=-7']],
    [['--click', 'CompareButton'], ['--click', 'LoadFileButton']],
    // A real number as the page reads it, edge cases of the reading included.
    ...['1.5', '+2.5', ' 3 ', '.5', '5.', '-0', '1e3', '1e-310', '4.9e-324', '2e-324', '1e-400', '1e309', '1e',
        'abc', '0x10', 'inf', ''].map((text) => [['--set', `DiffCoeffE=${text}`]]),
  ];
  const targets = [[examples, '/examples', 'demo.CivWarlordsSave']];
  for (const kind of ['normal-03', 'restricted-04', 'password-05', 'score-error-06', 'narrow-07']) {
    targets.push([saves, '/saves', `${kind}.CivWarlordsSave`]);
  }
  for (const [host, folder, save] of targets) {
    for (const list of actions) {
      const { page, native } = bothReports(host, folder, save, list);
      assert.equal(page, native, `${save} ${JSON.stringify(list)}`);
    }
  }
  // A load after another, and a load that fails and leaves the save shown.
  for (const second of ['password-02.CivWarlordsSave', 'cut-short-02.CivWarlordsSave', 'none.CivWarlordsSave']) {
    const { page, native } = bothReports(saves, '/saves', 'score-error-01.CivWarlordsSave',
      [['--set', 'InitPopE=y'], ['--load', second]]);
    assert.equal(page, native, second);
  }
});

// The Saves page of the folder, its saves read one at a time as the page
// reads them, against --table and --games of the same folder.
function savesPage(folder, rules) {
  const form = new tolvane.PageForm();
  assert.ok(form.openSavesFolder(folder));
  const paths = JSON.parse(form.startReading());
  paths.forEach((save, i) => {
    form.readRow(save);
    if (i % 7 === 6) form.showRows();
  });
  form.showRows();
  if (rules) assert.ok(form.openRules(rules));
  return form;
}

test('the Saves page gives the rows and games of --table and --games', () => {
  for (const [host, folder] of [[examples, '/examples'], [saves, '/saves']]) {
    const form = savesPage(folder);
    try {
      const parent = path.dirname(host);
      const name = path.basename(host);
      assert.equal(form.savesTableJson(), nativeReport(parent, ['--table', name, '--format', 'json']), folder);
      assert.equal(form.savesGamesJson(), nativeReport(parent, ['--games', name, '--format', 'json']), folder);
    } finally {
      form.delete();
    }
  }
  const form = savesPage('/examples', '/examples/event-rules.json');
  try {
    const args = ['--games', 'examples', '--format', 'json', '--rules', 'examples/event-rules.json'];
    assert.equal(form.savesGamesJson(), nativeReport(path.dirname(examples), args));
  } finally {
    form.delete();
  }
});

test('changes name the controls that changed, with their states', () => {
  const form = new tolvane.PageForm();
  try {
    FS.chdir('/examples');
    const first = JSON.parse(form.changes());
    assert.equal(Object.keys(first.controls).length, Object.keys(JSON.parse(form.report()).controls).length);
    assert.deepEqual(JSON.parse(form.changes()).controls, {});
    assert.ok(form.load('demo.CivWarlordsSave'));
    const loaded = JSON.parse(form.changes());
    const all = JSON.parse(form.report());
    for (const [name, state] of Object.entries(loaded.controls)) assert.deepEqual(state, all.controls[name], name);
    assert.equal(loaded.controls.Edit1, 'demo.CivWarlordsSave');
    assert.deepEqual(loaded.tabs, all.tabs);
    assert.equal(form.clickCheckBox('ShowAICheckBox'), '');
    const ticked = JSON.parse(form.changes());
    assert.ok('ShowAICheckBox' in ticked.controls && 'HistoryChart' in ticked.controls);
    assert.ok(!('Edit1' in ticked.controls));
    assert.equal(form.setEditText('InitPopE', 'x'), '');
    assert.equal(form.exitEdit('InitPopE'), '');
    assert.deepEqual(JSON.parse(form.changes()).messages, ["'x' is not a valid integer value"]);
    assert.match(form.clickCheckBox('NoSuchBox'), /no checkbox named 'NoSuchBox'/);
    assert.match(form.selectItem('PlayerInfoSelect', 99), /has no item 99/);
  } finally {
    form.delete();
    FS.chdir('/');
  }
});

// The files the page hands the user, against tolvane-report's exports.
test('the exports are the files tolvane-report writes', () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvane-web-exports-'));
  const form = new tolvane.PageForm();
  try {
    FS.chdir('/examples');
    assert.ok(form.load('demo.CivWarlordsSave'));
    assert.equal(form.clickCheckBox('WorldResourcesCheckBox'), '');
    const exports = [['image', '--export-image', 'image.bin'], ['map', '--export-map', 'map.txt'],
      ['histories', '--export-histories', 'histories.csv'], ['world', '--export-world', 'world.png']];
    for (const [what, , file] of exports) assert.equal(form.export(what, `/${file}`, 0), '', what);
    const args = ['demo.CivWarlordsSave', '--check', 'WorldResourcesCheckBox', '-q'];
    for (const [, option, file] of exports) args.push(option, path.join(work, file));
    nativeReport(examples, args);
    for (const [what, , file] of exports) {
      assert.ok(Buffer.from(FS.readFile(`/${file}`)).equals(fs.readFileSync(path.join(work, file))), what);
    }

    // The World page's timelapse of the demo game's main line (three of its
    // four saves), once the Saves page has read the folder, as --timelapse
    // writes it at the page's scale and speed.
    assert.ok(form.openSavesFolder('/examples'));
    for (const save of JSON.parse(form.startReading())) form.readRow(save);
    form.showRows();
    assert.equal(JSON.parse(form.controlState('WorldTurnSlider')).count, 3);
    assert.deepEqual(JSON.parse(form.controlState('WorldLineCombo')).items, ['Main line', 'Branch 1', 'Every save']);
    assert.equal(form.export('timelapse', '/timelapse.gif', 0), '');
    nativeReport(examples, ['--timelapse', path.join(work, 'timelapse.gif'), '.', '--game', '1', '--check',
      'WorldResourcesCheckBox', '--frame-ms', '500', '--world-scale', String(form.worldScale())]);
    assert.ok(Buffer.from(FS.readFile('/timelapse.gif')).equals(fs.readFileSync(path.join(work, 'timelapse.gif'))));

    // Playing: the page's timer ticks at the speed chosen.
    assert.equal(form.timelapseInterval(), 0);
    assert.equal(form.clickButton('WorldFirstButton'), '');
    assert.equal(form.clickButton('WorldPlayButton'), '');
    assert.equal(form.timelapseInterval(), 500);
    form.tick();
    assert.equal(JSON.parse(form.controlState('WorldTurnSlider')).position, 1);
    form.pointAt(11, 11);
    assert.match(JSON.parse(form.controlState('WorldPlotL')), /^x 11, y 11 — /);
  } finally {
    form.delete();
    FS.chdir('/');
    fs.rmSync(work, { recursive: true });
  }
});
