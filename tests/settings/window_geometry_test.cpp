// The window's place and size: read back as written, beside the other keys;
// a file without a usable size gives none.

#include "settings/window_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "settings/temp_folder.h"

namespace shashki {
namespace {

// Negative coordinates survive the round trip: winx goes in as -20 and comes back as -20, so a
// window partly off the left edge keeps its place.
TEST(WindowGeometrySettings, ReadsBackWhatWasWrittenAfterTheOtherKeys) {
    TempFolder folder;
    const std::string path = settingsPath(folder.path());
    writeText(path, "[start]\nlevel=5\n");
    // A file with other keys but no geometry counts as having none, and reading it gives nullopt
    // rather than a zero size.
    EXPECT_FALSE(hasWindowGeometry(folder.path()));
    EXPECT_EQ(readWindowGeometry(folder.path()), std::nullopt);

    const WindowGeometry stored{-20, 40, 900, 700, true};
    ASSERT_TRUE(writeWindowGeometry(folder.path(), stored));
    EXPECT_TRUE(hasWindowGeometry(folder.path()));
    EXPECT_EQ(readWindowGeometry(folder.path()), stored);
    // The new keys follow level=5, which stays as it was, and the flag is written as 1.
    EXPECT_EQ(nonBlankLines(readText(path)),
              "[start]\nlevel=5\nwinx=-20\nwiny=40\nwinw=900\nwinh=700\nwinmax=1\n");
}

TEST(WindowGeometrySettings, UnusableSizesGiveNone) {
    for (const char* keys :
         {"winw=0\nwinh=500\n", "winw=600\n", "winw=600\nwinh=-3\n", "winw=wide\nwinh=500\n"}) {
        TempFolder folder;
        writeText(settingsPath(folder.path()), std::string("[start]\n") + keys);
        EXPECT_EQ(readWindowGeometry(folder.path()), std::nullopt) << keys;
        // The two queries differ on purpose here: keys are present, yet no usable geometry can be
        // read from them.
        EXPECT_TRUE(hasWindowGeometry(folder.path())) << keys;
    }
}

}  // namespace
}  // namespace shashki
