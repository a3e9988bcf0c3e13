// A table whose one column stays in view at its left edge while the others
// scroll sideways under it: a second view over the table's left edge shows
// that column alone, from the same model and the same selection, and keeps
// in step with the table as it scrolls, resizes and its column widens.
#pragma once

#include <QTableView>

class QHeaderView;

namespace tolvane::gui {

class FrozenColumnTable : public QTableView {
  Q_OBJECT
 public:
  explicit FrozenColumnTable(QWidget* parent = nullptr);
  ~FrozenColumnTable() override;

  // Freezes `column` of the model: it becomes the first visual column and
  // stays there. Called once the table has its model, its selection and the
  // look of its rows, which the frozen view takes over.
  void Freeze(int column);
  int FrozenColumn() const { return column_; }
  // The header over the frozen column (the frozen view's, whose objectName
  // is the table's with "FrozenColumn"), nullptr before Freeze.
  QHeaderView* FrozenHeader() const;

  // A cell of the frozen column is always in view: only the rows scroll to
  // it. Any other cell comes out right of the frozen column.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void updateGeometries() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The frozen view over the table's frozen column, as wide as the column
  // and as high as the header and the cells.
  void PlaceFrozenView();
  // The frozen view shows the frozen column only.
  void ShowFrozenColumnOnly();
  // The width the frozen view covers of the cells.
  int FrozenWidth() const;

  int column_ = -1;
  QTableView* frozen_ = nullptr;
};

}  // namespace tolvane::gui
