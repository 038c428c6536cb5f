// "Сохранить" and "Загрузить". A saved game is outside input: it is read and
// checked in full before anything of the game changes.

#include "game/game.h"
#include "record/save_file.h"

namespace shashki {

void Game::mnSaveClick() {
    auto chosen = host_.chooseGameFile(true, workDir + "/games");
    if (!chosen) return;
    saveGame(withSaveExtension(*chosen));
}

void Game::mnLoadClick() {
    auto chosen = host_.chooseGameFile(false, workDir + "/games");
    if (!chosen) return;
    loadGame(*chosen);
}

bool Game::saveGame(const std::string& path) {
    if (writeFileAtomically(path, saveGameBytes(board_, moveList_))) return true;
    showMessage("Не удалось сохранить партию в файл «" + path + "».");
    return false;
}

bool Game::loadGame(const std::string& path) {
    constexpr size_t limit = SAVE_HEADER_BYTES + static_cast<size_t>(SAVE_MAX_HOPS) * SAVE_HOP_BYTES;
    auto bytes = readFileLimited(path, limit);
    auto loaded = bytes ? loadSavedGame(*bytes, static_cast<GameType>(gameType_)) : nullptr;
    if (!loaded) {
        showMessage("Не удалось загрузить партию из файла «" + path +
                    "»: файл не читается или не является сохранённой партией.");
        return false;
    }
    abandonThinking();
    board_ = loaded->board;
    moveList_ = std::move(loaded->list);
    refreshProtocol();
    selection_.hasSelection = false;
    selection_.inputEnabled = true;
    selection_.canStartMove = true;
    noWinner_ = false;
    blockedStreak_ = 0;
    startWatching();
    return true;
}

}  // namespace shashki
