// The game's endgame tables: read once per rule set and variant from the
// player's folder, a corrupt file refused and told of once, nothing for a
// variant or a folder without tables.

#include "game/endgame_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "egtb/files.h"
#include "egtb/generator.h"
#include "egtb/material.h"

namespace shashki {
namespace {

TEST(EndgameLibrary, ReadsOnceAndTellsOnceOfACorruptFile) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "shashki-endgame-library";
    std::filesystem::remove_all(folder);
    const Rules rules = Rules::official();
    egtb::TableSet built(rules);
    egtb::buildTables(built, 2);
    std::vector<egtb::Material> written;
    for (const egtb::Material& material : egtb::materialsUpTo(2))
        if (built.has(material)) {
            egtb::writeTable(folder, rules, material, *built.bytes(material));
            written.push_back(material);
        }
    ASSERT_GE(written.size(), 2u);
    // One file damaged in its middle: its checksum no longer agrees.
    const std::filesystem::path damaged = egtb::tablePath(folder, rules, written.front());
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(damaged) / 2));
        file.put('\x5a');
    }

    EndgameLibrary library;
    std::vector<std::string> told;
    auto tell = [&told](const std::string& text) { told.push_back(text); };
    const std::shared_ptr<const egtb::TableSet> tables =
        library.tablesFor({folder.string()}, rules, tell);
    ASSERT_NE(tables, nullptr);
    EXPECT_TRUE(tables->covers(rules));
    EXPECT_EQ(library.loaded(rules), static_cast<int>(written.size()) - 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(damaged.filename().string()), std::string::npos) << told[0];

    // Asked again: the same tables, and nothing more is told.
    EXPECT_EQ(library.tablesFor({folder.string()}, rules, tell), tables);
    EXPECT_EQ(told.size(), 1u);
    // None built for giveaway, and none without a folder.
    EXPECT_EQ(library.tablesFor({folder.string()}, Rules::official(GAME_GIVEAWAY), tell), nullptr);
    EXPECT_EQ(library.tablesFor({""}, rules, tell), nullptr);
    EXPECT_EQ(library.tablesFor({}, rules, tell), nullptr);
    EXPECT_EQ(told.size(), 1u);
    std::filesystem::remove_all(folder);
}

// The installed tables and the player's: a class in both is taken from the
// first sound copy, a damaged copy beside a sound one is not worth a word,
// and tables built later are read after forget().
TEST(EndgameLibrary, ReadsSeveralFoldersAndAgainAfterForget) {
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / "shashki-endgame-folders";
    std::filesystem::remove_all(root);
    const std::filesystem::path installed = root / "installed", player = root / "player";
    const Rules rules = Rules::official();
    egtb::TableSet built(rules);
    egtb::buildTables(built, 3);
    const auto two = egtb::materialsUpTo(2);
    for (const egtb::Material& material : two) {
        egtb::writeTable(installed, rules, material, *built.bytes(material));
        // The player's copy is cut short.
        egtb::writeTable(player, rules, material, *built.bytes(material));
        std::filesystem::resize_file(egtb::tablePath(player, rules, material), 20);
    }

    EndgameLibrary library;
    std::vector<std::string> told;
    auto tell = [&told](const std::string& text) { told.push_back(text); };
    const std::vector<std::string> folders{installed.string(), player.string()};
    auto tables = library.tablesFor(folders, rules, tell);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(library.loaded(rules), static_cast<int>(two.size()));
    EXPECT_TRUE(told.empty()) << told.front();

    // Three-piece classes appear in the player's folder.
    for (const egtb::Material& material : egtb::materialsUpTo(3))
        if (material.pieces() == 3)
            egtb::writeTable(player, rules, material, *built.bytes(material));
    EXPECT_EQ(library.tablesFor(folders, rules, tell), tables);  // kept until told
    library.forget();
    auto again = library.tablesFor(folders, rules, tell);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->completePieces(), 3);
    // The tables a search still holds stay whole.
    EXPECT_EQ(tables->completePieces(), 2);
    EXPECT_TRUE(told.empty());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace shashki
