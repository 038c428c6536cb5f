#include "frm_main/board_view.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace shashki::ui {

BoardView::BoardView(QWidget* parent) : QWidget(parent), frame_(view::kBoardPixels, view::kBoardPixels, QImage::Format_BGR888) {
    frame_.fill(Qt::black);
    resize(view::kBoardPixels, view::kBoardPixels);
    // The scene draws its own pointer over the board.
    setCursor(Qt::BlankCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void copySurface(const VRG::Bitmap& surface, QImage& image, int x, int y) {
    const int left = std::max(0, x);
    const int right = std::min(image.width(), x + surface.width);
    if (left >= right || !surface.pixels) return;
    for (int sy = 0; sy < surface.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= image.height()) continue;
        // Surface rows are stored bottom-up, the image's top-down; both
        // keep blue, green, red in that byte order.
        const uint8_t* src = surface.row(surface.height - 1 - sy) + static_cast<size_t>(left - x) * 3;
        std::memcpy(image.scanLine(ty) + static_cast<size_t>(left) * 3, src, static_cast<size_t>(right - left) * 3);
    }
}

void BoardView::showFrame(const VRG::Bitmap& surface, int x, int y) {
    if (x == 0 && y == 0 && (frame_.width() != surface.width || frame_.height() != surface.height)) {
        frame_ = QImage(surface.width, surface.height, QImage::Format_BGR888);
        frame_.fill(Qt::black);
    }
    copySurface(surface, frame_, x, y);
    ++framesShown_;
    repaint();
}

std::optional<view::Point> BoardView::pointerPosition() const {
    if (!window()->isActiveWindow()) return std::nullopt;
    return toFrame(QPointF(mapFromGlobal(QCursor::pos())));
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
        return static_cast<int>(std::floor(static_cast<double>(v) * view::kBoardPixels / frame_.width()));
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
    if (afterFrame_) afterFrame_();
}

}  // namespace shashki::ui
