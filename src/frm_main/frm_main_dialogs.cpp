// The window's boxes: the about box, messages, questions, the file
// choosers and the list of games in a PDN file. Tests replace them through
// dialogs().

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "frm_about/frm_about.h"
#include "frm_main/frm_main.h"
#include "sound/sound_ids.h"

namespace shashki::ui {

namespace {

// A saved game or, with `pdn`, a PDN file; a chooser for saving offers
// `suggestedName` (none when empty).
std::optional<QString> chooseFile(QWidget* parent, bool pdn, bool forSaving,
                                  const QString& initialDir, const QString& suggestedName) {
    QFileDialog chooser(parent);
    chooser.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name that does not exist yet, while loading insists on a file that
    // does.
    chooser.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!pdn) chooser.setWindowTitle(forSaving ? "Сохранить партию" : "Загрузить партию");
    // Added when the player types a name without an extension: "game" becomes "game.dv", or
    // "game.pdn" for PDN.
    chooser.setDefaultSuffix(pdn ? "pdn" : "dv");
    if (pdn)
        chooser.setNameFilters({"Партии PDN (*.pdn *.PDN)", "Все файлы (*)"});
    else
        chooser.setNameFilters({"Сохранённые партии (*.dv)", "Все файлы (*)"});
    chooser.setDirectory(initialDir);
    if (!suggestedName.isEmpty()) chooser.selectFile(suggestedName);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return chooser.selectedFiles().first();
}

}  // namespace

void TfrmMain::mnHelpClick() {
    // The sound is started before exec(), which does not return until the box is closed.
    sounds().playSound(SND_START);
    TfrmAbout about(data_.aboutPicture, this, settings_.aboutAtStart());
    about.exec();
    const std::optional<bool> show = about.showAtStart();
    // The setting is written only when the box reports a choice and it differs from the one in
    // force.
    if (show && *show != settings_.aboutAtStart()) settings_.setAboutAtStart(*show);
}

// The constructor calls this before the audio and the frames exist. That works because the lambdas
// merely capture the window here and read its members when they are called, so they must not
// outlive it.
Dialogs TfrmMain::platformDialogs() {
    Dialogs d;
    d.message = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
        box.exec();
    };
    d.chooseGameFile = [this](bool forSaving, const QString& initialDir) {
        return chooseFile(this, false, forSaving, initialDir, QString());
    };
    // A caller cannot tell cancelling from accepting the default, but an emptied field confirmed
    // with OK does come back empty.
    d.inputBox = [this](const QString& caption, const QString& prompt, const QString& text) {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        // Cancelling gives the default text, as the box always answers.
        return ok ? answer : text;
    };
    d.choosePdnFile = [this](bool forSaving, const QString& initialDir) {
        return chooseFile(this, true, forSaving, initialDir, QString());
    };
    d.chooseFileToSave = [this](bool pdn, const QString& initialDir, const QString& name) {
        return chooseFile(this, pdn, true, initialDir, name);
    };
    // The return type is spelled out because the two returns, nullopt and a QString, would
    // otherwise deduce different types.
    d.chooseFolder = [this](const QString& caption,
                            const QString& initialDir) -> std::optional<QString> {
        QFileDialog chooser(this);
        chooser.setFileMode(QFileDialog::Directory);
        chooser.setOption(QFileDialog::ShowDirsOnly);
        chooser.setWindowTitle(caption);
        chooser.setDirectory(initialDir);
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
            return std::nullopt;
        return chooser.selectedFiles().first();
    };
    d.chooseGame = [this](const QStringList& descriptions) -> std::optional<int> {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, windowTitle(), "Партии в файле:", descriptions, 0, false, &ok);
        if (!ok) return std::nullopt;
        // getItem answers with the chosen text, so its row is looked up in the list: the second
        // description gives 1. An empty list can give a text that is not found, and the -1 then
        // becomes "nothing chosen".
        const int index = static_cast<int>(descriptions.indexOf(chosen));
        return index >= 0 ? std::optional<int>(index) : std::nullopt;
    };
    // exit() just tells the event loop to end and then returns, so the caller's remaining code
    // still runs. No close event is asked for, which is why mnExitClick saves the settings first.
    d.terminate = [] { QCoreApplication::exit(0); };
    d.ask = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        this);
        // Changing the text keeps the button's identity, so exec() still returns QMessageBox::Yes
        // or No whatever the label says.
        box.button(QMessageBox::Yes)->setText("Да");
        box.button(QMessageBox::No)->setText("Нет");
        // Enter pressed without thinking declines, and so does Escape, since No is the box's one
        // rejecting button.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    // Three outcomes: true for yes, false for no, nullopt for cancel. Callers must test for a
    // value first, because a plain check of the optional is true for "no" as well.
    d.askOrCancel = [this](const QString& text, const QString& caption) -> std::optional<bool> {
        QMessageBox box(QMessageBox::Question, caption, text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.button(QMessageBox::Yes)->setText("Да");
        box.button(QMessageBox::No)->setText("Нет");
        box.button(QMessageBox::Cancel)->setText("Отмена");
        box.setDefaultButton(QMessageBox::Yes);
        const int answer = box.exec();
        // Escape or closing the box counts as Cancel, so dismissing it is never taken for a "no".
        if (answer == QMessageBox::Cancel) return std::nullopt;
        return answer == QMessageBox::Yes;
    };
    return d;
}

}  // namespace shashki::ui
