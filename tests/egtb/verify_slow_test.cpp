#include <gtest/gtest.h>

#include "egtb/verify.h"
#include "small_tables.h"

namespace shashki::egtb {
namespace {

// Every class of up to four pieces, built and rechecked one ply deep, in
// Russian draughts and giveaway under the official rules.
TEST(EgtbSlow, FourPieceTablesVerify) {
    for (const Rules& rules : {Rules::official(), Rules::official(GAME_GIVEAWAY)}) {
        TableSet set = tablesUpTo(rules, 4);
        ASSERT_EQ(set.completePieces(), 4);
        VerifyReport report = verifyTables(set);
        EXPECT_GT(report.positions, 6000000u);
        EXPECT_EQ(report.wrong, 0u) << (report.examples.empty() ? "" : report.examples[0]);
    }
}

}  // namespace
}  // namespace shashki::egtb
