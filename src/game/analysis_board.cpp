/*
 * Lets the player try out moves from one position of the game while an engine searches the
 * position shown. A variation is stored as a list of paths, not positions: replay() plays it from
 * the start position whenever a board is needed. current_ and ply_ say which variation is shown
 * and how far into it. Entering, clicking a move, stepping and deleting all adjust these and end
 * in show(), which rebuilds the board and starts the search anew. The game's history is only read,
 * until makeMainLine() hands over a merged one.
 */
#include "game/analysis_board.h"

#include <algorithm>

#include "game/endgame_verdict.h"
#include "game/game.h"
#include "game/move_texts.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "players/move_path.h"
#include "rules/make.h"

namespace shashki {

namespace {

// A capture of several hops is a chain of moves, each owning the next. The tail is copied first
// because copyFrom() takes it over, and the copy then shares nothing with the history.
MovePtr copyOf(const CMove& move) {
    MovePtr next = move.next ? copyOf(*move.next) : nullptr;
    auto copy = std::make_unique<CMove>();
    copy->copyFrom(move, std::move(next));
    return copy;
}

// Captures by different routes can end on the same square, which should be marked once.
void addOnce(std::vector<MarkedSquare>& squares, MarkedSquare square) {
    if (std::find(squares.begin(), squares.end(), square) == squares.end())
        squares.push_back(square);
}

}  // namespace

// The result callback holds this and the task callback refers to the host, so the board must stay
// at its address and the host must outlive the engine.
AnalysisBoard::AnalysisBoard(Game& game, GameHost& host)
    : game_(game),
      host_(host),
      engine_([&host](AnalysisEngine::Task task) { host.post(std::move(task)); },
              [this](const std::vector<AnalysisLine>& lines) { lines_ = lines; }) {}

bool AnalysisBoard::mayEnter() const {
    return !game_.computerThinking() && !game_.setupMode() && !game_.captureInProgress();
}

void AnalysisBoard::enter() { enterAt(game_.moveList().current()); }

void AnalysisBoard::enterAt(int entry) {
    // When analysis is already on, the start may be moved without asking again.
    if (!active_ && !mayEnter()) return;
    const CMoveList& history = game_.moveList();
    // With 20 moves in the history, 50 becomes 19. With an empty history both bounds are -1, the
    // position before the first move.
    entry = std::clamp(entry, -1, history.count() - 1);
    Board board = game_.startBoard();
    int side = game_.startSide();
    for (int i = 0; i <= entry; ++i) {
        const CMove& move = *history.entry(i);
        // Read before doMove(), which takes the piece off this square.
        int mover = sideOf(board[cellIndex(move.fromCol, move.fromRow)]);
        doMove(board, move);
        side = review::sideAfterMove(board, mover, game_.rulesInForce());
    }
    // Where the game went on, the piece that made the next move settles whose turn it was,
    // overriding the computed side.
    if (entry + 1 < history.count()) {
        const CMove& next = *history.entry(entry + 1);
        side = sideOf(board[cellIndex(next.fromCol, next.fromRow)]);
    }
    active_ = true;
    startEntry_ = entry;
    startBoard_ = board;
    startSide_ = side;
    variations_.clear();
    // Reset along with the variations: show() uses current_ as an index into them.
    current_ = -1;
    ply_ = 0;
    show();
}

void AnalysisBoard::leave() {
    if (!active_) return;
    active_ = false;
    // Stopped before the lines are cleared, since the engine's callback writes to lines_.
    engine_.stop();
    lines_.clear();
    tablesVerdict_.clear();
    variations_.clear();
    current_ = -1;
    ply_ = 0;
    selection_ = Select{};
}

// Each path is looked up among the legal moves of the position reached. One that isn't found ends
// the replay early, so the result may hold fewer moves than were asked for.
AnalysisBoard::Replay AnalysisBoard::replay(const std::vector<review::Path>& moves,
                                            size_t plies) const {
    Replay out;
    out.board = startBoard_;
    out.side = startSide_;
    const Rules& rules = game_.rulesInForce();
    for (size_t i = 0; i < plies && i < moves.size(); ++i) {
        CMoves list;
        pdn::listLegalMoves(out.board, out.side, rules, list);
        CMove* found = moveForPath(list, moves[i]);
        if (!found) break;
        // take() passes ownership out of the list, which is destroyed at the end of this round.
        MovePtr move = list.take(found);
        doMove(out.board, *move);
        out.side = review::sideAfterMove(out.board, out.side, rules);
        out.moves.push_back(std::move(move));
    }
    return out;
}

void AnalysisBoard::show() {
    const std::vector<review::Path> none;
    const auto& moves = current_ >= 0 ? variations_[current_].moves : none;
    Replay at = replay(moves, static_cast<size_t>(ply_));
    board_ = at.board;
    side_ = at.side;
    selection_ = Select{};
    selection_.inputEnabled = true;
    selection_.canStartMove = true;
    // The old lines belong to another position and would draw a wrong arrow until the engine
    // reports again.
    lines_.clear();
    // Shared ownership keeps this set alive for the search even if the game drops it to reread the
    // tables. The verdict is looked up before the pointer is moved to the engine.
    std::shared_ptr<const egtb::TableSet> tables = game_.computer().endgameTables();
    const std::optional<egtb::Verdict> verdict =
        shashki::tablesVerdict(tables.get(), board_, side_);
    tablesVerdict_ = verdict ? verdictWords(*verdict) : std::string();
    engine_.start(master::Position{board_, side_, game_.rulesInForce()}, lineCount_,
                  game_.masterThreads, std::move(tables));
}

BoardOverlay AnalysisBoard::overlay() const {
    BoardOverlay marks;
    if (!active_) return marks;
    if (selection_.hasSelection) {
        CMoves list;
        // Taken from all the side's legal moves, so a piece that may not move now shows no
        // targets.
        pdn::listLegalMoves(board_, side_, game_.rulesInForce(), list);
        for (int i = 0; i < list.count(); ++i) {
            const CMove& move = *list.at(i);
            if (move.fromCol == selection_.col && move.fromRow == selection_.row)
                addOnce(marks.targets, {move.lastHop()->toCol, move.lastHop()->toRow});
        }
    }
    if (!lines_.empty() && !lines_.front().moves.empty())
        for (int cell : lines_.front().moves.front()) marks.arrow.push_back({cell / 8, cell % 8});
    return marks;
}

void AnalysisBoard::click(std::optional<Square> square) {
    if (!active_) return;
    if (!square || !onBoard(*square)) {
        selection_.hasSelection = false;
        return;
    }
    // Clicking another piece of the same side changes the selection, whether or not that piece can
    // move.
    if (sideOf(board_[cellIndex(square->col, square->row)]) == side_) {
        selection_.hasSelection = true;
        selection_.col = square->col;
        selection_.row = square->row;
        return;
    }
    if (!selection_.hasSelection) return;
    CMoves list;
    pdn::listLegalMoves(board_, side_, game_.rulesInForce(), list);
    // If several captures of this piece end on the square, the first in the list is played.
    for (int i = 0; i < list.count(); ++i) {
        const CMove& move = *list.at(i);
        const CMove& last = *move.lastHop();
        if (move.fromCol == selection_.col && move.fromRow == selection_.row &&
            last.toCol == square->col && last.toRow == square->row) {
            play(review::pathOf(move));
            return;
        }
    }
    selection_.hasSelection = false;
}

// Say the variation is a b c and one move is on the board. Playing b follows it to ply 2 with c
// still ahead; playing d leaves it whole and adds a d as a new one. Only a new move played at a
// variation's very end lengthens it in place.
void AnalysisBoard::play(const review::Path& path) {
    std::vector<review::Path> line;
    if (current_ >= 0)
        line.assign(variations_[current_].moves.begin(),
                    variations_[current_].moves.begin() + ply_);
    line.push_back(path);
    // The same moves played again follow the variation that has them.
    for (size_t v = 0; v < variations_.size(); ++v) {
        const auto& moves = variations_[v].moves;
        // The search runs from the first variation, so when several begin with these moves the
        // earliest becomes current.
        if (moves.size() >= line.size() && std::equal(line.begin(), line.end(), moves.begin())) {
            current_ = static_cast<int>(v);
            ply_ = static_cast<int>(line.size());
            return show();
        }
    }
    if (current_ >= 0 && ply_ == static_cast<int>(variations_[current_].moves.size())) {
        variations_[current_].moves = line;  // the variation goes on
    } else {
        variations_.push_back(Variation{line});
        current_ = static_cast<int>(variations_.size()) - 1;
    }
    ply_ = static_cast<int>(line.size());
    show();
}

void AnalysisBoard::select(int variation, int ply) {
    // A variation of -1 is allowed and means the bare start position, where the length below is 0.
    if (!active_ || variation < -1 || variation >= variationCount()) return;
    current_ = variation;
    int length = variation >= 0 ? static_cast<int>(variations_[variation].moves.size()) : 0;
    ply_ = std::clamp(ply, 0, length);
    show();
}

void AnalysisBoard::stepBack() {
    if (active_ && ply_ > 0) select(current_, ply_ - 1);
}

void AnalysisBoard::stepForward() {
    if (active_ && current_ >= 0 && ply_ < static_cast<int>(variations_[current_].moves.size()))
        select(current_, ply_ + 1);
}

void AnalysisBoard::deleteVariation() {
    if (!active_ || current_ < 0) return;
    variations_.erase(variations_.begin() + current_);
    // Back at the start, on a variation that is left, if any, so that the
    // navigation keys step through it.
    select(std::min(current_, variationCount() - 1), 0);
}

// Takes the whole variation, however much of it is on the board.
bool AnalysisBoard::makeMainLine() {
    if (!active_ || current_ < 0) return false;
    const CMoveList& history = game_.moveList();
    Replay line = replay(variations_[current_].moves, variations_[current_].moves.size());
    CMoveList merged;
    // Checked before anything changes, so a refusal leaves both the analysis and the game as they
    // were. A start entry of 9 and 6 moves need 9 + 1 + 6 = 16 places.
    if (startEntry_ + 1 + static_cast<int>(line.moves.size()) > merged.capacity()) return false;
    for (int i = 0; i <= startEntry_; ++i) merged.addMove(copyOf(*history.entry(i)));
    for (MovePtr& move : line.moves) merged.addMove(std::move(move));
    Rules rules = game_.rulesInForce();
    // Analysis is closed before the game takes the new history. The replayed line and the merged
    // list are local, so clearing the variations doesn't touch them.
    leave();
    game_.replaceHistory(line.board, std::move(merged), rules, std::nullopt, "*");
    return true;
}

std::string AnalysisBoard::moveText(const CMove& move) const {
    return protocolText(move, game_.notation == GameOptions::NOTATION_STANDARD);
}

int AnalysisBoard::startNumber() const {
    // The game's own numbering where the variations start.
    pdn::PdnGame game = game_.files().pdnGame();
    // Relies on the PDN moves standing in the same order as the history entries.
    size_t next = static_cast<size_t>(startEntry_ + 1);
    if (next < game.moves.size()) return game.moves[next].number;
    if (game.moves.empty()) return 1;
    // The lower side opens each number. After a last move numbered 12, the upper side replies
    // under 12, while the lower side begins 13.
    return game.moves.back().number + (startSide_ == SIDE_LOWER ? 1 : 0);
}

std::vector<std::string> AnalysisBoard::variationMoves(int v) const {
    std::vector<std::string> texts;
    if (v < 0 || v >= variationCount()) return texts;
    const auto& paths = variations_[v].moves;
    Replay walk = replay(paths, paths.size());
    int number = startNumber();
    Board board = startBoard_;
    int side = startSide_;
    for (const MovePtr& move : walk.moves) {
        texts.push_back(std::to_string(number) + (side == SIDE_LOWER ? ". " : "... ") +
                        moveText(*move));
        int mover = side;
        doMove(board, *move);
        side = review::sideAfterMove(board, mover, game_.rulesInForce());
        // From number 12 with the lower side to move, the prefixes run "12. ", "12... ", "13. ".
        if (side == SIDE_LOWER) ++number;
    }
    return texts;
}

std::string AnalysisBoard::lineMoves(const AnalysisLine& line) const {
    return lineText(board_, side_, game_.rulesInForce(), line.moves,
                    game_.notation == GameOptions::NOTATION_STANDARD, kShownPlies);
}

void AnalysisBoard::setLineCount(int count) {
    lineCount_ = std::clamp(count, 1, 5);
    // Even an unchanged count restarts the search and drops the selection while analysis is on.
    if (active_) show();
}

}  // namespace shashki
