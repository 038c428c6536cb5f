#include "view/thinking.h"

#include <memory>
#include <string>

#include "gfx/blit.h"

namespace shashki::view {

namespace {

void drawPortrait(Scene& scene, int top) {
    VRG::blitHalf(scene.thinkImage, scene.backBuffer, scene.geometry.scaled(kThinkX), top,
                  scene.thinkImage.clip);
}

int bottom(const Scene& scene) { return scene.geometry.size(); }

int restingTop(const Scene& scene) { return bottom(scene) - scene.thinkImage.height; }

// The portrait's height in pixels of the 64-pixel board, which the slides
// count in so that they have the same frames at every size.
int classicHeight(const Scene& scene) {
    const int cell = scene.geometry.cell();
    return (scene.thinkImage.height * BoardGeometry::kClassicCell + cell - 1) / cell;
}

// Top of the portrait with `shown` of its classic rows on the board.
int slidTop(const Scene& scene, int shown) {
    if (shown >= classicHeight(scene)) return restingTop(scene);
    return bottom(scene) - scene.geometry.scaled(shown);
}

// One frame of the portrait sliding, `shown` of its classic rows on the board.
std::function<void()> slideFrame(Scene& scene, const std::shared_ptr<const Board>& board,
                                 int shown) {
    return [&scene, board, shown] {
        drawBoard(scene, *board);
        drawPortrait(scene, slidTop(scene, shown));
        drawCursor(scene);
        scene.backBuffer.present(0, 0);
    };
}

}  // namespace

Frames slideInFrames(Scene& scene, const Board& position, int animStep) {
    const auto board = std::make_shared<const Board>(position);
    if (animStep <= 0) {
        return {[&scene, board] {
            drawBoard(scene, *board);
            drawPortrait(scene, restingTop(scene));
            scene.backBuffer.present(0, 0);
        }};
    }
    // Only the top `shown` rows are on the board; the last frame stops less
    // than animStep short of rest, which the progress frames then complete.
    Frames frames;
    for (int shown = 0; shown < classicHeight(scene); shown += animStep)
        frames.push_back(slideFrame(scene, board, shown));
    return frames;
}

Frames slideOutFrames(Scene& scene, const Board& position, int animStep) {
    const auto board = std::make_shared<const Board>(position);
    if (animStep <= 0) {
        return {[&scene, board] {
            drawBoard(scene, *board);
            scene.backBuffer.present(0, 0);
        }};
    }
    Frames frames;
    for (int shown = classicHeight(scene); shown >= 0; shown -= animStep)
        frames.push_back(slideFrame(scene, board, shown));
    return frames;
}

void thinkSlideIn(Scene& scene, const Board& board, int animStep) {
    play(slideInFrames(scene, board, animStep));
}

void thinkSlideOut(Scene& scene, const Board& board, int animStep) {
    play(slideOutFrames(scene, board, animStep));
}

void showProgress(Scene& scene, const Board& board, bool showBrain, int searchDepth,
                  int32_t nodeCount) {
    if (const VRG::Presenter* out = VRG::presenter(); out && !out->readyForFrame()) return;
    drawBoard(scene, board);
    if (showBrain && searchDepth > 6) drawPortrait(scene, restingTop(scene));
    drawCursor(scene);
    // Digits only: the count is never negative, and no sign is wanted.
    const std::string digits = std::to_string(static_cast<uint32_t>(nodeCount));
    scene.boardFont.drawText(scene.backBuffer, 0, scene.geometry.scaled(5), digits, kCounterColour);
    scene.backBuffer.present(0, 0);
}

Frames fadeFrames(Scene& scene, const VRG::Bitmap& picture, bool showFinal, int animStep) {
    if (!showFinal || animStep < 0) return {};
    // The frame it fades from is the one on the board when the fade begins,
    // taken by its first frame and dropped with the last.
    auto under = std::make_shared<VRG::Bitmap>(0, 0);
    const int increment = animStep == 0 ? 5 : animStep;
    Frames frames;
    for (int weight = 0; weight < 256; weight += increment) {
        frames.push_back([&scene, &picture, under, weight] {
            if (weight == 0) under->assign(scene.backBuffer);
            VRG::blit(*under, scene.backBuffer, 0, 0, under->clip);
            VRG::blitBlend(picture, scene.backBuffer, 0, 0, weight, picture.clip);
            scene.backBuffer.present(0, 0);
        });
    }
    return frames;
}

void fadeResult(Scene& scene, const VRG::Bitmap& picture, bool showFinal, int animStep) {
    play(fadeFrames(scene, picture, showFinal, animStep));
}

}  // namespace shashki::view
