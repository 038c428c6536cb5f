// Wooden squares and the draught pieces, and the two piece sheets built
// from them: six 64x64 cells in cell-code order (light square, empty dark
// square, lower man, upper man, lower king, upper king).

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art.h"

namespace artgen {

namespace {

double hashNoise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double smoothNoise(double x, double y, int seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(x0, y0, seed), b = hashNoise(x0 + 1, y0, seed);
    const double c = hashNoise(x0, y0 + 1, seed), d = hashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Grain running down the square: slow bands bent by low-frequency noise,
// fine fibres, and a bevel so the repeated tiles read as inlaid blocks.
QImage woodSquare(QColor base, double contrast, int seed, int size) {
    QImage tile(size, size, QImage::Format_RGB888);
    const double unit = static_cast<double>(kCell) / size;  // 64-pixel units per pixel
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // The grain is a function of the 64-pixel square's coordinates,
            // sampled as finely as the size asks.
            const double x = px * unit, y = py * unit;
            const double warp = 9.0 * smoothNoise(x * 0.04, y * 0.025, seed);
            const double bands =
                0.5 +
                0.5 * std::sin((x + warp) * 0.55 + 2.0 * smoothNoise(x * 0.2, y * 0.05, seed + 1));
            const double fibre = smoothNoise(x * 0.9, y * 0.08, seed + 2) - 0.5;
            double shade = 1.0 - contrast * (0.55 * bands * bands + 0.35 * fibre);
            if (x < 2 || y < 2) shade *= 1.10;
            if (x > kCell - 3 || y > kCell - 3) shade *= 0.82;
            auto channel = [shade](int v) {
                return std::clamp(static_cast<int>(v * shade), 0, 255);
            };
            tile.setPixelColor(
                px, py, QColor(channel(base.red()), channel(base.green()), channel(base.blue())));
        }
    }
    return tile;
}

struct Palette {
    QColor highlight, base, shade, rim, groove;
};

Palette paletteOf(Side side) {
    if (side == Side::Lower)
        return {QColor(255, 253, 244), QColor(238, 226, 196), QColor(176, 156, 120),
                QColor(132, 112, 82), QColor(150, 128, 92)};
    return {QColor(244, 120, 104), QColor(186, 32, 38), QColor(104, 12, 18), QColor(70, 6, 12),
            QColor(110, 14, 22)};
}

void drawCrown(QPainter& p, double cx, double cy, double size) {
    const double w = size, h = size * 0.72;
    const double left = cx - w / 2, top = cy - h / 2;
    QPainterPath crown;
    crown.moveTo(left, top + h);
    crown.lineTo(left, top + h * 0.25);
    crown.lineTo(left + w * 0.27, top + h * 0.55);
    crown.lineTo(cx, top);
    crown.lineTo(left + w * 0.73, top + h * 0.55);
    crown.lineTo(left + w, top + h * 0.25);
    crown.lineTo(left + w, top + h);
    crown.closeSubpath();
    QLinearGradient gold(cx, top, cx, top + h);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(0.5, QColor(240, 190, 50));
    gold.setColorAt(1, QColor(176, 118, 16));
    p.setPen(QPen(QColor(92, 56, 0), std::max(1.0, size / 18), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(crown);
    // Band and jewels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 96, 10, 170));
    p.drawRect(QRectF(left + w * 0.06, top + h * 0.78, w * 0.88, h * 0.12));
    const double jewel = size * 0.085;
    p.setBrush(QColor(255, 250, 220));
    for (double fx : {0.0, -0.5, 0.5}) {
        const double jx = cx + fx * w;
        const double jy = fx == 0.0 ? top : top + h * 0.25;
        p.drawEllipse(QPointF(jx, jy), jewel, jewel);
    }
    p.setBrush(QColor(40, 120, 200));
    p.drawEllipse(QPointF(cx, top + h * 0.62), jewel * 1.1, jewel * 1.1);
}

}  // namespace

QImage lightSquare(int cell) { return woodSquare(QColor(236, 204, 152), 0.16, 11, cell); }
QImage darkSquare(int cell) { return woodSquare(QColor(126, 78, 44), 0.28, 23, cell); }

void drawPiece(QPainter& p, double cx, double cy, double r, Side side, bool king) {
    const Palette pal = paletteOf(side);
    const double thick = r * 0.13;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Soft contact shadow, down and to the right.
    QRadialGradient shadow(cx + r * 0.08, cy + thick + r * 0.1, r * 1.08);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 130));
    shadow.setColorAt(0.85, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(cx + r * 0.08, cy + thick + r * 0.1), r * 1.08, r * 1.05);
    // The piece's edge, seen below its top face.
    p.setBrush(pal.rim);
    p.drawEllipse(QPointF(cx, cy + thick), r, r);
    // Top face, lit from the upper left.
    QRadialGradient face(QPointF(cx, cy), r, QPointF(cx - r * 0.38, cy - r * 0.45));
    face.setColorAt(0.0, pal.highlight);
    face.setColorAt(0.45, pal.base);
    face.setColorAt(1.0, pal.shade);
    p.setBrush(face);
    p.setPen(QPen(pal.rim, std::max(1.0, r / 22)));
    p.drawEllipse(QPointF(cx, cy), r, r);
    // Turned grooves: a dark cut with a lit lip below it.
    for (double k : {0.74, 0.46}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(pal.groove.red(), pal.groove.green(), pal.groove.blue(), 200),
                      std::max(1.0, r / 18)));
        p.drawEllipse(QPointF(cx, cy), r * k, r * k);
        p.setPen(QPen(QColor(255, 255, 255, 70), std::max(1.0, r / 25)));
        p.drawEllipse(QPointF(cx + r * 0.02, cy + r * 0.045), r * k, r * k);
    }
    // Gloss.
    QRadialGradient gloss(QPointF(cx - r * 0.35, cy - r * 0.42), r * 0.42);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QPointF(cx - r * 0.35, cy - r * 0.42), r * 0.42, r * 0.32);
    if (king) drawCrown(p, cx, cy + r * 0.02, r * 1.0);
    p.restore();
}

namespace {

// Cell code k's piece on a transparent layer of one square.
QImage pieceLayer(int code, int cell) {
    QImage layer = canvas(cell, cell);
    QPainter p(&layer);
    const Side side = (code == 2 || code == 4) ? Side::Lower : Side::Upper;
    // Centre and radius given for the 64-pixel square, whose pixel centres
    // lie on half units.
    const double s = static_cast<double>(cell) / kCell;
    drawPiece(p, 32.0 * s - 0.5, 30.0 * s - 0.5, 25.0 * s, side, code >= 4);
    return layer;
}

}  // namespace

QImage figuresSheet(int cell) {
    QImage sheet(6 * cell, cell, QImage::Format_RGB888);
    QPainter p(&sheet);
    const QImage light = lightSquare(cell), dark = darkSquare(cell);
    p.drawImage(0, 0, light);
    for (int code = 1; code < 6; ++code) {
        p.drawImage(code * cell, 0, dark);
        if (code >= 2) p.drawImage(code * cell, 0, pieceLayer(code, cell));
    }
    return sheet;
}

QImage transFiguresSheet(int cell) {
    QImage sheet(6 * cell, cell, QImage::Format_RGB888);
    QPainter p(&sheet);
    const QImage light = lightSquare(cell), dark = darkSquare(cell);
    p.drawImage(0, 0, light);
    p.drawImage(cell, 0, dark);
    // The moving pieces keep only what covers the square; their edges are
    // blended against the dark wood they always start and end on.
    for (int code = 2; code < 6; ++code)
        p.drawImage(code * cell, 0, keyedOver(pieceLayer(code, cell), dark, 72));
    return sheet;
}

}  // namespace artgen
