#include "view/scene.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>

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
        throw SceneLoadError(path, e.what());
    }
}

VRG::Bitmap picture(const std::string& dataDir, const char* name, int keyMode) {
    return loadNamed(dataDir, name,
                     [keyMode](const std::string& path) { return VRG::Bitmap(path, keyMode); });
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
    const BoardGeometry& g = scene.geometry;
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            VRG::blit(scene.figuresImage, scene.backBuffer, g.left(col, row), g.top(col, row),
                      cellRect(board[cellIndex(col, row)], g.cell()));
        }
    }
}

void drawSelection(Scene& scene, bool hasSelection, bool inputEnabled, int col, int row) {
    if (!inputEnabled || !hasSelection) return;
    scene.selectPulse += scene.selectPulseDir;
    if (scene.selectPulse >= 16) scene.selectPulseDir = -1;
    if (scene.selectPulse <= 0) scene.selectPulseDir = +1;
    const BoardGeometry& g = scene.geometry;
    const int x = g.left(col, row);
    const int y = g.top(col, row);
    // The pulse counts steps of the 64-pixel square; the corner pieces are
    // a quarter of a square whatever its size.
    const int p = g.scaled(scene.selectPulse);
    const int m = scene.marker.width / 4;
    const int far = g.cell() - m;
    VRG::Bitmap& out = scene.backBuffer;
    VRG::blitHalf(scene.marker, out, x + p, y + p, VRG::Rect{0, 0, m, m});  // top-left
    VRG::blitHalf(scene.marker, out, x + far - p, y + far - p,
                  VRG::Rect{m, 0, 2 * m, m});  // bottom-right
    VRG::blitHalf(scene.marker, out, x + far - p, y + p,
                  VRG::Rect{2 * m, 0, 3 * m, m});  // top-right
    VRG::blitHalf(scene.marker, out, x + p, y + far - p,
                  VRG::Rect{3 * m, 0, 4 * m, m});  // bottom-left
}

std::optional<Point> pointerOnBoard(const Scene& scene) {
    if (!scene.pointer) return std::nullopt;
    const std::optional<Point> at = scene.pointer->pointerPosition();
    const VRG::Bitmap& out = scene.backBuffer;
    if (!at || at->x < 0 || at->x >= out.width || at->y < 0 || at->y >= out.height)
        return std::nullopt;
    return at;
}

namespace {

// The pointer picture with its hot spot at `at`; returns where it went.
std::optional<VRG::Rect> drawCursorAt(Scene& scene, const std::optional<Point>& at) {
    if (!at) return std::nullopt;
    const BoardGeometry& g = scene.geometry;
    const int x = at->x - g.scaled(kCursorHotX);
    const int y = at->y - g.scaled(kCursorHotY);
    const VRG::Rect& clip = scene.cursorImage.clip;
    VRG::blitHalf(scene.cursorImage, scene.backBuffer, x, y, clip);
    return VRG::Rect{x, y, x + clip.right - clip.left, y + clip.bottom - clip.top};
}

std::optional<VRG::Rect> markerRect(const Scene& scene, bool hasSelection, bool inputEnabled,
                                    int col, int row) {
    if (!inputEnabled || !hasSelection) return std::nullopt;
    const BoardGeometry& g = scene.geometry;
    const int x = g.left(col, row);
    const int y = g.top(col, row);
    return VRG::Rect{x, y, x + g.cell(), y + g.cell()};
}

bool overlaps(const VRG::Rect& a, const VRG::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void grow(std::optional<VRG::Rect>& area, const VRG::Rect& r) {
    if (!area) {
        area = r;
        return;
    }
    area->left = std::min(area->left, r.left);
    area->top = std::min(area->top, r.top);
    area->right = std::max(area->right, r.right);
    area->bottom = std::max(area->bottom, r.bottom);
}

// Whether the back buffer still holds exactly the frame `record` describes.
bool canPatch(const Scene& scene, const IdleFrameRecord& record) {
    return scene.overlay.empty() && record.presented == VRG::framesPresented() &&
           record.geometry == scene.geometry && record.pixels == scene.backBuffer.pixels.get() &&
           record.sheet == scene.figuresImage.pixels.get();
}

bool sameArea(const std::optional<VRG::Rect>& a, const std::optional<VRG::Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

struct Patch {
    std::optional<VRG::Rect> changed;  // the area that may have changed
    bool pointerRedrawn = false;       // its squares were cleaned: draw it again
};

// Redraws over the last idle frame the squares whose piece changed or that
// held or get the marker, and the pointer's squares when it moved or stands
// over one of those.
Patch patchSquares(Scene& scene, const IdleFrameRecord& last, const Board& board,
                   const std::optional<VRG::Rect>& marker, const std::optional<VRG::Rect>& cursor) {
    const BoardGeometry& g = scene.geometry;
    auto squareOf = [&g](int col, int row) {
        const int x = g.left(col, row);
        const int y = g.top(col, row);
        return VRG::Rect{x, y, x + g.cell(), y + g.cell()};
    };
    auto under = [](const VRG::Rect& square, const std::optional<VRG::Rect>& area) {
        return area && overlaps(square, *area);
    };
    bool dirty[8][8] = {};
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const VRG::Rect square = squareOf(col, row);
            dirty[col][row] = board[cellIndex(col, row)] != last.board[cellIndex(col, row)] ||
                              under(square, last.marker) || under(square, marker);
        }
    // Both the marker and the pointer are blended over what lies beneath,
    // so a square must be clean before either is drawn on it. A pointer that
    // stands still over squares left as they were is already right there;
    // otherwise all of its squares, old and new, are cleaned and it is
    // drawn again.
    Patch patch;
    patch.pointerRedrawn = !sameArea(cursor, last.cursor);
    for (int col = 0; col < 8 && !patch.pointerRedrawn; ++col)
        for (int row = 0; row < 8; ++row)
            if (dirty[col][row] && under(squareOf(col, row), cursor)) patch.pointerRedrawn = true;
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            const VRG::Rect square = squareOf(col, row);
            const bool pointer =
                patch.pointerRedrawn && (under(square, last.cursor) || under(square, cursor));
            if (!dirty[col][row] && !pointer) continue;
            const int code = board[cellIndex(col, row)];
            VRG::blit(scene.figuresImage, scene.backBuffer, square.left, square.top,
                      cellRect(code, g.cell()));
            grow(patch.changed, square);
        }
    }
    return patch;
}

}  // namespace

void drawCursor(Scene& scene) { drawCursorAt(scene, pointerOnBoard(scene)); }

void composeFrame(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col,
                  int row) {
    drawBoard(scene, board);
    drawOverlay(scene, scene.overlay, scene.geometry.cell());
    drawSelection(scene, hasSelection, inputEnabled, col, row);
    drawCursor(scene);
}

void redraw(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col,
            int row) {
    if (!scene.patchIdleFrames) {
        scene.lastIdleFrame.reset();
        composeFrame(scene, board, hasSelection, inputEnabled, col, row);
        scene.backBuffer.present(0, 0);
        return;
    }
    // The pointer is asked once: where it is drawn is where it is recorded.
    const std::optional<Point> at = pointerOnBoard(scene);
    const std::optional<VRG::Rect> marker = markerRect(scene, hasSelection, inputEnabled, col, row);
    const BoardGeometry& g = scene.geometry;
    std::optional<VRG::Rect> cursor;
    if (at) {
        const VRG::Rect& clip = scene.cursorImage.clip;
        const int x = at->x - g.scaled(kCursorHotX);
        const int y = at->y - g.scaled(kCursorHotY);
        cursor = VRG::Rect{x, y, x + clip.right - clip.left, y + clip.bottom - clip.top};
    }
    std::optional<VRG::Rect> changed;
    bool drawPointer = true;
    const bool patch = scene.lastIdleFrame && canPatch(scene, *scene.lastIdleFrame);
    if (patch) {
        const Patch done = patchSquares(scene, *scene.lastIdleFrame, board, marker, cursor);
        changed = done.changed;
        drawPointer = done.pointerRedrawn;
    } else {
        drawBoard(scene, board);
        drawOverlay(scene, scene.overlay, g.cell());
    }
    drawSelection(scene, hasSelection, inputEnabled, col, row);
    if (drawPointer) drawCursorAt(scene, at);
    if (patch && changed) {
        // Whatever was drawn lies in the squares redrawn, except a pointer
        // reaching past the board's edge, which the buffer clips anyway.
        const VRG::Rect whole{0, 0, scene.backBuffer.width, scene.backBuffer.height};
        VRG::Rect area = *changed;
        area.left = std::max(area.left, whole.left);
        area.top = std::max(area.top, whole.top);
        area.right = std::min(area.right, whole.right);
        area.bottom = std::min(area.bottom, whole.bottom);
        scene.backBuffer.presentChanged(0, 0, area);
    } else if (patch) {
        // Nothing at all changed: no square was redrawn, no marker shows and
        // the pointer, if any, stands where it stood.
        scene.backBuffer.presentChanged(0, 0, VRG::Rect{0, 0, 0, 0});
    } else {
        scene.backBuffer.present(0, 0);
    }
    // An overlay is drawn over whole squares in ways a patch does not
    // repeat: while one shows, every frame is composed whole.
    if (!scene.overlay.empty()) {
        scene.lastIdleFrame.reset();
        return;
    }
    scene.lastIdleFrame = IdleFrameRecord{
        board,  g,      scene.backBuffer.pixels.get(), scene.figuresImage.pixels.get(),
        marker, cursor, VRG::framesPresented()};
}

namespace {

SceneArt takeArt(Scene& scene) {
    return SceneArt{std::move(scene.figuresImage), std::move(scene.transFigImage),
                    std::move(scene.pcWinImage),   std::move(scene.humanWinImage),
                    std::move(scene.cursorImage),  std::move(scene.thinkImage),
                    std::move(scene.boardFont),    std::move(scene.marker)};
}

void putArt(Scene& scene, SceneArt&& art) {
    scene.figuresImage = std::move(art.figuresImage);
    scene.transFigImage = std::move(art.transFigImage);
    scene.pcWinImage = std::move(art.pcWinImage);
    scene.humanWinImage = std::move(art.humanWinImage);
    scene.cursorImage = std::move(art.cursorImage);
    scene.thinkImage = std::move(art.thinkImage);
    scene.boardFont = std::move(art.boardFont);
    scene.marker = std::move(art.marker);
}

}  // namespace

bool SceneSizer::fit(Scene& scene, int cell) {
    const int now = scene.geometry.cell();
    if (cell == now) return true;
    if (cell < 1) return false;
    auto found = kept_.find(cell);
    if (found == kept_.end() && !source_) return false;
    kept_[now] = takeArt(scene);
    lastUse_[now] = ++uses_;
    if (found == kept_.end()) {
        // The classic pictures are kept from the first switch away from them.
        const auto classic = kept_.find(BoardGeometry::kClassicCell);
        try {
            if (classic == kept_.end()) throw std::logic_error("no classic pictures to scale");
            found = kept_.emplace(cell, source_->draw(cell, classic->second)).first;
        } catch (...) {
            // The scene keeps drawing at the size it had.
            putArt(scene, std::move(kept_[now]));
            kept_.erase(now);
            throw;
        }
    }
    putArt(scene, std::move(found->second));
    kept_.erase(found);
    lastUse_.erase(cell);
    scene.geometry = BoardGeometry(cell, scene.geometry.turned());
    scene.backBuffer.setSize(scene.geometry.size(), scene.geometry.size());
    // Forget the sizes used least lately, never the classic one.
    while (kept_.size() > kKeptSizes) {
        int oldest = 0;
        uint64_t oldestUse = UINT64_MAX;
        for (const auto& [size, use] : lastUse_)
            if (size != BoardGeometry::kClassicCell && use < oldestUse)
                oldest = size, oldestUse = use;
        if (oldest == 0) break;
        kept_.erase(oldest);
        lastUse_.erase(oldest);
    }
    return true;
}

}  // namespace shashki::view
