#include "view/hint_marks.h"

namespace shashki::view {

namespace {

// Half the pixel, half the tint: the wood and the pieces show through.
void tint(VRG::Bitmap& out, int x, int y) {
    uint8_t* p = out.row(out.height - 1 - y) + static_cast<size_t>(x) * 3;  // blue, green, red
    p[0] = static_cast<uint8_t>((p[0] + kHintColour.blue) / 2);
    p[1] = static_cast<uint8_t>((p[1] + kHintColour.green) / 2);
    p[2] = static_cast<uint8_t>((p[2] + kHintColour.red) / 2);
}

}  // namespace

void drawHintMarks(Scene& scene, const std::vector<int>& cells) {
    VRG::Bitmap& out = scene.backBuffer;
    for (int cell : cells) {
        if (cell < 0 || cell >= 64) continue;
        const int left = cell / 8 * kSquare, top = cell % 8 * kSquare;
        for (int y = 0; y < kSquare; ++y)
            for (int x = 0; x < kSquare; ++x) {
                const bool frame = x < kHintFrame || y < kHintFrame || x >= kSquare - kHintFrame ||
                                   y >= kSquare - kHintFrame;
                if (frame && left + x < out.width && top + y < out.height) tint(out, left + x, top + y);
            }
    }
}

}  // namespace shashki::view
