/*
 * Keeps a table's column order and hidden columns in step with the user and the settings. The
 * constructor hooks the context menu of each header and the main header's section moves, then
 * hides the columns the settings name. ShowView picks a view's saved or default order and Arrange
 * moves the sections to match. The user's drags store the order of the current view, and toggles
 * in the menu store the hidden set. Columns are stored by their lasting names and mapped back
 * through ColumnNamed.
 */
#include "gui/ColumnChooser.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "gui/FrozenColumnTable.h"

namespace tolvane::gui {

ColumnChooser::ColumnChooser(QTableView* table, std::vector<QString> names, QSettings* settings, QString group)
    : QObject(table),
      table_(table),
      header_(table->horizontalHeader()),
      frozen_(-1),
      names_(std::move(names)),
      settings_(settings),
      group_(std::move(group)),
      menu_(new QMenu(table)) {
  menu_->setObjectName(table_->objectName() + QStringLiteral("ColumnsMenu"));
  auto* frozenTable = qobject_cast<FrozenColumnTable*>(table);
  // For a plain QTableView frozen_ stays -1, so every frozen check below is a no-op.
  if (frozenTable) frozen_ = frozenTable->FrozenColumn();
  header_->setSectionsMovable(true);
  // The right click on the frozen column's header is the table's header's too.
  for (QHeaderView* header : {header_, frozenTable ? frozenTable->FrozenHeader() : nullptr}) {
    // Skips the frozen header's place when the table has none.
    if (!header) continue;
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint& at) { ShowMenu(header, at); });
  }
  connect(header_, &QHeaderView::sectionMoved, this, [this] {
    // Arrange's moveSection also emits sectionMoved, so without this flag the program's own
    // arrangement would be saved as the user's order.
    if (!arranging_) StoreOrder();
  });
  if (!settings_) return;
  for (const QString& name : settings_->value(HiddenKey()).toStringList())
    if (const int column = ColumnNamed(name); column >= 0 && column != frozen_) table_->setColumnHidden(column, true);
}

int ColumnChooser::ColumnNamed(const QString& name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  const int column = int(found - names_.begin());
  // A name past the model's columns counts as unknown: with names {"a","b","c"} and 2 sections,
  // "c" gives -1.
  return found == names_.end() || column >= header_->count() ? -1 : column;
}

QString ColumnChooser::HiddenKey() const { return group_ + QStringLiteral("/hidden"); }

QString ColumnChooser::OrderKey(const QString& view) const { return group_ + QStringLiteral("/order/") + view; }

void ColumnChooser::ShowView(const QString& view, const std::vector<int>& defaultOrder) {
  // Showing the same view again keeps its current arrangement, including the user's moves since.
  if (view == view_) return;
  view_ = view;
  defaultOrder_ = defaultOrder;
  const std::vector<int> saved = SavedOrder(view);
  Arrange(saved.empty() ? defaultOrder : saved);
}

std::vector<int> ColumnChooser::SavedOrder(const QString& view) const {
  if (!settings_) return {};
  const QStringList saved = settings_->value(OrderKey(view)).toStringList();
  // A stored list whose length differs from the column count is rejected whole.
  if (saved.size() != header_->count()) return {};
  std::vector<int> order;
  for (const QString& name : saved) {
    const int column = ColumnNamed(name);
    // One unknown or repeated name rejects the whole order, and the caller falls back to the
    // default.
    if (column < 0 || std::find(order.begin(), order.end(), column) != order.end()) return {};
    order.push_back(column);
  }
  return order;
}

void ColumnChooser::Arrange(std::vector<int> order) {
  if (frozen_ >= 0) {
    order.erase(std::remove(order.begin(), order.end(), frozen_), order.end());
    // Order {2,0,1} with frozen column 1 becomes {1,2,0}.
    order.insert(order.begin(), frozen_);
  }
  // Columns the order leaves out follow in ascending logical order.
  for (int column = 0; column < header_->count(); ++column)
    if (std::find(order.begin(), order.end(), column) == order.end()) order.push_back(column);
  arranging_ = true;
  for (int visual = 0; visual < int(order.size()); ++visual)
    if (const int column = order[size_t(visual)]; column >= 0 && column < header_->count())
      if (header_->visualIndex(column) != visual) header_->moveSection(header_->visualIndex(column), visual);
  arranging_ = false;
}

void ColumnChooser::ShowMenu(QHeaderView* header, const QPoint& at) {
  // One menu, filled afresh each time it opens.
  menu_->clear();
  const QAbstractItemModel* model = table_->model();
  for (int visual = 0; visual < header_->count(); ++visual) {
    // The menu lists columns in their shown order, not the model's.
    const int column = header_->logicalIndex(visual);
    QAction* shown = menu_->addAction(model->headerData(column, Qt::Horizontal).toString());
    shown->setCheckable(true);
    shown->setChecked(!header_->isSectionHidden(column));
    shown->setEnabled(column != frozen_);
    connect(shown, &QAction::toggled, this, [this, column](bool on) { SetShown(column, on); });
  }
  menu_->addSeparator();
  menu_->addAction(QStringLiteral("Reset Columns"), this, &ColumnChooser::Reset);
  // Maps the point from the header that was clicked, which may be the frozen one.
  menu_->popup(header->viewport()->mapToGlobal(at));
}

void ColumnChooser::SetShown(int column, bool shown) {
  // Refuses the frozen column, even though its menu entry is also disabled.
  if (column == frozen_) return;
  table_->setColumnHidden(column, !shown);
  StoreHidden();
}

void ColumnChooser::Reset() {
  for (int column = 0; column < header_->count(); ++column) table_->setColumnHidden(column, false);
  Arrange(defaultOrder_);
  // Removing the group drops the hidden list and every view's order. view_ is kept, so later drags
  // are stored again.
  if (settings_) settings_->remove(group_);
}

void ColumnChooser::StoreOrder() const {
  // Before any ShowView there is no view to store the order under.
  if (!settings_ || view_.isEmpty()) return;
  QStringList order;
  for (int visual = 0; visual < header_->count(); ++visual)
    if (const int column = header_->logicalIndex(visual); column >= 0 && size_t(column) < names_.size())
      order << names_[size_t(column)];
  settings_->setValue(OrderKey(view_), order);
}

void ColumnChooser::StoreHidden() const {
  if (!settings_) return;
  QStringList hidden;
  for (int column = 0; column < header_->count(); ++column)
    if (header_->isSectionHidden(column) && size_t(column) < names_.size()) hidden << names_[size_t(column)];
  // An empty hidden set removes the key rather than storing an empty list.
  if (hidden.isEmpty())
    settings_->remove(HiddenKey());
  else
    settings_->setValue(HiddenKey(), hidden);
}

}  // namespace tolvane::gui
