// "Сохранить" and "Загрузить". A saved game is outside input: it is read and
// checked in full before anything of the game changes.

#include "game/game.h"
#include "record/history_check.h"
#include "record/save_file.h"
#include "record/saved_players.h"

namespace shashki {

namespace {

std::string gamesFolder(const Game& game) {
    return game.gamesDir.empty() ? game.workDir + "/games" : game.gamesDir;
}

}  // namespace

void Game::saveToChosenFile() {
    auto chosen = host_.chooseGameFile(true, gamesFolder(*this));
    if (!chosen) return;
    saveGame(withSaveExtension(*chosen));
}

void Game::loadFromChosenFile() {
    if (!mayAbandonGame()) return;
    auto chosen = host_.chooseGameFile(false, gamesFolder(*this));
    if (!chosen) return;
    loadGame(*chosen);
}

bool Game::saveGame(const std::string& path) {
    Bytes bytes = saveGameBytes(board_, moveList_, rules_.set);
    appendSavedPlayers(bytes, SavedPlayers{humanSide_, twoPlayers_});
    if (writeFileAtomically(path, bytes)) return true;
    showMessage("Не удалось сохранить партию в файл «" + path + "».");
    return false;
}

bool Game::loadGame(const std::string& path) {
    constexpr size_t limit = SAVE_HEADER_BYTES +
                             static_cast<size_t>(SAVE_MAX_HOPS) * SAVE_HOP_BYTES +
                             SAVE_PLAYERS_BYTES;
    auto bytes = readFileLimited(path, limit);
    const SavedPlayers players = bytes ? takeSavedPlayers(*bytes) : SavedPlayers{};
    auto loaded = bytes ? loadSavedGame(*bytes, rules_) : nullptr;
    if (!loaded) {
        // A well-formed file whose history starts from a position no game
        // can start from is told apart, with the editor's words for why.
        auto parsed = bytes ? parseSavedGame(*bytes) : nullptr;
        auto problem =
            parsed ? setupProblem(historyStart(parsed->board, parsed->list)) : std::nullopt;
        showMessage("Не удалось загрузить партию из файла «" + path + "»: " +
                    (problem ? "партия начинается с невозможной позиции. " + *problem
                             : std::string("файл не читается или не является сохранённой "
                                           "партией.")));
        return false;
    }
    abandonThinking();
    setupMode_ = false;
    board_ = loaded->board;
    moveList_ = std::move(loaded->list);
    if (loaded->rules) useRules(rules_.withSet(*loaded->rules));
    humanSide_ = players.humanSide;
    twoPlayers_ = players.twoPlayers;
    result_ = kOpenResult;
    continueFromHistory();
    return true;
}

void Game::continueFromHistory() {
    // Against the computer the human moves next; two players go on with the
    // side whose turn it is.
    sideToMove_ = twoPlayers_ ? sideToMoveInHistory() : humanSide_;
    finished_ = false;
    mustCaptureShown_ = false;
    refreshProtocol();
    selection_.hasSelection = false;
    selection_.inputEnabled = true;
    selection_.canStartMove = true;
    noWinner_ = false;
    blockedStreak_ = 0;
    startWatching();
}

}  // namespace shashki
