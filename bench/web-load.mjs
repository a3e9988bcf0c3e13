// One run, ratios: the large save (an 18-player game, an inflated body of
// about 15 MB) loaded by the web page's engine in node against the native
// tolvane-report on the same machine. `make web-bench` runs it.
//
// Each side runs once to warm the file cache and the engine, then the median
// of five runs is taken:
//   load:   the native `tolvane-report SAVE -q` (a process: start, read,
//           inflate, analyse, fill the pages, end) against the engine's load
//           of the same file (read, inflate, analyse, fill the pages);
//   report: the same with the JSON report written (`--json`, report()).
//
// Environment: TOLVANE_PAGE, TOLVANE_REPORT, TOLVANE_WRITE_SAVES (write_web_saves).
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

const { TOLVANE_PAGE: page, TOLVANE_REPORT: report, TOLVANE_WRITE_SAVES: writeSaves } = process.env;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tolvane-web-bench-'));
const save = path.join(work, 'large.CivWarlordsSave');
execFileSync(writeSaves, ['--large', save]);

const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
const time = (run) => {
  run();
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const start = process.hrtime.bigint();
    run();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return median(times);
};

const native = (args) => () => {
  const run = spawnSync(report, args, { stdio: ['ignore', 'ignore', 'inherit'] });
  if (run.status !== 0) throw new Error(`tolvane-report ${args.join(' ')}: ${run.status}`);
};

const tolvane = await createRequire(import.meta.url)(path.resolve(page, 'tolvane.js'))();
// The file in the engine's own file system, as the page's worker has the
// user's file at hand.
tolvane.FS.mkdir('/bench');
tolvane.FS.writeFile('/bench/large.CivWarlordsSave', fs.readFileSync(save));
const engine = (withReport) => () => {
  const form = new tolvane.PageForm();
  try {
    if (!form.load('/bench/large.CivWarlordsSave')) throw new Error('the engine did not load the save');
    if (withReport) form.report();
  } finally {
    form.delete();
  }
};

const rows = [
  ['load', time(native([save, '-q'])), time(engine(false))],
  ['report', time(native([save, '--json'])), time(engine(true))],
];
console.log(`large save: ${(fs.statSync(save).size / 1048576).toFixed(1)} MB file`);
for (const [what, n, w] of rows) {
  console.log(`${what.padEnd(7)} native ${n.toFixed(0).padStart(6)} ms   engine ${w.toFixed(0).padStart(6)} ms   ` +
              `ratio ${(w / n).toFixed(2)}`);
}
fs.rmSync(work, { recursive: true });
