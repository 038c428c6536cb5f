// "Сохранить" and "Загрузить". A saved game is outside input: it is read and
// checked in full before anything of the game changes.

#include <algorithm>
#include <string_view>

#include "game/game.h"
#include "game/game_files.h"
#include "record/history_check.h"
#include "record/save_file.h"
#include "record/saved_players.h"

namespace shashki {

std::string GameFiles::gamesFolder() const {
    if (!lastFolder_.empty()) return lastFolder_;
    return game_.gamesDir.empty() ? game_.workDir + "/games" : game_.gamesDir;
}

void GameFiles::rememberFolderOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return;
    std::string folder = path.substr(0, slash);
    if (folder == lastFolder_) return;
    lastFolder_ = std::move(folder);
    host_.folderRemembered(lastFolder_);
}

std::string GameFiles::suggestedName(const std::string& extension) const {
    std::string date = host_.today();
    std::replace(date.begin(), date.end(), '.', '-');
    std::string opponent = game_.twoPlayers() ? std::string("Два игрока")
                           : game_.masterSeconds > 0
                               ? std::string("Мастер")
                               : "Уровень " + std::to_string(game_.searchDepth);
    std::string name = date + " " + opponent;
    // Nothing here may cut the name into folders or trouble another
    // system's file names.
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return name + extension;
}

void GameFiles::setCurrentFile(const std::string& path) {
    currentFile_ = path;
    host_.gameFileChanged(currentFile_);
}

void GameFiles::forgetCurrentFile() {
    if (!currentFile_.empty()) setCurrentFile(std::string());
}

void GameFiles::saveToChosenFile() {
    auto chosen = host_.chooseFileToSave(false, gamesFolder(), suggestedName(".dv"));
    if (!chosen) return;
    rememberFolderOf(*chosen);
    saveGame(withSaveExtension(*chosen));
}

bool GameFiles::offerSaveBeforeLeaving() {
    if (!game_.gameInProgress()) return true;
    const std::optional<bool> save =
        host_.askYesNoCancel("Сохранить партию перед выходом?", game_.caption());
    if (!save) return false;
    if (!*save) return true;
    auto chosen = host_.chooseFileToSave(false, gamesFolder(), suggestedName(".dv"));
    if (!chosen) return false;
    rememberFolderOf(*chosen);
    return saveGame(withSaveExtension(*chosen));
}

void GameFiles::loadFromChosenFile() {
    if (!game_.mayAbandonGame()) return;
    auto chosen = host_.chooseGameFile(false, gamesFolder());
    if (!chosen) return;
    rememberFolderOf(*chosen);
    loadGame(*chosen);
}

bool GameFiles::saveGame(const std::string& path) {
    Bytes bytes = saveGameBytes(game_.board(), game_.moveList(), game_.rules());
    appendSavedPlayers(bytes, SavedPlayers{game_.humanSide(), game_.twoPlayers()});
    if (writeFileAtomically(path, bytes)) {
        setCurrentFile(path);
        return true;
    }
    showMessage("Не удалось сохранить партию в файл «" + path + "».");
    return false;
}

bool GameFiles::loadGame(const std::string& path) {
    constexpr size_t limit = SAVE_HEADER_BYTES +
                             static_cast<size_t>(SAVE_MAX_HOPS) * SAVE_HOP_BYTES +
                             SAVE_PLAYERS_BYTES;
    auto bytes = readFileLimited(path, limit);
    const SavedPlayers players = bytes ? takeSavedPlayers(*bytes) : SavedPlayers{};
    Rules rules = game_.rulesInForce();
    auto loaded = bytes ? loadSavedGame(*bytes, rules) : nullptr;
    if (!loaded) {
        // A well-formed file whose history starts from a position no game
        // can start from is told apart, with the editor's words for why.
        auto parsed = bytes ? parseSavedGame(*bytes) : nullptr;
        auto problem = parsed ? PositionEditor::problem(historyStart(parsed->board, parsed->list))
                              : std::nullopt;
        showMessage("Не удалось загрузить партию из файла «" + path + "»: " +
                    (problem ? "партия начинается с невозможной позиции. " + *problem
                             : std::string("файл не читается или не является сохранённой "
                                           "партией.")));
        return false;
    }
    // A file from before the rule sets plays on under the rules in force.
    if (loaded->rules) rules = rules.withSet(*loaded->rules);
    game_.replaceHistory(loaded->board, std::move(loaded->list), rules, players, "*");
    setCurrentFile(path);
    return true;
}

}  // namespace shashki
