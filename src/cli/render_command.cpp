// shashki-engine render: composes one frame with the game's own scene code
// and pictures and writes it as PNG, so the look of the board can be checked
// without a window.

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "gfx/qt/qt_image_io.h"
#include "locate/data_folder.h"
#include "view/animation.h"
#include "view/scene.h"
#include "view/thinking.h"

namespace shashki::cli {

namespace {

// "A,B" or "A,B,C,D[,E,F]" as whole numbers within [low, high].
std::vector<int> numberList(const std::string& text, size_t minCount, size_t maxCount, int low,
                            int high, const std::string& what) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        values.push_back(
            static_cast<int>(parseInteger(text.substr(start, comma - start), low, high, what)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() < minCount || values.size() > maxCount)
        throw UsageError(what + " has the wrong number of values: '" + text + "'");
    return values;
}

class FixedPointer : public view::PointerSource {
  public:
    explicit FixedPointer(std::optional<view::Point> at) : at_(at) {}
    std::optional<view::Point> pointerPosition() const override { return at_; }

  private:
    std::optional<view::Point> at_;
};

// Keeps a copy of the one presented frame that was asked for.
class FrameGrabber : public VRG::Presenter {
  public:
    explicit FrameGrabber(int wanted) : wanted_(wanted) {}
    void present(const VRG::Bitmap& surface, int32_t, int32_t) override {
        if (seen_++ == wanted_) grabbed.assign(surface);
    }
    int seen() const { return seen_; }
    VRG::Bitmap grabbed{0, 0};

  private:
    int wanted_;
    int seen_ = 0;
};

MovePtr hopOption(const std::string& text, const Board& board) {
    const auto v = numberList(text, 4, 4, 0, 7, "--hop");
    auto hop = std::make_unique<CMove>();
    hop->fromCol = v[0];
    hop->fromRow = v[1];
    hop->toCol = v[2];
    hop->toRow = v[3];
    const int code = board[cellIndex(v[0], v[1])];
    if (sideOf(code) == SIDE_NONE) throw UsageError("--hop must start on a piece");
    const int dc = v[2] - v[0], dr = v[3] - v[1];
    if (dc == 0 || std::abs(dc) != std::abs(dr))
        throw UsageError("--hop must run along a diagonal");
    // The piece of the other side nearest the landing square, if any, is the
    // one taken.
    for (int c = v[2] - (dc > 0 ? 1 : -1), r = v[3] - (dr > 0 ? 1 : -1); c != v[0];
         c -= dc > 0 ? 1 : -1, r -= dr > 0 ? 1 : -1) {
        const int there = board[cellIndex(c, r)];
        if (sideOf(there) != SIDE_NONE && sideOf(there) != sideOf(code)) {
            hop->capturedCol = c;
            hop->capturedRow = r;
            hop->capturedCode = there;
            hop->isCapture = true;
            break;
        }
    }
    hop->isPromotion = (code == MAN_LOWER && v[3] == 0) || (code == MAN_UPPER && v[3] == 7);
    return hop;
}

}  // namespace

int runRender(const Words& words, std::ostream& out) {
    Words renamed = words;
    for (auto& w : renamed)
        if (w == "-o") w = "--output";
    Args args(renamed,
              {"--board", "--selected", "--pointer", "--hop", "--step", "--frame", "--progress",
               "--result", "--data", "--output"},
              {"--brain"});
    if (!args.has("--output")) throw UsageError("render needs -o FILE.png");
    const Board board = boardOption(args);
    std::string dataDir;
    if (args.has("--data")) {
        dataDir = args.get("--data", "");
    } else {
        try {
            dataDir = locate::findDataFolder(locate::currentSearch());
        } catch (const locate::DataNotFound& e) {
            throw UsageError(locate::notFoundText(e.places, true));
        }
    }

    VRG::installQtImageDecoder();
    std::unique_ptr<view::Scene> scene;
    try {
        scene = view::loadScene(dataDir);
    } catch (const std::exception& e) {
        throw UsageError(e.what());
    }
    std::optional<view::Point> pointerAt;
    if (args.has("--pointer")) {
        const auto v = numberList(args.get("--pointer", ""), 2, 2, -1000, 1000, "--pointer");
        pointerAt = view::Point{v[0], v[1]};
    }
    FixedPointer pointer(pointerAt);
    scene->pointer = &pointer;

    bool hasSelection = false;
    int col = 0, row = 0;
    if (args.has("--selected")) {
        const auto v = numberList(args.get("--selected", ""), 2, 2, 0, 7, "--selected");
        hasSelection = true;
        col = v[0];
        row = v[1];
        // Mid-pulse, where the marker is easiest to judge.
        scene->selectPulse = 5;
    }

    const int frame =
        static_cast<int>(parseInteger(args.get("--frame", "0"), 0, 100000, "--frame"));
    FrameGrabber grabber(frame);
    VRG::setPresenter(&grabber);
    const VRG::Bitmap* result = &scene->backBuffer;
    if (args.has("--hop")) {
        const int step = static_cast<int>(parseInteger(args.get("--step", "2"), 1, 64, "--step"));
        const MovePtr hop = hopOption(args.get("--hop", ""), board);
        view::animateHop(*scene, *hop, board, step);
        if (grabber.seen() <= frame)
            throw UsageError("the hop has only " + std::to_string(grabber.seen()) + " frames");
        result = &grabber.grabbed;
    } else if (args.has("--progress")) {
        const auto nodes = static_cast<int32_t>(
            parseInteger(args.get("--progress", ""), 0, 2147483647, "--progress"));
        view::showProgress(*scene, board, args.has("--brain"), 8, nodes);
    } else {
        view::composeFrame(*scene, board, hasSelection, true, col, row);
    }
    if (args.has("--result")) {
        const std::string who = args.get("--result", "");
        if (who != "computer" && who != "human")
            throw UsageError("--result must be computer or human");
        if (result != &scene->backBuffer) scene->backBuffer.assign(*result);
        view::fadeResult(*scene, who == "computer" ? scene->pcWinImage : scene->humanWinImage, true,
                         0);
        result = &scene->backBuffer;
    }
    VRG::setPresenter(nullptr);

    const std::string file = args.get("--output", "");
    try {
        VRG::writePng(*result, file);
    } catch (const std::exception& e) {
        throw UsageError(e.what());
    }
    out << "wrote " << file << '\n';
    return 0;
}

}  // namespace shashki::cli
