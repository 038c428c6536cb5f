#pragma once
// Everything the game does to the outside world goes through GameHost: the
// window implements it with real frames, sounds and dialogs; the command
// line and the tests implement it with text and recordings.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/move.h"

namespace shashki {

// What the protocol panel and the "Ходы" menu show.
struct ProtocolView {
    bool moveBackEnabled = false;
    bool moveNextEnabled = false;
    bool toBeginEnabled = false;
    bool toEndEnabled = false;
    std::string currentText = "0";   // lblMoveCurr
    std::string totalText = "0";     // lblMoveMax
    std::vector<std::string> lines;  // memoList
    // For each line, the history entry a click on it makes current (-1:
    // the position before the first move).
    std::vector<int> lineEntries;
    // The line that stands for the current entry (-1: none, before the
    // first move), for a record that marks where the game stands.
    int currentLine = -1;
    // What a fuller record adds around the moves: the game's tags (its
    // players, event and date when it came from PDN) and opening above
    // them, its result below them once it is decided.
    std::vector<std::string> heading;
    std::string ending;
};

enum class ResultPicture { ComputerWon, HumanWon };

class GameHost {
  public:
    virtual ~GameHost() = default;

    // One frame of the scene as it stands (board, selection, pointer), and
    // nothing else: no music step.
    virtual void redraw() = 0;
    virtual void animateHop(const CMove& hop, const Board& board, int step) = 0;
    virtual void animateHopBack(const CMove& hop, const Board& board, int step) = 0;
    virtual void thinkSlideIn() = 0;
    virtual void thinkSlideOut() = 0;
    // A progress frame of the search showing `nodeCount` replies so far.
    virtual void showProgress(int32_t nodeCount) = 0;
    // The end-of-game fade of the result picture over the current frame.
    virtual void fadeResult(ResultPicture picture, int animStep) = 0;

    virtual void playSound(int id) = 0;
    virtual void stopMelody() = 0;
    virtual void loopMelody() = 0;

    // A modal message with an OK button.
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    // A modal question with "Да" and "Нет"; true for "Да". Hosts with no
    // one to ask go ahead.
    virtual bool askYesNo(const std::string& /*text*/, const std::string& /*caption*/) {
        return true;
    }
    // A question with "Да", "Нет" and "Отмена": true for "Да", false for
    // "Нет", nothing for "Отмена". Hosts with no one to ask answer "Нет".
    virtual std::optional<bool> askYesNoCancel(const std::string& /*text*/,
                                               const std::string& /*caption*/) {
        return false;
    }
    // A file chooser for saved games ("*.dv") starting in `initialDir`;
    // nothing when the player cancels.
    virtual std::optional<std::string> chooseGameFile(bool forSaving,
                                                      const std::string& initialDir) = 0;

    // The chooser for a file to write (a saved game, or PDN when `pdn`),
    // offering `suggestedName` in `initialDir`; hosts that offer no name
    // fall back on the plain choosers.
    virtual std::optional<std::string> chooseFileToSave(bool pdn, const std::string& initialDir,
                                                        const std::string& /*suggestedName*/) {
        return pdn ? choosePdnFile(true, initialDir) : chooseGameFile(true, initialDir);
    }
    // The folder of a file just chosen, for the choosers of the next start.
    virtual void folderRemembered(const std::string& /*folder*/) {}
    // The saved game the board now shows (its path; empty: none, a new game).
    virtual void gameFileChanged(const std::string& /*path*/) {}

    virtual void protocolChanged(const ProtocolView& view) = 0;

    // --- games in PDN. The defaults answer as a cancelled dialog would.
    // A file chooser for "*.pdn" files starting in `initialDir`.
    virtual std::optional<std::string> choosePdnFile(bool /*forSaving*/,
                                                     const std::string& /*initialDir*/) {
        return std::nullopt;
    }
    // One of several games of a file, by index into `descriptions`.
    virtual std::optional<int> chooseGame(const std::vector<std::string>& /*descriptions*/) {
        return std::nullopt;
    }
    virtual void setClipboardText(const std::string& /*text*/) {}
    virtual std::string clipboardText() { return {}; }
    // The variant changed without its menu command (an imported game).
    virtual void variantChanged(int /*gameType*/) {}
    // Today's date as PDN writes it, "2024.03.05".
    virtual std::string today();
    // The computer's move has just been recorded (before it is shown).
    virtual void computerMoved(const CMove& /*move*/, int32_t /*nodeCount*/) {}
    // Runs `task` later on the game's own thread, after every task posted
    // before it; callable from any thread. The computer players think on a
    // thread of their own and answer this way.
    virtual void post(std::function<void()> task) = 0;
};

}  // namespace shashki
