#pragma once
// The four rectangle copies between surfaces and the clipping they share.
// A source rectangle that is not wholly inside the source draws nothing; the
// destination area is cut to the destination's clip. None of them reports
// anything.

#include <cstdint>

#include "gfx/bitmap.h"

namespace VRG {

// Clips `a` to `b` when they meet (touching counts, leaving `a` empty).
bool intersectRect(Rect& a, const Rect& b);

// Opaque copy; the source's key is ignored.
void blit(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect);
// Copy that skips source pixels equal to the key colour.
void blitKeyed(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect);
// new = ((255 - weight) * old) / 255 + (source * weight) / 255, per byte,
// each quotient truncated; key pixels are skipped unless the source is opaque.
void blitBlend(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, int32_t weight,
               Rect rect);
// new = old / 2 + source / 2, per byte; key pixels are skipped.
void blitHalf(const Bitmap& source, Bitmap& destination, int32_t x, int32_t y, Rect rect);

}  // namespace VRG
