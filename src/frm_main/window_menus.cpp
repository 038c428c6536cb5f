/*
 * Builds the main window's menu bar from a flat list of rows and keeps its marks and enabled items
 * in step with the game. rows() describes the entries and their commands, and build() has them
 * turned into actions, connects each command the way its row asks, and collects the finished
 * actions by name into items_. A command acts on window_.game_ or the window, and the set, check,
 * sync and refresh methods then read the resulting state back into the marks, because a click
 * alone does not prove that the game accepted the change. build() has to come before nearly all of
 * them, since they use the pointers in items_ unchecked.
 */
#include "frm_main/window_menus.h"

// The menu bar of the main window, as one table of its items and the
// commands behind them.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <thread>

#include "frm_main/analysis_panel.h"
#include "frm_main/endgame_window.h"
#include "frm_main/frm_main.h"
#include "frm_main/look.h"
#include "frm_main/menu_table.h"
#include "frm_main/rules_help.h"
#include "sound/sound_ids.h"

namespace shashki::ui {

namespace {

using Kind = MenuRow::Kind;
using Mark = MenuRow::Mark;
using Runs = MenuRow::Runs;

// Row for a menu or submenu; an empty parent puts it on the bar itself, and other rows join it by
// giving its name as their parent. The underlined letter comes either from an ampersand in the
// caption or from `mnemonic`; no row in this table uses both.
MenuRow menu(const char* parent, const char* name, const char* caption, const char* mnemonic = "") {
    MenuRow row;
    row.kind = Kind::Menu;
    row.parent = parent;
    row.name = name;
    row.caption = QString::fromUtf8(caption);
    row.mnemonic = mnemonic;
    return row;
}

// A separator has neither name nor command, so it cannot be looked up or connected later.
MenuRow separator(const char* parent) {
    MenuRow row;
    row.kind = Kind::Separator;
    row.parent = parent;
    return row;
}

// A plain entry, with kind, mark and run mode left at MenuRow's defaults for the wrappers below to
// change. The command may be null: the entry is then listed, but build() connects nothing to it.
MenuRow item(const char* parent, const char* name, const char* caption, const char* mnemonic,
             std::function<void()> command, QList<QKeySequence> keys = {}) {
    MenuRow row;
    row.parent = parent;
    row.name = name;
    row.caption = QString::fromUtf8(caption);
    row.mnemonic = mnemonic;
    row.command = std::move(command);
    row.keys = std::move(keys);
    return row;
}

// This and the following wrappers take a row by value and return the changed copy, so they can be
// nested freely, as in tip(checked(item(...))). `on` is just the mark the entry starts with;
// afterwards clicks and the methods below move it.
MenuRow checked(MenuRow row, bool on = false) {
    row.mark = Mark::Check;
    row.checked = on;
    return row;
}

// `data` travels with the action and is how checkMasterItem and syncSetupItems recognise their
// entry. It need not be unique within a group: in "level", level 3 and three seconds a move both
// carry 3.
MenuRow radio(MenuRow row, const char* group, int data, bool on = false) {
    row.mark = Mark::Radio;
    row.group = group;
    row.data = data;
    row.checked = on;
    return row;
}

// Changes only the kind of a finished menu row, so its name and its child rows stay valid; build()
// still looks the debug menu up by name.
MenuRow hidden(MenuRow row) {
    row.kind = Kind::HiddenMenu;
    return row;
}

// Keys that work only as the menu's own (no window keys).
MenuRow menuKey(MenuRow row) {
    row.windowKeys = false;
    return row;
}

// The text is converted into the row's own QString here, so a caller may pass the c_str() of a
// string that dies at the end of its loop pass, as the level and Master tips do.
MenuRow tip(MenuRow row, const char* text) {
    row.tip = QString::fromUtf8(text);
    return row;
}

// Runs the command without window_.handle() around it. The exit entry needs this because
// exitAsked() calls handle() itself, for the question alone.
MenuRow directly(MenuRow row) {
    row.runs = Runs::Directly;
    return row;
}

// In Qt 6 a modifier joined to a key, such as Qt::CTRL | Qt::Key_N, is a QKeyCombination; a lone
// key converts to one implicitly, so both forms can be passed here.
QKeySequence key(QKeyCombination combination) { return QKeySequence(combination); }

// The items the window reads or changes after building the bar.
const std::pair<const char*, QAction * MainMenuItems::*> kItemSlots[] = {
    {"mnFirst", &MainMenuItems::mnFirst},
    {"mnSecond", &MainMenuItems::mnSecond},
    {"mnPlayIvory", &MainMenuItems::mnPlayIvory},
    {"mnPlayRed", &MainMenuItems::mnPlayRed},
    {"mnTwoPlayers", &MainMenuItems::mnTwoPlayers},
    {"mnSave", &MainMenuItems::mnSave},
    {"mnLoad", &MainMenuItems::mnLoad},
    {"mnExportPdn", &MainMenuItems::mnExportPdn},
    {"mnImportPdn", &MainMenuItems::mnImportPdn},
    {"mnCopyPdn", &MainMenuItems::mnCopyPdn},
    {"mnPastePdn", &MainMenuItems::mnPastePdn},
    {"mnSetup", &MainMenuItems::mnSetup},
    {"mnSetupClear", &MainMenuItems::mnSetupClear},
    {"mnSetupStart", &MainMenuItems::mnSetupStart},
    {"mnSetupWhite", &MainMenuItems::mnSetupWhite},
    {"mnSetupBlack", &MainMenuItems::mnSetupBlack},
    {"mnSetupPlay", &MainMenuItems::mnSetupPlay},
    {"mnExit", &MainMenuItems::mnExit},
    {"mnDamvar", &MainMenuItems::mnDamvar},
    {"mnPoddavky", &MainMenuItems::mnPoddavky},
    {"mnRulesHouse", &MainMenuItems::mnRulesHouse},
    {"mnRulesOfficial", &MainMenuItems::mnRulesOfficial},
    {"mnSoundMidi", &MainMenuItems::mnSoundMidi},
    {"mnSoundWav", &MainMenuItems::mnSoundWav},
    {"mnProtocol", &MainMenuItems::mnProtocol},
    {"mnNotation", &MainMenuItems::mnNotation},
    {"mnCaptureEnd", &MainMenuItems::mnCaptureEnd},
    {"mnInstantJumps", &MainMenuItems::mnInstantJumps},
    {"mnOfferSave", &MainMenuItems::mnOfferSave},
    {"mnResume", &MainMenuItems::mnResume},
    {"mnFullRecord", &MainMenuItems::mnFullRecord},
    {"mnHalfBack", &MainMenuItems::mnHalfBack},
    {"mnHalfNext", &MainMenuItems::mnHalfNext},
    {"mnLastMove", &MainMenuItems::mnLastMove},
    {"mnHints", &MainMenuItems::mnHints},
    {"mnCoords", &MainMenuItems::mnCoords},
    {"mnStatus", &MainMenuItems::mnStatus},
    {"mnFlip", &MainMenuItems::mnFlip},
    {"mnConfirm", &MainMenuItems::mnConfirm},
    {"mnMoveBack", &MainMenuItems::mnMoveBack},
    {"mnMoveNext", &MainMenuItems::mnMoveNext},
    {"mnToBegin", &MainMenuItems::mnToBegin},
    {"mnToEnd", &MainMenuItems::mnToEnd},
    {"mnMoveNow", &MainMenuItems::mnMoveNow},
    {"mnHint", &MainMenuItems::mnHint},
    {"mnAnalysis", &MainMenuItems::mnAnalysis},
    {"mnReview", &MainMenuItems::mnReview},
    {"mnHelp", &MainMenuItems::mnHelp},
    {"mnResign", &MainMenuItems::mnResign},
    {"mnOfferDraw", &MainMenuItems::mnOfferDraw},
    {"mnSetKoefEatShashka", &MainMenuItems::mnSetKoefEatShashka},
    {"mnSetKoefEatDamka", &MainMenuItems::mnSetKoefEatDamka},
    {"mnSetKoefBecomeDamka", &MainMenuItems::mnSetKoefBecomeDamka},
};

}  // namespace

// Only describes the bar; no action exists until build() uses the result. The commands capture
// `this`, so this object must live as long as the actions can fire. Starting marks of the view
// switches come from a default ViewOptions, not from the player's stored settings.
std::vector<MenuRow> WindowMenus::rows() {
    const ViewOptions defaults;
    // Wraps a command of the position editor so that the setup entries are reread from the game
    // after it. That also corrects the mark of mnSetup, which the click flipped before the command
    // ran. The body is copied into the returned function because the parameter is gone by the time
    // the entry is clicked.
    auto setup = [this](std::function<void()> body) {
        return [this, body] {
            body();
            syncSetupItems();
        };
    };
    // A loaded or imported game brings its rule set along; the items follow.
    auto thenRules = [this](std::function<void()> body) {
        // When the player cancels and nothing is loaded, this only hands the game the rule set it
        // already has, so the step needs no check for success.
        return [this, body] {
            body();
            setRules(window_.game_.rules());
        };
    };
    // The view switches act at once and need no handler of their own: the
    // next frame shows them.
    auto viewSwitchIn = [this](const char* menu, const char* name, const char* caption, bool on) {
        // One command serves all the switches: it takes the current view options as a whole and
        // applies them, without knowing which entry changed.
        MenuRow row = checked(
            item(menu, name, caption, "",
                 [this] { window_.settings_.applyViewOptions(window_.settings_.viewOptions()); }),
            on);
        // `toggled` fires on every change of the mark, also when code calls setChecked, while
        // `triggered` comes from the user choosing the entry. A switch set from code therefore
        // takes effect just as a clicked one does. Setting a mark to the value it already has
        // fires nothing.
        row.runs = Runs::OnToggle;
        return row;
    };
    auto viewSwitch = [viewSwitchIn](const char* name, const char* caption, bool on) {
        return viewSwitchIn("menuView", name, caption, on);
    };
    // This first part ends inside the options menu, because the levels, Master times, animations
    // and clocks are generated by the loops below; the remaining rows are appended after them.
    std::vector<MenuRow> rows = {
        menu("", "menuIgra", "Игра", "И"),
        menu("menuIgra", "menuBegin", "Начать", "Н"),
        item("menuBegin", "mnFirst", "Первым", "П", [this] { window_.game_.newGameHumanFirst(); },
             {key(Qt::CTRL | Qt::Key_N)}),
        item("menuBegin", "mnSecond", "Вторым", "В",
             [this] { window_.game_.newGameComputerFirst(); },
             {key(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}),
        separator("menuBegin"),
        // Check marks show the game being played; refreshPlayerItems sets
        // all three after every command, also when the player kept the game.
        checked(item("menuBegin", "mnPlayIvory", "Играть &белыми", "",
                     [this] { window_.game_.newGameAs(SIDE_LOWER); }),
                true),
        checked(item("menuBegin", "mnPlayRed", "Играть &красными", "",
                     [this] { window_.game_.newGameAs(SIDE_UPPER); })),
        checked(item("menuBegin", "mnTwoPlayers", "&Два игрока", "",
                     [this] { window_.game_.newTwoPlayerGame(); })),
        separator("menuIgra"),
        item("menuIgra", "mnResign", "Сда&ться", "",
             [this] { window_.game_.clockTurns().resign(); }),
        item("menuIgra", "mnOfferDraw", "&Предложить ничью", "",
             [this] { window_.game_.clockTurns().offerDraw(); }),
        separator("menuIgra"),
        item("menuIgra", "mnSave", "Сохранить", "С",
             [this] { window_.game_.files().saveToChosenFile(); }, {key(Qt::CTRL | Qt::Key_S)}),
        item("menuIgra", "mnLoad", "Загрузить", "З",
             thenRules([this] { window_.game_.files().loadFromChosenFile(); }),
             {key(Qt::CTRL | Qt::Key_O)}),
        item("menuIgra", "mnExportPdn", "&Экспорт в PDN…", "",
             [this] { window_.game_.files().exportPdnToChosenFile(); }),
        item("menuIgra", "mnImportPdn", "&Импорт из PDN…", "",
             thenRules([this] { window_.game_.files().importPdnFromChosenFile(); })),
        item("menuIgra", "mnCopyPdn", "&Копировать партию", "",
             [this] { window_.game_.files().copyPdn(); }),
        item("menuIgra", "mnPastePdn", "Вст&авить партию", "",
             thenRules([this] { window_.game_.files().pastePdn(); })),
        menu("menuIgra", "menuSetup", "&Расстановка"),
        checked(item("menuSetup", "mnSetup", "&Расставить фигуры", "",
                     setup([this] { window_.game_.editor().toggle(); }))),
        item("menuSetup", "mnSetupClear", "&Очистить доску", "",
             setup([this] { window_.game_.editor().clear(); })),
        item("menuSetup", "mnSetupStart", "&Начальная позиция", "",
             setup([this] { window_.game_.editor().startPosition(); })),
        radio(item("menuSetup", "mnSetupWhite", "Ход &белых", "",
                   setup([this] { window_.game_.editor().setSideToMove(SIDE_LOWER); })),
              "setupSide", 0, true),
        radio(item("menuSetup", "mnSetupBlack", "Ход &красных", "",
                   setup([this] { window_.game_.editor().setSideToMove(SIDE_UPPER); })),
              "setupSide", 1),
        // The palette: what a click on the board puts, cycling by default.
        menu("menuSetup", "menuSetupPiece", "С&тавить"),
        radio(item("menuSetupPiece", "mnSetupCycle", "&По кругу", "",
                   setup([this] { window_.game_.editor().setPiece(std::nullopt); })),
              "setupPiece", -1, true),
        radio(item("menuSetupPiece", "mnSetupWhiteMan", "&Белая шашка", "",
                   setup([this] { window_.game_.editor().setPiece(MAN_LOWER); })),
              "setupPiece", MAN_LOWER),
        radio(item("menuSetupPiece", "mnSetupWhiteKing", "Белая &дамка", "",
                   setup([this] { window_.game_.editor().setPiece(KING_LOWER); })),
              "setupPiece", KING_LOWER),
        radio(item("menuSetupPiece", "mnSetupRedMan", "&Красная шашка", "",
                   setup([this] { window_.game_.editor().setPiece(MAN_UPPER); })),
              "setupPiece", MAN_UPPER),
        radio(item("menuSetupPiece", "mnSetupRedKing", "Красная д&амка", "",
                   setup([this] { window_.game_.editor().setPiece(KING_UPPER); })),
              "setupPiece", KING_UPPER),
        radio(item("menuSetupPiece", "mnSetupEmpty", "П&устое поле", "",
                   setup([this] { window_.game_.editor().setPiece(CELL_EMPTY); })),
              "setupPiece", CELL_EMPTY),
        item("menuSetup", "mnSetupPlay", "&Играть с этой позиции", "",
             setup([this] { window_.game_.editor().finish(); })),
        directly(item("menuIgra", "mnExit", "Выход", "ы", [this] { exitAsked(); },
                      {key(Qt::CTRL | Qt::Key_Q)})),

        menu("", "mnGameType", "Тип игры", "Т"),
        radio(item("mnGameType", "mnDamvar", "Шашки", "Ш", [this] { setVariant(true); }), "variant",
              1, true),
        radio(item("mnGameType", "mnPoddavky", "Поддавки", "П", [this] { setVariant(false); }),
              "variant", 0),
        menu("mnGameType", "mnRules", "П&равила"),
        radio(
            item("mnRules", "mnRulesHouse", "&Домашние", "", [this] { setRules(RuleSet::House); }),
            "rules", 0, true),
        radio(item("mnRules", "mnRulesOfficial", "&Официальные", "",
                   [this] { setRules(RuleSet::Official); }),
              "rules", 1),

        menu("", "menuOption", "Опции", "О"),
        menu("menuOption", "menuDifficult", "Сложность", "С"),
    };
    // Level 8 first; the Master's times share the levels' radio group.
    static const char* const levelNames[8] = {"mnLevel8", "mnLevel7", "mnLevel6", "mnLevel5",
                                              "mnLevel4", "mnLevel3", "mnLevel2", "mnLevel1"};
    // The second caption, for level 7, is the same word as the Master submenu further down, but
    // the two are different things: this one calls setLevel(7), the submenu calls
    // setMasterSeconds.
    static const char* const levelCaptions[8] = {"Суперум",    "Мастер",      "Кандидат",
                                                 "Любитель",   "Начинающий",  "Лошок",
                                                 "Полный лох", "Ну я не знаю"};
    // One letter for each caption, in the same order, and none used twice within the menu. The
    // sixth and eighth take a later letter of their captions because the fourth and fifth already
    // use the first ones.
    static const char* const levelLetters[8] = {"С", "М", "К", "Л", "Н", "о", "П", "я"};
    for (int i = 0; i < 8; ++i) {
        // The three arrays run from the strongest level down: i = 0 is level 8 and i = 7 is level
        // 1. Keep them in the same order as items_.levels, which build() fills the same way and
        // checkLevelItem() indexes with 8 - level.
        const int level = 8 - i;
        const std::string levelTip = "Уровень " + std::to_string(level) +
                                     " из 8: чем выше уровень, тем дальше компьютер "
                                     "просчитывает ходы";
        // No level starts marked, and neither does a Master time, so the group has no mark until
        // checkLevelItem() or checkMasterItem() is called or the player picks an entry.
        rows.push_back(
            tip(radio(item("menuDifficult", levelNames[i], levelCaptions[i], levelLetters[i],
                           [this, level] {
                               window_.game_.setLevel(level);
                               checkLevelItem(level);
                           }),
                      "level", level),
                levelTip.c_str()));
    }
    rows.push_back(menu("menuDifficult", "menuMaster", "М&астер"));
    static const char* const masterNames[3] = {"mnMaster1", "mnMaster3", "mnMaster10"};
    static const char* const masterCaptions[3] = {"&1 секунда на ход", "&3 секунды на ход",
                                                  "1&0 секунд на ход"};
    // Each number is used three times: in the tip, as the argument of setMasterSeconds, and as the
    // action's data, by which checkMasterItem() finds the entry again. The names and captions
    // above must follow the same order, and build() looks these names up literally.
    static const int masterSeconds[3] = {1, 3, 10};
    for (int i = 0; i < 3; ++i) {
        const int seconds = masterSeconds[i];
        const std::string masterTip =
            "Мастер — отдельный, гораздо более сильный движок: " + std::to_string(seconds) +
            " с на ход";
        // Being in the group "level", a chosen time clears the mark of the chosen level and the
        // other way round: the player has either a level or a Master time, not both.
        rows.push_back(tip(radio(item("menuMaster", masterNames[i], masterCaptions[i], "",
                                      [this, seconds] {
                                          window_.game_.setMasterSeconds(seconds);
                                          checkMasterItem(seconds);
                                      }),
                                 "level", seconds),
                           masterTip.c_str()));
    }
    rows.push_back(menu("menuOption", "menuAnime", "Анимация", "А"));
    static const char* const animNames[4] = {"mnAnime0", "mnAnime1", "mnAnime2", "mnAnime3"};
    static const char* const animCaptions[4] = {"Выключена", "Плавная", "Средняя", "Утрированая"};
    static const char* const animLetters[4] = {"В", "П", "С", "У"};
    // The index is at once the value given to setAnimation, the digit at the end of the entry's
    // name and the position in items_.anims, so inserting an animation in the middle would
    // renumber the later ones.
    for (int i = 0; i < 4; ++i)
        rows.push_back(radio(item("menuAnime", animNames[i], animCaptions[i], animLetters[i],
                                  [this, i] {
                                      window_.game_.setAnimation(i);
                                      checkAnimItem(i);
                                  }),
                             "anim", i));
    // The players' clocks; the first item, no clock, is the default.
    rows.push_back(menu("menuOption", "menuClock", "&Часы"));
    static const char* const clockNames[4] = {"mnClockOff", "mnClock5", "mnClock15", "mnClockMove"};
    static const char* const clockCaptions[4] = {"&Без часов", "&5 + 3", "&15 + 10",
                                                 "1 &минута на ход"};
    static const char* const clockTips[4] = {
        "Партия без часов", "5 минут на партию и 3 секунды за каждый ход",
        "15 минут на партию и 10 секунд за каждый ход", "Минута на каждый ход"};
    // Entry i stands for kClockChoices[i], so names, captions, tips and that array must keep one
    // order. refreshCommandItems() relies on the same pairing when it marks the clock in force.
    for (int i = 0; i < 4; ++i)
        rows.push_back(tip(
            radio(item("menuClock", clockNames[i], clockCaptions[i], "",
                       [this, i] { window_.game_.clockTurns().setTimeControl(kClockChoices[i]); }),
                  "clock", i, i == 0),
            clockTips[i]));
    // The commands of the checkable rows here read items_ when they run, not while the table is
    // built; at that moment items_ may still be empty. Qt flips the mark before it emits
    // `triggered`, so isChecked() already gives the state the player has just asked for.
    const std::vector<MenuRow> rest = {
        menu("menuOption", "mnSound", "Звук", "З"),
        checked(item("mnSound", "mnSoundMidi", "Музыка", "М", [this] { musicClicked(); }), true),
        checked(item("mnSound", "mnSoundWav", "Звуки", "З",
                     [this] { window_.sounds().enabled = items_.mnSoundWav->isChecked(); }),
                true),
        checked(item("menuOption", "mnProtocol", "Протокол игры", "П",
                     [this] { window_.setProtocolShown(items_.mnProtocol->isChecked()); },
                     {key(Qt::Key_F4)})),
        checked(item("menuOption", "mnNotation", "Стандартная &нотация", "",
                     [this] { setNotation(items_.mnNotation->isChecked()); })),
        tip(checked(item(
                "menuOption", "mnCaptureEnd", "Взятие по последнему полю", "В",
                [this] { window_.game_.captureByLastSquare = items_.mnCaptureEnd->isChecked(); })),
            "Многоходовое взятие делается щелчком по его последнему полю, если туда ведёт "
            "только один путь"),
        tip(viewSwitchIn("menuOption", "mnInstantJumps", "&Быстрый переход по партии",
                         defaults.instantJumps != 0),
            "В начало, в конец партии и к ходу, выбранному в протоколе, — сразу, без анимации"),
        viewSwitchIn("menuOption", "mnOfferSave", "Предлагать сохранить партию при в&ыходе",
                     defaults.offerSave != 0),
        tip(viewSwitchIn("menuOption", "mnResume", "Продолжать пре&рванную партию",
                         defaults.resume != 0),
            "Партия, не доигранная при выходе, предлагается при следующем запуске"),

        tip(item("menuOption", "mnPlayerName", "Имя игрока…", "И",
                 [this] { window_.settings_.askPlayerName(); }),
            "Ваше имя в записях партий (PDN)"),

        menu("", "menuView", "&Вид"),
        viewSwitch("mnLastMove", "&Последний ход", defaults.lastmove != 0),
        viewSwitch("mnHints", "По&дсказки", defaults.hints != 0),
        viewSwitch("mnCoords", "&Координаты", defaults.coords != 0),
        viewSwitch("mnStatus", "&Строка состояния", defaults.status != 0),
        viewSwitch("mnFlip", "П&еревернуть доску", defaults.flip != 0),
        separator("menuView"),
        viewSwitch("mnConfirm", "Спр&ашивать, прежде чем прервать партию", defaults.confirm != 0),
        tip(viewSwitch("mnFullRecord", "Подро&бный протокол", defaults.fullRecord != 0),
            "Протокол отмечает текущий ход, показывает игроков, дебют и результат и растёт "
            "вместе с окном"),

        menu("", "menuMoves", "Ходы", "Х"),
        item("menuMoves", "mnMoveBack", "Ход назад", "н", [this] { window_.game_.stepBack(); },
             {key(Qt::CTRL | Qt::Key_Z)}),
        item("menuMoves", "mnMoveNext", "Ход вперед", "в", [this] { window_.game_.stepForward(); },
             {key(Qt::CTRL | Qt::Key_Y)}),
        item("menuMoves", "mnToBegin", "В начало партии", "ч",
             [this] { window_.game_.goToStart(); }, {key(Qt::Key_Home)}),
        item("menuMoves", "mnToEnd", "В конец партии", "к", [this] { window_.game_.goToEnd(); },
             {key(Qt::Key_End)}),
        separator("menuMoves"),
        // One move of one side: reading a game move by move.
        item("menuMoves", "mnHalfBack", "По&луход назад", "",
             [this] { window_.game_.stepHalfBack(); }, {QKeySequence(Qt::Key_Left)}),
        item("menuMoves", "mnHalfNext", "Полух&од вперед", "",
             [this] { window_.game_.stepHalfForward(); }, {QKeySequence(Qt::Key_Right)}),
        separator("menuMoves"),
        tip(menuKey(item("menuMoves", "mnMoveNow", "&Ходи!", "",
                         [this] {
                             // A computer left to move by a half-move step
                             // moves now; a thinking one plays its best.
                             if (!window_.game_.letComputerMove())
                                 window_.game_.computer().moveNow();
                         },
                         {QKeySequence(Qt::Key_Space)})),
            "Компьютер сразу делает лучший ход из найденных (пока он думает)"),
        menuKey(item("menuMoves", "mnHint", "&Подсказка", "",
                     [this] { window_.game_.computer().askHint(); }, {QKeySequence(Qt::Key_H)})),

        menu("", "menuAnalysis", "Анализ", "А"),
        checked(menuKey(item("menuAnalysis", "mnAnalysis", "Анализ позиции", "А",
                             [this] { toggleAnalysis(); }, {QKeySequence(Qt::Key_A)}))),
        item("menuAnalysis", "mnReview", "Разбор партии", "Р", [this] { startReview(); }),

        menu("", "menuService", "Сервис", "С"),
        tip(item("menuService", "mnEndgameTables", "Базы окончаний…", "Б",
                 [this] { showEndgameTables(); }),
            "Построить базы окончаний: точный исход позиций с малым числом фигур"),

        menu("", "menuAbout", "Помощь", "П"),
        item("menuAbout", "mnRulesHelp", "Правила игры", "П", [this] { showRulesHelp(); }),
        item("menuAbout", "mnHelp", "О программе", "О", [this] { window_.mnHelpClick(); },
             {key(Qt::Key_F1)}),

        hidden(menu("", "menuDebug", "Отладка")),
        item("menuDebug", "mnSetKoefEatShashka", "\"Жру шашку\"", "",
             [this] {
                 // The box is prefilled with "1", and its text goes to the game as it stands;
                 // nothing here checks that it is a number.
                 const QString text = window_.dialogs_.inputBox("Отладка", "Коэф. жру шашку", "1");
                 window_.game_.setCaptureScore(text.toStdString());
             }),
        item("menuDebug", "mnSetKoefEatDamka", "\"Жру дамку\"", "", nullptr),
        item("menuDebug", "mnSetKoefBecomeDamka", "\"Шашка->Дамка\"", "", nullptr),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// Lookups go by object name, so an entry's name in rows() and its name here or in kItemSlots must
// match exactly. A name that matches no action leaves a null pointer, which the methods below
// would dereference. The game must exist already, because the last two calls read its state.
void WindowMenus::build() {
    buildMenuBar(window_.menuBar(), &window_, rows(), [this](const MenuRow& row, QAction* action) {
        // An empty std::function throws when called, so a row without a command is left
        // unconnected.
        if (!row.command) return;
        switch (row.runs) {
            case Runs::Handled:
                // The command is copied into the slot because the rows are a temporary that is
                // gone once the bar is built. With the window as context object, Qt drops the
                // connection when the window is destroyed.
                QObject::connect(action, &QAction::triggered, &window_,
                                 [this, command = row.command] { window_.handle(command); });
                break;
            case Runs::OnToggle:
                // Connected to the change of the mark and run outside handle(), so it also answers
                // setChecked calls made while no command is running.
                QObject::connect(action, &QAction::toggled, &window_,
                                 [command = row.command] { command(); });
                break;
            case Runs::Directly:
                QObject::connect(action, &QAction::triggered, &window_,
                                 [command = row.command] { command(); });
                break;
        }
    });
    MainMenuItems& m = items_;
    auto find = [this](const char* name) { return window_.findChild<QAction*>(name); };
    // Starts from empty pointers, so that after a second build no field can still point at an
    // action of the earlier bar.
    m = MainMenuItems{};
    // Each pair holds an object name and a pointer to the member that receives the action, so a
    // further entry of this kind needs a member and a line in kItemSlots but no code here.
    for (const auto& [name, slot] : kItemSlots) m.*slot = find(name);
    // levels[0] becomes mnLevel8 and levels[7] becomes mnLevel1, the order that checkLevelItem()
    // expects.
    for (int i = 0; i < 8; ++i) m.levels[i] = find(("mnLevel" + std::to_string(8 - i)).c_str());
    m.masterTimes = {find("mnMaster1"), find("mnMaster3"), find("mnMaster10")};
    for (int i = 0; i < 4; ++i) m.anims[i] = find(("mnAnime" + std::to_string(i)).c_str());
    m.setupPieces = {find("mnSetupCycle"),  find("mnSetupWhiteMan"), find("mnSetupWhiteKing"),
                     find("mnSetupRedMan"), find("mnSetupRedKing"),  find("mnSetupEmpty")};
    m.clocks = {find("mnClockOff"), find("mnClock5"), find("mnClock15"), find("mnClockMove")};
    m.menuMaster = window_.findChild<QMenu*>("menuMaster");
    m.menuDebug = window_.findChild<QMenu*>("menuDebug");
    m.mnFirst->setIcon(ballIcon(QColor(40, 80, 230)));
    m.mnSecond->setIcon(ballIcon(QColor(220, 40, 40)));
    // These come last because both use the pointers filled in above. They replace the table's
    // starting marks and enabled states with what the game says now.
    syncSetupItems();
    refreshCommandItems();
}

// One entry both starts and ends the analysis. The game decides which, not the mark, since the
// click has already flipped that; refreshCommandItems() later sets the mark from the game again.
void WindowMenus::toggleAnalysis() {
    if (window_.game_.analysis().active()) return window_.game_.analysis().leave();
    window_.panel_->reopen();
    window_.game_.analysis().enter();
}

void WindowMenus::startReview() {
    // Without a move there is nothing to go through, so the player gets a message and neither the
    // panel nor the review is started.
    if (window_.game_.moveList().count() == 0) {
        window_.dialogs_.message(QString::fromUtf8("В партии ещё нет ни одного хода."),
                                 window_.windowTitle());
        return;
    }
    window_.panel_->reopen();
    // hardware_concurrency() may return 0 when the number of cores is unknown; the review then
    // gets 1. On a machine reporting 8 it gets 8. The literal is unsigned because std::max needs
    // both arguments of one type.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    window_.game_.review().start(kReviewDepth, cores);
}

// The window is created at the first request and reused afterwards, so it takes the data folder as
// it was at that first call.
void WindowMenus::showRulesHelp() {
    if (!rulesHelp_)
        rulesHelp_ = new RulesHelpWindow(QString::fromStdString(window_.data_.dataDir), &window_);
    rulesHelp_->open();
}

// The tables' window is also created once. It reaches settings, dialogs and game through the
// hooks, which look the values up when called, so a folder or rule set changed later is seen
// without building the window again. The hooks capture `this`, which must outlive their use.
void WindowMenus::showEndgameTables() {
    if (!endgameTables_) {
        EndgameTablesWindow::Hooks hooks;
        hooks.installedFolder = [this] {
            return QString::fromStdString(window_.data_.dataDir + "/egtb");
        };
        hooks.playerFolder = [this] {
            return QString::fromStdString(window_.settings_.endgameFolder());
        };
        // The chooser is itself a replaceable function and may be unset; that case gives the same
        // nullopt with which "no folder" is reported.
        hooks.chooseFolder = [this](const QString& from) -> std::optional<QString> {
            if (!window_.dialogs_.chooseFolder) return std::nullopt;
            return window_.dialogs_.chooseFolder(QString::fromUtf8("Папка баз окончаний"), from);
        };
        hooks.setPlayerFolder = [this](const QString& folder) {
            window_.settings_.setEndgameFolder(folder.toStdString());
        };
        // Lets the computer player pick up the changed set of tables; without this call it would
        // not be told of the change from here.
        hooks.tablesChanged = [this] { window_.game_.computer().rereadEndgameTables(); };
        hooks.rulesInForce = [this] { return window_.game_.rulesInForce(); };
        endgameTables_ = new EndgameTablesWindow(std::move(hooks), &window_);
    }
    endgameTables_->open();
}

// Asks inside handle() but leaves only after it has returned, so the closing does not happen in
// the middle of a command. `leave` is captured by reference, which requires handle() to run the
// function before it returns. If the function is not run, `leave` stays false and the window stays
// open. The save entry's mark decides which question is asked.
void WindowMenus::exitAsked() {
    bool leave = false;
    window_.handle([this, &leave] {
        leave = items_.mnOfferSave->isChecked() ? window_.game_.files().offerSaveBeforeLeaving()
                                                : window_.game_.mayAbandonGame();
    });
    if (leave) window_.mnExitClick();
}

void WindowMenus::musicClicked() {
    // The item has already flipped its own mark; the melody rule wants the
    // state from before the click.
    const bool wasChecked = !items_.mnSoundMidi->isChecked();
    // The melody has to be opened before it is passed on in the next line. Example: with music on,
    // the click clears the mark, so wasChecked is true. The value returned by mnSoundMidiClick has
    // the last word on the mark, whatever the click left there.
    window_.openMelody();
    items_.mnSoundMidi->setChecked(mnSoundMidiClick(window_.melody(), wasChecked));
}

// The click has already moved the mark to the variant asked for. If the player chooses giveaway
// but then keeps a standard game, gameType() is still GAME_STANDARD and the mark goes back to
// mnDamvar; the radio group clears the other one.
void WindowMenus::setVariant(bool standard) {
    if (standard)
        window_.game_.setVariant(GAME_STANDARD);
    else
        window_.game_.setVariant(GAME_GIVEAWAY);
    // The player may have kept the game, and with it the variant.
    (window_.game_.gameType() == GAME_STANDARD ? items_.mnDamvar : items_.mnPoddavky)
        ->setChecked(true);
    // Comes after the variant is settled, so that the title is refreshed from the outcome and not
    // from the request.
    window_.refreshTitle();
}

// The mark follows the rules in force, not the argument: if official rules are asked for while
// house rules still apply, the house entry stays marked. The loading commands use this too,
// passing the game's own rule set.
void WindowMenus::setRules(RuleSet rules) {
    window_.game_.setRules(rules);
    (window_.game_.rulesInForce().isOfficial() ? items_.mnRulesOfficial : items_.mnRulesHouse)
        ->setChecked(true);
}

// Moves the mark only and does not set the game's level. Level 8 is index 0 and level 1 is index
// 7; a number outside 1 to 8 is ignored and the present mark stays.
void WindowMenus::checkLevelItem(int level) {
    if (level >= 1 && level <= 8) items_.levels[8 - level]->setChecked(true);
}

// Searches the Master times alone, because the data 1 and 3 also belong to levels of the same
// radio group. A time without an entry, say 5 seconds, changes no mark.
void WindowMenus::checkMasterItem(int seconds) {
    for (QAction* time : items_.masterTimes)
        if (time->data().toInt() == seconds) time->setChecked(true);
}

// Moves the mark only; an index outside 0 to 3 is ignored, so a bad value cannot reach past the
// array.
void WindowMenus::checkAnimItem(int index) {
    if (index >= 0 && index <= 3) items_.anims[index]->setChecked(true);
}

// With no animation marked, as right after build(), the answer is 0, the same as for the entry
// that switches animation off.
int WindowMenus::checkedAnimIndex() const {
    for (int i = 3; i >= 0; --i)
        if (items_.anims[i]->isChecked()) return i;
    return 0;
}

// During a click on the entry this already gives the flipped mark, which musicClicked() may still
// change.
bool WindowMenus::musicChecked() const { return items_.mnSoundMidi->isChecked(); }

void WindowMenus::syncSetupItems() {
    MainMenuItems& m = items_;
    // Before build() has run there are no actions to set, so an early call does nothing.
    if (!m.mnSetup) return;
    const bool open = window_.game_.setupMode();
    // Setting the mark from code does not emit `triggered`, so the editor is not toggled a second
    // time.
    m.mnSetup->setChecked(open);
    // mnSetup is left out of this list on purpose: it must stay available while the editor is
    // closed, or the editor could not be opened.
    for (QAction* item :
         {m.mnSetupClear, m.mnSetupStart, m.mnSetupWhite, m.mnSetupBlack, m.mnSetupPlay})
        item->setEnabled(open);
    (window_.game_.setupSide() == SIDE_UPPER ? m.mnSetupBlack : m.mnSetupWhite)->setChecked(true);
    // No chosen piece means that clicks cycle, and -1 is the data of that entry. The empty square
    // is a choice of its own with the data CELL_EMPTY, so the two must not be merged, and no piece
    // code may be -1.
    const int piece = window_.game_.editor().piece().value_or(-1);
    for (QAction* item : m.setupPieces) {
        item->setEnabled(open);
        if (item->data().toInt() == piece) item->setChecked(true);
    }
}

// Also sets the mark, so that it can be called with a value that did not come from a click; for a
// click the mark is right already.
void WindowMenus::setNotation(bool standard) {
    items_.mnNotation->setChecked(standard);
    const int notation = standard ? Game::NOTATION_STANDARD : Game::NOTATION_GAME;
    // With the notation unchanged the protocol is not refreshed again. The mark was set before
    // this, so it is right on this path too.
    if (window_.game_.notation == notation) return;
    // Must come before the refresh, which would otherwise still use the former notation.
    window_.game_.notation = notation;
    window_.game_.refreshProtocol();
}

// These are plain check marks, not a radio group, so marking one does not clear the others and all
// three are set each time. The human's side counts only against the computer: for SIDE_UPPER the
// red entry is marked, and with two players neither colour is.
void WindowMenus::refreshPlayerItems() {
    const bool two = window_.game_.twoPlayers();
    items_.mnTwoPlayers->setChecked(two);
    items_.mnPlayRed->setChecked(!two && window_.game_.humanSide() == SIDE_UPPER);
    items_.mnPlayIvory->setChecked(!two && window_.game_.humanSide() == SIDE_LOWER);
}

// Brings the entries that depend on the moment up to date, asking the game afresh each time, so
// repeated calls do no harm. A time control that equals none of kClockChoices matches no entry and
// leaves the clock marks as they were.
void WindowMenus::refreshCommandItems() {
    // "Ходи!" hurries a player that is thinking; on anyone's own turn there
    // is nothing to hurry.
    items_.mnMoveNow->setEnabled(window_.game_.computerThinking() ||
                                 window_.game_.computer().hintThinking() ||
                                 window_.game_.computerWaits());
    const bool analysing = window_.game_.analysis().active();
    items_.mnAnalysis->setChecked(analysing);
    // While analysing, the entry stays enabled whatever mayEnter() says, because it is also the
    // way out.
    items_.mnAnalysis->setEnabled(analysing || window_.game_.analysis().mayEnter());
    // A review can be started only when no analysis is running, the computer is not thinking and
    // the editor is closed. An empty game does not disable the entry; startReview() answers that
    // with a message.
    items_.mnReview->setEnabled(!analysing && !window_.game_.computerThinking() &&
                                !window_.game_.setupMode());
    items_.mnResign->setEnabled(window_.game_.clockTurns().mayResign());
    items_.mnOfferDraw->setEnabled(window_.game_.clockTurns().mayOfferDraw());
    // An imported game may bring a time control of its own.
    for (size_t i = 0; i < items_.clocks.size(); ++i)
        if (kClockChoices[i] == window_.game_.clockTurns().clock().control())
            items_.clocks[i]->setChecked(true);
    // While analysing, the navigation items step through the variation;
    // afterwards the game's protocol sets them again.
    const AnalysisBoard& analysis = window_.game_.analysis();
    // The six entries form two sets, all backward ones following canStepBack() and all forward
    // ones canStepForward(). At the start of a variation the three backward entries are therefore
    // disabled together.
    if (analysing) {
        items_.mnMoveBack->setEnabled(analysis.canStepBack());
        items_.mnToBegin->setEnabled(analysis.canStepBack());
        items_.mnMoveNext->setEnabled(analysis.canStepForward());
        items_.mnToEnd->setEnabled(analysis.canStepForward());
        items_.mnHalfBack->setEnabled(analysis.canStepBack());
        items_.mnHalfNext->setEnabled(analysis.canStepForward());
        // Remembers that these entries no longer show the game's own position, so the first call
        // after the analysis ends knows that it has to restore them.
        navigationInAnalysis_ = true;
    } else if (navigationInAnalysis_) {
        // Cleared before the refresh, so that a call coming back here from it would not start
        // another one. Later calls outside an analysis find the flag false and leave the protocol
        // alone.
        navigationInAnalysis_ = false;
        window_.game_.refreshProtocol();
    }
}

}  // namespace shashki::ui
