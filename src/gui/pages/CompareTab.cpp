// The "Compare" page: the two saves and the verdict line on top, the
// settings and the span between the two saves, the players' changes, and the
// lines added to (or differing from) the replay and the players' logs.
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/Pages.h"
#include "gui/QtText.h"

namespace tolvane::gui {

namespace {

// Paints a label's text elided in the middle where the label is narrower
// than the text: a long path keeps its start and its file name. The label
// keeps the whole text.
class MiddleElision : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* label = static_cast<QLabel*>(watched);
    QPainter painter(label);
    const QRect area = label->contentsRect();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     label->fontMetrics().elidedText(label->text(), Qt::ElideMiddle, area.width()));
    return true;
  }
};

// A save's path, elided in the middle to the room there is; the tooltip
// holds it in full.
QLabel* PathLabel(Binder& b, const form::Label& control) {
  QLabel* label = b.Label(control);
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(Binder::Scaled(60));
  label->installEventFilter(new MiddleElision(label));
  b.Watch(control, [label, &control] { label->setToolTip(Q(control.Text())); });
  return label;
}

// A table whose columns share the page's width (the first only as wide as
// its texts).
QTableView* WideGrid(Binder& b, const form::Grid& control) {
  QTableView* table = b.Grid(control);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  return table;
}

// A splitter that asks for no more height than its parts need. The page's
// word-wrapped verdict makes the scroll area size the page by its preferred
// height, and a splitter's preferred height is its parts' preferred ones:
// the page came out taller than the window and pushed the lists below the
// tab's frame. Asking for the least lets the page fit the window, and the
// splitter takes whatever height is left.
class FittingSplitter : public QSplitter {
 public:
  using QSplitter::QSplitter;
  QSize sizeHint() const override { return QSize(QSplitter::sizeHint().width(), minimumSizeHint().height()); }
};

}  // namespace

QWidget* BuildComparePage(Binder& b, form::ComparePage& page) {
  // The two saves side by side, then the verdict line and the button that
  // saves the comparison.
  auto* saves = kit::Grid();
  saves->addWidget(b.Caption(page.earlier), 0, 0);
  saves->addWidget(PathLabel(b, page.earlier), 0, 1);
  saves->addWidget(b.Caption(page.later), 0, 2);
  saves->addWidget(PathLabel(b, page.later), 0, 3);
  saves->setColumnStretch(1, 1);
  saves->setColumnStretch(3, 1);

  QLabel* verdict = b.Label(page.verdict);
  verdict->setTextFormat(Qt::PlainText);
  verdict->setWordWrap(true);
  QFont bold = verdict->font();
  bold.setBold(true);
  verdict->setFont(bold);
  b.Watch(page.verdict, [verdict, &page] {
    verdict->setStyleSheet(
        QStringLiteral("QLabel { color: #%1; }").arg(page.VerdictLineColor(), 6, 16, QLatin1Char('0')));
  });
  QPushButton* save = b.Button(page.saveComparison);
  auto* verdictRow = new QHBoxLayout;
  verdictRow->addWidget(verdict, 1);
  verdictRow->addWidget(save, 0, Qt::AlignTop);

  // The report keeps the verdicts as three fields; the window shows them as
  // the line above.
  auto* fields = new QWidget;
  auto* fieldRow = new QHBoxLayout(fields);
  for (form::Edit* field : {&page.sameGame, &page.continues, &page.evidence}) {
    fieldRow->addWidget(b.Caption(*field));
    fieldRow->addWidget(b.Edit(*field));
  }
  fields->hide();

  auto* tables = new QWidget;
  auto* tableRow = new QHBoxLayout(tables);
  tableRow->setContentsMargins(0, 0, 0, 0);
  tableRow->addWidget(WideGrid(b, page.settings), 1);
  tableRow->addWidget(WideGrid(b, page.span), 1);

  auto* players = new QWidget;
  auto* playerColumn = new QVBoxLayout(players);
  playerColumn->setContentsMargins(0, 0, 0, 0);
  playerColumn->setSpacing(2);
  playerColumn->addWidget(new QLabel(QString::fromStdString(page.players.Description())));
  playerColumn->addWidget(b.Grid(page.players), 1);

  auto* lists = new QSplitter(Qt::Horizontal);
  const std::pair<const form::Label*, const form::RichText*> texts[] = {{&page.replayHeading, &page.replayAdded},
                                                                        {&page.logHeading, &page.logAdded}};
  for (const auto& [heading, text] : texts) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(b.Label(*heading));
    QWidget* list = b.Rich(*text);
    // At least eight lines of the replay and the log, whatever the window,
    // above the scroll bar that long lines bring.
    // (A line's row is its font's line spacing and two pixels.)
    list->setMinimumHeight((list->fontMetrics().lineSpacing() + 2) * 8 + 2 * Binder::Scaled(4) +
                           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    column->addWidget(list, 1);
    lists->addWidget(box);
  }

  // The tables, the players and the lists share the page's height; the user
  // moves their borders.
  auto* parts = new FittingSplitter(Qt::Vertical);
  parts->setObjectName(QStringLiteral("CompareSplitter"));
  parts->setChildrenCollapsible(false);
  for (QWidget* part : {tables, players, static_cast<QWidget*>(lists)}) parts->addWidget(part);
  parts->setStretchFactor(0, 2);
  parts->setStretchFactor(1, 2);
  parts->setStretchFactor(2, 3);

  auto* layout = new QVBoxLayout;
  layout->addLayout(saves);
  layout->addLayout(verdictRow);
  layout->addWidget(fields);
  layout->addWidget(parts, 1);
  return kit::Page(page, layout);
}

}  // namespace tolvane::gui
