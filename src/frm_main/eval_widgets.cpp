/*
 * Paints a two-coloured bar for one evaluation and a curve over a whole game, and turns clicks on
 * the curve back into positions. In both widgets a setter stores the new state and calls update(),
 * and the paintEvent that follows works out the picture from that state and the current size. The
 * graph places its points through xOf and yOf, and mousePressEvent inverts xOf, so a change to the
 * horizontal scale has to be made in both.
 */
#include "frm_main/eval_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace shashki::ui {

namespace {

const QColor kWhiteSide(238, 232, 216);
const QColor kBlackSide(52, 46, 44);

// An invalid QColor means that the mark gets no dot: EvalGraph::paintEvent tests isValid() and
// skips the point.
QColor markColour(review::Mark mark) {
    switch (mark) {
        case review::Mark::Inaccuracy:
            return QColor(230, 190, 40);
        case review::Mark::Mistake:
            return QColor(235, 120, 30);
        case review::Mark::Blunder:
            return QColor(210, 40, 40);
        default:
            return QColor();
    }
}

}  // namespace

EvalBar::EvalBar(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(20);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EvalBar::clear() {
    share_ = 0.5;
    text_.clear();
    update();
}

void EvalBar::setValue(const review::Evaluation& value) {
    share_ = review::expectedForWhite(value);
    text_ = QString::fromStdString(review::barText(value));
    update();
}

void EvalBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, so without this
    // the right and bottom edges would be cut off.
    const QRect all = rect().adjusted(0, 0, -1, -1);
    // In a widget 240 wide, all.width() is 239: a share of 0.75 gives 179 light pixels and leaves
    // 60 dark ones.
    const int split = static_cast<int>(std::lround(all.width() * share_));
    p.fillRect(QRect(all.left(), all.top(), split, all.height()), kWhiteSide);
    p.fillRect(QRect(all.left() + split, all.top(), all.width() - split, all.height()), kBlackSide);
    p.setPen(QColor(120, 120, 120));
    p.drawRect(all);
    p.drawLine(all.center().x(), all.top(), all.center().x(), all.bottom());
    if (text_.isEmpty()) return;
    // The figure stands on the side that is ahead, in that side's ink.
    const bool whiteAhead = share_ >= 0.5;
    p.setPen(whiteAhead ? kBlackSide : kWhiteSide);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    p.drawText(all.adjusted(6, 0, -6, 0),
               Qt::AlignVCenter | (whiteAhead ? Qt::AlignLeft : Qt::AlignRight), text_);
}

EvalGraph::EvalGraph(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
}

void EvalGraph::setPoints(std::vector<Point> points) {
    points_ = std::move(points);
    update();
}

void EvalGraph::setCurrent(int position) {
    if (position == current_) return;
    current_ = position;
    update();
}

double EvalGraph::xOf(int position) const {
    // At least 1, so a single point does not divide by zero. At width 240 with five points,
    // position 2 lies at 4 + 231 * 2 / 4 = 119.5.
    const int last = std::max<int>(1, static_cast<int>(points_.size()) - 1);
    return 4 + (width() - 9) * static_cast<double>(position) / last;
}

double EvalGraph::yOf(const review::Evaluation& value) const {
    // At height 110, +2 men lies at 55 - 51 * 2 / 4 = 29.5 and a forced win for White at 4, as y
    // grows downwards.
    double men = value.forced ? (value.whiteWins ? kClipMen : -kClipMen) : value.centiMen / 100.0;
    men = std::clamp(men, -kClipMen, kClipMen);
    const double middle = height() / 2.0;
    return middle - (height() / 2.0 - 4) * men / kClipMen;
}

void EvalGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBlackSide);
    if (points_.empty()) return;
    // White's advantage is the light area above the curve's floor.
    QPainterPath area;
    area.moveTo(xOf(0), height());
    for (size_t i = 0; i < points_.size(); ++i)
        area.lineTo(xOf(static_cast<int>(i)), yOf(points_[i].value));
    area.lineTo(xOf(static_cast<int>(points_.size()) - 1), height());
    area.closeSubpath();
    p.fillPath(area, kWhiteSide);
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    p.drawLine(QPointF(0, height() / 2.0), QPointF(width(), height() / 2.0));
    // setPoints leaves current_ as it was, so it may lie past the end of a shorter game; no line
    // is drawn then.
    if (current_ >= 0 && current_ < static_cast<int>(points_.size())) {
        p.setPen(QPen(QColor(70, 140, 230), 2));
        p.drawLine(QPointF(xOf(current_), 0), QPointF(xOf(current_), height()));
    }
    for (size_t i = 1; i < points_.size(); ++i) {
        QColor colour = markColour(points_[i].mark);
        if (!colour.isValid()) continue;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colour);
        p.drawEllipse(QPointF(xOf(static_cast<int>(i)), yOf(points_[i].value)), 4, 4);
    }
}

void EvalGraph::mousePressEvent(QMouseEvent* event) {
    if (points_.empty() || !pick_) return;
    const int last = static_cast<int>(points_.size()) - 1;
    // At width 240 with five points, a click at x = 150 gives 146 / 231 * 4 = 2.53, so position 3.
    // Clicks in the side margins can round outside the range, hence the clamp.
    const double at = (event->position().x() - 4) / std::max(1, width() - 9) * std::max(1, last);
    pick_(std::clamp(static_cast<int>(std::lround(at)), 0, last));
}

}  // namespace shashki::ui
