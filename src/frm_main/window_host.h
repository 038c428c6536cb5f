#pragma once
// The main window as the game's host: the game's frames, sounds and
// messages go into the window's playback in the order they were asked for,
// its questions and file choices to the window's boxes, and the thinking
// thread's answers into the window's event loop. Part of TfrmMain: it
// works on the window's widgets and playback directly.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/host.h"
#include "view/animation.h"

namespace shashki::ui {

class TfrmMain;

// Where a file chooser opens for `initialDir`: made first when saving,
// else the nearest folder that exists.
QString chooserFolder(bool forSaving, const std::string& initialDir);

class WindowHost final : public GameHost {
  public:
    explicit WindowHost(TfrmMain& window) : window_(window) {}

    // Everything queued has been shown.
    void shown();
    // Shows the protocol's lines and counters, and the items they enable.
    void showProtocol(const ProtocolView& view);

    void redraw() override;
    void animateHop(const CMove& hop, const Board& board, int step) override;
    void animateHopBack(const CMove& hop, const Board& board, int step) override;
    void thinkSlideIn() override;
    void thinkSlideOut() override;
    void showProgress(int32_t nodeCount) override;
    void fadeResult(ResultPicture picture, int animStep) override;
    void playSound(int id) override;
    void stopMelody() override;
    void loopMelody() override;
    void showMessage(const std::string& text, const std::string& caption) override;
    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::optional<bool> askYesNoCancel(const std::string& text,
                                       const std::string& caption) override;
    std::optional<std::string> chooseGameFile(bool forSaving,
                                              const std::string& initialDir) override;
    void protocolChanged(const ProtocolView& view) override;
    std::optional<std::string> choosePdnFile(bool forSaving,
                                             const std::string& initialDir) override;
    std::optional<int> chooseGame(const std::vector<std::string>& descriptions) override;
    std::optional<std::string> chooseFileToSave(bool pdn, const std::string& initialDir,
                                                const std::string& suggestedName) override;
    void folderRemembered(const std::string& folder) override;
    void gameFileChanged(const std::string& path) override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;
    void variantChanged(int gameType) override;
    void post(std::function<void()> task) override;

  private:
    // Frames of the game's animations, in their turn, on the board turned
    // as it is now.
    void queueFrames(view::Frames frames);

    TfrmMain& window_;
    bool resultShown_ = false;  // the end-of-game fade is on the board
};

}  // namespace shashki::ui
