#pragma once
// The items of the main window's menu bar that the window reads or changes
// after building it from its table (frm_main_menu.cpp). Every item also carries its name as
// objectName, so a test can find it ("mnLevel3").

#include <array>

class QAction;
class QMenu;
class QString;

namespace shashki::ui {

struct MainMenuItems {
    QAction* mnFirst = nullptr;
    QAction* mnSecond = nullptr;
    // "Начать": the colour against the computer, or two players.
    QAction* mnPlayIvory = nullptr;
    QAction* mnPlayRed = nullptr;
    QAction* mnTwoPlayers = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnLoad = nullptr;
    QAction* mnExportPdn = nullptr;
    QAction* mnImportPdn = nullptr;
    QAction* mnCopyPdn = nullptr;
    QAction* mnPastePdn = nullptr;
    // "Расстановка": the position editor.
    QAction* mnSetup = nullptr;  // checked while the editor is open
    QAction* mnSetupClear = nullptr;
    QAction* mnSetupStart = nullptr;
    QAction* mnSetupWhite = nullptr;
    QAction* mnSetupBlack = nullptr;
    QAction* mnSetupPlay = nullptr;
    // "Ставить": the palette, the cycle first, then the pieces and the
    // empty square; each carries its cell code (-1 for the cycle) as data.
    std::array<QAction*, 6> setupPieces{};
    QAction* mnExit = nullptr;
    QAction* mnDamvar = nullptr;
    QAction* mnPoddavky = nullptr;
    // "Тип игры → Правила": the house rules and the official rules.
    QAction* mnRulesHouse = nullptr;
    QAction* mnRulesOfficial = nullptr;
    // In menu order, level 8 first: item i stands for level 8 - i.
    std::array<QAction*, 8> levels{};
    // "Мастер", the ninth item of "Сложность": its thinking times 1, 3 and
    // 10 s, in the same radio group as the eight levels.
    QMenu* menuMaster = nullptr;
    std::array<QAction*, 3> masterTimes{};
    // In menu order, tags 0..3.
    std::array<QAction*, 4> anims{};
    QAction* mnSoundMidi = nullptr;
    QAction* mnSoundWav = nullptr;
    QAction* mnProtocol = nullptr;
    QAction* mnNotation = nullptr;    // "Стандартная нотация", checkable
    QAction* mnCaptureEnd = nullptr;  // "Взятие по последнему полю", checkable
    QAction* mnInstantJumps = nullptr;  // "Быстрый переход по партии", checkable
    QAction* mnOfferSave = nullptr;  // "Предлагать сохранить партию при выходе", checkable
    QAction* mnResume = nullptr;  // "Продолжать прерванную партию", checkable
    // "Вид": the board aids, all checkable.
    QAction* mnLastMove = nullptr;
    QAction* mnHints = nullptr;
    QAction* mnCoords = nullptr;
    QAction* mnStatus = nullptr;
    QAction* mnFlip = nullptr;
    QAction* mnConfirm = nullptr;
    QAction* mnFullRecord = nullptr;  // "Подробный протокол"
    QAction* mnMoveBack = nullptr;
    QAction* mnMoveNext = nullptr;
    QAction* mnToBegin = nullptr;
    QAction* mnToEnd = nullptr;
    QAction* mnHalfBack = nullptr;  // "Полуход назад"
    QAction* mnHalfNext = nullptr;  // "Полуход вперед"
    QAction* mnMoveNow = nullptr;   // "Ходи!"
    QAction* mnHint = nullptr;      // "Подсказка"
    QAction* mnAnalysis = nullptr;  // "Анализ позиции"
    QAction* mnReview = nullptr;    // "Разбор партии"
    QAction* mnHelp = nullptr;
    QAction* mnResign = nullptr;     // "Сдаться"
    QAction* mnOfferDraw = nullptr;  // "Предложить ничью"
    // "Опции → Часы", in the order of kClockChoices.
    std::array<QAction*, 4> clocks{};
    QMenu* menuDebug = nullptr;
    QAction* mnSetKoefEatShashka = nullptr;
    QAction* mnSetKoefEatDamka = nullptr;
    QAction* mnSetKoefBecomeDamka = nullptr;
};

}  // namespace shashki::ui
