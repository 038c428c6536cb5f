// Idle frames that redraw only what changed must look exactly like frames
// composed whole, and must tell the presenter every pixel that changed.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "view/scene.h"
#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;

namespace {

void copyPicture(const VRG::Bitmap& from, VRG::Bitmap& to) {
    to.assign(from);
    to.key = from.key;
    to.clip = from.clip;
}

// Keeps each presented frame and the area its presenter was told changed.
class ChangeRecorder : public VRG::Presenter {
  public:
    VRG::Bitmap shown{0, 0};
    VRG::Bitmap before{0, 0};
    std::optional<VRG::Rect> changed;  // none: a whole frame
    int frames = 0;

    void present(const VRG::Bitmap& surface, int32_t, int32_t) override {
        take(surface, std::nullopt);
    }
    void presentChanged(const VRG::Bitmap& surface, int32_t, int32_t,
                        const VRG::Rect& area) override {
        take(surface, area);
    }

  private:
    void take(const VRG::Bitmap& surface, std::optional<VRG::Rect> area) {
        copyPicture(shown, before);
        copyPicture(surface, shown);
        changed = area;
        ++frames;
    }
};

// One idle frame's inputs.
struct Step {
    std::string name;
    Board board;
    bool hasSelection = false;
    bool inputEnabled = true;
    int col = 0;
    int row = 0;
    std::optional<Point> pointer;
    std::function<void(Scene&)> before;  // done to both scenes first
};

class PatchedFrames : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        copyPicture(scene.figuresImage, whole.figuresImage);
        copyPicture(scene.marker, whole.marker);
        copyPicture(scene.cursorImage, whole.cursorImage);
        whole.pointer = &wholePointer;
        scene.patchIdleFrames = true;
        VRG::setPresenter(&recorder);
    }

    // Draws the step patched (the presented frame) and whole (the
    // reference) and compares them pixel for pixel; then checks that every
    // pixel that differs from the previous frame lies in the area told.
    void run(const Step& step, bool comparePrevious) {
        SCOPED_TRACE(step.name);
        if (step.before) {
            step.before(scene);
            step.before(whole);
        }
        pointer.at = step.pointer;
        wholePointer.at = step.pointer;
        redraw(scene, step.board, step.hasSelection, step.inputEnabled, step.col, step.row);
        composeFrame(whole, step.board, step.hasSelection, step.inputEnabled, step.col, step.row);
        if (recorder.changed) ++patched;
        ASSERT_EQ(recorder.shown.byteCount(), whole.backBuffer.byteCount());
        EXPECT_EQ(std::memcmp(recorder.shown.pixels.get(), whole.backBuffer.pixels.get(),
                              whole.backBuffer.byteCount()),
                  0);
        if (!comparePrevious || !recorder.changed ||
            recorder.before.byteCount() != recorder.shown.byteCount())
            return;
        const VRG::Rect area = *recorder.changed;
        for (int y = 0; y < recorder.shown.height; ++y)
            for (int x = 0; x < recorder.shown.width; ++x) {
                const bool inside =
                    x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                if (!inside && pixel(recorder.shown, x, y) != pixel(recorder.before, x, y)) {
                    ADD_FAILURE() << "pixel " << x << ',' << y << " changed outside the area told";
                    return;
                }
            }
    }

    Scene whole;
    FixedPointer wholePointer;
    ChangeRecorder recorder;
    int patched = 0;  // frames presented as a change of the one before
};

Board withPiece(int col, int row, int code) {
    Board board = emptyBoard();
    board[cellIndex(col, row)] = code;
    board[cellIndex(5, 0)] = MAN_UPPER;
    return board;
}

}  // namespace

TEST_F(PatchedFrames, LookLikeWholeFramesWhateverChanges) {
    const Board start = withPiece(2, 5, MAN_LOWER);
    const Board moved = withPiece(3, 4, MAN_LOWER);
    std::vector<Step> steps;
    steps.push_back({"first frame", start, false, true, 0, 0, Point{100, 200}, {}});
    steps.push_back({"the same frame again", start, false, true, 0, 0, Point{100, 200}, {}});
    steps.push_back({"the pointer left the board", start, false, true, 0, 0, std::nullopt, {}});
    // The marker pulses for more than one round trip while the pointer
    // wanders over it, across squares and past the board's edges.
    for (int i = 0; i < 40; ++i) {
        const Point at{(i * 37) % 540 - 10, (i * 53) % 530 - 6};
        steps.push_back({"pulse " + std::to_string(i),
                         start,
                         true,
                         true,
                         2,
                         5,
                         i % 9 == 4 ? std::nullopt : std::optional<Point>(at),
                         {}});
    }
    // A pointer standing still is left as it is, unless the marker or a
    // piece changes beneath it.
    for (int i = 0; i < 3; ++i)
        steps.push_back({"pulse, the pointer still beside it " + std::to_string(i),
                         start,
                         true,
                         true,
                         2,
                         5,
                         Point{5 * 64 + 20, 2 * 64 + 30},
                         {}});
    for (int i = 0; i < 3; ++i)
        steps.push_back({"pulse, the pointer still across its edge " + std::to_string(i),
                         start,
                         true,
                         true,
                         2,
                         5,
                         Point{3 * 64 - 5, 5 * 64 + 30},
                         {}});
    steps.push_back({"the pointer on the marker",
                     start,
                     true,
                     true,
                     2,
                     5,
                     Point{2 * 64 + 10, 5 * 64 + 10},
                     {}});
    steps.push_back(
        {"and still there", start, true, true, 2, 5, Point{2 * 64 + 10, 5 * 64 + 10}, {}});
    steps.push_back(
        {"input switched off", start, true, false, 2, 5, Point{2 * 64 + 10, 5 * 64 + 10}, {}});
    steps.push_back({"a piece moved", moved, true, true, 3, 4, Point{300, 300}, {}});
    steps.push_back(
        {"someone else presented a frame", moved, true, true, 3, 4, Point{300, 300}, [](Scene& s) {
             s.backBuffer.row(7)[30] = 77;
             s.backBuffer.present(0, 0);
         }});
    steps.push_back({"after it", moved, true, true, 3, 4, Point{301, 300}, {}});
    steps.push_back({"an overlay shows", moved, true, true, 3, 4, Point{301, 300}, [](Scene& s) {
                         s.overlay.lastMove = {{2, 5}, {3, 4}};
                     }});
    steps.push_back({"the overlay is gone", moved, true, true, 3, 4, Point{302, 300},
                     [](Scene& s) { s.overlay = BoardOverlay{}; }});
    steps.push_back(
        {"the board is drawn turned", moved, true, true, 4, 3, Point{302, 300},
         [](Scene& s) { s.geometry = BoardGeometry(BoardGeometry::kClassicCell, true); }});
    steps.push_back({"and pulses turned", moved, true, true, 4, 3, Point{40, 40}, {}});
    steps.push_back(
        {"a king crowned", withPiece(3, 4, KING_LOWER), false, true, 0, 0, Point{40, 41}, {}});
    steps.push_back({"crowned under a still pointer",
                     withPiece(3, 4, KING_LOWER),
                     false,
                     true,
                     0,
                     0,
                     Point{3 * 64 + 30, 4 * 64 + 30},
                     {}});
    steps.push_back({"taken from under it",
                     withPiece(6, 1, KING_LOWER),
                     false,
                     true,
                     0,
                     0,
                     Point{3 * 64 + 30, 4 * 64 + 30},
                     {}});

    bool first = true;
    for (const Step& step : steps) {
        run(step, !first);
        first = false;
        if (HasFailure()) return;
    }
    // The patches were really used: the first frame, the one after another
    // frame went out, the two around the overlay and the first turned one
    // were composed whole; every other frame was a patch.
    EXPECT_EQ(patched, static_cast<int>(steps.size()) - 5);
}

TEST_F(PatchedFrames, OnlyTheChangedSquaresAreToldAndAStillFrameTellsNothing) {
    const Board board = withPiece(2, 5, MAN_LOWER);
    pointer.at = std::nullopt;
    redraw(scene, board, false, true, 0, 0);
    EXPECT_FALSE(recorder.changed) << "the first frame is whole";

    // Nothing selected and no pointer: nothing changes at all.
    redraw(scene, board, false, true, 0, 0);
    ASSERT_TRUE(recorder.changed);
    EXPECT_EQ(recorder.changed->right - recorder.changed->left, 0);

    // The marker's square only, also with the pointer resting elsewhere
    // (once it has been drawn there).
    for (const auto& at : {std::optional<Point>(), std::optional<Point>(Point{400, 100})}) {
        pointer.at = at;
        redraw(scene, board, true, true, 2, 5);
        redraw(scene, board, true, true, 2, 5);
        ASSERT_TRUE(recorder.changed);
        EXPECT_EQ(recorder.changed->left, 2 * 64);
        EXPECT_EQ(recorder.changed->top, 5 * 64);
        EXPECT_EQ(recorder.changed->right, 3 * 64);
        EXPECT_EQ(recorder.changed->bottom, 6 * 64);
    }

    // Without permission every frame is whole.
    scene.patchIdleFrames = false;
    redraw(scene, board, true, true, 2, 5);
    EXPECT_FALSE(recorder.changed);
}
