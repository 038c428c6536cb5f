// Games in PDN: export, import (from a file or the clipboard), and the
// protocol in the notation of draughts literature.

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/game.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "record/notation.h"
#include "record/save_file.h"
#include "rules/make.h"
#include "sound/sound_ids.h"

namespace shashki {

namespace {

// The computer's name in an exported game: the level it played at.
const char* const kLevelNames[8] = {"Ну я не знаю", "Полный лох", "Лошок",  "Начинающий",
                                    "Любитель",     "Кандидат",   "Мастер", "Суперум"};

// PDN files are small; anything larger is not one.
constexpr size_t kMaxPdnBytes = 16u << 20;

std::string tagOr(const pdn::PdnGame& game, const char* name) {
    const std::string* value = game.tag(name);
    return value && !value->empty() ? *value : "?";
}

std::string describe(const pdn::ReadGame& entry, int number) {
    const pdn::PdnGame& g = entry.game;
    std::string text = std::to_string(number) + ". " + tagOr(g, "White") + " — " +
                       tagOr(g, "Black") + ", " + tagOr(g, "Date") + ", " + g.result + ":";
    for (size_t i = 0; i < g.moves.size() && i < 6; ++i) text += " " + g.moves[i].text;
    if (g.moves.size() > 6) text += " …";
    if (entry.error) text += " (ошибка)";
    return text;
}

std::string errorText(int number, const pdn::GameError& error) {
    std::string where = error.moveNumber > 0
                            ? "ход " + std::to_string(error.moveNumber) + " «" + error.text + "»"
                            : "«" + error.text + "»";
    return "Партия " + std::to_string(number) + " не загружена: " + where + " — " + error.reason +
           ".";
}

}  // namespace

std::string GameHost::today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y.%m.%d", &local);
    return text;
}

Board Game::startBoard() const {
    Board board = board_;
    for (int i = moveList_.current(); i >= 0; --i) undoMove(board, *moveList_.entry(i));
    return board;
}

int Game::startSide() const {
    if (setupMode_) return setupSide_;
    if (moveList_.count() == 0) return sideToMove_;
    const CMove& first = *moveList_.entry(0);
    int side = sideOf(startBoard()[cellIndex(first.fromCol, first.fromRow)]);
    return side == SIDE_NONE ? SIDE_LOWER : side;
}

pdn::PdnGame Game::pdnGame() const {
    pdn::Position start;
    start.board = startBoard();
    start.sideToMove = startSide();
    std::vector<const CMove*> moves;
    for (int i = 0; i < moveList_.count(); ++i) moves.push_back(moveList_.entry(i));
    // The human's side is the player; the computer goes by its level.
    std::string white = "Игрок";
    std::string black = masterSeconds > 0 ? "Мастер, " + std::to_string(masterSeconds) + " с"
                                          : kLevelNames[std::clamp(searchDepth, 1, 8) - 1];
    if (twoPlayers_)
        black = "Игрок";
    else if (humanSide_ == SIDE_UPPER)
        std::swap(white, black);
    pdn::GameInfo info;
    info.tags = {{"Event", caption()}, {"Date", host_.today()}, {"White", white}, {"Black", black}};
    info.rules = rules_;
    info.result = result_;
    return pdn::gameFromHistory(start, moves, info);
}

std::string Game::pdnText() const { return pdn::writeGame(pdnGame()); }

bool Game::exportPdn(const std::string& path) {
    std::string text = pdnText();
    if (writeFileAtomically(path, Bytes(text.begin(), text.end()))) return true;
    showMessage("Не удалось записать партию в файл «" + path + "».");
    return false;
}

bool Game::importPdnText(const std::string& text) {
    auto games = pdn::readPdn(text);
    if (games.empty()) {
        showMessage("В тексте нет ни одной партии в формате PDN.");
        return false;
    }
    size_t index = 0;
    if (games.size() > 1) {
        std::vector<std::string> descriptions;
        for (size_t i = 0; i < games.size(); ++i)
            descriptions.push_back(describe(games[i], static_cast<int>(i) + 1));
        auto chosen = host_.chooseGame(descriptions);
        if (!chosen || *chosen < 0 || static_cast<size_t>(*chosen) >= games.size()) return false;
        index = static_cast<size_t>(*chosen);
    }
    int number = static_cast<int>(index) + 1;
    if (games[index].error) {
        showMessage(errorText(number, *games[index].error));
        return false;
    }
    return importPdnGame(games[index].game, number);
}

bool Game::importPdnGame(const pdn::PdnGame& game, int number) {
    // A file that names no rules is read under the official ones, with the
    // game's own coefficients.
    pdn::ReplayOutcome out = pdn::replayGame(game, rules_.withSet(RuleSet::Official));
    if (!out.game) {
        showMessage(errorText(number, *out.error));
        return false;
    }
    pdn::ReplayedGame& replayed = *out.game;
    if (replayed.moves.size() > static_cast<size_t>(moveList_.capacity())) {
        showMessage("Партия " + std::to_string(number) + " не загружена: в ней больше " +
                    std::to_string(moveList_.capacity()) + " ходов.");
        return false;
    }
    abandonThinking();
    setupMode_ = false;
    moveList_.truncate(0);
    for (MovePtr& move : replayed.moves) moveList_.addMove(std::move(move));
    board_ = replayed.end;
    if (replayed.rules.variant != rules_.variant) {
        // The game in progress has already been given up for this one.
        useRules(rules_.withVariant(replayed.rules.variant));
        host_.variantChanged(rules_.variant);
    }
    result_ = pdn::isResult(replayed.result) ? replayed.result : "*";
    setRules(replayed.rules.set);
    continueFromHistory();
    return true;
}

void Game::exportPdnToChosenFile() {
    // Half a capture is no move yet: it cannot be written.
    if (captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    if (setupMode_) {
        if (auto problem = setupProblem(board_)) return showMessage(*problem);
    }
    auto chosen = host_.choosePdnFile(true, workDir + "/games");
    if (!chosen) return;
    std::string path = *chosen;
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : "";
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (tail != ".pdn") path += ".pdn";
    exportPdn(path);
}

void Game::importPdnFromChosenFile() {
    if (captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    if (!mayAbandonGame()) return;
    auto chosen = host_.choosePdnFile(false, workDir + "/games");
    if (!chosen) return;
    std::ifstream in(*chosen, std::ios::binary);
    std::string text;
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    if (!in || text.size() > kMaxPdnBytes) {
        showMessage("Не удалось прочитать файл «" + *chosen + "».");
        return;
    }
    importPdnText(text);
}

void Game::copyPdn() {
    if (captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    if (setupMode_) {
        if (auto problem = setupProblem(board_)) return showMessage(*problem);
    }
    host_.setClipboardText(pdnText());
}

void Game::pastePdn() {
    if (captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    if (!mayAbandonGame()) return;
    std::string text = host_.clipboardText();
    if (text.size() > kMaxPdnBytes) text.clear();
    importPdnText(text);
}

ProtocolView Game::protocolLines() const {
    ProtocolView view;
    if (notation != NOTATION_STANDARD) {
        for (int i = 0; i < moveList_.count(); ++i) {
            if (i % 2 == 0) {
                view.lines.push_back(std::to_string(i + 1));
                view.lineEntries.push_back(i - 1);
            }
            view.lines.push_back(moveNotation(*moveList_.entry(i)));
            view.lineEntries.push_back(i);
        }
        return view;
    }
    // One line per full move, "12. c3-d4 f6-e5"; a line opened by Black
    // reads "12... f6-e5".
    pdn::PdnGame game = pdnGame();
    for (size_t i = 0; i < game.moves.size(); ++i) {
        const pdn::PdnMove& move = game.moves[i];
        bool opens = i == 0 || move.ellipsis || move.number != game.moves[i - 1].number;
        if (opens) {
            view.lines.push_back(std::to_string(move.number) + (move.ellipsis ? "... " : ". ") +
                                 move.text);
            view.lineEntries.push_back(static_cast<int>(i));
        } else {
            view.lines.back() += " " + move.text;
            view.lineEntries.back() = static_cast<int>(i);
        }
    }
    return view;
}

}  // namespace shashki
