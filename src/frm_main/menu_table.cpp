#include "frm_main/menu_table.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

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
                // A debugging menu stays in the bar but is never shown.
                if (row.kind == MenuRow::Kind::HiddenMenu) menu->menuAction()->setVisible(false);
                menus[row.name] = menu;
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
                    action->setShortcuts(row.keys);
                    if (row.windowKeys) window->addAction(action);
                }
                connect(row, action);
                break;
            }
        }
    }
}

}  // namespace shashki::ui
