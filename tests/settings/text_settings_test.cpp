// Text settings (a chosen folder): read back as written, UTF-8 and all,
// other keys left where they stand, and texts a line cannot hold refused
// without touching the file.

#include "settings/text_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "settings/temp_folder.h"

namespace shashki {
namespace {

TEST(TextSettings, ReadsBackWhatWasWrittenBesideTheOtherKeys) {
    TempFolder folder;
    const std::string path = settingsPath(folder.path());
    writeText(path, "[start]\nlevel=5\n");
    EXPECT_EQ(readTextSetting(folder.path(), kEndgameFolderKey), "");

    const std::string chosen = "/home/игрок/Базы окончаний";
    ASSERT_TRUE(writeTextSetting(folder.path(), kEndgameFolderKey, chosen));
    EXPECT_EQ(readTextSetting(folder.path(), kEndgameFolderKey), chosen);
    EXPECT_EQ(nonBlankLines(readText(path)), "[start]\nlevel=5\negtbdir=" + chosen + "\n");

    // Cleared: the key stays, empty, and reads as no choice.
    ASSERT_TRUE(writeTextSetting(folder.path(), kEndgameFolderKey, ""));
    EXPECT_EQ(readTextSetting(folder.path(), kEndgameFolderKey), "");
}

TEST(TextSettings, RefusesTextsALineCannotHold) {
    TempFolder folder;
    const std::string path = settingsPath(folder.path());
    writeText(path, "[start]\negtbdir=/old\n");
    for (const std::string& bad :
         {std::string("/a\nlevel=8"), std::string("/a\rb"), std::string("/a\0b", 4),
          std::string(" /lead"), std::string("/trail ")}) {
        EXPECT_FALSE(writeTextSetting(folder.path(), kEndgameFolderKey, bad)) << bad;
        EXPECT_EQ(readTextSetting(folder.path(), kEndgameFolderKey), "/old");
    }
    EXPECT_EQ(nonBlankLines(readText(path)), "[start]\negtbdir=/old\n");
}

}  // namespace
}  // namespace shashki
