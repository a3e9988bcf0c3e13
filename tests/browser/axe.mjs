// axe through Playwright, for the pages' tests (here, where the browser
// tests' node_modules lie): the violations a reader would be stopped by.
import { AxeBuilder } from '@axe-core/playwright';

// The serious and critical violations of an axe run, a line each.
export const serious = (violations) => violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
  .map((v) => `${v.id} (${v.impact}): ${v.help} — ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join('; ')}`);

// The serious and critical violations axe finds in what the page shows.
// `preload: false` keeps axe from fetching the page's style sheets, which a
// page that allows no connection refuses (axe then checks no rule that
// needs them).
export async function seriousViolations(page, { preload = true } = {}) {
  const builder = new AxeBuilder({ page });
  if (!preload) builder.options({ preload: false });
  return serious((await builder.analyze()).violations);
}
