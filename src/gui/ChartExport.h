// The Graph page's exports in the window: the buttons "Save Chart…", "Copy
// Data" and "Save Data…" (the form's, which ask through its dialogs and
// write through its writers), the same three in the chart's context menu,
// and the zoom the chart's view shows handed to the page, which draws the
// saved chart as the view shows it.
#pragma once

#include "form/pages/GraphPage.h"
#include "gui/Binder.h"

class QBoxLayout;

namespace tolvane::gui {

class HistoryChartView;

// Adds the page's three export buttons to `row` and the same three actions
// to the chart's context menu; the view's zoom goes to the page.
void AddChartExports(Binder& b, form::GraphPage& page, HistoryChartView* chart, QBoxLayout* row);

}  // namespace tolvane::gui
