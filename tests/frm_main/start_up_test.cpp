// Start-up reads every picture of the data folder; one that is missing
// stops it with a message naming the file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "frm_main/start_up.h"

namespace shashki::ui {
namespace {

class MissingPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingPicture, IsNamedInTheError) {
    QTemporaryDir copy;
    const QDir source(QString::fromStdString(dataDirectory()));
    for (const QString& name : source.entryList(QDir::Files)) {
        if (name != GetParam()) {
            ASSERT_TRUE(QFile::copy(source.filePath(name), copy.filePath(name)));
        }
    }
    try {
        loadStartupData(copy.path().toStdString());
        ADD_FAILURE() << "start-up went on without " << GetParam();
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam()), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MissingPicture,
                         ::testing::Values("figures.bmp", "trans_fig.bmp", "select.bmp", "cursor.bmp", "mavo.bmp",
                                           "font.bmp", "pc_win.jpg", "human_win.jpg", "about.bmp", "icon.png"));

TEST(StartUp, CompleteFolderLoads) {
    StartupData data = loadStartupData(dataDirectory());
    ASSERT_NE(data.scene, nullptr);
    EXPECT_EQ(data.aboutPicture.size(), QSize(300, 240));
    EXPECT_FALSE(data.icon.isNull());
}

}  // namespace
}  // namespace shashki::ui
