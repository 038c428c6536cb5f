// The large pictures: the two results that fade in over the board, the
// about box's title picture and the window icon.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art.h"

namespace artgen {

namespace {

QFont titleFont(int pixels) {
    // Qt substitutes another family if this one is not installed, which changes the text's width
    // but not the boxes it is centred in.
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

// Text with a soft drop shadow, centred in `box`.
void shadowedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& colour, const QColor& shadow) {
    p.setFont(font);
    p.setPen(shadow);
    // Three overlapping translucent copies: the shadow is densest where they coincide and thins
    // towards its edge. They go first so that the text covers them.
    for (const QPointF& d : {QPointF(2, 3), QPointF(3, 3), QPointF(1, 2)})
        p.drawText(box.translated(d), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A faint checkerboard behind the result pictures.
void faintBoard(QPainter& p, int size, const QColor& tint) {
    // Tints only squares with an odd column and row sum; the others keep the background. The
    // integer division fits a size divisible by 8.
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if ((c + r) % 2) p.fillRect(c * size / 8, r * size / 8, size / 8, size / 8, tint);
}

void laurel(QPainter& p, double cx, double cy, double radius) {
    // Two branches climbing from the bottom of the circle up either side.
    const QColor leaf(70, 130, 40), dark(40, 80, 20);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 13; ++i) {
            // Measured from the horizontal, upwards positive: from -78 near the bottom to -78 +
            // 144 = 66, which leaves the wreath open at the top.
            const double degrees = -78 + i * 12.0;
            const double a = degrees * M_PI / 180;
            p.save();
            p.translate(cx + side * radius * std::cos(a), cy - radius * std::sin(a));
            // Makes the branches mirror images. On the left the extra half turn takes the second
            // leaf's offset from -4,-9 to 4,9, the reflection of -4,9 on the right.
            p.rotate(side * (90 - degrees) * -1 + (side > 0 ? 0 : 180));
            p.setPen(QPen(dark, 1.5));
            p.setBrush(leaf);
            p.drawEllipse(QPointF(0, 0), 12, 5.5);
            p.drawEllipse(QPointF(-4, side * 9), 10, 4.5);
            p.restore();
        }
    }
}

}  // namespace

QImage resultPicture(bool computerWon, int cell) {
    // It covers the whole board: 512 pixels at the 64-pixel square.
    const int size = 8 * cell;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Coordinates below stay on the 512 grid. A cell of 96 gives a 768-pixel image and a scale of
    // 1.5, so shapes and text are drawn at the final size, not enlarged afterwards.
    if (cell != kCell)
        p.scale(static_cast<double>(cell) / kCell, static_cast<double>(cell) / kCell);
    // The bottom corners lie about 381 from this centre, so the gradient just spans the picture.
    QRadialGradient bg(QPointF(256, 230), 380);
    if (computerWon) {
        bg.setColorAt(0, QColor(120, 20, 26));
        bg.setColorAt(1, QColor(22, 4, 8));
    } else {
        bg.setColorAt(0, QColor(255, 240, 186));
        bg.setColorAt(1, QColor(206, 146, 50));
    }
    // A new QImage has undefined contents, so this opaque fill has to cover the whole picture
    // before anything translucent goes on it.
    p.fillRect(QRect(0, 0, 512, 512), bg);
    faintBoard(p, 512, computerWon ? QColor(0, 0, 0, 40) : QColor(120, 70, 0, 28));

    // Rays behind the winning king.
    p.save();
    p.translate(256, 262);
    for (int i = 0; i < 24; ++i) {
        // The rotation accumulates: 24 turns of 15 degrees make the full circle.
        p.rotate(15);
        QPainterPath ray;
        ray.moveTo(0, 0);
        ray.lineTo(-14, -250);
        ray.lineTo(14, -250);
        ray.closeSubpath();
        p.fillPath(ray, computerWon ? QColor(255, 120, 90, 22) : QColor(255, 255, 255, 60));
    }
    p.restore();

    // Radius 118 against the king's 92 keeps the wreath visible around the piece, which is drawn
    // over it.
    if (!computerWon) laurel(p, 256, 262, 118);
    drawPiece(p, 256, 252, 92, computerWon ? Side::Upper : Side::Lower, true);

    const QColor gold(255, 214, 80), brown(92, 40, 8);
    shadowedText(p, QRectF(0, 28, 512, 90),
                 computerWon ? QString::fromUtf8("Я победил!") : QString::fromUtf8("Вы победили!"),
                 titleFont(58), computerWon ? gold : brown,
                 computerWon ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 170));
    QFont sub = titleFont(24);
    sub.setBold(false);
    sub.setItalic(true);
    shadowedText(p, QRectF(0, 410, 512, 60),
                 computerWon ? QString::fromUtf8("Компьютер выиграл партию")
                             : QString::fromUtf8("Поздравляем с победой!"),
                 sub, computerWon ? QColor(255, 232, 200) : brown,
                 computerWon ? QColor(0, 0, 0, 180) : QColor(255, 255, 255, 150));
    p.end();
    return image;
}

QImage aboutPicture() {
    // Rows 8..235 and columns 0..296 are what the about box shows; the
    // version label sits on the top left and the button on the bottom right,
    // so both corners are kept calm and light.
    QImage image(300, 240, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage light = lightSquare(), dark = darkSquare();
    // Five by four tiles reach 320 by 256, so the uninitialised image is filled completely and the
    // excess is cut off.
    for (int x = 0; x < 300; x += 64)
        for (int y = 0; y < 240; y += 64) p.drawImage(x, y, light);
    // A strip of board along the bottom.
    for (int c = 0; c < 10; ++c)
        p.drawImage(QRectF(c * 32 - 8, 184, 32, 32), (c % 2) ? light : dark);
    // Colours swapped against the row above to continue the checkerboard; ten squares from -8
    // reach 312, past the right edge.
    for (int c = 0; c < 10; ++c)
        p.drawImage(QRectF(c * 32 - 8, 216, 32, 32), (c % 2) ? dark : light);
    // Strongest behind the title and gone at the bottom. It precedes the pieces and the text, so
    // those keep their full colours.
    QLinearGradient veil(0, 0, 0, 240);
    veil.setColorAt(0, QColor(255, 248, 230, 150));
    veil.setColorAt(0.7, QColor(255, 248, 230, 60));
    veil.setColorAt(1, QColor(255, 248, 230, 0));
    p.fillRect(image.rect(), veil);

    // Centres drop as the radii shrink, 196 + 26, 202 + 22 and 206 + 18, so the three stand on
    // nearly the same line.
    drawPiece(p, 56, 196, 26, Side::Upper, true);
    drawPiece(p, 112, 202, 22, Side::Lower, false);
    drawPiece(p, 160, 206, 18, Side::Upper, false);

    shadowedText(p, QRectF(0, 40, 300, 80), QString::fromUtf8("Шашки"), titleFont(60),
                 QColor(150, 22, 28), QColor(60, 30, 10, 110));
    QFont sub = titleFont(15);
    sub.setBold(false);
    sub.setItalic(true);
    shadowedText(p, QRectF(0, 116, 300, 30), QString::fromUtf8("русские шашки и поддавки"), sub,
                 QColor(70, 40, 16), QColor(255, 255, 255, 120));
    p.end();
    return image;
}

QImage windowIcon() { return appIcon(128); }

// Starts from a transparent canvas, so the area outside the rounded tile stays see-through.
QImage appIcon(int size) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 128-pixel grid; other sizes scale the same drawing.
    if (size != 128) {
        // Matters for the wood squares, which are 64-pixel images that get resampled; the pieces
        // are drawn as shapes.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(size / 128.0, size / 128.0);
    }
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 120, 120), 18, 18);
    // The four squares span 4 to 132 while the tile ends at 124, so the clip trims the overhang as
    // well as rounding the corners.
    p.setClipPath(tile);
    const QImage light = lightSquare(), dark = darkSquare();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) p.drawImage(4 + c * 64, 4 + r * 64, (c + r) % 2 ? dark : light);
    // The 3-unit outline straddles the tile's edge; with the clip still on, its outer half would
    // be lost.
    p.setClipping(false);
    p.setPen(QPen(QColor(70, 40, 18), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    // The pieces overlap, so the order decides that the king lies on top.
    drawPiece(p, 50, 76, 30, Side::Lower, false);
    drawPiece(p, 78, 50, 30, Side::Upper, true);
    p.end();
    return image;
}

}  // namespace artgen
