// libFuzzer target for the PDN reader: any bytes are read, every game that
// reads is replayed under both rule sets, and the writer's output must read
// back without error to the same tree of moves, comments and variations,
// and write again to the same text. Every game that replays goes through
// the exact round trip of a history as well: written from its moves, read,
// replayed and written again, it must give the same text and the same
// moves, and the history must keep one entry per move through the game's
// merge and a saved game. Its variations are replayed from the positions
// they start from, each giving a move per written move or an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pdn/fen.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "record/save_file.h"
#include "rules/make.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

using namespace shashki;
using namespace shashki::pdn;

std::string historyText(const ReplayedGame& game) {
    std::vector<const CMove*> moves;
    for (const MovePtr& m : game.moves) moves.push_back(m.get());
    GameInfo info;
    info.tags = {{"Event", "fuzz"}};
    info.rules = game.rules;
    info.result = isResult(game.result) ? game.result : "*";
    return writeGame(gameFromHistory(game.start, moves, info));
}

MovePtr copyOf(const CMove& move) {
    auto first = std::make_unique<CMove>();
    first->copyFrom(move, nullptr);
    CMove* tail = first.get();
    for (const CMove* hop = move.next.get(); hop; hop = hop->next.get()) {
        tail->next = std::make_unique<CMove>();
        tail->next->copyFrom(*hop, nullptr);
        tail = tail->next.get();
    }
    return first;
}

// A replayed game, written from its history, must come back move for move.
void historyRoundTrip(const ReplayedGame& game) {
    const std::string written = historyText(game);
    auto back = readPdn(written);
    check(back.size() == 1 && !back[0].error);
    ReplayOutcome again = replayGame(back[0].game, game.rules);
    check(again.game != nullptr);
    check(again.game->moves.size() == game.moves.size());
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const CMove* a = game.moves[i].get();
        const CMove* b = again.game->moves[i].get();
        for (; a && b; a = a->next.get(), b = b->next.get())
            check(a->fromCol == b->fromCol && a->fromRow == b->fromRow && a->toCol == b->toCol &&
                  a->toRow == b->toRow && a->capturedCol == b->capturedCol &&
                  a->capturedRow == b->capturedRow && a->capturedCode == b->capturedCode &&
                  a->isPromotion == b->isPromotion && a->score == b->score);
        check(!a && !b);
    }
    check(again.game->end == game.end);
    check(historyText(*again.game) == written);

    // The game's history: one entry per move after its merge, and the same
    // entries after a saved game is written and read.
    if (game.moves.size() > static_cast<size_t>(CMoveList::CAPACITY)) return;
    CMoveList list;
    for (const MovePtr& m : game.moves) {
        list.addMove(copyOf(*m));
        list.mergeChains();
    }
    check(list.count() == static_cast<int>(game.moves.size()));
    const Bytes bytes = saveGameBytes(game.end, list, game.rules.set);
    auto loaded = parseSavedGame(bytes);
    check(loaded != nullptr);
    check(loaded->list.count() == list.count());
    check(loaded->list.current() == list.current());
    check(saveGameBytes(loaded->board, loaded->list, game.rules.set) == bytes);
    // A legal game's history is one the loader's check accepts.
    check(loadSavedGame(bytes, game.rules) != nullptr);
}

bool sameLine(const PdnLine& a, const PdnLine& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const PdnMove& x = a[i];
        const PdnMove& y = b[i];
        if (x.text != y.text || x.number != y.number || x.ellipsis != y.ellipsis ||
            x.nags != y.nags || x.comments != y.comments ||
            x.leadingComments != y.leadingComments || x.variations.size() != y.variations.size())
            return false;
        for (size_t v = 0; v < x.variations.size(); ++v)
            if (!sameLine(x.variations[v], y.variations[v])) return false;
    }
    return true;
}

// Replays the variations of `line`, whose moves `played` are, each from the
// position before the move it stands for, and the variations within them.
// The reader's cap on nesting bounds the recursion.
void replayVariations(Position at, const PdnLine& line, const std::vector<MovePtr>& played,
                      const Rules& rules) {
    for (size_t i = 0; i < line.size() && i < played.size(); ++i) {
        for (const PdnLine& variation : line[i].variations) {
            LineReplay out = replayLine(at, variation, rules);
            check(out.error ? out.moves.size() < variation.size()
                            : out.moves.size() == variation.size());
            replayVariations(at, variation, out.moves, rules);
        }
        const CMove& move = *played[i];
        at.sideToMove = otherSide(sideOf(at.board[cellIndex(move.fromCol, move.fromRow)]));
        doMove(at.board, move);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)parseFen(text);
    for (const ReadGame& entry : readPdn(text)) {
        if (entry.error) continue;
        for (const Rules& rules : {Rules::house(), Rules::official()}) {
            ReplayOutcome out = replayGame(entry.game, rules);
            check((out.game != nullptr) != out.error.has_value());
            if (!out.game) continue;
            historyRoundTrip(*out.game);
            replayVariations(out.game->start, entry.game.moves, out.game->moves, out.game->rules);
        }
        std::string written = writeGame(entry.game);
        auto back = readPdn(written);
        check(back.size() == 1 && !back[0].error);
        check(back[0].game.moves.size() == entry.game.moves.size());
        check(back[0].game.tags.size() == entry.game.tags.size());
        // Tag values come back exactly, but for the line breaks a tag
        // cannot hold, which are written as spaces.
        for (size_t i = 0; i < entry.game.tags.size(); ++i) {
            std::string value = entry.game.tags[i].value;
            for (char& c : value)
                if (c == '\r' || c == '\n') c = ' ';
            check(back[0].game.tags[i].name == entry.game.tags[i].name);
            check(back[0].game.tags[i].value == value);
        }
        check(sameLine(back[0].game.moves, entry.game.moves));
        check(back[0].game.comments == entry.game.comments);
        check(back[0].game.result == entry.game.result);
        check(writeGame(back[0].game) == written);
    }
    return 0;
}
