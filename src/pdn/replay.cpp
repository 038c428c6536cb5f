/*
 * Turns the written moves of a game into moves played on a board. replayGame settles the rules and
 * the start position from the tags, refusing the game at the first tag it cannot accept, and only
 * then plays the main line; replayLine starts from a position and rules its caller gives. Both
 * hand over to playLine, which lists the legal moves, finds the one the written squares name,
 * scores it and plays it before the next is looked up. Variations hanging on a move are not
 * entered here.
 */
#include "pdn/replay.h"

#include <algorithm>
#include <cctype>

#include "rules/generate.h"
#include "rules/make.h"
#include "rules/outcome.h"

namespace shashki::pdn {

// Asks for every path, so that a written move fitting several captures is seen to be ambiguous, or
// merged, by playLine.
void listLegalMoves(const Board& board, int side, const Rules& rules, CMoves& list) {
    listMoves(board, list, side, rules, Paths::Every);
}

// The start square, then where each hop lands: a chain of three hops gives four squares.
std::vector<SquareRef> chainSquares(const CMove& move) {
    std::vector<SquareRef> squares{{move.fromCol, move.fromRow}};
    for (const CMove* hop = &move; hop; hop = hop->next.get())
        squares.push_back({hop->toCol, hop->toRow});
    return squares;
}

// The score of one hop by itself, not of the chain: the value of the piece taken, if any, plus
// that of becoming a king. A hop that does both gets the sum.
int32_t variantHopScore(const CMove& hop, const Rules& rules) {
    const Rules signed_ = rules.withVariant(rules.variant);
    int32_t score = 0;
    if (hop.isCapture) {
        bool man = hop.capturedCode == MAN_LOWER || hop.capturedCode == MAN_UPPER;
        score = man ? signed_.eatMan : signed_.eatKing;
    }
    if (hop.isPromotion) score = wrapAdd(score, signed_.becomeKing);
    return score;
}

namespace {

std::string lower(std::string text) {
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte in a tag
    // may be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool same(SquareRef a, SquareRef b) { return a.col == b.col && a.row == b.row; }

// The squares of a move as written; the reader has checked its form.
std::vector<SquareRef> writtenSquares(const std::string& text) {
    std::vector<SquareRef> squares;
    size_t start = 0;
    // Runs one step past the last character, so that the final square, which no separator follows,
    // is read too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '-' && text[i] != ':' && text[i] != 'x' &&
            text[i] != 'X' && text[i] != '+')
            continue;
        if (auto sq = parseSquare(std::string_view(text).substr(start, i - start)))
            squares.push_back(*sq);
        else
            squares.push_back({-1, -1});
        start = i + 1;
    }
    return squares;
}

// A written move names a chain when it gives the chain's first and last
// squares and any of the squares between them, in order.
bool names(const std::vector<SquareRef>& written, const std::vector<SquareRef>& chain) {
    if (written.size() < 2 || written.size() > chain.size()) return false;
    if (!same(written.front(), chain.front()) || !same(written.back(), chain.back())) return false;
    size_t k = 1;
    // Walks both lists once, k never going back. For the chain c3, e5, g3, e1 the text c3:g3:e1
    // fits: k skips e5, stops at g3 and moves on. c3:g3:e5:e1 does not, as e5 is sought only after
    // g3.
    for (size_t i = 1; i + 1 < written.size(); ++i) {
        while (k + 1 < chain.size() && !same(chain[k], written[i])) ++k;
        if (k + 1 >= chain.size()) return false;
        ++k;
    }
    return true;
}

// The pointers found belong to `list` and hold only until it is filled again.
std::vector<const CMove*> matching(const CMoves& list, const std::vector<SquareRef>& written) {
    std::vector<const CMove*> found;
    for (int i = 0; i < list.count(); ++i)
        if (names(written, chainSquares(*list.at(i)))) found.push_back(list.at(i));
    return found;
}

// Paths with the same start, end and captured pieces are one move.
std::string moveKey(const CMove& move) {
    std::vector<int> taken;
    for (const CMove* hop = &move; hop; hop = hop->next.get())
        if (hop->capturedCol != 0) taken.push_back(cellIndex(hop->capturedCol, hop->capturedRow));
    // Sorted, so that two paths taking the same pieces in a different order get the same key.
    std::sort(taken.begin(), taken.end());
    std::string key = std::to_string(cellIndex(move.fromCol, move.fromRow)) + ">" +
                      std::to_string(cellIndex(move.lastHop()->toCol, move.lastHop()->toRow));
    for (int t : taken) key.append(",").append(std::to_string(t));
    return key;
}

std::string chainText(const CMove& move) {
    std::string text;
    for (SquareRef sq : chainSquares(move)) {
        if (!text.empty()) text += move.isCapture ? ':' : '-';
        text += algebraicName(sq.col, sq.row);
    }
    return text;
}

// The first comment that is wholly a score note in range counts; any other is passed over, not
// reported. "[%score -35]" gives -35.
std::optional<int32_t> scoreNote(const PdnMove& move) {
    for (const std::string& comment : move.comments) {
        const std::string prefix = "[%score ";
        if (comment.rfind(prefix, 0) != 0 || comment.back() != ']') continue;
        std::string digits = comment.substr(prefix.size(), comment.size() - prefix.size() - 1);
        // Eleven characters hold the longest 32-bit value, -2147483648, and keep stoll from
        // overflowing; the range test below turns away what is still too large.
        if (digits.empty() || digits.size() > 11) continue;
        size_t i = digits[0] == '-' ? 1 : 0;
        if (i == digits.size() || !std::all_of(digits.begin() + static_cast<long>(i), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        long long value = std::stoll(digits);
        if (value < INT32_MIN || value > INT32_MAX) continue;
        return static_cast<int32_t>(value);
    }
    return std::nullopt;
}

const char* sideName(int side) { return side == SIDE_LOWER ? "White" : "Black"; }

// Why nothing more can be played, for the verdicts a position alone gives.
std::string overReason(const Outcome& outcome) {
    switch (outcome.ending()) {
        case Outcome::Ending::NoPieces:
            return std::string(sideName(outcome.side())) + " has no pieces";
        case Outcome::Ending::Blocked:
            return std::string(sideName(outcome.side())) + " cannot move";
        case Outcome::Ending::NobodyCanMove:
            return "neither side can move";
        default:
            return endingName(outcome.ending());
    }
}

// Plays the written moves of `line` on `board`, `side` to move, each looked
// up among the legal moves; `counted` numbers a first move written without
// a number. On an error `moves` holds the moves played before it.
std::optional<GameError> playLine(Board& board, int& side, int counted, const PdnLine& line,
                                  const Rules& rules, bool rulesMarked,
                                  std::vector<MovePtr>& moves) {
    auto fail = [](int number, std::string text, std::string reason) {
        return GameError{number, std::move(text), std::move(reason)};
    };
    CMoves list;
    for (const PdnMove& written : line) {
        // The number as written wins over the running count, and the count goes on from it.
        int number = written.number > 0 ? written.number : counted;
        listLegalMoves(board, side, rules, list);
        if (list.empty()) {
            // Nothing more can be written once the game is over; a blocked
            // side that passes leaves the move to the other side.
            const Outcome outcome = outcomeOf(board, side, rules);
            if (outcome.isOver())
                return fail(number, written.text, "the game is over: " + overReason(outcome));
            // The pass takes no entry in `moves`: only the side changes, and the written move is
            // then sought among the other side's moves.
            side = otherSide(side);
            listLegalMoves(board, side, rules, list);
        }
        auto squares = writtenSquares(written.text);
        auto found = matching(list, squares);
        if (found.empty()) {
            std::string reason = std::string("no legal move of ") + sideName(side) + " matches";
            // Only to explain the failure: the same squares are tried under the rule set not in
            // force, and nothing is played from it.
            for (RuleSet otherSet : {RuleSet::House, RuleSet::Official}) {
                const Rules other = rules.withSet(otherSet);
                if (other == rules) continue;
                CMoves otherList;
                listLegalMoves(board, side, other, otherList);
                if (!matching(otherList, squares).empty())
                    reason +=
                        " (legal only under the " + std::string(ruleSetName(otherSet)) + " rules)";
            }
            if (!rulesMarked)
                reason += std::string(" under the ") + std::string(ruleSetName(rules.set)) +
                          " rules; the file does not say which rules it follows";
            return fail(number, written.text, reason);
        }
        // Under rules that merge equal paths, paths taking the same pieces
        // from the same start to the same end are one move.
        bool merge = rules.mergesEqualPaths;
        // Without merging, a second chain is enough to make the text ambiguous. With it, chains
        // sharing the first one's key are the same move and found[0] stands for them all.
        if (std::any_of(found.begin(), found.end(), [&](const CMove* m) {
                return !merge ? m != found[0] : moveKey(*m) != moveKey(*found[0]);
            }))
            return fail(number, written.text,
                        "ambiguous: " + chainText(*found[0]) + " or " + chainText(*found.back()));
        // Taken out of the list, which is refilled for the next move, while this one must live on
        // in `moves`.
        MovePtr move = list.take(found[0]);
        for (CMove* hop = move.get(); hop; hop = hop->next.get())
            hop->score = variantHopScore(*hop, rules);
        // Must come after the loop, which would overwrite it. The note replaces the score of the
        // first hop alone; later hops keep theirs.
        if (auto score = scoreNote(written)) move->score = *score;
        doMove(board, *move);
        moves.push_back(std::move(move));
        // The number rises after the upper side's move: from a start at move 12 with Black to
        // move, an unnumbered first move is 12 and the next 13.
        counted = side == SIDE_UPPER ? number + 1 : number;
        side = otherSide(side);
    }
    return std::nullopt;
}

}  // namespace

ReplayOutcome replayGame(const PdnGame& game) { return replayGame(game, Rules::official()); }

ReplayOutcome replayGame(const PdnGame& game, const Rules& unmarked) {
    auto fail = [](int number, std::string text, std::string reason) {
        return ReplayOutcome{nullptr, GameError{number, std::move(text), std::move(reason)}};
    };
    auto out = std::make_unique<ReplayedGame>();
    out->result = game.result;
    if (const std::string* type = game.tag("GameType")) {
        // Only the part before the first comma counts, so "25,W,8,8" is read as 25.
        std::string first = type->substr(0, type->find(','));
        if (first != "25")
            return fail(0, *type, "GameType " + first + " is not Russian draughts (25)");
    }
    // The caller's set holds only until a Rules tag names another; an unknown name fails the game
    // instead of falling back.
    RuleSet set = unmarked.set;
    if (const std::string* rules = game.tag("Rules")) {
        auto parsed = parseRuleSet(lower(*rules));
        if (!parsed) return fail(0, *rules, "unknown rules (house or official)");
        set = *parsed;
        out->rulesMarked = true;
    }
    // Without a Variant tag the game is standard, even when `unmarked` carries another variant.
    GameType gameType = GAME_STANDARD;
    if (const std::string* variant = game.tag("Variant")) {
        std::string v = lower(*variant);
        if (v == "giveaway" || v == "antidraughts" || v == "poddavki")
            gameType = GAME_GIVEAWAY;
        else if (v.empty() || v == "russian" || v == "standard")
            gameType = GAME_STANDARD;
        else
            return fail(0, *variant, "not a variant of Russian draughts");
    }
    out->rules = unmarked.withSet(set).withVariant(gameType);
    out->start = startPosition();
    // A FEN replaces the whole start: the board, the side to move and the number counting begins
    // from.
    if (const std::string* fen = game.tag("FEN")) {
        FenResult parsed = parseFen(*fen);
        if (!parsed.position) return fail(0, *fen, "bad FEN: " + parsed.error);
        out->start = *parsed.position;
    }

    // Played on a copy, so that `start` still holds the opening position when `end` is filled in.
    Board board = out->start.board;
    int side = out->start.sideToMove;
    // One bad move gives up the whole game: the caller gets the error and no moves, unlike
    // replayLine.
    if (auto error = playLine(board, side, out->start.moveNumber, game.moves, out->rules,
                              out->rulesMarked, out->moves))
        return ReplayOutcome{nullptr, std::move(error)};
    out->end = board;
    out->sideToMove = side;
    return ReplayOutcome{std::move(out), std::nullopt};
}

// For a variation, `before` must be the position before the move it replaces. On an error the
// moves already played stay in the result beside it.
LineReplay replayLine(const Position& before, const PdnLine& line, const Rules& rules) {
    LineReplay out;
    Board board = before.board;
    int side = before.sideToMove;
    // The caller chose the rules: no word on a file that names none.
    out.error =
        playLine(board, side, before.moveNumber, line, rules, /*rulesMarked=*/true, out.moves);
    return out;
}

}  // namespace shashki::pdn
