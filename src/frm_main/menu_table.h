#pragma once
// The menu bar as one table. Each row is a menu, an item or a separator,
// in the order they appear: the menu it stands in, its object name (by
// which tests and the window find it), the caption, the mnemonic letter,
// its keys, whether it carries a check mark and in which radio group, and
// the command it runs. buildMenuBar makes the bar from the rows; the window
// decides how a command runs (see MenuRow::Runs).

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace shashki::ui {

struct MenuRow {
    enum class Kind { Menu, HiddenMenu, Item, Separator };
    enum class Mark { None, Check, Radio };
    // How the window runs the command: through its command handler after a
    // click (the usual way), at once whenever the check mark changes (the
    // view switches, which only change what the next frame shows), or as it
    // is (the command does its own handling).
    enum class Runs { Handled, OnToggle, Directly };

    Kind kind = Kind::Item;
    const char* parent = "";  // the menu's object name; "" for the bar itself
    const char* name = "";
    QString caption;
    // The letter that opens or picks it with Alt or in an open menu; a
    // caption with an '&' of its own keeps that one.
    const char* mnemonic = "";
    QList<QKeySequence> keys;
    // Keys that work whenever the window is active, menus closed or not
    // (they belong to the window as well as to the menu).
    bool windowKeys = true;
    Mark mark = Mark::None;
    bool checked = false;
    const char* group = "";  // the radio group's name
    int data = 0;            // the radio item's tag (level, seconds, index)
    std::function<void()> command;
    Runs runs = Runs::Handled;
    // What the item does, shown in the status line while it is pointed at.
    QString tip;
};

// A menu item with its object name, by which tests and the keyboard table
// find it.
QAction* namedItem(QMenu* menu, const char* name, const QString& caption);

// Builds the menus and items of `rows` into `bar`, `window` owning the
// radio groups and taking the window keys; `connect` is called once for
// every item made, with its row.
void buildMenuBar(QMenuBar* bar, QWidget* window, const std::vector<MenuRow>& rows,
                  const std::function<void(const MenuRow&, QAction*)>& connect);

}  // namespace shashki::ui
