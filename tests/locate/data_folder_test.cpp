// The data folder is found from any starting folder; when it is nowhere,
// the error names every place looked at.

#include "locate/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "locate/install_dirs.h"

namespace shashki::locate {
namespace {

namespace fs = std::filesystem;

// A scratch tree with a starting folder, a build tree (build/src/cli holds
// the program) and an installed tree (prefix/bin holds it).
class Tree : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "shashki-locate-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "start");
        fs::create_directories(root / "build/src/cli");
        fs::create_directories(root / "prefix/bin");
    }
    void TearDown() override { fs::remove_all(root); }

    void touch(const fs::path& file) { std::ofstream(root / file) << "x"; }
    void folder(const fs::path& dir) { fs::create_directories(root / dir); }
    std::string at(const fs::path& relative) const {
        return (root / relative).lexically_normal().string();
    }
    // The installed data folder of a program in prefix/bin.
    std::string installedData() const {
        return (root / "prefix/bin" / kBinToData).lexically_normal().string();
    }

    DataSearch fromBuild() const { return {"", at("start"), at("build/src/cli")}; }
    DataSearch fromInstall() const { return {"", at("start"), at("prefix/bin")}; }

    fs::path root;
};

TEST_F(Tree, OverrideIsTakenAloneAndUnchecked) {
    folder("start/data");
    const DataSearch search{at("elsewhere"), at("start"), at("prefix/bin")};
    EXPECT_EQ(dataCandidates(search), std::vector<std::string>{at("elsewhere")});
    EXPECT_EQ(findDataFolder(search), at("elsewhere"));
}

TEST_F(Tree, StartingFolderDataWinsOverBuildAndInstall) {
    folder("start/data");
    touch("build/CMakeCache.txt");
    folder("build/data");
    folder(fs::relative(installedData(), root));
    EXPECT_EQ(findDataFolder(fromBuild()), at("start/data"));
    EXPECT_EQ(findDataFolder(fromInstall()), at("start/data"));
}

TEST_F(Tree, BuildTreeDataIsFoundFromAnyFolder) {
    touch("build/CMakeCache.txt");
    folder("build/data");
    EXPECT_EQ(findDataFolder(fromBuild()), at("build/data"));
}

TEST_F(Tree, BuildFolderIsOnlyTriedWhenItIsOne) {
    // Without its CMakeCache.txt, build/data is just some folder.
    folder("build/data");
    const std::vector<std::string> places = dataCandidates(fromBuild());
    EXPECT_EQ(std::count(places.begin(), places.end(), at("build/data")), 0);
}

TEST_F(Tree, InstalledDataIsFoundBesideTheBinFolder) {
    folder(fs::relative(installedData(), root));
    EXPECT_EQ(findDataFolder(fromInstall()), installedData());
    EXPECT_NE(installedData().find("share/shashki"), std::string::npos);
}

TEST_F(Tree, MissingEverywhereNamesEveryPlaceInRussian) {
    touch("build/CMakeCache.txt");
    const std::vector<std::string> places = dataCandidates(fromBuild());
    ASSERT_EQ(places.size(), 3u);
    try {
        findDataFolder(fromBuild());
        ADD_FAILURE() << "found data where there is none";
    } catch (const DataNotFound& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Не найдены файлы игры"), std::string::npos) << text;
        for (const std::string& place : places)
            EXPECT_NE(text.find(place), std::string::npos) << place;
    }
}

TEST_F(Tree, UnknownProgramFolderStillTriesTheStartingFolder) {
    const DataSearch search{"", at("start"), ""};
    EXPECT_EQ(dataCandidates(search), std::vector<std::string>{at("start/data")});
    EXPECT_THROW(findDataFolder(search), DataNotFound);
}

struct LayoutCase {
    const char* name;
    bool dataFolder;
    bool dataIsFile;
    bool settingsFile;
    bool portable;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

class Layout : public Tree, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, PortableNeedsSettingsBesideDataFolder) {
    const LayoutCase& c = GetParam();
    if (c.dataFolder) folder("start/data");
    if (c.dataIsFile) touch("start/data");
    if (c.settingsFile) touch("start/damvar.ini");
    EXPECT_EQ(isPortableLayout(at("start")), c.portable);
}

INSTANTIATE_TEST_SUITE_P(Cases, Layout,
                         ::testing::Values(LayoutCase{"Both", true, false, true, true},
                                           LayoutCase{"DataOnly", true, false, false, false},
                                           LayoutCase{"SettingsOnly", false, false, true, false},
                                           LayoutCase{"DataIsAFile", false, true, true, false},
                                           LayoutCase{"Neither", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shashki::locate
