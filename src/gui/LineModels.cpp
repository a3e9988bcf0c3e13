#include "gui/LineModels.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QStyle>

#include "form/TextWidth.h"

namespace tolvane::gui {

namespace {

QColor ColorOf(form::Rgb rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

// The rows of a branch in a tree: tinted blue, and their first cell led by
// an arrow as far in as the branch is nested.
const QColor kBranchTint(0xE2, 0xEB, 0xFA);
const QColor kBranchMark(0x1F, 0x5F, 0xBF);

// The blank room of `depth` steps with the arrow in its last one.
QPixmap BranchMark(int depth) {
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.25);
  const QFontMetrics metrics(font);
  const int step = metrics.horizontalAdvance(QStringLiteral("\u21B3")) + metrics.averageCharWidth();
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap mark(QSize(step * depth, metrics.height()) * ratio);
  mark.setDevicePixelRatio(ratio);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setFont(font);
  painter.setPen(kBranchMark);
  painter.drawText(QRect(step * (depth - 1), 0, step, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("\u21B3"));
  return mark;
}

}  // namespace

LinesModel::LinesModel(const form::ListBox* list, const form::RichText* rich, QFont font, QObject* parent)
    : QAbstractListModel(parent), list_(list), rich_(rich), font_(std::move(font)) {
  Reload();
}

int LinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant LinesModel::data(const QModelIndex& index, int role) const {
  const size_t row = size_t(index.row());
  if (!index.isValid() || int(row) >= rows_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(rich_ ? rich_->Lines()[row].text : list_->Lines()[row]);
    case Qt::ForegroundRole:
      if (rich_) return ColorOf(rich_->Lines()[row].color);
      return {};
    case Qt::SizeHintRole:
      return rowSize_;
    default:
      return {};
  }
}

void LinesModel::Reload() {
  beginResetModel();
  rows_ = int(rich_ ? rich_->Lines().size() : list_->Lines().size());
  const std::string* widest = nullptr;
  size_t widestWidth = 0;
  for (int row = 0; row < rows_; ++row) {
    const std::string& text = rich_ ? rich_->Lines()[size_t(row)].text : list_->Lines()[size_t(row)];
    // The list's font is fixed-pitch: the widest line by its text is the one
    // to measure, not every line.
    if (const size_t n = form::TextWidth(text); !widest || n > widestWidth) widest = &text, widestWidth = n;
  }
  const QFontMetrics metrics(font_);
  const int width = widest ? metrics.horizontalAdvance(QString::fromStdString(*widest)) : 0;
  rowSize_ = QSize(width + 2 * metrics.averageCharWidth(), metrics.lineSpacing() + 2);
  endResetModel();
}

GridModel::GridModel(const form::Grid& grid, QFont numberFont, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      numberFont_(std::move(numberFont)),
      rows_(grid.RowCount() - grid.FixedRows()) {}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColCount() - 1; }

QString GridModel::Cell(int col, int row) const { return QString::fromStdString(grid_.Cell(col, row)); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  const int col = index.column() + 1, row = index.row() + grid_.FixedRows();
  switch (role) {
    case Qt::DisplayRole:
      return Cell(col, row);
    case Qt::FontRole: {
      const std::string& text = grid_.Cell(col, row);
      if (!text.empty() && (text[0] == ' ' || (text[0] >= '0' && text[0] <= '9'))) return numberFont_;
      return {};
    }
    case Qt::BackgroundRole:
      // The fixed columns after the first are drawn like the headers.
      if (col < grid_.FixedCols()) return QGuiApplication::palette().button();
      return {};
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) return section + 1 < grid_.ColCount() ? Cell(section + 1, 0) : QVariant();
  return section < rows_ ? Cell(0, section + grid_.FixedRows()) : QVariant();
}

void GridModel::Reload() {
  // Same shape: only the texts change, and the view keeps its column widths
  // and scroll position.
  const int rows = grid_.RowCount() - grid_.FixedRows();
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    return;
  }
  const int cols = columnCount();
  if (rows_ > 0 && cols > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols - 1));
  if (cols > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols - 1);
  if (rows_ > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

TableModel::TableModel(const form::Table& table, const std::vector<SortKind>& sorts, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(int(table.Rows().size())) {
  for (const SortKind sort : sorts) rightAligned_.push_back(RightAligned(sort));
}

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(table_.Headers().size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(table_.Rows()[size_t(index.row())][size_t(index.column())]);
    case Qt::ToolTipRole:
      // Over the first column of a row that could not be loaded: why.
      if (const std::string* failure = table_.Failure(index.row()); failure && index.column() == 0)
        return QString::fromStdString(*failure);
      return QString::fromStdString(table_.Rows()[size_t(index.row())][size_t(index.column())]);
    case Qt::DecorationRole:
      if (index.column() != 0) return {};
      if (table_.Failure(index.row())) return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
      if (const int depth = table_.Depth(index.row()); depth > 0) {
        if (branchMarks_.size() <= size_t(depth)) branchMarks_.resize(size_t(depth) + 1);
        if (branchMarks_[size_t(depth)].isNull()) branchMarks_[size_t(depth)] = BranchMark(depth);
        return branchMarks_[size_t(depth)];
      }
      return {};
    case Qt::AccessibleDescriptionRole:
      // What the arrow shows, for a screen reader.
      if (const int depth = table_.Depth(index.row()); index.column() == 0 && depth > 0)
        return depth == 1 ? QStringLiteral("on a branch") : QStringLiteral("on a branch %1 deep").arg(depth);
      return {};
    case Qt::FontRole:
      if (index.row() == table_.MarkedRow()) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      // A flagged row (one that breaks a rule) is tinted red, a row that
      // could not be loaded amber (with the warning sign before its first
      // cell: not by colour alone), a row on a branch blue (after its
      // arrow).
      if (table_.Flagged(index.row())) return QColor(0xFF, 0xD6, 0xD6);
      if (table_.Failure(index.row())) return QColor(0xFF, 0xEE, 0xC0);
      if (table_.Depth(index.row()) > 0) return kBranchTint;
      return {};
    case Qt::ForegroundRole:
      if (table_.Flagged(index.row()) || table_.Failure(index.row()) || table_.Depth(index.row()) > 0)
        return QColor(0x00, 0x00, 0x00);
      return {};
    case Qt::TextAlignmentRole:
      if (size_t(index.column()) < rightAligned_.size() && rightAligned_[size_t(index.column())])
        return int(Qt::AlignRight | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal)
    return section < columnCount() ? QString::fromStdString(table_.Headers()[size_t(section)]) : QVariant();
  if (section >= rows_) return {};
  return section == table_.MarkedRow() ? QStringLiteral("\u25B6") : QString::number(section + 1);
}

void TableModel::Reload() {
  // The same number of rows: only their texts change, and the view keeps its
  // selection and scroll position.
  const int rows = int(table_.Rows().size());
  if (rows != rows_) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
    return;
  }
  if (rows_ > 0) {
    Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, 0, rows_ - 1);
  }
}

}  // namespace tolvane::gui
