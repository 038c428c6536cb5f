/*
 * Carries a review into a PDN game's comments, NAGs and variations, and rebuilds one from them.
 * Both directions rest on the same indexing: position i is the one before move i, position i + 1
 * the one after it, and the start's value sits in the game's own comments. Writing first strips
 * the values and marks already there, so it can be repeated on the same game. Reading takes the
 * values from the comments, has the losses worked out from them, then lets the written marks
 * override and sums up again.
 */
#include "review/annotate.h"

#include <algorithm>

#include "master/notation.h"
#include "pdn/replay.h"

namespace shashki::review {

namespace {

// The better line as PDN moves: numbered from the move it replaces.
pdn::PdnLine betterLine(const master::Position& position, const std::vector<Path>& line,
                        const pdn::PdnMove& replaced, const Evaluation& value) {
    // Plays the line out on a Master position, because a path has to be matched to a legal move
    // before it can be written as text. The result ends early at the first path that matches none,
    // and may be empty.
    pdn::PdnLine moves;
    master::Pos pos = master::toPos(position.board, position.sideToMove);
    int number = replaced.number;
    // The side index the Master gives White is read off a converted position, to be compared with
    // the side to move below.
    const int whiteIndex = master::toPos(position.board, SIDE_LOWER).stm;
    for (size_t i = 0; i < line.size() && i < kBetterLinePlies; ++i) {
        master::MoveList list;
        master::generateMoves(pos, position.rules, list);
        const master::Move* found = nullptr;
        for (const master::Move& m : list)
            if (master::movePath(m) == line[i]) found = &m;
        if (!found) break;
        bool white = pos.stm == whiteIndex;
        // The number goes up at each White move except the first. In place of White's move 12 the
        // line runs 12, 12, 13; in place of Black's it starts as 12 with an ellipsis and goes on
        // with 13, 13.
        if (white && i > 0) ++number;
        pdn::PdnMove move;
        move.text = master::moveText(*found);
        move.number = number;
        move.ellipsis = !white && i == 0;
        if (i == 0) move.comments.push_back(commentText(value));
        moves.push_back(std::move(move));
        pos = master::makeMove(pos, *found);
    }
    return moves;
}

std::optional<Evaluation> valueIn(const std::vector<std::string>& comments) {
    std::optional<Evaluation> found;
    for (const std::string& comment : comments) {
        Evaluation value;
        // The last comment that parses wins over earlier ones.
        if (parseComment(comment, value)) found = value;
    }
    return found;
}

// Drops the values and marks an earlier review left, so that a game
// reviewed again carries one review, not two.
void dropEarlierReview(std::vector<std::string>& comments) {
    Evaluation unused;
    std::erase_if(comments, [&](const std::string& c) { return parseComment(c, unused); });
}

}  // namespace

void annotate(pdn::PdnGame& game, const GameLine& line, const GameReview& review) {
    dropEarlierReview(game.comments);
    game.comments.push_back(commentText(review.positions.front().value));
    size_t count = std::min(game.moves.size(), review.moves.size());
    for (size_t i = 0; i < count; ++i) {
        pdn::PdnMove& move = game.moves[i];
        Mark mark = review.moves[i].mark;
        // The review's mark takes the place of one the file gave.
        Mark unused;
        // markOfNag knows glyphs as well as NAGs, so a "?!" is removed like a "$6". Other NAGs
        // stay.
        std::erase_if(move.nags, [&](const std::string& nag) { return markOfNag(nag, unused); });
        if (!markNag(mark).empty()) move.nags.push_back(markNag(mark));
        dropEarlierReview(move.comments);
        move.comments.push_back(commentText(review.positions[i + 1].value));
        // Relies on the order of the Mark values: Best and Good come before Inaccuracy and get no
        // better line.
        if (mark < Mark::Inaccuracy || review.positions[i].line.empty()) continue;
        pdn::PdnLine better = betterLine(line.positions[i], review.positions[i].line, move,
                                         review.positions[i].value);
        auto sameMoves = [&better](const pdn::PdnLine& other) {
            return std::equal(
                better.begin(), better.end(), other.begin(), other.end(),
                [](const pdn::PdnMove& a, const pdn::PdnMove& b) { return a.text == b.text; });
        };
        // Variations survive the clean-up above, so a second review would add the same line twice
        // without this test. Only the move texts are compared; numbers and comments may differ.
        if (std::none_of(move.variations.begin(), move.variations.end(), sameMoves))
            move.variations.push_back(std::move(better));
    }
}

std::optional<GameReview> reviewFromPdn(const pdn::PdnGame& game, const GameLine& line) {
    // The loops below index the line's positions by the game's moves, so the two must agree in
    // length.
    if (game.moves.size() != line.moves.size()) return std::nullopt;
    GameReview review;
    review.positions.resize(line.positions.size());
    std::optional<Evaluation> start = valueIn(game.comments);
    if (!start) return std::nullopt;
    review.positions[0].value = *start;
    for (size_t i = 0; i < game.moves.size(); ++i) {
        std::optional<Evaluation> after = valueIn(game.moves[i].comments);
        if (!after) return std::nullopt;
        review.positions[i + 1].value = *after;
    }
    // Needed for the losses. No position has a search line yet, so only forced moves are spared a
    // mark here, and the loop below replaces every mark anyway.
    classifyMoves(line, review);
    // The marks the file gives win over the ones worked out again: the
    // search's own choice is never marked, and that cannot be told from the
    // values alone.
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const pdn::PdnMove& move = game.moves[i];
        Mark written = Mark::Best;
        // markOfNag leaves its output alone when it does not know the NAG, so Best still means
        // that no mark was written.
        for (const std::string& nag : move.nags) markOfNag(nag, written);
        MoveReview& judged = review.moves[i];
        // An unmarked move that lost 0.25 becomes Good, not Mistake; with 0.01 lost it is Best.
        judged.mark = written != Mark::Best      ? written
                      : judged.lost <= kBestUpTo ? Mark::Best
                                                 : Mark::Good;
        for (const pdn::PdnLine& variation : move.variations) {
            const master::Position& before = line.positions[i];
            pdn::Position from{before.board, before.sideToMove, move.number};
            pdn::LineReplay replayed = pdn::replayLine(from, variation, before.rules);
            // The first variation that replays without error and holds a move becomes the
            // position's line; later ones are ignored.
            if (replayed.error || replayed.moves.empty()) continue;
            for (const MovePtr& played : replayed.moves)
                review.positions[i].line.push_back(pathOf(*played));
            break;
        }
    }
    // The totals made by classifyMoves counted the marks just replaced, so they are worked out
    // anew.
    summarize(line, review);
    return review;
}

}  // namespace shashki::review
