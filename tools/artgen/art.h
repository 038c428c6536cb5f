#pragma once
// Shared pieces of the picture generator: the palette, the wood, the draught
// pieces, and the conversion of antialiased drawings into keyed sprites.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace artgen {

inline constexpr int kCell = 64;
// A length of the 64-pixel layout at `cell` pixels a square, rounded down.
inline int scaledLength(int classic, int cell) { return classic * cell / kCell; }
// Glyph cell, pen advance and line step of the font sheet for `cell`.
struct FontMetrics {
    int glyph;
    int advance;
    int lineStep;
};
inline FontMetrics fontMetricsFor(int cell) {
    return FontMetrics{std::max(1, scaledLength(8, cell)), std::max(1, scaledLength(9, cell)),
                       std::max(1, scaledLength(1, cell))};
}
// Transparent background of keyed sprites (never produced by the drawings).
inline const QColor kKeyColour(255, 0, 255);

enum class Side { Lower, Upper };  // the human's ivory men, the computer's red ones

// A blank ARGB canvas, fully transparent.
QImage canvas(int width, int height);

// Board squares, cell x cell, opaque.
QImage lightSquare(int cell = kCell);
QImage darkSquare(int cell = kCell);

// Draws a piece (man or king) centred at (cx, cy) with the given radius,
// shadow included, onto `p`.
void drawPiece(QPainter& p, double cx, double cy, double radius, Side side, bool king);

// Every pixel whose coverage is at least `threshold` becomes the drawing
// composited over `matte` (the same size, opaque); every other pixel becomes
// the key colour. Antialiased edges are thus blended against what the sprite
// will stand on, not against the key.
QImage keyedOver(const QImage& drawing, const QImage& matte, int threshold);
// The same against one flat matte colour.
QImage keyedOver(const QImage& drawing, const QColor& matte, int threshold);

// Saves as a 24-bit BMP or JPEG; throws std::runtime_error on failure.
void save(const QImage& image, const QString& path, const char* format, int quality = -1);

// The individual files. Those the board shows are drawn for a square of
// `cell` pixels: every length of the 64-pixel layout scaled by cell / 64,
// drawn afresh at that size rather than resampled, so they stay sharp.
QImage figuresSheet(int cell = kCell);
QImage transFiguresSheet(int cell = kCell);
QImage selectionMarker(int cell = kCell);
QImage pointer(int cell = kCell);
QImage thinkingPortrait(int cell = kCell);
QImage fontSheet(int cell = kCell);
QImage resultPicture(bool computerWon, int cell = kCell);
QImage aboutPicture();
QImage windowIcon();
// The same picture at `size` x `size` pixels, for the desktop's icon theme.
QImage appIcon(int size);
// The same picture in vector form (SVG), for the theme's scalable size.
void saveSvgIcon(const QString& path);

}  // namespace artgen
