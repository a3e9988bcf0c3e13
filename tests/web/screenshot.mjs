// node screenshot.mjs PAGE_FOLDER SAVE OUT.png [WIDTH HEIGHT [TAB]]: a picture
// of the web page as Debian's chromium shows it with SAVE opened in it and
// the tab of the section TAB chosen (make screenshots).
import { pathToFileURL } from 'node:url';
import { join, resolve } from 'node:path';
import { launchChromium } from '../browser/chromium.mjs';

const [folder, save, out, width = '1280', height = '800', tab = ''] = process.argv.slice(2);
if (!folder || !save || !out) {
  console.error('usage: node screenshot.mjs PAGE_FOLDER SAVE OUT.png [WIDTH HEIGHT [TAB]]');
  process.exit(2);
}
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: +width, height: +height } });
  const page = await context.newPage();
  await page.goto(pathToFileURL(join(resolve(folder), 'index.html')).href, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('save').disabled);
  await page.setInputFiles('#save', save);
  await page.evaluate(() => window.tolvanePage.settled());
  if (tab) await page.click(`label[for="tab-${tab}"]`);
  await page.screenshot({ path: out });
} finally {
  await browser.close();
}
