/*
 * Builds a Qt Charts line chart with a fixed number of series on two value axes whose ticks follow
 * form::ChartTickStep. Show refills the series and sets the full range, kept in full_. A
 * rubber-band drag zooms, and every axis range change emits ZoomChanged. Mouse moves go through
 * TurnAt and Hover, which keep guideTurn_ and guideX_ for the dashed guide in drawForeground and
 * place the hover label. A right release resets a zoom or asks for the menu.
 */
#include "gui/HistoryChartView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvane::gui {

namespace {

// Zooming in narrows the ticks after the range; a wider range must get its
// step first, or the axis would lay out a label for every old step in it.
void RoundTicks(QValueAxis* axis) {
  axis->setLabelFormat("%d");
  axis->setTickType(QValueAxis::TicksDynamic);
  // Dynamic ticks anchored at 0 fall on multiples of the interval, so a step of 50 gives 0, 50,
  // 100.
  axis->setTickAnchor(0);
  QObject::connect(axis, &QValueAxis::rangeChanged, axis,
                   [axis](qreal min, qreal max) { axis->setTickInterval(form::ChartTickStep(max - min)); });
}

// The step for the new span comes before the range, the order RoundTicks' comment needs when the
// range widens.
void SetRange(QValueAxis* axis, double min, double max) {
  axis->setTickInterval(form::ChartTickStep(max - min));
  axis->setRange(min, max);
}

}  // namespace

// hover_ is a child of the viewport, so it is placed in the same viewport pixels that mouse events
// give Hover.
HistoryChartView::HistoryChartView(int seriesCount, QWidget* parent)
    : QChartView(parent), axisX_(new QValueAxis), axisY_(new QValueAxis), hover_(new QLabel(viewport())) {
  // The label beside the guide; the pointer passes through it.
  hover_->setObjectName(QStringLiteral("HistoryChartHover"));
  hover_->setTextFormat(Qt::PlainText);
  hover_->setAttribute(Qt::WA_TransparentForMouseEvents);
  hover_->setStyleSheet(
      QStringLiteral("QLabel { background: rgba(255, 255, 240, 235); border: 1px solid #808080; padding: 3px; }"));
  hover_->hide();
  // Tracking passes moves with no button held to mouseMoveEvent, so the guide follows the pointer.
  viewport()->setMouseTracking(true);
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  // A grey plot area, so that the white and the pale lines stay visible.
  chart->setPlotAreaBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
  chart->setPlotAreaBackgroundVisible(true);
  chart->legend()->setAlignment(Qt::AlignRight);
  RoundTicks(axisX_);
  RoundTicks(axisY_);
  axisX_->setTitleText(QStringLiteral("Turn"));
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  // The series are made once; Show only renames, repens and refills them.
  for (int s = 0; s < seriesCount; ++s) {
    auto* series = new QLineSeries;
    series->setPointsVisible(false);
    chart->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
    series_.push_back(series);
  }
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
  setRubberBand(QChartView::RectangleRubberBand);
  // The page draws a saved chart as the view shows it.
  for (QValueAxis* axis : {axisX_, axisY_})
    connect(axis, &QValueAxis::rangeChanged, this, [this] {
      // While zoomed, the axes' current limits are sent; otherwise none, meaning the whole chart.
      Q_EMIT ZoomChanged(this->chart()->isZoomed() ? std::optional<form::ChartRange>(form::ChartRange{
                                                         axisX_->min(), axisX_->max(), axisY_->min(), axisY_->max()})
                                                   : std::nullopt);
    });
}

void HistoryChartView::SetValueTitle(const QString& title) { axisY_->setTitleText(title); }

// The turn is the nearest whole x value under the pointer: 12.4 gives 12 and 12.6 gives 13. x
// receives the scene x of that turn, so the guide snaps to it.
std::optional<int> HistoryChartView::TurnAt(QPointF at, double* x) const {
  const QPointF scene = mapToScene(at.toPoint());
  if (!chart()->plotArea().contains(scene)) return std::nullopt;
  const int turn = int(std::lround(chart()->mapToValue(scene).x()));
  if (x) *x = chart()->mapToPosition(QPointF(turn, 0)).x();
  return turn;
}

QString HistoryChartView::HoverText(QPointF at) const {
  const std::optional<int> turn = TurnAt(at);
  if (!turn) return {};
  QStringList lines{QStringLiteral("Turn %1").arg(*turn)};
  for (const QLineSeries* series : series_) {
    if (!series->isVisible() || series->count() == 0) continue;
    const QList<QPointF> points = series->points();
    // A binary search for the first point at or after the turn, which relies on points in turn
    // order; a series with no point on that turn is left out.
    const auto found = std::lower_bound(points.begin(), points.end(), double(*turn),
                                        [](const QPointF& p, double x) { return p.x() < x; });
    if (found != points.end() && qRound(found->x()) == *turn)
      lines << QStringLiteral("%1: %2").arg(series->name()).arg(qRound64(found->y()));
  }
  return lines.join(QLatin1Char('\n'));
}

void HistoryChartView::Hover(QPointF at) {
  double x = 0;
  const std::optional<int> turn = TurnAt(at, &x);
  // A repaint only when the guide's turn or place changes.
  if (turn != guideTurn_ || x != guideX_) {
    guideTurn_ = turn;
    guideX_ = x;
    viewport()->update();
  }
  if (!turn) {
    hover_->hide();
    return;
  }
  hover_->setText(HoverText(at));
  hover_->adjustSize();
  // Right of the pointer, or left of it where the right has no room; never
  // below the view's bottom.
  const QSize size = hover_->size(), room = viewport()->size();
  QPoint place = at.toPoint() + QPoint(14, 10);
  // A 200-pixel label at pointer x 700 in an 800-pixel view would reach 914, so it goes to 700 -
  // 14 - 200 = 486.
  if (place.x() + size.width() > room.width()) place.setX(int(at.x()) - 14 - size.width());
  // A label taller than the view is pinned at 0.
  place.setY(std::max(0, std::min(place.y(), room.height() - size.height())));
  hover_->move(place);
  hover_->show();
}

void HistoryChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  Hover(event->position());
}

void HistoryChartView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  // A point left of and above the viewport lies off the plot, which hides the guide and the label.
  Hover(QPointF(-1, -1));
}

// Over the plot the hover label says more than the chart's tooltip.
bool HistoryChartView::event(QEvent* event) {
  // guideTurn_ is set only while the pointer is over the plot.
  if (event->type() == QEvent::ToolTip && guideTurn_) {
    event->accept();
    return true;
  }
  return QChartView::event(event);
}

void HistoryChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  if (!guideTurn_) return;
  const QRectF plot = chart()->plotArea();
  painter->save();
  painter->setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DashLine));
  painter->drawLine(QPointF(guideX_, plot.top()), QPointF(guideX_, plot.bottom()));
  painter->restore();
}

bool HistoryChartView::InLegend(int s) const {
  const auto markers = chart()->legend()->markers(Series(s));
  return !markers.isEmpty() && markers.front()->isVisible();
}

void HistoryChartView::Show(const form::Chart& state) {
  ResetZoom();
  Hover(QPointF(-1, -1));
  // The first series with points sets both ends.
  int32_t firstX = std::numeric_limits<int32_t>::max(), lastX = std::numeric_limits<int32_t>::min();
  const auto& all = state.Series();
  // Only as many series as both sides have are filled.
  for (size_t s = 0; s < series_.size() && s < all.size(); ++s) {
    const form::ChartSeries& from = all[s];
    QLineSeries* to = series_[s];
    to->setName(QString::fromStdString(from.title));
    // A colour packed as 0xRRGGBB: 0x3366CC gives red 0x33, green 0x66, blue 0xCC.
    QPen pen(QColor(int(from.color >> 16 & 0xFF), int(from.color >> 8 & 0xFF), int(from.color & 0xFF)));
    pen.setWidth(from.width);
    to->setPen(pen);
    QList<QPointF> points;
    points.reserve(qsizetype(from.points.size()));
    for (const auto& [x, y] : from.points) points.append(QPointF(x, y));
    if (!from.points.empty()) {
      // front() and back() are taken as the first and last turn.
      firstX = std::min(firstX, from.points.front().first);
      lastX = std::max(lastX, from.points.back().first);
    }
    to->replace(points);
    for (QLegendMarker* marker : chart()->legend()->markers(to)) marker->setVisible(from.legend);
  }
  // The turns run along the bottom axis as far as the lines go.
  if (firstX > lastX) firstX = 0, lastX = 1;
  if (firstX == lastX) ++lastX;
  // top holds AxisMin and bottom AxisMax, so height() is the value span.
  full_ = {QPointF(firstX, double(state.AxisMin())), QPointF(lastX, double(state.AxisMax()))};
  SetRange(axisX_, full_.left(), full_.right());
  SetRange(axisY_, full_.top(), full_.bottom());
}

void HistoryChartView::ResetZoom() {
  if (!chart()->isZoomed()) return;
  // The steps for the full spans are set before zoomReset widens the ranges.
  axisX_->setTickInterval(form::ChartTickStep(full_.width()));
  axisY_->setTickInterval(form::ChartTickStep(full_.height()));
  chart()->zoomReset();
}

void HistoryChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (chart()->isZoomed())
      ResetZoom();
    else
      Q_EMIT MenuRequested(event->pos());
    event->accept();
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

// A right click is taken on its release (on a zoomed chart it shows all
// again); the menu key opens the menu at once.
void HistoryChartView::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() != QContextMenuEvent::Mouse) Q_EMIT MenuRequested(event->pos());
  event->accept();
}

void HistoryChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click always shows the whole chart, zoomed or not.
  ResetZoom();
  event->accept();
}

}  // namespace tolvane::gui
