// Keyboard access to the menu: a mnemonic letter in every caption (Alt with
// the letter opens a menu, the letter alone picks an item of an open menu)
// and the shortcuts players expect. A shortcut belongs to its menu item, so
// it is refused whenever the item is: a disabled item's keys do nothing.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>

#include "frm_main/frm_main.h"

namespace shashki::ui {

namespace {

// Marks the first `letter` of the caption as its mnemonic.
QString withMnemonic(const QString& caption, const QString& letter) {
    if (caption.contains('&')) return caption;
    const qsizetype at = caption.indexOf(letter);
    if (at < 0) return caption;
    QString marked = caption;
    marked.insert(at, '&');
    return marked;
}

struct Mnemonic {
    const char* name;    // objectName of the menu or item
    const char* letter;  // the letter that opens or picks it
};

// Letters unique within each menu; the first letter where it is free.
constexpr Mnemonic kMnemonics[] = {
    {"menuIgra", "И"},   {"menuBegin", "Н"},  {"mnFirst", "П"},     {"mnSecond", "В"},
    {"mnSave", "С"},     {"mnLoad", "З"},     {"mnExit", "ы"},      {"mnGameType", "Т"},
    {"mnDamvar", "Ш"},   {"mnPoddavky", "П"}, {"menuOption", "О"},  {"menuDifficult", "С"},
    {"mnLevel8", "С"},   {"mnLevel7", "М"},   {"mnLevel6", "К"},    {"mnLevel5", "Л"},
    {"mnLevel4", "Н"},   {"mnLevel3", "о"},   {"mnLevel2", "П"},    {"mnLevel1", "я"},
    {"menuAnime", "А"},  {"mnAnime0", "В"},   {"mnAnime1", "П"},    {"mnAnime2", "С"},
    {"mnAnime3", "У"},   {"mnSound", "З"},    {"mnSoundMidi", "М"}, {"mnSoundWav", "З"},
    {"mnProtocol", "П"}, {"menuMoves", "Х"},  {"mnMoveBack", "н"},  {"mnMoveNext", "в"},
    {"mnToBegin", "ч"},  {"mnToEnd", "к"},    {"menuAbout", "П"},   {"mnHelp", "О"},
};

}  // namespace

void TfrmMain::addKeyboardAccess() {
    for (const Mnemonic& m : kMnemonics) {
        const QString letter = QString::fromUtf8(m.letter);
        if (auto* menu = findChild<QMenu*>(m.name))
            menu->setTitle(withMnemonic(menu->title(), letter));
        else if (auto* action = findChild<QAction*>(m.name))
            action->setText(withMnemonic(action->text(), letter));
    }

    const MainMenuItems& m = menu_;
    const std::pair<QAction*, QList<QKeySequence>> shortcuts[] = {
        {m.mnFirst, {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {m.mnSecond, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}},
        {m.mnSave, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {m.mnLoad, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {m.mnExit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {m.mnProtocol, {QKeySequence(Qt::Key_F4)}},
        {m.mnMoveBack, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::Key_Left)}},
        {m.mnMoveNext, {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::Key_Right)}},
        {m.mnToBegin, {QKeySequence(Qt::Key_Home)}},
        {m.mnToEnd, {QKeySequence(Qt::Key_End)}},
        {m.mnHelp, {QKeySequence(Qt::Key_F1)}},
    };
    for (const auto& [action, keys] : shortcuts) {
        action->setShortcuts(keys);
        // The keys work whenever the window is active, menus closed or not.
        addAction(action);
    }
}

}  // namespace shashki::ui
