#pragma once
// What the window needs from outside itself: the dialogs it shows (tests put
// their own answers in) and the sound devices it plays on.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "sound/media_player.h"
#include "sound/sound_table.h"

namespace shashki::ui {

// Everything the window asks of the person or of the desktop; the window
// fills in the real dialogs, tests put their own answers in.
struct Dialogs {
    std::function<void(const QString& text, const QString& caption)> message;
    // A saved-game file ("*.dv", default suffix "dv") in initialDir, which
    // exists by the time this is called; nothing when cancelled.
    std::function<std::optional<QString>(bool forSaving, const QString& initialDir)> chooseGameFile;
    std::function<QString(const QString& caption, const QString& prompt, const QString& text)>
        inputBox;
    // A PDN file ("*.pdn", default suffix "pdn") in initialDir.
    std::function<std::optional<QString>(bool forSaving, const QString& initialDir)> choosePdnFile;
    // A file to write, a saved game or a PDN one (`pdn`), in initialDir,
    // offering `suggestedName`; when unset, the choosers above are asked
    // without a name.
    std::function<std::optional<QString>(bool pdn, const QString& initialDir,
                                         const QString& suggestedName)>
        chooseFileToSave;
    // A folder, starting in `initialDir`; nothing when cancelled.
    std::function<std::optional<QString>(const QString& caption, const QString& initialDir)>
        chooseFolder;
    // One of several games of a PDN file, by index; nothing when cancelled.
    std::function<std::optional<int>(const QStringList& descriptions)> chooseGame;
    // Leave the event loop without closing the window ("Выход", after the
    // settings have been written).
    std::function<void()> terminate;
    // A question with "Да" and "Нет"; true for "Да".
    std::function<bool(const QString& text, const QString& caption)> ask;
    // A question with "Да", "Нет" and "Отмена"; nothing for "Отмена".
    std::function<std::optional<bool>(const QString& text, const QString& caption)> askOrCancel;
};

// The sound devices; null members mean SDL_mixer's real ones.
struct SoundDevices {
    EffectPlayer* effects = nullptr;
    MusicBackend* music = nullptr;
};

}  // namespace shashki::ui
