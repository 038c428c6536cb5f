// What the board shows to explain the game: the last move, the pieces that
// must capture and the selected piece's landing squares, worked out from
// the game state each time they are asked for; and the status line's text.

#include <algorithm>
#include <cstdio>

#include "game/game.h"
#include "rules/generate.h"

namespace shashki {

namespace {

void addOnce(std::vector<MarkedSquare>& squares, MarkedSquare square) {
    if (std::find(squares.begin(), squares.end(), square) == squares.end()) squares.push_back(square);
}

const char* levelName(int level) {
    static const char* const names[8] = {"Ну я не знаю", "Полный лох", "Лошок",   "Начинающий",
                                         "Любитель",     "Кандидат",   "Мастер", "Суперум"};
    return level >= 1 && level <= 8 ? names[level - 1] : "?";
}

}  // namespace

BoardOverlay Game::overlay() const {
    BoardOverlay marks;
    if (resultShowing_) return marks;
    if (showLastMove && moveList_.current() >= 0) {
        const CMove* move = moveList_.entry(moveList_.current());
        marks.lastMove.push_back({move->fromCol, move->fromRow});
        for (const CMove* hop = move; hop; hop = hop->next.get()) {
            marks.lastMove.push_back({hop->toCol, hop->toRow});
            if (hop->isCapture) marks.captured.push_back({hop->capturedCol, hop->capturedRow});
        }
    }
    if (showHints && selection_.inputEnabled && (mustCaptureShown_ || selection_.hasSelection)) {
        // The very list a click is checked against, so a marked square is
        // always a square the click handler accepts.
        CMoves list;
        generateForSide(board_, list, sideToMove_);
        for (int i = 0; i < list.count(); ++i) {
            const CMove& hop = *list.at(i);
            if (mustCaptureShown_ && hop.isCapture) addOnce(marks.mustCapture, {hop.fromCol, hop.fromRow});
            if (selection_.hasSelection && hop.fromCol == selection_.col && hop.fromRow == selection_.row)
                addOnce(marks.targets, {hop.toCol, hop.toRow});
        }
    }
    return marks;
}

void Game::noteMustCapture() {
    CMoves list;
    generateForSide(board_, list, sideToMove_);
    bool selectedCaptures = false;
    for (int i = 0; i < list.count(); ++i) {
        const CMove& hop = *list.at(i);
        if (hop.fromCol == selection_.col && hop.fromRow == selection_.row) selectedCaptures = true;
    }
    mustCaptureShown_ = list.hasCapture() && !selectedCaptures;
}

bool Game::boardTurned() const {
    if (twoPlayers_) return flipBoard && sideToMove_ == SIDE_UPPER;
    return (humanSide_ == SIDE_UPPER) != flipBoard;
}

std::string Game::squareLabelAt(int x, int y) const {
    auto square = squareAt(x, y);
    if (!square || !isDarkSquare(square->col, square->row)) return "-";
    // The name of the square drawn there: on a turned board, the board's
    // own square turned half a circle.
    const int col = boardTurned() ? 7 - square->col : square->col;
    const int row = boardTurned() ? 7 - square->row : square->row;
    return std::string(1, static_cast<char>('A' + col)) + ":" + std::to_string(8 - row);
}

bool Game::gameInProgress() const { return moveList_.count() > 0 && !finished_ && !noWinner_; }

bool Game::mayAbandonGame() {
    if (!confirmAbandon || !gameInProgress()) return true;
    return host_.askYesNo("Прервать текущую партию?", caption());
}

std::string Game::statusText(double thinkingSeconds) const {
    std::string turn;
    if (thinking_) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", thinkingSeconds);
        std::replace(seconds, seconds + sizeof seconds, '.', ',');  // the Russian decimal comma
        turn = std::string("Компьютер думает… ") + seconds + " с";
    } else if (finished_ || noWinner_) {
        turn = "Партия окончена";
    } else if (twoPlayers_) {
        turn = sideToMove_ == SIDE_LOWER ? "Ход белых" : "Ход красных";
    } else {
        turn = sideToMove_ == humanSide_ ? "Ваш ход" : "Ход компьютера";
    }
    std::string text = turn;
    if (!twoPlayers_) text += std::string(" · Уровень: ") + levelName(searchDepth);
    text += " · " + caption();
    text += " · Ход " + std::to_string((moveList_.current() + 1) / 2 + 1);
    return text;
}

}  // namespace shashki
