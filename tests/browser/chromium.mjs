// Debian's chromium, headless, through Playwright: no browser download, no
// display server, a fresh empty profile, and nothing that calls home (the
// machine may have no network at all).
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.TOLVANE_CHROMIUM || '/usr/bin/chromium';

export function launchChromium() {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}
