#pragma once
// A GameHost that records what the game asks of the outside world, in order,
// as short text events: "sound SND_SELECT", "message Вы победили.",
// "animate C3:D4", "fade human", "redraw", ...

#include <functional>
#include <string>
#include <vector>

#include "game/host.h"
#include "game/task_queue.h"
#include "record/notation.h"
#include "sound/sound_ids.h"

namespace shashki::testing {

class RecordingHost : public GameHost {
  public:
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    ProtocolView protocol;                // the latest refresh
    std::vector<ProtocolView> protocols;  // every refresh, in order
    std::optional<std::string> nextFile;  // answer of the next file chooser
    std::string lastChooserDir;
    bool answerYes = true;  // answer to every yes/no question

    void redraw() override { events.push_back("redraw"); }
    void animateHop(const CMove& hop, const Board&, int step) override {
        events.push_back("animate " + hopText(hop) + " step " + std::to_string(step));
    }
    void animateHopBack(const CMove& hop, const Board&, int step) override {
        events.push_back("animate back " + hopText(hop) + " step " + std::to_string(step));
    }
    void thinkSlideIn() override { events.push_back("think in"); }
    void thinkSlideOut() override { events.push_back("think out"); }
    void showProgress(int32_t) override { ++progressFrames; }
    void fadeResult(ResultPicture picture, int step) override {
        events.push_back(std::string("fade ") +
                         (picture == ResultPicture::HumanWon ? "human" : "computer") + " step " +
                         std::to_string(step));
    }
    void playSound(int id) override { events.push_back(std::string("sound ") + soundName(id)); }
    void stopMelody() override { events.push_back("melody stop"); }
    void loopMelody() override { ++melodyLoops; }
    void showMessage(const std::string& text, const std::string& caption) override {
        events.push_back("message " + text);
        messages.push_back(text);
        captions.push_back(caption);
        if (onMessage) onMessage(text);
    }
    bool askYesNo(const std::string& text, const std::string& caption) override {
        events.push_back("ask " + text);
        captions.push_back(caption);
        return answerYes;
    }
    std::optional<bool> answerOrCancel = false;  // to a question with "Отмена"
    std::optional<bool> askYesNoCancel(const std::string& text,
                                       const std::string& caption) override {
        events.push_back("ask " + text);
        captions.push_back(caption);
        return answerOrCancel;
    }
    std::optional<std::string> chooseGameFile(bool, const std::string& dir) override {
        lastChooserDir = dir;
        return nextFile;
    }
    void protocolChanged(const ProtocolView& view) override {
        protocol = view;
        protocols.push_back(view);
    }
    // The computer players' answers wait here until the test runs them.
    TaskQueue tasks;
    void post(std::function<void()> task) override { tasks.post(std::move(task)); }
    void computerMoved(const CMove& move, int32_t) override {
        events.push_back("computer " + moveNotation(move));
    }

    // Games in PDN: the next answers of the dialogs and what they were shown.
    std::optional<std::string> nextPdnFile;
    std::optional<int> nextGameChoice;
    std::vector<std::string> gameDescriptions;
    std::string clipboard;
    std::vector<int> variantChanges;
    std::optional<std::string> choosePdnFile(bool, const std::string& dir) override {
        lastChooserDir = dir;
        return nextPdnFile;
    }
    std::optional<int> chooseGame(const std::vector<std::string>& descriptions) override {
        gameDescriptions = descriptions;
        return nextGameChoice;
    }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    std::string clipboardText() override { return clipboard; }
    void variantChanged(int gameType) override { variantChanges.push_back(gameType); }
    std::string today() override { return "2024.03.05"; }
    // The names the save choosers offered, the folders and files reported.
    std::vector<std::string> suggestedNames;
    std::vector<std::string> rememberedFolders;
    std::vector<std::string> gameFiles;
    std::optional<std::string> chooseFileToSave(bool pdn, const std::string& dir,
                                                const std::string& name) override {
        suggestedNames.push_back(name);
        return GameHost::chooseFileToSave(pdn, dir, name);
    }
    void folderRemembered(const std::string& folder) override {
        rememberedFolders.push_back(folder);
    }
    void gameFileChanged(const std::string& path) override { gameFiles.push_back(path); }
    // Called after each message is recorded, while the box would be open.
    std::function<void(const std::string& text)> onMessage;

    int progressFrames = 0;
    int melodyLoops = 0;

    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.rfind("sound ", 0) == 0) out.push_back(e.substr(6));
        return out;
    }
    void clear() { events.clear(), messages.clear(), captions.clear(); }

  private:
    static std::string hopText(const CMove& hop) {
        CMove single;
        single.copyFrom(hop, nullptr);
        return moveNotation(single);
    }
};

}  // namespace shashki::testing
