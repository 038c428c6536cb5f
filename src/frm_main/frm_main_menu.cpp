// The menu bar of the main window and the commands behind it.

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "frm_about/frm_about.h"
#include "frm_main/frm_main.h"
#include "frm_main/look.h"
#include "sound/sound_ids.h"

namespace shashki::ui {

namespace {

// Builds the menu bar, sends clicks to the game and then sets the check marks by what the game
// really has. buildMenu must run first, because it fills menu_, which connectMenu and the check
// functions read. Radio items carry their value as action data, so a row of items shares one
// handler that passes the number on. Marks are corrected with setChecked, which emits no triggered
// signal, so a correction does not run the command again. platformDialogs packs the Qt boxes into
// replaceable functions.
QAction* radio(QMenu* menu, QActionGroup* group, const char* name, const QString& caption,
               int tag) {
    QAction* action = namedItem(menu, name, caption);
    action->setCheckable(true);
    action->setData(tag);
    // A QActionGroup is exclusive by default: checking one member unchecks the others, so no
    // handler has to clear the old mark.
    group->addAction(action);
    return action;
}

}  // namespace

// Entries appear in the order they are added, so moving a call here moves its item. The object
// names matter too: addKeyboardAccess looks items up by them, and leaves a caption that already
// holds an & as it is.
void TfrmMain::buildMenu() {
    QMenuBar* bar = menuBar();
    MainMenuItems& m = menu_;

    QMenu* menuIgra = bar->addMenu("Игра");
    menuIgra->setObjectName("menuIgra");
    QMenu* menuBegin = menuIgra->addMenu("Начать");
    menuBegin->setObjectName("menuBegin");
    m.mnFirst = namedItem(menuBegin, "mnFirst", "Первым");
    m.mnFirst->setIcon(ballIcon(QColor(40, 80, 230)));
    m.mnSecond = namedItem(menuBegin, "mnSecond", "Вторым");
    m.mnSecond->setIcon(ballIcon(QColor(220, 40, 40)));
    menuBegin->addSeparator();
    // Check marks show the game being played; refreshPlayerItems sets all
    // three after every command, also when the player kept the old game.
    m.mnPlayIvory = namedItem(menuBegin, "mnPlayIvory", "Играть &белыми");
    m.mnPlayRed = namedItem(menuBegin, "mnPlayRed", "Играть &красными");
    m.mnTwoPlayers = namedItem(menuBegin, "mnTwoPlayers", "&Два игрока");
    // These three share no group, so a click flips only the clicked item's own mark and Qt does
    // not clear the other two.
    for (QAction* player : {m.mnPlayIvory, m.mnPlayRed, m.mnTwoPlayers}) player->setCheckable(true);
    m.mnPlayIvory->setChecked(true);
    m.mnSave = namedItem(menuIgra, "mnSave", "Сохранить");
    m.mnLoad = namedItem(menuIgra, "mnLoad", "Загрузить");
    buildPdnItems(menuIgra);
    m.mnExit = namedItem(menuIgra, "mnExit", "Выход");

    QMenu* mnGameType = bar->addMenu("Тип игры");
    mnGameType->setObjectName("mnGameType");
    auto* variants = new QActionGroup(this);
    m.mnDamvar = radio(mnGameType, variants, "mnDamvar", "Шашки", 1);
    m.mnPoddavky = radio(mnGameType, variants, "mnPoddavky", "Поддавки", 0);
    m.mnDamvar->setChecked(true);
    QMenu* mnRules = mnGameType->addMenu("П&равила");
    mnRules->setObjectName("mnRules");
    auto* ruleSets = new QActionGroup(this);
    m.mnRulesHouse = radio(mnRules, ruleSets, "mnRulesHouse", "&Домашние", 0);
    m.mnRulesOfficial = radio(mnRules, ruleSets, "mnRulesOfficial", "&Официальные", 1);
    m.mnRulesHouse->setChecked(true);

    QMenu* menuOption = bar->addMenu("Опции");
    menuOption->setObjectName("menuOption");
    QMenu* menuDifficult = menuOption->addMenu("Сложность");
    menuDifficult->setObjectName("menuDifficult");
    auto* levels = new QActionGroup(this);
    static const char* const levelNames[8] = {"mnLevel8", "mnLevel7", "mnLevel6", "mnLevel5",
                                              "mnLevel4", "mnLevel3", "mnLevel2", "mnLevel1"};
    static const char* const levelCaptions[8] = {"Суперум",    "Мастер",      "Кандидат",
                                                 "Любитель",   "Начинающий",  "Лошок",
                                                 "Полный лох", "Ну я не знаю"};
    // The tag runs against the index: i = 0 stores level 8 and i = 7 stores level 1.
    // checkLevelItem relies on this when it looks up level n at index 8 - n.
    for (int i = 0; i < 8; ++i)
        m.levels[i] = radio(menuDifficult, levels, levelNames[i], levelCaptions[i], 8 - i);
    m.menuMaster = menuDifficult->addMenu("М&астер");
    m.menuMaster->setObjectName("menuMaster");
    static const char* const masterNames[3] = {"mnMaster1", "mnMaster3", "mnMaster10"};
    static const char* const masterCaptions[3] = {"&1 секунда на ход", "&3 секунды на ход",
                                                  "1&0 секунд на ход"};
    static const int masterSeconds[3] = {1, 3, 10};
    // These join the same group as the eight levels, although they sit in a submenu. One mark is
    // therefore shared by all eleven items, and picking a time clears the level. The tag here is
    // seconds, not a level.
    for (int i = 0; i < 3; ++i)
        m.masterTimes[i] =
            radio(m.menuMaster, levels, masterNames[i], masterCaptions[i], masterSeconds[i]);
    QMenu* menuAnime = menuOption->addMenu("Анимация");
    menuAnime->setObjectName("menuAnime");
    auto* anims = new QActionGroup(this);
    static const char* const animNames[4] = {"mnAnime0", "mnAnime1", "mnAnime2", "mnAnime3"};
    static const char* const animCaptions[4] = {"Выключена", "Плавная", "Средняя", "Утрированая"};
    // Index and tag are equal here, which lets checkAnimItem and checkedAnimIndex use the array
    // position as the animation value.
    for (int i = 0; i < 4; ++i)
        m.anims[i] = radio(menuAnime, anims, animNames[i], animCaptions[i], i);
    QMenu* mnSound = menuOption->addMenu("Звук");
    mnSound->setObjectName("mnSound");
    m.mnSoundMidi = namedItem(mnSound, "mnSoundMidi", "Музыка");
    m.mnSoundWav = namedItem(mnSound, "mnSoundWav", "Звуки");
    for (QAction* sw : {m.mnSoundMidi, m.mnSoundWav}) {
        sw->setCheckable(true);
        sw->setChecked(true);
    }
    m.mnProtocol = namedItem(menuOption, "mnProtocol", "Протокол игры");
    m.mnProtocol->setCheckable(true);
    m.mnNotation = namedItem(menuOption, "mnNotation", "Стандартная &нотация");
    m.mnNotation->setCheckable(true);

    buildViewMenu();

    QMenu* menuMoves = bar->addMenu("Ходы");
    menuMoves->setObjectName("menuMoves");
    m.mnMoveBack = namedItem(menuMoves, "mnMoveBack", "Ход назад");
    m.mnMoveNext = namedItem(menuMoves, "mnMoveNext", "Ход вперед");
    m.mnToBegin = namedItem(menuMoves, "mnToBegin", "В начало партии");
    m.mnToEnd = namedItem(menuMoves, "mnToEnd", "В конец партии");
    menuMoves->addSeparator();
    m.mnMoveNow = namedItem(menuMoves, "mnMoveNow", "&Ходи!");
    m.mnMoveNow->setShortcut(QKeySequence(Qt::Key_Space));
    m.mnHint = namedItem(menuMoves, "mnHint", "&Подсказка");
    m.mnHint->setShortcut(QKeySequence(Qt::Key_H));

    QMenu* menuAbout = bar->addMenu("Помощь");
    menuAbout->setObjectName("menuAbout");
    m.mnHelp = namedItem(menuAbout, "mnHelp", "О программе");

    // A debugging menu that stays in the bar but is never shown.
    m.menuDebug = bar->addMenu("Отладка");
    m.menuDebug->setObjectName("menuDebug");
    // Hiding the menu's own action takes it out of the bar, while its items still exist for
    // connectMenu to connect.
    m.menuDebug->menuAction()->setVisible(false);
    m.mnSetKoefEatShashka = namedItem(m.menuDebug, "mnSetKoefEatShashka", "\"Жру шашку\"");
    m.mnSetKoefEatDamka = namedItem(m.menuDebug, "mnSetKoefEatDamka", "\"Жру дамку\"");
    m.mnSetKoefBecomeDamka = namedItem(m.menuDebug, "mnSetKoefBecomeDamka", "\"Шашка->Дамка\"");
}

// Needs the items made by buildMenu and is meant to run once, since a second call would connect
// each command again and run it twice per click.
void TfrmMain::connectMenu() {
    MainMenuItems& m = menu_;
    // The body is copied into the connection, so it outlives this call. Bodies must therefore
    // capture loop variables such as level by value. Passing this as context ends the connection
    // when the window is destroyed.
    auto on = [this](QAction* action, std::function<void()> body) {
        connect(action, &QAction::triggered, this, [this, body] { handle(body); });
    };
    on(m.mnFirst, [this] { game_.newGameHumanFirst(); });
    on(m.mnSecond, [this] { game_.newGameComputerFirst(); });
    on(m.mnSave, [this] { game_.files().saveToChosenFile(); });
    // A loaded game brings its rule set along; the items follow it.
    on(m.mnLoad, [this] {
        // After a load, the game's own rule set is passed back through setRules so that the check
        // mark is updated with it. If the player cancels, the same call just repeats the current
        // rules.
        game_.files().loadFromChosenFile();
        setRules(game_.rules());
    });
    on(m.mnPlayIvory, [this] { game_.newGameAs(SIDE_LOWER); });
    on(m.mnPlayRed, [this] { game_.newGameAs(SIDE_UPPER); });
    on(m.mnTwoPlayers, [this] { game_.newTwoPlayerGame(); });
    // Leaving takes two steps: the question runs inside handle, and mnExitClick only after handle
    // has returned. The flag starts false, so the window stays open unless mayAbandonGame said
    // yes. It is captured by reference, which requires handle to run the body before returning.
    connect(m.mnExit, &QAction::triggered, this, [this] {
        bool leave = false;
        handle([this, &leave] { leave = game_.mayAbandonGame(); });
        if (leave) mnExitClick();
    });
    on(m.mnDamvar, [this] { setVariant(true); });
    on(m.mnPoddavky, [this] { setVariant(false); });
    on(m.mnRulesHouse, [this] { setRules(RuleSet::House); });
    on(m.mnRulesOfficial, [this] { setRules(RuleSet::Official); });
    for (QAction* level : m.levels) {
        on(level, [this, level] {
            game_.setLevel(level->data().toInt());
            // Checked again after the game call, so the mark ends on the clicked level even if
            // setLevel moved it within the group.
            level->setChecked(true);
        });
    }
    for (QAction* time : m.masterTimes) {
        on(time, [this, time] {
            game_.setMasterSeconds(time->data().toInt());
            time->setChecked(true);
        });
    }
    for (QAction* anim : m.anims) {
        on(anim, [this, anim] {
            game_.setAnimation(anim->data().toInt());
            anim->setChecked(true);
        });
    }
    on(m.mnSoundMidi, [this] {
        // The item has already flipped its own mark; the melody rule wants
        // the state from before the click.
        const bool wasChecked = !menu_.mnSoundMidi->isChecked();
        // The music has to be opened before the click rule gets melody(). The rule's result then
        // overrides the mark Qt has set: clicking an unchecked item gives wasChecked = false, and
        // the item stays checked only if the rule returns true.
        openMelody();
        menu_.mnSoundMidi->setChecked(mnSoundMidiClick(melody(), wasChecked));
    });
    // No inversion here: the mark has already flipped, so it is the new state.
    on(m.mnSoundWav, [this] { sounds().enabled = menu_.mnSoundWav->isChecked(); });
    on(m.mnProtocol, [this] { setProtocolShown(menu_.mnProtocol->isChecked()); });
    on(m.mnMoveBack, [this] { game_.stepBack(); });
    on(m.mnMoveNext, [this] { game_.stepForward(); });
    on(m.mnToBegin, [this] { game_.goToStart(); });
    on(m.mnToEnd, [this] { game_.goToEnd(); });
    on(m.mnMoveNow, [this] { game_.moveNow(); });
    on(m.mnHint, [this] { game_.askHint(); });
    on(m.mnHelp, [this] { mnHelpClick(); });
    connectPdnItems();
    on(m.mnSetKoefEatShashka, [this] {
        const QString text = dialogs_.inputBox("Отладка", "Коэф. жру шашку", "1");
        game_.setCaptureScore(text.toStdString());
    });
}

// Qt has moved the mark to the clicked item before this runs. The mark is then set from
// gameType(): if the player clicks Поддавки but keeps a standard game, it goes back to mnDamvar.
// The title is read last, so it names the variant that resulted.
void TfrmMain::setVariant(bool standard) {
    if (standard)
        game_.setVariant(GAME_STANDARD);
    else
        game_.setVariant(GAME_GIVEAWAY);
    // The player may have kept the game, and with it the variant.
    (game_.gameType() == GAME_STANDARD ? menu_.mnDamvar : menu_.mnPoddavky)->setChecked(true);
    setWindowTitle(QString::fromStdString(game_.caption()));
}

// The mark follows rulesInForce(), not the argument, so it shows what the game applies even when
// that differs from the request.
void TfrmMain::setRules(RuleSet rules) {
    game_.setRules(rules);
    (game_.rulesInForce().isOfficial() ? menu_.mnRulesOfficial : menu_.mnRulesHouse)
        ->setChecked(true);
}

// Level 8 is at index 0 and level 1 at index 7. A number outside 1 to 8 leaves the marks alone.
void TfrmMain::checkLevelItem(int level) {
    if (level >= 1 && level <= 8) menu_.levels[8 - level]->setChecked(true);
}

// Compares against the stored seconds 1, 3 and 10. Another value, such as 5, matches nothing and
// changes no mark.
void TfrmMain::checkMasterItem(int seconds) {
    for (QAction* time : menu_.masterTimes)
        if (time->data().toInt() == seconds) time->setChecked(true);
}

void TfrmMain::checkAnimItem(int index) {
    if (index >= 0 && index <= 3) menu_.anims[index]->setChecked(true);
}

// The group allows one mark at most, so the search direction does not affect the result. With
// nothing checked the answer is 0, the same as animation switched off.
int TfrmMain::checkedAnimIndex() const {
    for (int i = 3; i >= 0; --i)
        if (menu_.anims[i]->isChecked()) return i;
    return 0;
}

bool TfrmMain::musicChecked() const { return menu_.mnSoundMidi->isChecked(); }

void TfrmMain::mnHelpClick() {
    // Started before the dialog, because exec does not return until the dialog is closed.
    sounds().playSound(SND_START);
    TfrmAbout about(data_.aboutPicture, this);
    about.exec();
}

// The functions capture this, so they must not be called after the window is gone. choosePdnFile
// and chooseGame are not filled in here; their callers test for an empty function.
Dialogs TfrmMain::platformDialogs() {
    Dialogs d;
    d.message = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
        box.exec();
    };
    d.chooseGameFile = [this](bool forSaving, const QString& initialDir) -> std::optional<QString> {
        QFileDialog chooser(this);
        chooser.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving may name a file that does not exist yet, while loading accepts only an existing
        // one.
        chooser.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        chooser.setWindowTitle(forSaving ? "Сохранить партию" : "Загрузить партию");
        // Added when the typed name has no suffix: "game" becomes "game.dv".
        chooser.setDefaultSuffix("dv");
        chooser.setNameFilters({"Сохранённые партии (*.dv)", "Все файлы (*)"});
        chooser.setDirectory(initialDir);
        // The list is tested as well because first() needs at least one entry.
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
            return std::nullopt;
        return chooser.selectedFiles().first();
    };
    d.inputBox = [this](const QString& caption, const QString& prompt, const QString& text) {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        // Cancelling gives the default text, as the box always answers.
        return ok ? answer : text;
    };
    // exit only tells the event loop to finish; control returns to the caller, and code after the
    // call still runs.
    d.terminate = [] { QCoreApplication::exit(0); };
    d.ask = [this](const QString& text, const QString& caption) {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        this);
        box.button(QMessageBox::Yes)->setText("Да");
        box.button(QMessageBox::No)->setText("Нет");
        // Enter pressed straight away answers No, so agreeing takes a deliberate choice. A result
        // other than Yes is returned as false.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    return d;
}

QAction* namedItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}  // namespace shashki::ui
