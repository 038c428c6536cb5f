#pragma once
// Shared pieces of the picture generator: the palette, the wood, the draught
// pieces, and the conversion of antialiased drawings into keyed sprites.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace artgen {

inline constexpr int kCell = 64;
// Transparent background of keyed sprites (never produced by the drawings).
inline const QColor kKeyColour(255, 0, 255);

enum class Side { Lower, Upper };  // the human's ivory men, the computer's red ones

// A blank ARGB canvas, fully transparent.
QImage canvas(int width, int height);

// Board squares, 64x64, opaque.
QImage lightSquare();
QImage darkSquare();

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

// The individual files.
QImage figuresSheet();
QImage transFiguresSheet();
QImage selectionMarker();
QImage pointer();
QImage thinkingPortrait();
QImage fontSheet();
QImage resultPicture(bool computerWon);
QImage aboutPicture();
QImage windowIcon();
// The same picture at `size` x `size` pixels, for the desktop's icon theme.
QImage appIcon(int size);
// The same picture in vector form (SVG), for the theme's scalable size.
void saveSvgIcon(const QString& path);

}  // namespace artgen
