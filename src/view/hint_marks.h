#pragma once
// The hint's marks: a tinted frame inside each square of the hinted move
// (its start and every landing square), drawn over the composed board.

#include <vector>

#include "view/scene.h"

namespace shashki::view {

// Tint of the frame and its width in pixels.
inline constexpr VRG::Color kHintColour{80, 160, 255, 0};
inline constexpr int kHintFrame = 5;

// Frames the squares `cells` (index column*8 + row) in backBuffer; indexes
// outside 0..63 are skipped. Every pixel outside the frames stays as it was.
void drawHintMarks(Scene& scene, const std::vector<int>& cells);

}  // namespace shashki::view
