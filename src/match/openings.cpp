#include "match/openings.h"

#include <algorithm>
#include <istream>
#include <sstream>
#include <stdexcept>

#include "ai/search.h"
#include "record/notation.h"
#include "rules/make.h"

namespace shashki::match {

namespace {

std::vector<std::pair<int, int>> squaresOf(const std::string& text) {
    std::vector<std::pair<int, int>> squares;
    if (auto parsed = parseNotation(text))
        for (const Square& sq : *parsed) squares.emplace_back(sq.col, sq.row);
    return squares;
}

// The material balance, for the side to move, that a level-5 search finds:
// its best move's score, the highest there is, whichever of the equal ones
// the search's own generator picks.
int32_t searchedBalance(const Position& pos, const Rules& rules) {
    SearchState state;
    state.searchDepth = 5;
    state.rules = rules;
    CMoves list;
    const CMove* best = chooseMove(state, pos.board, list, pos.sideToMove);
    return best ? best->chainScore() : 0;
}

}  // namespace

std::string openingText(const Opening& opening) {
    std::string text;
    for (const std::string& move : opening) text += (text.empty() ? "" : " ") + move;
    return text;
}

Position playOpening(const Opening& opening, const GameSetup& setup) {
    Position pos;
    setStartPosition(pos.board);
    for (const std::string& text : opening) {
        CMoves list;
        legalMoves(pos.board, pos.sideToMove, setup, list);
        const CMove* move = findChain(list, squaresOf(text));
        if (!move) throw std::invalid_argument("move " + text + " is not legal there");
        doMove(pos.board, *move);
        pos.sideToMove = otherSide(pos.sideToMove);
    }
    return pos;
}

std::vector<Opening> builtinOpenings(const GameSetup& setup) {
    std::vector<Opening> found;
    Position start;
    setStartPosition(start.board);
    // Depth-first over quiet moves, three plies deep.
    auto walk = [&](auto&& self, const Position& pos, Opening& line) -> void {
        CMoves list;
        legalMoves(pos.board, pos.sideToMove, setup, list);
        if (line.size() == 3) {
            if (!list.hasCapture() && searchedBalance(pos, setup.rules) == 0) found.push_back(line);
            return;
        }
        if (list.hasCapture()) return;
        for (int i = 0; i < list.count(); ++i) {
            Position next = pos;
            doMove(next.board, *list.at(i));
            next.sideToMove = otherSide(pos.sideToMove);
            line.push_back(moveNotation(*list.at(i)));
            self(self, next, line);
            line.pop_back();
        }
    };
    Opening line;
    walk(walk, start, line);
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<Opening> readOpenings(std::istream& in, const GameSetup& setup) {
    std::vector<Opening> openings;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        Opening opening;
        for (std::string word; words >> word;) opening.push_back(word);
        if (opening.empty() || opening.front().front() == '#') continue;
        try {
            playOpening(opening, setup);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + e.what());
        }
        openings.push_back(std::move(opening));
    }
    if (openings.empty()) throw std::invalid_argument("no opening in the file");
    return openings;
}

}  // namespace shashki::match
