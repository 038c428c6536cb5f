#include "view/scene.h"

#include <exception>

#include "gfx/blit.h"
#include "view/data_files.h"
#include "view/overlay.h"

namespace shashki::view {

namespace {

// Loads one picture; any failure is re-raised naming the file it concerns.
template <typename Make>
auto loadNamed(const std::string& dataDir, const char* name, Make make) {
    const std::string path = dataDir.empty() ? std::string(name) : dataDir + "/" + name;
    try {
        return make(path);
    } catch (const std::exception& e) {
        throw SceneLoadError("cannot load picture " + path + ": " + e.what());
    }
}

VRG::Bitmap picture(const std::string& dataDir, const char* name, int keyMode) {
    return loadNamed(dataDir, name, [keyMode](const std::string& path) { return VRG::Bitmap(path, keyMode); });
}

}  // namespace

std::unique_ptr<Scene> loadScene(const std::string& dataDir) {
    auto scene = std::make_unique<Scene>();
    // Board cells are drawn opaque; the moving sheet drops its bottom-right
    // colour, the portrait its top-left one.
    scene->figuresImage = picture(dataDir, files::kFigures, VRG::KEY_DEFAULT);
    scene->transFigImage = picture(dataDir, files::kTransFigures, VRG::KEY_BOTTOM_RIGHT);
    scene->pcWinImage = picture(dataDir, files::kComputerWins, VRG::KEY_DEFAULT);
    scene->humanWinImage = picture(dataDir, files::kHumanWins, VRG::KEY_DEFAULT);
    scene->cursorImage = picture(dataDir, files::kCursor, VRG::KEY_DEFAULT);
    scene->thinkImage = picture(dataDir, files::kThink, VRG::KEY_TOP_LEFT);
    scene->boardFont = loadNamed(dataDir, files::kFont, [](const std::string& path) {
        return VRG::Font(path, 8, 8, 9, 1, 0, 255);
    });
    scene->marker = picture(dataDir, files::kSelect, VRG::KEY_DEFAULT);
    // Black is the marker's background whatever its corner pixel holds.
    scene->marker.key = VRG::Color{0, 0, 0, 0};
    return scene;
}

void drawBoard(Scene& scene, const Board& board) {
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            VRG::blit(scene.figuresImage, scene.backBuffer, kSquare * col, kSquare * row,
                      cellRect(board[cellIndex(col, row)]));
        }
    }
}

void drawSelection(Scene& scene, bool hasSelection, bool inputEnabled, int col, int row) {
    if (!inputEnabled || !hasSelection) return;
    scene.selectPulse += scene.selectPulseDir;
    if (scene.selectPulse >= 16) scene.selectPulseDir = -1;
    if (scene.selectPulse <= 0) scene.selectPulseDir = +1;
    const int x = kSquare * col;
    const int y = kSquare * row;
    const int p = scene.selectPulse;
    VRG::Bitmap& out = scene.backBuffer;
    VRG::blitHalf(scene.marker, out, x + p, y + p, VRG::Rect{0, 0, 16, 16});                 // top-left
    VRG::blitHalf(scene.marker, out, x + 48 - p, y + 48 - p, VRG::Rect{16, 0, 32, 16});     // bottom-right
    VRG::blitHalf(scene.marker, out, x + 48 - p, y + p, VRG::Rect{32, 0, 48, 16});          // top-right
    VRG::blitHalf(scene.marker, out, x + p, y + 48 - p, VRG::Rect{48, 0, 64, 16});          // bottom-left
}

void drawCursor(Scene& scene) {
    if (!scene.pointer) return;
    const std::optional<Point> at = scene.pointer->pointerPosition();
    if (!at || at->x < 0 || at->x >= kBoardPixels || at->y < 0 || at->y >= kBoardPixels) return;
    VRG::blitHalf(scene.cursorImage, scene.backBuffer, at->x - kCursorHotX, at->y - kCursorHotY,
                  scene.cursorImage.clip);
}

void composeFrame(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col, int row) {
    drawBoard(scene, board);
    drawOverlay(scene, scene.overlay, kSquare);
    drawSelection(scene, hasSelection, inputEnabled, col, row);
    drawCursor(scene);
}

void redraw(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col, int row) {
    composeFrame(scene, board, hasSelection, inputEnabled, col, row);
    scene.backBuffer.present(0, 0);
}

}  // namespace shashki::view
