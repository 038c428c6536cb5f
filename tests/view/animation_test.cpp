/*
 * Samples the frames drawn by a hop and by its take-back, and compares them with offsets and blend
 * weights worked out from the step. A hop slides first, then fades out a captured piece and turns
 * a promoted man into a king within one shared run of frames; the take-back plays those phases in
 * reverse order. A callback on the recorder takes the samples while the animation runs, so it has
 * to be set before the animate call. The board passed in is the one before the hop for animateHop,
 * and the one after it for animateHopBack.
 */
#include "view/animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;
using VRG::Color;

namespace {

// Column 0 as the captured column means no capture, which is enough because a piece on the edge of
// the board can't be jumped. A promotion without a capture therefore passes 0, 0 and CELL_EMPTY
// before its last argument.
MovePtr makeHop(int fc, int fr, int tc, int tr, int cc = 0, int cr = 0,
                int capturedCode = CELL_EMPTY, bool promotion = false) {
    auto hop = std::make_unique<CMove>();
    hop->fromCol = fc;
    hop->fromRow = fr;
    hop->toCol = tc;
    hop->toRow = tr;
    hop->capturedCol = cc;
    hop->capturedRow = cr;
    hop->capturedCode = capturedCode;
    hop->isCapture = cc != 0;
    hop->isPromotion = promotion;
    return hop;
}

// Where the moving piece of each code stood in one frame.
struct Shot {
    // Indexed directly by piece code, so KING_UPPER has to stay below 6. A slot is empty when that
    // piece's colour wasn't found in the frame.
    std::optional<Point> piece[6];
};

class Animation : public SceneTest {
  protected:
    // Records, per frame, the top-left corner of every piece colour shown.
    void trackPieces() {
        // Shots are appended and not cleared here, so a test that runs several animations empties
        // the vector itself. Replacing onFrame later drops this tracking unless the new callback
        // calls the old one.
        recorder.onFrame = [this](const VRG::Bitmap& frame) {
            Shot shot;
            for (int code = MAN_LOWER; code <= KING_UPPER; ++code)
                shot.piece[code] = find(frame, pieceColour(code));
            shots.push_back(shot);
        };
    }
    std::vector<Shot> shots;
};

}  // namespace

// Offsets run from 0 in multiples of the step up to the distance, so a slide takes 64 * squares /
// step + 1 frames, rounded down before the 1 is added. One square at step 6 gives 64 / 6 = 10,
// hence 11 frames with the last at 60: the slide stops short of the target when the step doesn't
// divide the distance.
TEST_F(Animation, SlideFrameCountsAndPositions) {
    const struct {
        int squares, step, frames, last;
    } cases[] = {
        {1, 2, 33, 64},   {2, 2, 65, 128}, {1, 6, 11, 60},   {2, 6, 22, 126}, {1, 10, 7, 60},
        {2, 10, 13, 120}, {1, 64, 2, 64},  {7, 10, 45, 440}, {1, 1, 65, 64},
    };
    for (const auto& c : cases) {
        // A lower king from the bottom-left running up-right.
        Board board = emptyBoard();
        board[cellIndex(0, 7)] = KING_LOWER;
        const auto hop = makeHop(0, 7, c.squares, 7 - c.squares);
        shots.clear();
        trackPieces();
        recorder.frames = 0;
        animateHop(scene, *hop, board, c.step);
        // A fatal check, because the loop below indexes shots by the expected frame count.
        ASSERT_EQ(recorder.frames, c.frames) << c.squares << " squares, step " << c.step;
        for (int i = 0; i < c.frames; ++i) {
            ASSERT_TRUE(shots[i].piece[KING_LOWER].has_value());
            EXPECT_EQ(shots[i].piece[KING_LOWER]->x, i * c.step);
            // Row 7 starts at y = 7 * 64 = 448, and running up the board lowers y by the same
            // amount as x grows.
            EXPECT_EQ(shots[i].piece[KING_LOWER]->y, 448 - i * c.step);
        }
        EXPECT_EQ(shots.back().piece[KING_LOWER]->x, c.last);
    }
}

TEST_F(Animation, StepsOutsideOneToSixtyFourDrawNothing) {
    Board board = emptyBoard();
    board[cellIndex(2, 5)] = MAN_LOWER;
    const auto hop = makeHop(2, 5, 3, 4);
    // These values lie just outside the accepted range or well below it. The frame count is read
    // once after the loop, so it covers both directions for all three steps.
    for (int step : {0, -2, 65}) {
        animateHop(scene, *hop, board, step);
        animateHopBack(scene, *hop, board, step);
    }
    EXPECT_EQ(recorder.frames, 0);
}

TEST_F(Animation, CaptureSlidesThenFadesTheCapturedPiece) {
    Board board = emptyBoard();
    board[cellIndex(2, 5)] = MAN_LOWER;
    board[cellIndex(3, 4)] = MAN_UPPER;
    const auto hop = makeHop(2, 5, 4, 3, 3, 4, MAN_UPPER);
    // The slide covers two squares, 128 pixels, and the fade runs while 2 * step * i stays below
    // 256. Step 10 gives offsets 0 to 120 in 13 frames and weights 0 to 240 in 13 more; step 64
    // gives 3 frames (0, 64, 128) and then 2 (0, 128).
    const struct {
        int step, slideFrames, fadeFrames;
    } cases[] = {{2, 65, 64}, {6, 22, 22}, {10, 13, 13}, {64, 3, 2}};
    for (const auto& c : cases) {
        std::vector<Color> captured, landing, origin;
        recorder.frames = 0;
        // The vectors belong to one pass of the loop and are captured by reference, so the
        // callback has to be set anew in each pass before animating. The samples are the centre
        // pixels of the captured, landing and starting squares.
        recorder.onFrame = [&](const VRG::Bitmap& frame) {
            captured.push_back(pixel(frame, 3 * 64 + 32, 4 * 64 + 32));
            landing.push_back(pixel(frame, 4 * 64 + 32, 3 * 64 + 32));
            origin.push_back(pixel(frame, 2 * 64 + 32, 5 * 64 + 32));
        };
        animateHop(scene, *hop, board, c.step);
        ASSERT_EQ(recorder.frames, c.slideFrames + c.fadeFrames) << "step " << c.step;
        for (int i = 0; i < c.fadeFrames; ++i) {
            const int t = 2 * c.step * i;  // with step 2 the piece ends at weight 255 - 252 = 3
            const int f = c.slideFrames + i;
            EXPECT_EQ(captured[f], blend(kEmptyCell, pieceColour(MAN_UPPER), 255 - t)) << "t " << t;
            // During the fade the capturing man already rests on its target and its starting
            // square is bare, so the captured square is the one still changing.
            EXPECT_EQ(landing[f], pieceColour(MAN_LOWER));
            EXPECT_EQ(origin[f], kEmptyCell);
        }
    }
}

TEST_F(Animation, PromotionCrossFadesManIntoKing) {
    Board board = emptyBoard();
    board[cellIndex(3, 6)] = MAN_UPPER;
    board[cellIndex(4, 7)] = CELL_EMPTY;
    // A quiet promotion: one square at step 2 slides in 33 frames, and the cross-fade adds 64.
    const auto hop = makeHop(3, 6, 4, 7, 0, 0, CELL_EMPTY, true);
    std::vector<Color> landing;
    recorder.onFrame = [&](const VRG::Bitmap& frame) {
        landing.push_back(pixel(frame, 4 * 64 + 32, 7 * 64 + 32));
    };
    animateHop(scene, *hop, board, 2);
    ASSERT_EQ(recorder.frames, 33 + 64);
    for (int i = 0; i < 64; ++i) {
        const int t = 4 * i;
        // The man is blended over the empty square first and the king over that result, so the
        // order matters. At i = 32, t is 128: the man has weight 127 and the king 128.
        const Color want =
            blend(blend(kEmptyCell, pieceColour(MAN_UPPER), 255 - t), pieceColour(KING_UPPER), t);
        EXPECT_EQ(landing[33 + i], want) << "t " << t;
    }
}

TEST_F(Animation, PromotingCaptureFadesBothInTheSameFrames) {
    Board board = emptyBoard();
    board[cellIndex(3, 2)] = MAN_LOWER;
    board[cellIndex(2, 1)] = KING_UPPER;
    const auto hop = makeHop(3, 2, 1, 0, 2, 1, KING_UPPER, true);
    std::vector<Color> landing, captured;
    recorder.onFrame = [&](const VRG::Bitmap& frame) {
        landing.push_back(pixel(frame, 64 + 32, 32));
        captured.push_back(pixel(frame, 128 + 32, 64 + 32));
    };
    animateHop(scene, *hop, board, 10);
    ASSERT_EQ(recorder.frames, 13 + 13);
    // Step 10 raises the weight by 20 a frame, and the thirteenth frame has 12 * 20 = 240. The man
    // and the captured king therefore both end at weight 15, not at zero.
    const int t = 240;  // the last fade frame
    EXPECT_EQ(landing.back(), blend(blend(kEmptyCell, pieceColour(MAN_LOWER), 255 - t),
                                    pieceColour(KING_LOWER), t));
    EXPECT_EQ(captured.back(), blend(kEmptyCell, pieceColour(KING_UPPER), 255 - t));
}

TEST_F(Animation, TakingBackAPromotingCaptureRunsTheFilmBackwards) {
    // After the hop: the new king on (1, 0), the captured square empty.
    Board board = emptyBoard();
    board[cellIndex(1, 0)] = KING_LOWER;
    const auto hop = makeHop(3, 2, 1, 0, 2, 1, MAN_UPPER, true);
    std::vector<Color> landing, captured;
    trackPieces();
    // Keeps a copy of the tracking callback, since the next assignment replaces it; the new one
    // calls the copy so that shots and colours share the same frame indices.
    auto track = recorder.onFrame;
    recorder.onFrame = [&](const VRG::Bitmap& frame) {
        track(frame);
        landing.push_back(pixel(frame, 64 + 32, 32));
        captured.push_back(pixel(frame, 128 + 32, 64 + 32));
    };
    animateHopBack(scene, *hop, board, 2);
    // Frames 0 to 63 undo the promotion, 64 to 128 slide two squares, and 129 to 192 bring the
    // captured man back. The indices below rely on these bounds.
    ASSERT_EQ(recorder.frames, 64 + 65 + 64);
    // 1: the king turns back into a man where it stands.
    EXPECT_EQ(landing[0],
              blend(blend(kEmptyCell, pieceColour(KING_LOWER), 255), pieceColour(MAN_LOWER), 0));
    EXPECT_EQ(landing[63],
              blend(blend(kEmptyCell, pieceColour(KING_LOWER), 3), pieceColour(MAN_LOWER), 252));
    // 2: the man, not the king, slides from (1, 0) back to (3, 2).
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(shots[64 + i].piece[MAN_LOWER].has_value());
        EXPECT_EQ(shots[64 + i].piece[MAN_LOWER]->x, 64 + 2 * i);
        EXPECT_EQ(shots[64 + i].piece[MAN_LOWER]->y, 2 * i);
        EXPECT_FALSE(shots[64 + i].piece[KING_LOWER].has_value());
    }
    // 3: the captured man fades in while the man stands on its origin.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(captured[129 + i], blend(kEmptyCell, pieceColour(MAN_UPPER), 4 * i));
        EXPECT_EQ(shots[129 + i].piece[MAN_LOWER]->x, 192);
    }
}

TEST_F(Animation, QuietHopBackOnlySlides) {
    Board board = emptyBoard();
    board[cellIndex(3, 4)] = MAN_UPPER;
    const auto hop = makeHop(2, 3, 3, 4);
    trackPieces();
    animateHopBack(scene, *hop, board, 6);
    // One square at step 6 takes 11 frames and ends at offset 60, so the last x is 132 although
    // the starting square begins at 128.
    ASSERT_EQ(recorder.frames, 11);
    EXPECT_EQ(shots.front().piece[MAN_UPPER]->x, 192);
    EXPECT_EQ(shots.back().piece[MAN_UPPER]->x, 192 - 60);
    EXPECT_EQ(shots.back().piece[MAN_UPPER]->y, 256 - 60);
}
