#include "gfx/blit.h"

#include <algorithm>
#include <cstring>

namespace VRG {

bool intersectRect(Rect& a, const Rect& b) {
    if (b.left >= a.right || b.right < a.left || b.top >= a.bottom || b.bottom < a.top)
        return false;
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
    return true;
}

namespace {

// Where a copy lands once the source rectangle has been checked and the
// destination area clipped; empty when nothing is to be drawn.
struct Span {
    int32_t srcLeft = 0;  // source column of the area's first pixel
    int32_t srcTop = 0;   // source row (from the top) of the area's first row
    Rect area;            // destination area, y from the top
    bool empty() const { return area.right <= area.left || area.bottom <= area.top; }
};

Span placeCopy(const Bitmap& source, const Bitmap& destination, int32_t x, int32_t y,
               const Rect& rect) {
    Span span;
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height ||
        rect.right <= rect.left || rect.bottom <= rect.top) {
        return span;
    }
    Rect area{x, y, x + rect.right - rect.left, y + rect.bottom - rect.top};
    if (!intersectRect(area, destination.clip)) return span;
    span.area = area;
    span.srcLeft = rect.left + area.left - x;
    span.srcTop = rect.top + area.top - y;
    return span;
}

// Walks the area storage row by storage row, calling `pixel(dst, src)` with
// pointers to the blue bytes of each destination and source pixel.
template <typename PixelOp>
void forEachPixel(const Bitmap& source, Bitmap& destination, const Span& span, PixelOp pixel) {
    const int32_t columns = span.area.right - span.area.left;
    for (int32_t dy = span.area.top; dy < span.area.bottom; ++dy) {
        const int32_t sy = span.srcTop + (dy - span.area.top);
        const uint8_t* src =
            source.row(source.height - 1 - sy) + static_cast<size_t>(span.srcLeft) * 3;
        uint8_t* dst =
            destination.row(destination.height - 1 - dy) + static_cast<size_t>(span.area.left) * 3;
        for (int32_t i = 0; i < columns; ++i, src += 3, dst += 3) pixel(dst, src);
    }
}

bool isKey(const Bitmap& source, const uint8_t* p) {
    return p[0] == source.key.blue && p[1] == source.key.green && p[2] == source.key.red;
}

}  // namespace

void blit(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect) {
    const Span span = placeCopy(source, destination, x, y, rect);
    if (span.empty()) return;
    const size_t rowBytes = static_cast<size_t>(span.area.right - span.area.left) * 3;
    for (int32_t dy = span.area.top; dy < span.area.bottom; ++dy) {
        const int32_t sy = span.srcTop + (dy - span.area.top);
        std::memcpy(
            destination.row(destination.height - 1 - dy) + static_cast<size_t>(span.area.left) * 3,
            source.row(source.height - 1 - sy) + static_cast<size_t>(span.srcLeft) * 3, rowBytes);
    }
}

void blitKeyed(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect) {
    const Span span = placeCopy(source, destination, x, y, rect);
    if (span.empty()) return;
    // An opaque source has no key colour to leave out.
    const bool keyed = !source.noKey();
    forEachPixel(source, destination, span, [&](uint8_t* dst, const uint8_t* src) {
        if (keyed && isKey(source, src)) return;
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    });
}

void blitBlend(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, int32_t weight,
               Rect rect) {
    const Span span = placeCopy(source, destination, x, y, rect);
    if (span.empty()) return;
    const bool keyed = !source.noKey();
    const int32_t keep = 255 - weight;
    forEachPixel(source, destination, span, [&](uint8_t* dst, const uint8_t* src) {
        if (keyed && isKey(source, src)) return;
        // Two truncated quotients, not one rounded mix: the result may sit one
        // below the exact blend, and fades rely on weight 255 giving the source.
        for (int c = 0; c < 3; ++c)
            dst[c] = static_cast<uint8_t>((keep * dst[c]) / 255 + (src[c] * weight) / 255);
    });
}

void blitHalf(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect) {
    const Span span = placeCopy(source, destination, x, y, rect);
    if (span.empty()) return;
    const bool keyed = !source.noKey();
    forEachPixel(source, destination, span, [&](uint8_t* dst, const uint8_t* src) {
        if (keyed && isKey(source, src)) return;
        for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>(dst[c] / 2 + src[c] / 2);
    });
}

}  // namespace VRG
