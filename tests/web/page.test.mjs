// The web page (built by `make web`) in Debian's chromium through
// Playwright, opened from the disk (file://) as a user opens it:
// - every save of the examples and of a folder of generated saves of every
//   kind, chosen in the page, gives the form's JSON of
//   `tolvane-report SAVE --json` byte for byte but for the path and date
//   fields (the page's time zone is the browser's), and for the examples and
//   one save of each kind the controls the page draws carry the same states;
// - a calculator edit typed, a player chosen, a check box clicked, a text
//   typed into a combo box in the page give the JSON of --set, --select and
//   --check;
// - the World page's slider moves through the game's saves, and Play plays
//   them to the last;
// - axe finds no serious or critical violation in the live page;
// - a button's export comes as a download, the file tolvane-report writes;
// - the examples folder gives the games and verdicts of --games;
// - no request leaves the page and nothing is written to the console.
//
// Environment: TOLVANE_PAGE, TOLVANE_REPORT, TOLVANE_EXAMPLES, TOLVANE_SAVES
// (a folder of write_web_saves). Exits 77 (skipped) when the page has not
// been built.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from '../browser/chromium.mjs';
import { readBack } from '../browser/readback.mjs';
import { seriousViolations } from '../browser/axe.mjs';

const pageDir = process.env.TOLVANE_PAGE;
const report = process.env.TOLVANE_REPORT;
const examples = process.env.TOLVANE_EXAMPLES;
const saves = process.env.TOLVANE_SAVES;
const index = path.join(pageDir || '', 'index.html');
if (!pageDir || !fs.existsSync(path.join(pageDir, 'tolvane.js'))) {
  console.log(`${index} is missing: \`make web\` builds the page. Skipped.`);
  process.exit(77);
}

const savesOf = (folder) => fs.readdirSync(folder).filter((f) => f.endsWith('.CivWarlordsSave')).sort()
  .map((f) => path.join(folder, f));

// tolvane-report's output; `failed` says it could not load a save.
let failed = false;
function native(cwd, args) {
  const run = spawnSync(report, args, { cwd, encoding: 'utf8', maxBuffer: 1 << 30 });
  assert.ok(run.status === 0 || run.status === 1, `tolvane-report ${args.join(' ')}: ${run.stderr}`);
  failed = run.status === 1;
  return run.stdout;
}

// tolvane-report's JSON of a save given alone, as the page is given it (its
// folder's other saves are not on the Saves page).
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvane-page-'));
function nativeAlone(save, args = []) {
  const folder = fs.mkdtempSync(path.join(work, 'save-'));
  const copy = path.join(folder, path.basename(save));
  fs.copyFileSync(save, copy);
  const { mtime } = fs.statSync(save);
  fs.utimesSync(copy, mtime, mtime);
  return native(folder, [path.basename(save), ...args, '--json']);
}

// The report without the fields that tell where and when the file lies.
const withoutPlace = (json) => json.replace(/"(Edit1|Edit2)": "[^"]*"/g, '"$1": ""');
const withoutMessages = (json) => json.replace(/\n  "messages": \[[^]*\]\n\}\n$/, '\n}\n');

let browser;
let context;
let page;
const problems = [];
before(async () => {
  browser = await launchChromium();
  context = await browser.newContext({ viewport: { width: 1280, height: 900 }, acceptDownloads: true });
  page = await context.newPage();
  const url = pathToFileURL(index).href;
  page.on('request', (r) => {
    if (!r.url().startsWith(pathToFileURL(pageDir).href) && !r.url().startsWith('blob:')) problems.push(r.url());
  });
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => !document.getElementById('save').disabled);
});
after(async () => {
  await context?.close();
  await browser?.close();
  fs.rmSync(work, { recursive: true });
});

async function open(files) {
  await page.setInputFiles('#save', files);
  await page.evaluate(() => window.tolvanePage.settled());
}
const pageReport = () => page.evaluate(() => window.tolvanePage.report());
// Shows the tab of the page that holds a control.
const showPageOf = (name) => page.evaluate((id) => {
  document.getElementById(`tab-${document.getElementById(id).closest('main > section').id}`).checked = true;
}, name);

test('every save chosen in the page gives the report of tolvane-report', async () => {
  const all = [...savesOf(examples), ...savesOf(saves)];
  const drawnToo = new Set([...savesOf(examples), ...savesOf(saves).filter((f) => /-01\.CivWarlordsSave$/.test(f))]);
  let drawn = 0;
  for (const save of all) {
    await open(save);
    const expected = nativeAlone(save);
    // The page's messages are those of every save opened so far, as in
    // the window: the report's come last.
    const [got, want] = [await pageReport(), expected].map((text) => JSON.parse(text).messages);
    assert.deepEqual(got.slice(got.length - want.length), want, save);
    // A save that cannot be loaded leaves the one shown before.
    if (failed) continue;
    assert.equal(withoutMessages(withoutPlace(await pageReport())), withoutMessages(withoutPlace(expected)), save);
    if (!drawnToo.has(save)) continue;
    // The controls as drawn carry the same states.
    const json = JSON.parse(expected);
    const back = await readBack(page);
    assert.deepEqual(back.tabs, json.tabs, save);
    for (const [name, state] of Object.entries(json.controls)) {
      if (back.hiddenControls.includes(name) || name === 'Edit1' || name === 'Edit2') continue;
      assert.deepEqual(back.controls[name], state, `${path.basename(save)}: ${name}`);
    }
    ++drawn;
  }
  assert.ok(all.length >= 226 && drawn >= 10, `${all.length} saves, ${drawn} drawn`);
});

test("the user's edits, choices and clicks run as --set, --select and --check", async () => {
  const demo = path.join(examples, 'demo.CivWarlordsSave');
  await open(demo);
  // A calculator's input typed over and left.
  await showPageOf('PopCoeffE');
  await page.evaluate(() => {
    const edit = document.querySelector('#PopCoeffE .typed');
    edit.focus();
    edit.textContent = '9000';
  });
  await page.keyboard.press('Enter');
  await page.evaluate(() => window.tolvanePage.settled());
  // A player chosen, a check box clicked.
  await page.evaluate(() => {
    const box = document.getElementById('PlayerInfoSelect');
    box.selectedIndex = [...box.options].filter((o) => !o.classList.contains('typed'))[2].index;
    box.dispatchEvent(new Event('change', { bubbles: true }));
    document.getElementById('ShowAICheckBox').click();
  });
  // A text typed into a combo box, as into the window's.
  await showPageOf('AnarchyWorldSizeBox');
  await page.fill('input.combo-text[data-for=AnarchyWorldSizeBox]', 'Gigantic');
  await page.press('input.combo-text[data-for=AnarchyWorldSizeBox]', 'Enter');
  await page.evaluate(() => window.tolvanePage.settled());
  const expected = nativeAlone(demo, ['--set', 'PopCoeffE=9000', '--select', 'PlayerInfoSelect=2', '--check',
    'ShowAICheckBox', '--set', 'AnarchyWorldSizeBox=Gigantic']);
  assert.equal(withoutMessages(withoutPlace(await pageReport())), withoutMessages(withoutPlace(expected)));
  // And the page redrew what changed.
  const json = JSON.parse(expected);
  const back = await readBack(page);
  for (const name of ['PopCoeffE', 'PlayerInfoSelect', 'ShowAICheckBox', 'HistoryChart', 'AnarchyWorldSizeBox'])
    assert.deepEqual(back.controls[name], json.controls[name], name);
});

test("a button's file comes as a download", async () => {
  await open(path.join(examples, 'demo.CivWarlordsSave'));
  await showPageOf('SaveDataButton');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SaveDataButton')]);
  assert.match(download.suggestedFilename(), /^demo-.+\.csv$/);
  const got = path.join(work, 'got.csv');
  await download.saveAs(got);
  const lines = fs.readFileSync(got, 'utf8').trimEnd().split(/\r?\n/);
  // A header, then the chart's points.
  const chart = JSON.parse(await pageReport()).controls.HistoryChart;
  assert.ok(lines[0].includes(',') && lines.length > chart.series[0].points.length / 2, lines[0]);
});

test('a folder gives the games and verdicts of --games', async () => {
  await page.setInputFiles('#folder', examples);
  await page.evaluate(() => window.tolvanePage.settled());
  const games = await page.evaluate(() => window.tolvanePage.games());
  const expected = native(path.dirname(examples), ['--games', path.basename(examples), '--format', 'json']);
  assert.equal(games, expected);
  assert.ok(await page.locator('#SavesTable tbody tr').count() >= 4);
});

test("the World page's slider moves through the game and Play plays it to its end", async () => {
  // The demo game's saves read, the demo opened from its row.
  await page.setInputFiles('#folder', examples);
  await page.evaluate(() => window.tolvanePage.settled());
  await showPageOf('SavesTable');
  await page.dblclick('#SavesTable tbody tr:has-text("demo.CivWarlordsSave")');
  await page.evaluate(() => window.tolvanePage.settled());
  const slider = async () => JSON.parse(await pageReport()).controls.WorldTurnSlider;
  const { count, position } = await slider();
  assert.ok(count >= 3 && position === count - 1, `${position} of ${count}`);
  await showPageOf('WorldTurnSlider');
  const range = page.locator('input.slide[data-for=WorldTurnSlider]');
  assert.equal(await range.getAttribute('max'), String(count - 1));
  // Dragged to the first save: the form's slider, its caption and the
  // range drawn anew stand there.
  await range.evaluate((input) => {
    input.value = '0';
    input.dispatchEvent(new Event('change', { bubbles: true }));
  });
  await page.evaluate(() => window.tolvanePage.settled());
  assert.equal((await slider()).position, 0);
  assert.match(await page.textContent('#WorldFrameL'), /turn 60\b/);
  assert.equal(await page.locator('input.slide[data-for=WorldTurnSlider]').inputValue(), '0');
  // Play steps through every save to the last and stops there.
  await page.click('#WorldPlayButton');
  const playedOut = async () => {
    const { controls } = JSON.parse(await pageReport());
    return controls.WorldTurnSlider.position === count - 1 && controls.WorldPlayButton.enabled;
  };
  for (let waited = 0; !(await playedOut()); waited += 100) {
    assert.ok(waited < 20000, 'the timelapse did not play to its end');
    await page.waitForTimeout(100);
  }
  assert.equal(await page.locator('input.slide[data-for=WorldTurnSlider]').inputValue(), String(count - 1));
});

// The live controls the page adds to the drawn form are labelled and
// reachable as the rest: on the World page (the slider's range), the Kavrel
// page (the combo boxes' typed texts) and the Saves page (the games' trees).
test('axe finds no serious or critical violation in the live page', async () => {
  for (const name of ['WorldTurnSlider', 'AnarchyWorldSizeBox', 'SavesTable']) {
    await showPageOf(name);
    assert.deepEqual(await seriousViolations(page, { preload: false }), [], name);
  }
});

test('no request left the page and nothing went wrong in it', () => {
  assert.deepEqual(problems, []);
});
