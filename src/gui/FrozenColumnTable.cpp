#include "gui/FrozenColumnTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace tolvane::gui {

namespace {

// The view of the frozen column. The mouse's presses, drags, releases and
// double clicks on it go to the table, at the same cell there (left of the
// cells in view while the table is scrolled sideways): the table alone
// selects, so that Shift+click and Shift+arrow extend the selection from
// one anchor, whichever of the two was clicked last.
class FrozenColumnView : public QTableView {
 public:
  FrozenColumnView(QTableView* table, int column) : QTableView(table), table_(table), column_(column) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override { PassOn(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { PassOn(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { PassOn(event); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() == Qt::NoButton)
      QTableView::mouseMoveEvent(event);
    else
      PassOn(event);
  }

 private:
  void PassOn(QMouseEvent* event) {
    QWidget* cells = table_->viewport();
    const QPointF inTable = cells->mapFrom(table_, viewport()->mapTo(table_, event->position()));
    const QPointF at(event->position().x() - columnViewportPosition(column_) + table_->columnViewportPosition(column_),
                     inTable.y());
    QMouseEvent passed(event->type(), at, event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(cells, &passed);
    event->setAccepted(passed.isAccepted());
  }

  QTableView* table_;
  int column_;
};

}  // namespace

FrozenColumnTable::FrozenColumnTable(QWidget* parent) : QTableView(parent) {}

// The table's own parts go after this class has gone: none of them calls
// back into it on the way.
FrozenColumnTable::~FrozenColumnTable() {
  QObject::disconnect(horizontalHeader(), nullptr, this, nullptr);
  QObject::disconnect(verticalHeader(), nullptr, this, nullptr);
  delete frozen_;
  frozen_ = nullptr;
}

QHeaderView* FrozenColumnTable::FrozenHeader() const { return frozen_ ? frozen_->horizontalHeader() : nullptr; }

void FrozenColumnTable::Freeze(int column) {
  if (frozen_ || !model() || column < 0 || column >= model()->columnCount()) return;
  column_ = column;
  QHeaderView* header = horizontalHeader();
  header->moveSection(header->visualIndex(column_), 0);
  // The user moves no section in front of it.
  header->setFirstSectionMovable(false);
  connect(header, &QHeaderView::sectionMoved, this, [this, header] {
    if (header->visualIndex(column_) != 0) header->moveSection(header->visualIndex(column_), 0);
  });

  frozen_ = new FrozenColumnView(this, column_);
  frozen_->setObjectName(objectName() + QStringLiteral("FrozenColumn"));
  frozen_->setModel(model());
  frozen_->setSelectionModel(selectionModel());
  // The keys are the table's: a click here gives the table the focus.
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->verticalHeader()->hide();
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setEditTriggers(editTriggers());
  frozen_->setSelectionBehavior(selectionBehavior());
  frozen_->setSelectionMode(selectionMode());
  frozen_->setWordWrap(wordWrap());
  frozen_->setTextElideMode(textElideMode());
  frozen_->setAlternatingRowColors(alternatingRowColors());
  frozen_->setShowGrid(showGrid());
  frozen_->setVerticalScrollMode(verticalScrollMode());
  QHeaderView* rows = frozen_->verticalHeader();
  rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
  rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  // Its rows take their heights from the table's.
  rows->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->horizontalHeader()->setHighlightSections(header->highlightSections());
  frozen_->horizontalHeader()->setMinimumSectionSize(header->minimumSectionSize());
  frozen_->setColumnWidth(column_, columnWidth(column_));
  ShowFrozenColumnOnly();
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
          &FrozenColumnTable::ShowFrozenColumnOnly);

  // The column scrolls sideways under the frozen view, pixel by pixel; the
  // rows scroll together.
  setHorizontalScrollMode(ScrollPerPixel);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // Widened or narrowed in either header, the column is as wide in both.
  connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
    if (logical != column_) return;
    frozen_->setColumnWidth(column_, size);
    PlaceFrozenView();
  });
  connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this, [this, header](int logical, int, int size) {
    if (logical == column_) header->resizeSection(column_, size);
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this,
          [this](int row, int, int size) { frozen_->setRowHeight(row, size); });

  viewport()->stackUnder(frozen_);
  frozen_->show();
  PlaceFrozenView();
}

void FrozenColumnTable::ShowFrozenColumnOnly() {
  for (int column = 0; column < frozen_->model()->columnCount(); ++column)
    frozen_->setColumnHidden(column, column != column_);
}

int FrozenColumnTable::FrozenWidth() const { return frozen_ && !frozen_->isHidden() ? frozen_->width() : 0; }

void FrozenColumnTable::PlaceFrozenView() {
  if (!frozen_) return;
  const QRect cells = viewport()->geometry();
  const QRect headerAt = horizontalHeader()->geometry();
  frozen_->horizontalHeader()->setFixedHeight(headerAt.height());
  const int top = horizontalHeader()->isHidden() ? cells.top() : headerAt.top();
  frozen_->setGeometry(cells.left(), top, std::min(columnWidth(column_), cells.width()), cells.bottom() + 1 - top);
}

void FrozenColumnTable::updateGeometries() {
  QTableView::updateGeometries();
  PlaceFrozenView();
}

void FrozenColumnTable::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozenView();
}

void FrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!frozen_ || !index.isValid()) {
    QTableView::scrollTo(index, hint);
    return;
  }
  QScrollBar* across = horizontalScrollBar();
  if (index.column() == column_) {
    const int kept = across->value();
    QTableView::scrollTo(index, hint);
    across->setValue(kept);
    return;
  }
  QTableView::scrollTo(index, hint);
  if (isColumnHidden(index.column())) return;
  if (const int covered = FrozenWidth() - visualRect(index).left(); covered > 0)
    across->setValue(across->value() - covered);
}

}  // namespace tolvane::gui
