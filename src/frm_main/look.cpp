#include "frm_main/look.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace shashki::ui {

QFont fontForCell(const QString& family, int cellHeight) {
    QFont font(family);
    font.setPixelSize(std::max(1, (cellHeight * 100 + 58) / 116));
    return font;
}

QIcon ballIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lit from the top left, so it reads as a ball and not a disc.
    QRadialGradient shade(QPointF(5.5, 5.0), 10.0, QPointF(5.0, 4.5));
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.35, colour.lighter(130));
    shade.setColorAt(1.0, colour.darker(220));
    painter.setPen(QPen(colour.darker(250), 0.8));
    painter.setBrush(shade);
    painter.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
    return QIcon(pixmap);
}

}  // namespace shashki::ui
