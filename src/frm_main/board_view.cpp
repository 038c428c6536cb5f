#include "frm_main/board_view.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace shashki::ui {

BoardView::BoardView(QWidget* parent)
    : QWidget(parent), frame_(view::kBoardPixels, view::kBoardPixels, QImage::Format_BGR888) {
    frame_.fill(Qt::black);
    resize(view::kBoardPixels, view::kBoardPixels);
    // The scene draws its own pointer over the board.
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect copySurface(const VRG::Bitmap& surface, QImage& image, int x, int y, const QRect& within) {
    const QRect area = within.isNull() ? image.rect() : within & image.rect();
    const int left = std::max(area.left(), x);
    const int right = std::min(area.right() + 1, x + surface.width);
    if (left >= right || !surface.pixels) return {};
    const size_t bytes = static_cast<size_t>(right - left) * 3;
    int changedLeft = right, changedRight = left, changedTop = -1, changedBottom = -1;
    for (int sy = 0; sy < surface.height; ++sy) {
        const int ty = y + sy;
        if (ty < area.top() || ty > area.bottom()) continue;
        // Surface rows are stored bottom-up, the image's top-down; both
        // keep blue, green, red in that byte order.
        const uint8_t* src =
            surface.row(surface.height - 1 - sy) + static_cast<size_t>(left - x) * 3;
        uint8_t* dst = image.scanLine(ty) + static_cast<size_t>(left) * 3;
        if (std::memcmp(dst, src, bytes) == 0) continue;
        // Most frames differ from the last in a square or two (the pulsing
        // marker, the pointer): find the changed span of the row.
        size_t first = 0, last = bytes;
        while (src[first] == dst[first]) ++first;
        while (src[last - 1] == dst[last - 1]) --last;
        std::memcpy(dst + first, src + first, last - first);
        changedLeft = std::min(changedLeft, left + static_cast<int>(first / 3));
        changedRight = std::max(changedRight, left + static_cast<int>((last + 2) / 3));
        if (changedTop < 0) changedTop = ty;
        changedBottom = ty + 1;
    }
    if (changedTop < 0) return {};
    return QRect(QPoint(changedLeft, changedTop), QPoint(changedRight - 1, changedBottom - 1));
}

void BoardView::showFrame(const VRG::Bitmap& surface, int x, int y) {
    showFrame(surface, x, y, QRect());
}

void BoardView::showChangedFrame(const VRG::Bitmap& surface, int x, int y,
                                 const VRG::Rect& changed) {
    const QRect area(QPoint(x + changed.left, y + changed.top),
                     QPoint(x + changed.right - 1, y + changed.bottom - 1));
    if (area.isEmpty() && frame_.size() == QSize(surface.width, surface.height)) {
        // The same picture again: counted, nothing to copy or paint.
        ++framesShown_;
        return;
    }
    showFrame(surface, x, y, area.isEmpty() ? QRect() : area);
}

void BoardView::showFrame(const VRG::Bitmap& surface, int x, int y, const QRect& within) {
    bool whole = false;
    if (x == 0 && y == 0 &&
        (frame_.width() != surface.width || frame_.height() != surface.height)) {
        frame_ = QImage(surface.width, surface.height, QImage::Format_BGR888);
        frame_.fill(Qt::black);
        whole = true;
    }
    const QRect changed = copySurface(surface, frame_, x, y, whole ? QRect() : within);
    ++framesShown_;
    // Only what changed goes to the screen: a pulsing marker is a square's
    // worth of pixels, not the whole board, sixty times a second.
    if (whole)
        repaint();
    else if (!changed.isEmpty())
        repaint(toWidget(changed));
}

QRect BoardView::toWidget(const QRect& inFrame) const {
    const QRectF shown = frameRect();
    const double scale = shown.width() / frame_.width();
    const QRectF area(shown.left() + inFrame.x() * scale, shown.top() + inFrame.y() * scale,
                      inFrame.width() * scale, inFrame.height() * scale);
    // Smooth scaling spreads a pixel over its neighbours; rounding to whole
    // logical pixels loses part of one.
    return area.toAlignedRect().adjusted(-2, -2, 2, 2) & rect();
}

std::optional<view::Point> BoardView::pointerPosition() const {
    if (!window()->isActiveWindow()) return std::nullopt;
    // While the event loop delivers input as it comes, the last pointer
    // event is where the pointer is: a selected piece pulsing sixty times a
    // second then costs no round trip to the display server per frame.
    const bool heldBack = inputHeldBack_ && inputHeldBack_();
    if (!heldBack && tracked_) return toFrame(QPointF(mapFromGlobal(*tracked_)));
    // Inside a handler (an animation, the computer thinking) pointer events
    // wait, and the display server is asked. One frame asks more than once
    // (is a frame needed, then where to draw it): within a few milliseconds
    // the answer is reused.
    const auto now = std::chrono::steady_clock::now();
    if (!pointerAsked_ || now - *pointerAsked_ > kPointerFresh) {
        pointerGlobal_ = QCursor::pos();
        pointerAsked_ = now;
    }
    return toFrame(QPointF(mapFromGlobal(pointerGlobal_)));
}

int BoardView::wantedFramePixels() const {
    const double device = std::min(width(), height()) * devicePixelRatioF();
    // Whole squares of whole pixels, never less than one pixel a square.
    return std::max(8, static_cast<int>(device + 1e-6) / 8 * 8);
}

QRectF BoardView::frameRect() const {
    const double side = wantedFramePixels() / devicePixelRatioF();
    return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

view::Point BoardView::toFrame(QPointF at) const {
    const QRectF shown = frameRect();
    const double scale = frame_.width() / shown.width();
    return view::Point{static_cast<int>(std::floor((at.x() - shown.left()) * scale)),
                       static_cast<int>(std::floor((at.y() - shown.top()) * scale))};
}

view::Point BoardView::toBoard(QPointF at) const {
    const view::Point in = toFrame(at);
    // Floor division, so points left of or above the board stay negative.
    auto scaled = [this](int v) {
        return static_cast<int>(
            std::floor(static_cast<double>(v) * view::kBoardPixels / frame_.width()));
    };
    return view::Point{scaled(in.x), scaled(in.y)};
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF shown = frameRect();
    if (shown.toAlignedRect() != rect()) painter.fillRect(rect(), palette().window());
    // A frame composed for this size lands pixel for pixel; one of another
    // size (a player's picture set, a frame from before a resize) is scaled
    // smoothly rather than in uneven blocks.
    const bool exact = frame_.width() == wantedFramePixels();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact);
    painter.drawImage(shown, frame_);
}

void WindowPresenter::present(const VRG::Bitmap& surface, int32_t x, int32_t y) {
    board_.showFrame(surface, x, y);
}

void WindowPresenter::presentChanged(const VRG::Bitmap& surface, int32_t x, int32_t y,
                                     const VRG::Rect& changed) {
    board_.showChangedFrame(surface, x, y, changed);
}

}  // namespace shashki::ui
