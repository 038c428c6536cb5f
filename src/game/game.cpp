#include "game/game.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "record/notation.h"
#include "sound/sound_ids.h"

namespace shashki {

Game::Game(GameHost& host) : host_(host) {
    search_.onProgress = [this](int32_t nodes) { host_.showProgress(nodes); };
}

ClickResult Game::clickSquare(std::optional<Square> square) {
    if (setupMode()) return editor_.click(square);
    if (analysis_.active()) {
        analysis_.click(square);
        return ClickResult::Selected;
    }
    if (!selection_.inputEnabled) return ClickResult::Ignored;
    if (!square) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    const ClickResult result = human_.click(*square);
    clock_.sync();
    return result;
}

ClickResult Game::rightClickSquare(std::optional<Square> square) {
    if (setupMode()) return editor_.emptySquare(square);
    return clickSquare(square);
}

void Game::showMessage(const std::string& text) { host_.showMessage(text, caption()); }

void Game::newGameHumanFirst() {
    if (!mayAbandonGame()) return;
    // White always opens under the official rules: moving first is playing
    // White. The house rules let either colour open.
    if (rules_.isOfficial()) humanSide_ = SIDE_LOWER;
    startHumanFirst();
}

void Game::newGameComputerFirst() {
    if (!mayAbandonGame()) return;
    if (rules_.isOfficial()) humanSide_ = SIDE_UPPER;
    startComputerFirst();
}

void Game::startHumanFirst() {
    twoPlayers_ = false;
    startNewGame();
    selection_.hasSelection = false;
    selection_.inputEnabled = true;
    selection_.canStartMove = true;
    sideToMove_ = humanSide_;
    startWatching();
    refreshProtocol();
}

void Game::startComputerFirst() {
    twoPlayers_ = false;
    startNewGame();
    sideToMove_ = otherSide(humanSide_);
    startWatching();
    playOn();
}

void Game::startNewGame() {
    files_.forgetCurrentFile();
    analysis_.leave();
    computer_.abandon();
    human_.forgetMove();
    phase_ = Phase::HumanToMove;
    moveList_.truncate(0);
    emptyHistorySide_ = SIDE_LOWER;
    setStartPosition(board_);
    result_ = kOpenResult;
    computer_.resetBlockedStreak();
    computerWaits_ = false;
    files_.forgetRecordTags();
    clock_.restart();
}

void Game::setVariant(GameType variant) {
    // The game in progress goes on under the other variant, so that is what
    // the player is asked. The command always puts the scores' signs right
    // for the variant, even when it stays.
    if (rules_.variant != variant && confirmAbandon && gameInProgress()) {
        const std::string name = variant == GAME_STANDARD ? "шашек" : "поддавков";
        if (!host_.askYesNo(
                "Сменить тип игры? Текущая партия продолжится по правилам " + name + ".",
                caption()))
            return;
    }
    useRules(rules_.withVariant(variant));
}

void Game::useRules(const Rules& rules) {
    // The analysis board's position was one of the old rules.
    if (!(rules == rules_)) analysis_.leave();
    rules_ = rules;
    search_.rules = rules;
}

void Game::setRules(RuleSet rules) {
    // In the middle of the human's capture the hops made so far follow the
    // old rules (taken pieces gone or still standing): finish it first.
    const Rules wanted = rules_.withSet(rules);
    if (selection_.hasSelection && !selection_.canStartMove && !isOver()) {
        if (wanted != rules_) host_.playSound(SND_ERROR);
        return;
    }
    // The game goes on under the other rules, which may change what is
    // legal from here: ask first, as a change of variant does.
    if (wanted != rules_ && confirmAbandon && gameInProgress()) {
        const std::string name = wanted.isOfficial() ? "официальным" : "домашним";
        if (!host_.askYesNo("Сменить правила? Текущая партия продолжится по " + name + " правилам.",
                            caption()))
            return;
    }
    useRules(wanted);
    draws_.reset(board_, sideToMove_);
}

void Game::startWatching() {
    computerWaits_ = false;
    files_.forgetRecordTags();
    if (isOver()) phase_ = Phase::HumanToMove;
    human_.forgetMove();
    draws_.reset(board_, sideToMove_);
}

void Game::setLevel(int tag) {
    if (tag < 1 || tag > 8) return;
    searchDepth = tag;
    masterSeconds = 0;
    host_.playSound(searchDepth < 4 ? SND_0_3 : searchDepth <= 5 ? SND_4_5 : SND_6_8);
}

void Game::setMasterSeconds(int seconds) {
    if (seconds != 1 && seconds != 3 && seconds != 10) return;
    masterSeconds = seconds;
    host_.playSound(SND_6_8);
}

void Game::setAnimation(int tag) {
    if (tag < 0 || tag > 3) return;
    animStep = animSteps[tag];
}

bool Game::setCaptureScore(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    bool whole = !text.empty() && *end == '\0' && errno == 0 &&
                 !std::isspace(static_cast<unsigned char>(text[0]));
    if (!whole || value < INT32_MIN || value > INT32_MAX) {
        showMessage("«" + text + "» — не целое число.");
        return false;
    }
    useRules(rules_.withEatMan(static_cast<int32_t>(value)));
    return true;
}

std::string squareCaption(std::optional<Square> square) {
    if (!square || !onBoard(*square) || !isDarkSquare(square->col, square->row)) return "-";
    return std::string(1, static_cast<char>('A' + square->col)) + ":" +
           std::to_string(8 - square->row);
}

void Game::refreshProtocol() {
    // The counters and the enabled states are taken before the merge, so
    // right after a second capture hop the counter still counts the hops.
    ProtocolView view;
    int current = moveList_.current(), count = moveList_.count();
    view.moveBackEnabled = current >= 0;
    view.moveNextEnabled = current < count - 1;
    view.toBeginEnabled = current >= 0;
    view.toEndEnabled = current < count - 1;
    view.currentText = std::to_string(current + 1);
    view.totalText = std::to_string(count);
    moveList_.mergeChains();
    ProtocolView lines = protocolLines();
    // A game ended off the board says how under its last move.
    if (std::string note = clock_.recordNote(); !note.empty()) {
        lines.lines.push_back(std::move(note));
        lines.lineEntries.push_back(moveList_.count() - 1);
    }
    view.lines = std::move(lines.lines);
    view.lineEntries = std::move(lines.lineEntries);
    view.currentLine = lines.currentLine;
    frameRecord(view);
    host_.protocolChanged(view);
    // Every move made is followed by this refresh: the clock credits it.
    clock_.sync();
}

}  // namespace shashki
