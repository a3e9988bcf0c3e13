// The columns of a table as the user arranges them: a right click on the
// header lists every column, in the order shown, to show or hide it, and
// "Reset Columns" brings back every column in its default place; a header
// dragged elsewhere moves its column. The frozen column of a
// FrozenColumnTable stays first and shown.
//
// What the user chose outlives the window in the settings: the hidden
// columns under "<group>/hidden", the order of each view of the table under
// "<group>/order/<view>", each column by a lasting name of its own rather
// than by its header, which another version may word anew. A saved name no
// column has is passed over; a saved order that is not every column once is
// no order, and the view's default stands.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QHeaderView;
class QMenu;
class QPoint;
class QSettings;
class QTableView;

namespace tolvane::gui {

class ColumnChooser : public QObject {
  Q_OBJECT
 public:
  // `names`: the lasting name of each column of the table's model, in its
  // order. Without settings the choice lasts as long as the window.
  ColumnChooser(QTableView* table, std::vector<QString> names, QSettings* settings, QString group);

  // Shows the columns in the order the user gave the view `view` last, or
  // else in `defaultOrder` (the columns it leaves out follow in their
  // order). The hidden columns stay hidden in every view.
  void ShowView(const QString& view, const std::vector<int>& defaultOrder);

 private:
  void ShowMenu(QHeaderView* header, const QPoint& at);
  void SetShown(int column, bool shown);
  // Every column shown, in the view's default order; the settings forget
  // the hidden columns and the orders of every view.
  void Reset();
  // The columns in `order` first (the frozen column before all), in that
  // order, the others after them in theirs.
  void Arrange(std::vector<int> order);
  // The order the settings hold for the view, or nothing when they hold
  // none that fits the columns.
  std::vector<int> SavedOrder(const QString& view) const;
  int ColumnNamed(const QString& name) const;
  QString HiddenKey() const;
  QString OrderKey(const QString& view) const;
  void StoreOrder() const;
  void StoreHidden() const;

  QTableView* table_;
  QHeaderView* header_;
  int frozen_;  // the frozen column, or -1
  std::vector<QString> names_;
  QSettings* settings_;
  QString group_;
  QString view_;
  std::vector<int> defaultOrder_;  // the view's
  QMenu* menu_;                    // the header's context menu
  bool arranging_ = false;         // the program moves the columns, not the user
};

}  // namespace tolvane::gui
