#include "frm_main/coord_frame.h"

#include <QPainter>

#include "frm_main/look.h"

namespace shashki::ui {

CoordFrame::CoordFrame(QWidget* parent, int boardPixels, int margin)
    : QWidget(parent), boardPixels_(boardPixels), margin_(margin) {
    setObjectName("coordFrame");
    setFixedSize(boardPixels + 2 * margin, boardPixels + 2 * margin);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CoordFrame::setTurned(bool turned) {
    if (turned == turned_) return;
    turned_ = turned;
    update();
}

QString CoordFrame::fileLabel(int index) const {
    const int col = turned_ ? 7 - index : index;
    return QString(QChar('a' + col));
}

QString CoordFrame::rankLabel(int index) const {
    const int row = turned_ ? 7 - index : index;
    return QString::number(8 - row);
}

void CoordFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A dark wooden rim, like a board's own frame.
    p.fillRect(rect(), QColor(0x4a, 0x2e, 0x1a));
    p.setPen(QColor(0xf0, 0xe0, 0xc0));
    p.setFont(fontForCell(kFormFontFamily, margin_ * 3 / 4));
    const int cell = boardPixels_ / 8;
    for (int i = 0; i < 8; ++i) {
        const int along = margin_ + i * cell;
        for (int y : {0, margin_ + boardPixels_})
            p.drawText(QRect(along, y, cell, margin_), Qt::AlignCenter, fileLabel(i));
        for (int x : {0, margin_ + boardPixels_})
            p.drawText(QRect(x, along, margin_, cell), Qt::AlignCenter, rankLabel(i));
    }
}

}  // namespace shashki::ui
