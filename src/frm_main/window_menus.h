#pragma once
// The main window's menu bar: built from one table of rows (item, command,
// keys, check mark; the rows are in window_menus.cpp), the items the window
// reads back, and keeping their marks and enabled states in step with the
// game after every command. Part of TfrmMain: its commands work on the
// window's game, boxes and panels directly.

#include <vector>

#include "frm_main/main_menu.h"
#include "frm_main/menu_table.h"
#include "rules/rules.h"

namespace shashki::ui {

class TfrmMain;
class RulesHelpWindow;
class EndgameTablesWindow;

class WindowMenus {
  public:
    explicit WindowMenus(TfrmMain& window) : window_(window) {}

    // Builds the bar into the window and finds the items below.
    void build();
    MainMenuItems& items() { return items_; }
    const MainMenuItems& items() const { return items_; }

    // The items that follow the game: the players of "Начать", the
    // commands that only make sense at some moments, the editor's items.
    void refreshPlayerItems();
    void refreshCommandItems();
    void syncSetupItems();

    // Options set from the menus or the settings, with their items marked.
    void setVariant(bool standard);
    void setRules(RuleSet rules);
    void setNotation(bool standard);
    void checkLevelItem(int level);
    void checkMasterItem(int seconds);
    void checkAnimItem(int index);
    int checkedAnimIndex() const;
    bool musicChecked() const;

  private:
    std::vector<MenuRow> rows();
    void exitAsked();
    void musicClicked();
    // "Анализ позиции": opens or closes the analysis board.
    void toggleAnalysis();
    // "Разбор партии": every position of the game searched to this depth.
    void startReview();
    static constexpr int kReviewDepth = 12;
    // "Правила игры": the rules help, made the first time it is asked for.
    void showRulesHelp();
    // "Базы окончаний…": the tables' window, made the first time.
    void showEndgameTables();

    TfrmMain& window_;
    MainMenuItems items_;
    bool navigationInAnalysis_ = false;             // the "Ходы" items follow a variation
    RulesHelpWindow* rulesHelp_ = nullptr;          // owned by the window, once made
    EndgameTablesWindow* endgameTables_ = nullptr;  // the same
};

}  // namespace shashki::ui
