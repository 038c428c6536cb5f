#pragma once
// Small helpers for tests that build and inspect VRG surfaces by hand, with y
// counted from the top like the drawing code.

#include <ostream>

#include "gfx/bitmap.h"

namespace testutil {

inline VRG::Color rgb(int r, int g, int b) {
    return VRG::Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 0};
}

inline void setPixel(VRG::Bitmap& surface, int x, int y, VRG::Color c) {
    uint8_t* p = surface.row(surface.height - 1 - y) + x * 3;
    p[0] = c.blue;
    p[1] = c.green;
    p[2] = c.red;
}

inline VRG::Color pixel(const VRG::Bitmap& surface, int x, int y) {
    return surface.getPixel(x, surface.height - 1 - y);
}

inline void fill(VRG::Bitmap& surface, VRG::Color c) {
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x) setPixel(surface, x, y, c);
}

inline VRG::Bitmap solid(int width, int height, VRG::Color c) {
    VRG::Bitmap surface(width, height);
    fill(surface, c);
    return surface;
}

}  // namespace testutil

namespace VRG {
inline bool operator==(const Color& a, const Color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.flag == b.flag;
}
inline std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "rgb(" << int(c.red) << ',' << int(c.green) << ',' << int(c.blue) << ";"
               << int(c.flag) << ')';
}
}  // namespace VRG
