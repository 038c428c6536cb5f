#include "frm_main/board_view.h"

#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace shashki::ui {

BoardView::BoardView(QWidget* parent) : QWidget(parent), frame_(view::kBoardPixels, view::kBoardPixels, QImage::Format_BGR888) {
    frame_.fill(Qt::black);
    setFixedSize(view::kBoardPixels, view::kBoardPixels);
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
    copySurface(surface, frame_, x, y);
    repaint();
}

std::optional<view::Point> BoardView::pointerPosition() const {
    if (!window()->isActiveWindow()) return std::nullopt;
    const QPoint at = mapFromGlobal(QCursor::pos());
    return view::Point{at.x(), at.y()};
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // No smoothing: on a high-DPI screen every pixel becomes a crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, view::kBoardPixels, view::kBoardPixels), frame_);
}

void WindowPresenter::present(const VRG::Bitmap& surface, int32_t x, int32_t y) {
    board_.showFrame(surface, x, y);
    if (afterFrame_) afterFrame_();
}

}  // namespace shashki::ui
