#include "frm_main/menu_table.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "frm_main/keyboard_layouts.h"

namespace shashki::ui {

namespace {

// Marks the first `letter` of the caption as its mnemonic.
QString withMnemonic(const QString& caption, const char* letter) {
    const QString mark = QString::fromUtf8(letter);
    if (mark.isEmpty() || caption.contains('&')) return caption;
    const qsizetype at = caption.indexOf(mark);
    if (at < 0) return caption;
    QString marked = caption;
    marked.insert(at, '&');
    return marked;
}

// Alt with the menu's letter opens a menu of the bar whatever the layout:
// the letter's key in the other layout opens it too.
void openInOtherLayout(QMenuBar* bar, QWidget* window, QMenu* menu, const char* mnemonic) {
    const QString letter = QString::fromUtf8(mnemonic).toUpper();
    if (letter.size() != 1) return;
    const int other = otherLayoutKey(letter.at(0).unicode());
    if (other == 0) return;
    auto* opener = new QAction(window);
    opener->setObjectName(QString("open-%1").arg(menu->objectName()));
    opener->setShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(other))));
    window->addAction(opener);
    QObject::connect(opener, &QAction::triggered, bar, [bar, menu] {
        if (menu->menuAction()->isVisible()) bar->setActiveAction(menu->menuAction());
    });
}

// The mnemonic letter of a caption ("&Вид" gives В), upper case; 0 when it
// has none.
int mnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != '&') continue;
        if (caption.at(i + 1) == '&') {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return caption.at(i + 1).toUpper().unicode();
    }
    return 0;
}

// Inside an open menu the items' letters answer the same physical key in
// the other layout too: with the Latin layout on, the key of «ч» picks «В
// начало партии». A letter that is an item's own mnemonic keeps its
// meaning.
class OtherLayoutMnemonics : public QObject {
  public:
    explicit OtherLayoutMnemonics(QMenu* menu) : QObject(menu), menu_(menu) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != menu_ || event->type() != QEvent::KeyPress) return false;
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->modifiers() & ~Qt::ShiftModifier) return false;
        const QString text = press->text();
        if (text.size() != 1 || !text.at(0).isLetter()) return false;
        const int typed = text.at(0).toUpper().unicode();
        const int other = otherLayoutKey(typed);
        if (other == 0) return false;
        QAction* match = nullptr;
        for (QAction* action : menu_->actions()) {
            if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
            const int letter = mnemonicOf(action->text());
            if (letter == typed) return false;  // the menu's own
            if (letter == other && !match) match = action;
        }
        if (!match) return false;
        // As if the item's own letter had been typed: it is chosen (a
        // submenu opens).
        menu_->setActiveAction(match);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu_, &enter);
        return true;
    }

  private:
    QMenu* menu_;
};

}  // namespace

QAction* namedItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

void buildMenuBar(QMenuBar* bar, QWidget* window, const std::vector<MenuRow>& rows,
                  const std::function<void(const MenuRow&, QAction*)>& connect) {
    std::map<std::string, QMenu*> menus;
    std::map<std::string, QActionGroup*> groups;
    auto parentOf = [&menus](const MenuRow& row) -> QMenu* {
        auto found = menus.find(row.parent);
        return found == menus.end() ? nullptr : found->second;
    };
    for (const MenuRow& row : rows) {
        QMenu* parent = parentOf(row);
        const QString caption = withMnemonic(row.caption, row.mnemonic);
        switch (row.kind) {
            case MenuRow::Kind::Menu:
            case MenuRow::Kind::HiddenMenu: {
                QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
                menu->setObjectName(row.name);
                menu->installEventFilter(new OtherLayoutMnemonics(menu));
                // A debugging menu stays in the bar but is never shown.
                if (row.kind == MenuRow::Kind::HiddenMenu) menu->menuAction()->setVisible(false);
                menus[row.name] = menu;
                if (!parent) openInOtherLayout(bar, window, menu, row.mnemonic);
                break;
            }
            case MenuRow::Kind::Separator:
                if (parent) parent->addSeparator();
                break;
            case MenuRow::Kind::Item: {
                if (!parent) break;
                QAction* action = namedItem(parent, row.name, caption);
                if (row.mark != MenuRow::Mark::None) action->setCheckable(true);
                if (row.mark == MenuRow::Mark::Radio) {
                    QActionGroup*& group = groups[row.group];
                    if (!group) group = new QActionGroup(window);
                    group->addAction(action);
                    action->setData(row.data);
                }
                if (row.checked) action->setChecked(true);
                if (!row.tip.isEmpty()) action->setStatusTip(row.tip);
                if (!row.keys.isEmpty()) {
                    action->setShortcuts(inEitherLayout(row.keys));
                    if (row.windowKeys) window->addAction(action);
                }
                connect(row, action);
                break;
            }
        }
    }
}

}  // namespace shashki::ui
