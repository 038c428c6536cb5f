// Cost of composing one full frame: 64 opaque square copies, the selection
// marker's four half blends and the pointer's half blend. Sheets are made in
// memory with the sizes and key colours of the real pictures.

#include <benchmark/benchmark.h>

#include "view/animation.h"
#include "view/scene.h"

namespace {

using namespace shashki;

void paint(VRG::Bitmap& surface, uint8_t seed) {
    for (size_t i = 0; i < surface.byteCount(); ++i)
        surface.pixels[i] = static_cast<uint8_t>(i * 31 + seed);
}

// Half of each sprite is key colour, as around a drawn arrow or marker.
VRG::Bitmap keyedSprite(int width, int height) {
    VRG::Bitmap sprite(width, height);
    paint(sprite, 7);
    for (int row = 0; row < height; row += 2)
        std::fill(sprite.row(row), sprite.row(row) + width * 3, 0);
    sprite.setKeyMode(VRG::KEY_BOTTOM_LEFT);
    return sprite;
}

class PointerAt : public view::PointerSource {
  public:
    std::optional<view::Point> pointerPosition() const override { return view::Point{250, 260}; }
};

struct BenchScene {
    view::Scene scene;
    PointerAt pointer;
    Board board;
    BenchScene() {
        scene.figuresImage = VRG::Bitmap(384, 64);
        paint(scene.figuresImage, 1);
        scene.transFigImage = keyedSprite(384, 64);
        scene.marker = keyedSprite(64, 16);
        scene.cursorImage = keyedSprite(64, 56);
        scene.pointer = &pointer;
        setStartPosition(board);
    }
};

// The same frame composed at the board's real pixel size on a large or
// high-DPI screen: 512, 1024 and 2048 pixels a side.
struct SizedScene {
    view::Scene scene;
    PointerAt pointer;
    Board board;
    explicit SizedScene(int side) {
        const int cell = side / 8;
        scene.geometry = view::BoardGeometry(cell);
        scene.backBuffer = VRG::Bitmap(side, side);
        scene.figuresImage = VRG::Bitmap(6 * cell, cell);
        paint(scene.figuresImage, 1);
        scene.transFigImage = keyedSprite(6 * cell, cell);
        scene.marker = keyedSprite(cell, cell / 4);
        scene.cursorImage = keyedSprite(cell, cell * 7 / 8);
        scene.pointer = &pointer;
        setStartPosition(board);
    }
};

void BM_FullFrameAtSize(benchmark::State& state) {
    SizedScene b(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        view::composeFrame(b.scene, b.board, true, true, 2, 5);
        benchmark::DoNotOptimize(b.scene.backBuffer.pixels.get());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(b.scene.backBuffer.byteCount()));
}
BENCHMARK(BM_FullFrameAtSize)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

// The window's idle frame while a piece is selected: redraw() patching the
// marker's square over the previous frame, the pointer resting elsewhere.
void BM_PulseFrameAtSize(benchmark::State& state) {
    SizedScene b(static_cast<int>(state.range(0)));
    b.scene.patchIdleFrames = true;
    view::redraw(b.scene, b.board, true, true, 2, 5);
    for (auto _ : state) {
        view::redraw(b.scene, b.board, true, true, 2, 5);
        benchmark::DoNotOptimize(b.scene.backBuffer.pixels.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PulseFrameAtSize)->Arg(512)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);

void BM_FullFrame(benchmark::State& state) {
    BenchScene b;
    for (auto _ : state) {
        view::composeFrame(b.scene, b.board, true, true, 2, 5);
        benchmark::DoNotOptimize(b.scene.backBuffer.pixels.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullFrame);

// One frame of a capture's fade: a full frame plus keyed copies and blends.
void BM_FadeFrame(benchmark::State& state) {
    BenchScene b;
    CMove hop;
    hop.fromCol = 2;
    hop.fromRow = 5;
    hop.toCol = 4;
    hop.toRow = 3;
    hop.capturedCol = 3;
    hop.capturedRow = 4;
    hop.capturedCode = MAN_UPPER;
    hop.isCapture = true;
    // Step 64: two slide frames and two fade frames per call.
    for (auto _ : state) {
        view::animateHop(b.scene, hop, b.board, 64);
        benchmark::DoNotOptimize(b.scene.backBuffer.pixels.get());
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_FadeFrame);

}  // namespace

BENCHMARK_MAIN();
