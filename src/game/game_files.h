#pragma once
// The game's files: saved games (".dv") and PDN, from files and the
// clipboard. It works on the game through its public face: it reads the
// history and hands a history read from outside to Game::replaceHistory,
// so a file that does not read leaves the game as it was.

#include <string>
#include <vector>

#include "pdn/pdn.h"

namespace shashki {

class Game;
class GameHost;

class GameFiles {
  public:
    GameFiles(Game& game, GameHost& host) : game_(game), host_(host) {}

    // --- "Сохранить" and "Загрузить"
    void saveToChosenFile();
    void loadFromChosenFile();
    bool saveGame(const std::string& path);
    // Before the program ends with a game in progress: asks whether to save
    // it, and saves it on "Да". False when the player stays ("Отмена", or
    // the save chooser cancelled or the save failed).
    bool offerSaveBeforeLeaving();
    bool loadGame(const std::string& path);

    // --- games in PDN
    // The whole history with its tags (players, date, variant, rules, result).
    pdn::PdnGame pdnGame() const;
    std::string pdnText() const;
    // Reads PDN text, lets the player pick when it holds several games, and
    // makes the game's history of the chosen one; false (with a message,
    // the game unchanged) when nothing was taken.
    bool importPdnText(const std::string& text);
    bool importPdnGame(const pdn::PdnGame& game, int number = 1);
    bool exportPdn(const std::string& path);
    void exportPdnToChosenFile();
    void importPdnFromChosenFile();
    void copyPdn();
    void pastePdn();
    // The tags of the game last imported from PDN, as its file gave them;
    // none once another game starts.
    const std::vector<pdn::Tag>& recordTags() const { return recordTags_; }
    void forgetRecordTags() { recordTags_.clear(); }

    // The file name the save and export choosers offer: today's date and
    // the opponent, "2026-12-18 Уровень 4" followed by `extension` (".dv").
    std::string suggestedName(const std::string& extension) const;
    // The saved game last written or read, empty for a new game.
    const std::string& currentFile() const { return currentFile_; }
    void forgetCurrentFile();
    // The folder the choosers open in, from an earlier run (empty: none).
    void setLastFolder(const std::string& folder) { lastFolder_ = folder; }

  private:
    void setCurrentFile(const std::string& path);
    void showMessage(const std::string& text) const;
    // Half a capture is no move yet: it can be neither written nor dropped.
    bool refusedMidCapture() const;
    // Where the choosers open: the folder of the last file chosen, else the
    // games folder (the documents' "Шашки", or workDir + "/games").
    std::string gamesFolder() const;
    void rememberFolderOf(const std::string& path);

    Game& game_;
    GameHost& host_;
    std::string lastFolder_;
    std::string currentFile_;
    std::vector<pdn::Tag> recordTags_;
};

}  // namespace shashki
