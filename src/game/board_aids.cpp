// What the board shows to explain the game: the last move, the pieces that
// must capture and the selected piece's landing squares, worked out from
// the game state each time they are asked for; and the status line's text.

#include <algorithm>
#include <cstdio>

#include "game/game.h"
#include "openings/catalogue.h"
#include "rules/generate.h"
#include "rules/rules.h"

namespace shashki {

namespace {

void addOnce(std::vector<MarkedSquare>& squares, MarkedSquare square) {
    if (std::find(squares.begin(), squares.end(), square) == squares.end())
        squares.push_back(square);
}

const char* levelName(int level) {
    static const char* const names[8] = {"Ну я не знаю", "Полный лох", "Лошок",  "Начинающий",
                                         "Любитель",     "Кандидат",   "Мастер", "Суперум"};
    return level >= 1 && level <= 8 ? names[level - 1] : "?";
}

}  // namespace

BoardOverlay Game::overlay() const {
    if (analysis_.active()) return analysis_.overlay();
    BoardOverlay marks;
    if (end_.resultShowing()) return marks;
    if (showLastMove && moveList_.current() >= 0) {
        const CMove* move = moveList_.entry(moveList_.current());
        marks.lastMove.push_back({move->fromCol, move->fromRow});
        for (const CMove* hop = move; hop; hop = hop->next.get()) {
            marks.lastMove.push_back({hop->toCol, hop->toRow});
            if (hop->isCapture) marks.captured.push_back({hop->capturedCol, hop->capturedRow});
        }
    }
    // A hint asked for stays marked until the next move, whatever the options.
    for (int cell : computer_.hint()) marks.hint.push_back({cell / 8, cell % 8});
    // The better move of the mistake picked in the review.
    marks.arrow = review_.arrow();
    if (showHints && selection_.inputEnabled &&
        (human_.mustCaptureShown() || selection_.hasSelection)) {
        // The very moves a click is checked against, so a marked square is
        // always a square the click handler accepts.
        for (const HumanTurn::NextHop& next : human_.nextHops()) {
            if (human_.mustCaptureShown() && next.capture) addOnce(marks.mustCapture, next.from);
            if (selection_.hasSelection &&
                next.from == MarkedSquare{selection_.col, selection_.row})
                addOnce(marks.targets, next.to);
        }
    }
    return marks;
}

bool Game::boardTurned() const {
    // Setting up is nobody's turn: two players see the board as the check
    // mark says, not as the last game left it for the side to move.
    if (twoPlayers_) return flipBoard && (setupMode() || sideToMove_ == SIDE_UPPER);
    return (humanSide_ == SIDE_UPPER) != flipBoard;
}

bool Game::mayAbandonGame() {
    if (!confirmAbandon || !gameInProgress()) return true;
    return host_.askYesNo("Прервать текущую партию?", caption());
}

std::string Game::statusText(double thinkingSeconds) const {
    std::string turn;
    if (computerThinking()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", thinkingSeconds);
        std::replace(seconds, seconds + sizeof seconds, '.', ',');  // the Russian decimal comma
        turn = std::string("Компьютер думает… ") + seconds + " с";
    } else if (phase_ == Phase::Decided || isOver()) {
        turn = "Партия окончена";
        if (result_ != kOpenResult) turn += " (" + result_ + ")";
    } else if (computerWaits_) {
        turn = "Ход компьютера: нажмите «Ходи!»";
    } else if (twoPlayers_) {
        turn = sideToMove_ == SIDE_LOWER ? "Ход белых" : "Ход красных";
    } else {
        turn = sideToMove_ == humanSide_ ? "Ваш ход" : "Ход компьютера";
    }
    std::string text = turn;
    if (!twoPlayers_ && masterSeconds > 0)
        text += " · Уровень: Мастер, " + std::to_string(masterSeconds) + " с";
    else if (!twoPlayers_)
        text += std::string(" · Уровень: ") + levelName(searchDepth);
    text += " · " + caption();
    text += rules_.isOfficial() ? " · Официальные правила" : " · Домашние правила";
    // The record's own counter: "Ход: N из M" counts the entries made.
    text += " · Ход " + std::to_string(moveList_.current() + 1) + " из " +
            std::to_string(moveList_.count());
    // The opening the game has reached, as the record stands now.
    const pdn::Position start{startBoard(), startSide()};
    if (auto opening = openings::Catalogue::builtin().nameOfRecord(start, moveList_, rules_))
        text += " · " + opening->name;
    return text;
}

}  // namespace shashki
