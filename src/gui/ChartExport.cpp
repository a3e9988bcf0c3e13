#include "gui/ChartExport.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

#include "gui/HistoryChartView.h"
#include "gui/QtText.h"

namespace tolvane::gui {

void AddChartExports(Binder& b, form::GraphPage& page, HistoryChartView* chart, QBoxLayout* row) {
  form::Button* const exports[] = {&page.saveChart, &page.copyData, &page.saveData};
  for (form::Button* e : exports) row->addWidget(b.Button(*e));
  QObject::connect(chart, &HistoryChartView::MenuRequested, chart, [&b, chart, exports](QPoint at) {
    QMenu menu(chart);
    for (form::Button* e : exports)
      QObject::connect(menu.addAction(Q(e->Caption())), &QAction::triggered, chart,
                       [&b, e] { b.Run([e] { e->Click(); }); });
    menu.exec(chart->mapToGlobal(at));
  });
  // Only a change the user made: a new drawing shows all of the chart in the
  // view and in the page alike.
  QObject::connect(chart, &HistoryChartView::ZoomChanged, chart, [&b, &page](std::optional<form::ChartRange> range) {
    if (range != page.Zoom()) b.Run([&page, range] { page.SetZoom(range); });
  });
}

}  // namespace tolvane::gui
