// The application icon as SVG for the icon theme's scalable size: the same
// picture as appIcon (two squares of each wood, an ivory man and a red
// king), drawn with flat and gradient fills instead of the raster wood.

#include <QFile>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

#include "art.h"

namespace artgen {

namespace {

// Alpha is dropped here; shapes that need transparency carry a separate opacity attribute.
QString rgb(const QColor& c) {
    return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// QString::number ignores the user's locale, so the decimal separator is a point, as SVG requires,
// even where a comma is customary.
QString num(double v) { return QString::number(v, 'f', 2); }

// highlight, base and shade are the face gradient's stops from the lit spot outwards; rim colours
// the edge and the face's outline, groove the two rings.
struct PieceColours {
    QColor highlight, base, shade, rim, groove;
};

PieceColours coloursOf(Side side) {
    if (side == Side::Lower)
        return {QColor(255, 253, 244), QColor(238, 226, 196), QColor(176, 156, 120),
                QColor(132, 112, 82), QColor(150, 128, 92)};
    return {QColor(244, 120, 104), QColor(186, 32, 38), QColor(104, 12, 18), QColor(70, 6, 12),
            QColor(110, 14, 22)};
}

// One piece as drawPiece draws it: shadow, edge, lit face, two grooves,
// gloss and, for a king, the crown. `id` keeps its gradients apart.
void piece(QTextStream& out, const QString& id, double cx, double cy, double r, Side side,
           bool king) {
    const PieceColours c = coloursOf(side);
    // Height of the visible edge: 3.9 for a radius of 30.
    const double thick = r * 0.13;
    // Gradients use the same absolute coordinates as the shapes, so each centre must move with its
    // shape. Their ids are `id` plus a letter, such as "mans" and "manf", and must be unique in
    // the document or one piece would pick up another's fill. The face's focal point lies about
    // 0.59 r from the centre, inside the circle, which puts the light at the upper left.
    out << "<defs>\n"
        << "<radialGradient id='" << id << "s' gradientUnits='userSpaceOnUse' cx='"
        << num(cx + r * 0.08) << "' cy='" << num(cy + thick + r * 0.1) << "' r='" << num(r * 1.08)
        << "'>"
        << "<stop offset='0' stop-color='black' stop-opacity='0.51'/>"
        << "<stop offset='0.85' stop-color='black' stop-opacity='0.27'/>"
        << "<stop offset='1' stop-color='black' stop-opacity='0'/></radialGradient>\n"
        << "<radialGradient id='" << id << "f' gradientUnits='userSpaceOnUse' cx='" << num(cx)
        << "' cy='" << num(cy) << "' r='" << num(r) << "' fx='" << num(cx - r * 0.38) << "' fy='"
        << num(cy - r * 0.45) << "'>"
        << "<stop offset='0' stop-color='" << rgb(c.highlight) << "'/>"
        << "<stop offset='0.45' stop-color='" << rgb(c.base) << "'/>"
        << "<stop offset='1' stop-color='" << rgb(c.shade) << "'/></radialGradient>\n"
        << "<radialGradient id='" << id << "g' gradientUnits='userSpaceOnUse' cx='"
        << num(cx - r * 0.35) << "' cy='" << num(cy - r * 0.42) << "' r='" << num(r * 0.42) << "'>"
        << "<stop offset='0' stop-color='white' stop-opacity='0.47'/>"
        << "<stop offset='1' stop-color='white' stop-opacity='0'/></radialGradient>\n"
        << "</defs>\n";
    // Later shapes cover earlier ones, so the shadow has to come first.
    out << "<ellipse cx='" << num(cx + r * 0.08) << "' cy='" << num(cy + thick + r * 0.1)
        << "' rx='" << num(r * 1.08) << "' ry='" << num(r * 1.05) << "' fill='url(#" << id
        << "s)'/>\n";
    // The same circle as the face but lowered by `thick`; the face then hides all of it except a
    // crescent at the bottom, which reads as the piece's side.
    out << "<circle cx='" << num(cx) << "' cy='" << num(cy + thick) << "' r='" << num(r)
        << "' fill='" << rgb(c.rim) << "'/>\n";
    out << "<circle cx='" << num(cx) << "' cy='" << num(cy) << "' r='" << num(r) << "' fill='url(#"
        << id << "f)' stroke='" << rgb(c.rim) << "' stroke-width='" << num(std::max(1.0, r / 22))
        << "'/>\n";
    // For r = 30 the grooves have radii 22.2 and 13.8. Each gets a faint white ring shifted 0.6
    // right and 1.35 down, which makes the dark line look cut into the surface.
    for (double k : {0.74, 0.46}) {
        out << "<circle cx='" << num(cx) << "' cy='" << num(cy) << "' r='" << num(r * k)
            << "' fill='none' stroke='" << rgb(c.groove) << "' stroke-opacity='0.78' stroke-width='"
            << num(std::max(1.0, r / 18)) << "'/>\n";
        out << "<circle cx='" << num(cx + r * 0.02) << "' cy='" << num(cy + r * 0.045) << "' r='"
            << num(r * k) << "' fill='none' stroke='white' stroke-opacity='0.27' stroke-width='"
            << num(std::max(1.0, r / 25)) << "'/>\n";
    }
    out << "<ellipse cx='" << num(cx - r * 0.35) << "' cy='" << num(cy - r * 0.42) << "' rx='"
        << num(r * 0.42) << "' ry='" << num(r * 0.32) << "' fill='url(#" << id << "g)'/>\n";
    // A man ends here, so the "c" gradient exists only for kings.
    if (!king) return;
    // The crown's box is as wide as the radius and 0.72 of that high. For the king at (78, 50)
    // with r = 30 it is 30 by 21.6, with left = 63 and top = 39.8.
    const double size = r, w = size, h = size * 0.72;
    const double x = cx, y = cy + r * 0.02;
    const double left = x - w / 2, top = y - h / 2;
    out << "<defs><linearGradient id='" << id << "c' gradientUnits='userSpaceOnUse' x1='" << num(x)
        << "' y1='" << num(top) << "' x2='" << num(x) << "' y2='" << num(top + h) << "'>"
        << "<stop offset='0' stop-color='rgb(255,236,140)'/><stop offset='0.5' "
           "stop-color='rgb(240,190,50)'/>"
        << "<stop offset='1' stop-color='rgb(176,118,16)'/></linearGradient></defs>\n";
    // Runs from the bottom left up to the left tip, down to a valley, up to the middle tip and
    // back in mirror image. In the icon the side tips are at y 45.2, the valleys at 51.68 and the
    // middle tip at 39.8.
    out << "<path d='M" << num(left) << "," << num(top + h) << " L" << num(left) << ","
        << num(top + h * 0.25) << " L" << num(left + w * 0.27) << "," << num(top + h * 0.55) << " L"
        << num(x) << "," << num(top) << " L" << num(left + w * 0.73) << "," << num(top + h * 0.55)
        << " L" << num(left + w) << "," << num(top + h * 0.25) << " L" << num(left + w) << ","
        << num(top + h) << " Z' fill='url(#" << id << "c)' stroke='rgb(92,56,0)' stroke-width='"
        << num(std::max(1.0, size / 18)) << "' stroke-linejoin='round' stroke-linecap='round'/>\n";
    out << "<rect x='" << num(left + w * 0.06) << "' y='" << num(top + h * 0.78) << "' width='"
        << num(w * 0.88) << "' height='" << num(h * 0.12)
        << "' fill='rgb(150,96,10)' fill-opacity='0.67'/>\n";
    const double jewel = size * 0.085;
    // Offsets are fractions of the width from the middle, so the jewels sit on the three tips: x
    // 78, 63 and 93 in the icon. The 0.25 must match the side tips in the path above.
    for (double fx : {0.0, -0.5, 0.5}) {
        out << "<circle cx='" << num(x + fx * w) << "' cy='"
            << num(fx == 0.0 ? top : top + h * 0.25) << "' r='" << num(jewel)
            << "' fill='rgb(255,250,220)'/>\n";
    }
    out << "<circle cx='" << num(x) << "' cy='" << num(top + h * 0.62) << "' r='"
        << num(jewel * 1.1) << "' fill='rgb(40,120,200)'/>\n";
}

}  // namespace

// Builds the whole document in memory and only then opens the file; throws if opening or writing
// fails. Shapes are emitted from back to front: squares, border, man, king.
void saveSvgIcon(const QString& path) {
    QString text;
    QTextStream out(&text);
    out << "<?xml version='1.0' encoding='UTF-8'?>\n"
        << "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 "
           "128'>\n"
        << "<defs><clipPath id='tile'><rect x='4' y='4' width='120' height='120' rx='18' "
           "ry='18'/></clipPath>\n"
        << "<linearGradient id='light' x1='0' y1='0' x2='1' y2='0'>"
        << "<stop offset='0' stop-color='rgb(236,204,152)'/><stop offset='0.5' "
           "stop-color='rgb(214,180,128)'/>"
        << "<stop offset='1' stop-color='rgb(232,200,148)'/></linearGradient>\n"
        << "<linearGradient id='dark' x1='0' y1='0' x2='1' y2='0'>"
        << "<stop offset='0' stop-color='rgb(126,78,44)'/><stop offset='0.5' "
           "stop-color='rgb(104,62,34)'/>"
        << "<stop offset='1' stop-color='rgb(122,75,42)'/></linearGradient></defs>\n"
        << "<g clip-path='url(#tile)'>\n";
    // An even c + r is light, so the top-left and bottom-right squares are light. The second
    // column and row run from 68 to 132, and the clip path cuts them at 124. The wood gradients
    // are relative to each shape's box, so they start anew in every square.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            out << "<rect x='" << 4 + c * 64 << "' y='" << 4 + r * 64
                << "' width='64' height='64' fill='url(#" << ((c + r) % 2 ? "dark" : "light")
                << ")'/>\n";
    // The group closes before the border is drawn. The stroke is centred on the tile's edge, from
    // 2.5 to 5.5 on the left, and the clip would remove its outer half.
    out << "</g>\n"
        << "<rect x='4' y='4' width='120' height='120' rx='18' ry='18' fill='none' "
           "stroke='rgb(70,40,18)' "
           "stroke-width='3'/>\n";
    // The centres are about 38 apart with radii of 30, so the pieces overlap; the king comes
    // second and lies in front.
    piece(out, "man", 50, 76, 30, Side::Lower, false);
    piece(out, "king", 78, 50, 30, Side::Upper, true);
    out << "</svg>\n";
    out.flush();
    QFile file(path);
    // toUtf8 matches the encoding named in the XML declaration.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace artgen
