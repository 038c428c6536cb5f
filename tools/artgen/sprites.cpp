// The small sprites laid over the board: the selection marker, the pointer,
// the thinking portrait and the glyph sheet.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "art.h"

namespace artgen {

QImage selectionMarker(int cell) {
    // Black is the marker's transparent colour. Each 16x16 piece is an L of
    // gold along its own corner; the game half-blends it, so it is bright.
    const int piece16 = std::max(1, scaledLength(16, cell));
    QImage sheet(4 * piece16, piece16, QImage::Format_RGB888);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    if (cell != kCell)
        p.scale(static_cast<double>(piece16) / 16, static_cast<double>(piece16) / 16);
    const QColor outer(255, 214, 40), inner(255, 250, 200);
    // Corner of each piece, in sheet order: top-left, bottom-right, top-right, bottom-left.
    const std::array<std::pair<bool, bool>, 4> rightBottom = {
        {{false, false}, {true, true}, {true, false}, {false, true}}};
    for (int piece = 0; piece < 4; ++piece) {
        const auto [right, bottom] = rightBottom[piece];
        const int x0 = piece * 16;
        const int barX = right ? x0 + 11 : x0;
        const int barY = bottom ? 11 : 0;
        p.fillRect(x0, barY, 16, 5, outer);  // horizontal arm
        p.fillRect(barX, 0, 5, 16, outer);   // vertical arm
        p.fillRect(x0 + (right ? 0 : 1), barY + 2, 15, 1, inner);
        p.fillRect(barX + 2, right ? 0 : 1, 1, 15, inner);
    }
    return sheet;
}

QImage pointer(int cell) {
    // An arrow whose tip is the hot spot (28, 4).
    QImage layer = canvas(std::max(1, scaledLength(64, cell)), std::max(1, scaledLength(56, cell)));
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (cell != kCell) {
        // The tip lands on the scaled hot spot's pixel, as it does at 64.
        p.translate(scaledLength(28, cell), scaledLength(4, cell));
        p.scale(static_cast<double>(cell) / kCell, static_cast<double>(cell) / kCell);
    } else {
        p.translate(28, 4);
    }
    p.scale(1.25, 1.25);
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 34);
    arrow.lineTo(8, 26.5);
    arrow.lineTo(14, 39);
    arrow.lineTo(20.5, 36);
    arrow.lineTo(14.5, 24);
    arrow.lineTo(25, 23.5);
    arrow.closeSubpath();
    QLinearGradient fill(0, 0, 20, 36);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(255, 226, 120));
    p.setPen(QPen(QColor(20, 12, 4), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    p.end();
    return keyedOver(layer, QColor(20, 12, 4), 110);
}

QImage thinkingPortrait(int cell) {
    // A wise owl, chin on wing, one eyebrow raised, with a thought of the
    // next move above its head.
    QImage layer =
        canvas(std::max(1, scaledLength(250, cell)), std::max(1, scaledLength(230, cell)));
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (cell != kCell)
        p.scale(static_cast<double>(cell) / kCell, static_cast<double>(cell) / kCell);
    const QColor ink(48, 28, 12);
    const QPen outline(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Thought: bubbles rising to a cloud holding a red man and a question mark.
    p.setPen(outline);
    p.setBrush(QColor(250, 250, 255));
    p.drawEllipse(QPointF(152, 92), 7, 7);
    p.drawEllipse(QPointF(170, 72), 10, 10);
    QPainterPath cloud;
    cloud.addEllipse(QPointF(198, 38), 32, 26);
    cloud.addEllipse(QPointF(172, 44), 20, 18);
    cloud.addEllipse(QPointF(224, 46), 20, 18);
    cloud.addEllipse(QPointF(200, 20), 20, 16);
    p.drawPath(cloud.simplified());
    drawPiece(p, 186, 40, 13, Side::Upper, false);
    QFont font("DejaVu Serif", 26, QFont::Bold);
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(QColor(40, 90, 170));
    p.drawText(QRectF(202, 18, 30, 40), Qt::AlignCenter, "?");

    // Body and head, one round shape with ear tufts.
    QPainterPath body;
    body.addEllipse(QPointF(88, 170), 78, 76);
    QPainterPath tufts;
    tufts.moveTo(28, 112);
    tufts.lineTo(22, 66);
    tufts.lineTo(60, 96);
    tufts.moveTo(148, 112);
    tufts.lineTo(154, 66);
    tufts.lineTo(116, 96);
    body = body.united(tufts);
    QRadialGradient feathers(QPointF(70, 130), 120);
    feathers.setColorAt(0, QColor(196, 140, 82));
    feathers.setColorAt(1, QColor(120, 74, 36));
    p.setPen(outline);
    p.setBrush(feathers);
    p.drawPath(body);
    // Belly with feather marks.
    p.setBrush(QColor(238, 214, 170));
    p.drawEllipse(QPointF(88, 196), 48, 44);
    p.setPen(QPen(QColor(170, 120, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row)
        for (int i = -2 + (row % 2); i <= 2; i += 2) {
            const double x = 88 + i * 14, y = 176 + row * 16;
            p.drawArc(QRectF(x - 7, y - 5, 14, 10), 200 * 16, 140 * 16);
        }
    // Face disc and eyes looking up and to the right, towards the thought.
    p.setPen(outline);
    p.setBrush(QColor(226, 190, 140));
    p.drawEllipse(QPointF(62, 128), 30, 29);
    p.drawEllipse(QPointF(114, 128), 30, 29);
    for (double ex : {62.0, 114.0}) {
        p.setBrush(Qt::white);
        p.setPen(outline);
        p.drawEllipse(QPointF(ex, 128), 19, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 150, 30));
        p.drawEllipse(QPointF(ex + 6, 122), 11, 11);
        p.setBrush(ink);
        p.drawEllipse(QPointF(ex + 7, 121), 6.5, 6.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(ex + 4, 118), 2.6, 2.6);
    }
    // Eyebrows: the right one raised.
    p.setPen(QPen(ink, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(42, 96, 40, 20), 30 * 16, 120 * 16);
    p.drawArc(QRectF(96, 86, 40, 22), 30 * 16, 120 * 16);
    // Beak.
    QPainterPath beak;
    beak.moveTo(80, 140);
    beak.lineTo(96, 140);
    beak.lineTo(88, 160);
    beak.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(250, 180, 40));
    p.drawPath(beak);
    // Wing raised to the chin, like a hand.
    QPainterPath wing;
    wing.moveTo(150, 228);
    wing.cubicTo(170, 200, 150, 168, 112, 166);
    wing.cubicTo(96, 166, 92, 176, 104, 180);
    wing.cubicTo(122, 184, 126, 200, 118, 228);
    wing.closeSubpath();
    p.setBrush(QColor(150, 98, 50));
    p.drawPath(wing);
    p.setPen(QPen(QColor(100, 60, 28), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 172), QPointF(126, 176));
    p.drawLine(QPointF(114, 178), QPointF(130, 184));
    p.end();
    return keyedOver(layer, ink, 120);
}

namespace {

// 5x7 glyphs, drawn in the 8x8 cell at (1, 0) with a shadow one pixel down
// and right.
struct Glyph {
    char code;
    std::array<const char*, 7> rows;
};

const Glyph kGlyphs[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
};

}  // namespace

QImage fontSheet(int cell) {
    // 255 cells for the codes 0..254; the key is the bottom-left pixel. At
    // other sizes each dot of the 8x8 design becomes a block of the glyph
    // cell's share, so the digits stay crisp.
    const int g = fontMetricsFor(cell).glyph;
    QImage sheet(255 * g, g, QImage::Format_RGB888);
    sheet.fill(kKeyColour);
    auto dot = [&sheet, g](int cellLeft, int x, int y, const QColor& colour) {
        const int x0 = x * g / 8, x1 = (x + 1) * g / 8, y0 = y * g / 8, y1 = (y + 1) * g / 8;
        for (int py = y0; py < std::max(y1, y0 + 1) && py < g; ++py)
            for (int px = x0; px < std::max(x1, x0 + 1) && px < g; ++px)
                sheet.setPixelColor(cellLeft + px, py, colour);
    };
    // White strokes on a black shadow to the right and below: legible on the
    // light and the dark wood alike.
    const QColor stroke(255, 255, 255), shadow(0, 0, 0);
    for (const Glyph& glyph : kGlyphs) {
        const int left = static_cast<unsigned char>(glyph.code) * g;
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 5; ++x)
                    if (glyph.rows[y][x] == '#') {
                        if (pass == 0) {
                            dot(left, 1 + x + 1, y, shadow);
                            dot(left, 1 + x, y + 1, shadow);
                            dot(left, 1 + x + 1, y + 1, shadow);
                        } else {
                            dot(left, 1 + x, y, stroke);
                        }
                    }
        }
    }
    return sheet;
}

}  // namespace artgen
