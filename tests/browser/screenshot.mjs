// node screenshot.mjs PAGE.html OUT.png [WIDTH HEIGHT [light|dark [full|TAB]]]: a
// picture of an HTML page as Debian's chromium shows it (make screenshots):
// the whole page ("full"), or the window's first screen, with the tab of
// the section TAB chosen.
import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';
import { launchChromium } from './chromium.mjs';

const [page, out, width = '1280', height = '800', scheme = 'light', what = ''] = process.argv.slice(2);
if (!page || !out) {
  console.error('usage: node screenshot.mjs PAGE.html OUT.png [WIDTH HEIGHT [light|dark [full|TAB]]]');
  process.exit(2);
}
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: +width, height: +height }, colorScheme: scheme });
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(resolve(page)).href, { waitUntil: 'load' });
  if (what && what !== 'full') await tab.click(`label[for="tab-${what}"]`);
  await tab.screenshot({ path: out, fullPage: what === 'full' });
} finally {
  await browser.close();
}
