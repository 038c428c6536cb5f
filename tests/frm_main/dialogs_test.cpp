// The game's own file choosers, and Qt's texts in Russian.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "frm_main/start_up.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

struct ChooserSeen {
    QString title;
    QStringList filters;
    QString suffix;
    QString folder;
};

// Runs one of the window's real choosers and cancels it, reporting what it showed.
ChooserSeen runChooser(const Dialogs& dialogs, bool forSaving, const QString& dir) {
    ChooserSeen seen;
    QTimer peek;
    QObject::connect(&peek, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr) return;
        peek.stop();
        seen = {chooser->windowTitle(), chooser->nameFilters(), chooser->defaultSuffix(),
                chooser->directory().absolutePath()};
        chooser->reject();
    });
    peek.start(0);
    const std::optional<QString> chosen = dialogs.chooseGameFile(forSaving, dir);
    EXPECT_FALSE(chosen.has_value());
    return seen;
}

using Choosers = WindowTest;

TEST_F(Choosers, SaveAndLoadSpeakRussianAndShowSavedGames) {
    writeSettings("about=0\n");
    open();
    const QStringList filters{"Сохранённые партии (*.dv)", "Все файлы (*)"};
    const ChooserSeen save = runChooser(platform, true, folder.path());
    EXPECT_EQ(save.title, "Сохранить партию");
    EXPECT_EQ(save.filters, filters);
    EXPECT_EQ(save.suffix, "dv");
    EXPECT_EQ(save.folder, QDir(folder.path()).absolutePath());
    const ChooserSeen load = runChooser(platform, false, folder.path());
    EXPECT_EQ(load.title, "Загрузить партию");
    EXPECT_EQ(load.filters, filters);
}

// Qt's texts as a translation shows them: a message box's buttons and a
// text box's context menu.
QStringList qtTexts() {
    QStringList texts;
    QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Cancel | QMessageBox::Close);
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    QPlainTextEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

bool allCyrillic(const QStringList& texts) {
    for (const QString& text : texts) {
        bool cyrillic = false;
        for (QChar c : text) cyrillic = cyrillic || c.script() == QChar::Script_Cyrillic;
        if (!cyrillic) return false;
    }
    return !texts.isEmpty();
}

class QtTranslations : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ru.qm"))
            GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
        english = qtTexts();
    }
    void TearDown() override {
        if (translator) QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QStringList english;
    QTranslator* translator = nullptr;
};

TEST_F(QtTranslations, RussianSystemGetsRussianButtonsAndMenus) {
    translator = installQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_NE(translator, nullptr);
    const QStringList russian = qtTexts();
    EXPECT_NE(russian, english);
    EXPECT_TRUE(allCyrillic(russian)) << russian.join(", ").toStdString();
}

TEST_F(QtTranslations, SystemWithoutQtTranslationFallsBackToRussian) {
    translator = installQtTranslations(QLocale::c());
    ASSERT_NE(translator, nullptr);
    EXPECT_TRUE(allCyrillic(qtTexts()));
}

TEST_F(QtTranslations, OtherTranslatedLanguageIsHonoured) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "no German translation of Qt";
    translator = installQtTranslations(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NE(translator, nullptr);
    const QStringList german = qtTexts();
    EXPECT_NE(german, english);
    EXPECT_FALSE(allCyrillic(german));
}

}  // namespace
}  // namespace shashki::ui::testing
