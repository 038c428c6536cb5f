// The transposition table: what a store keeps, which entry a full bucket
// gives up, the doubling of the part in use, which must keep every entry
// findable, its block, which must start empty and be given back, and its
// use by several threads at once, doublings included.

#include "master/table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

namespace shashki::master {
namespace {

// Distinct, well spread keys.
uint64_t keyNumber(uint64_t i) { return mixKey(i + 1); }

struct Stored {
    int score;
    int depth;
    Bound bound;
    int move;
};

TEST(MasterTable, KeepsWhatIsStored) {
    const Stored cases[] = {
        {0, 1, BOUND_EXACT, 0},    {-29990, 5, BOUND_UPPER, 17}, {29990, 127, BOUND_LOWER, 255 - 1},
        {-1, 60, BOUND_EXACT, -1}, {31000, 3, BOUND_LOWER, 3},   {-31000, 2, BOUND_UPPER, 200},
    };
    Table table(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        table.store(keyNumber(i), cases[i].score, cases[i].depth, cases[i].bound, cases[i].move);
    for (size_t i = 0; i < std::size(cases); ++i) {
        TableHit hit;
        ASSERT_TRUE(table.probe(keyNumber(i), hit)) << i;
        EXPECT_EQ(hit.score, cases[i].score) << i;
        EXPECT_EQ(hit.depth, cases[i].depth) << i;
        EXPECT_EQ(hit.bound, cases[i].bound) << i;
        EXPECT_EQ(hit.move, cases[i].move) << i;
    }
    TableHit hit;
    EXPECT_FALSE(table.probe(keyNumber(1000), hit));
}

// The process's mapped address space and the part of it in memory, in bytes.
struct Memory {
    size_t mapped = 0;
    size_t resident = 0;
};
Memory memoryNow() {
    std::ifstream statm("/proc/self/statm");
    Memory m;
    statm >> m.mapped >> m.resident;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return {m.mapped * page, m.resident * page};
}

TEST(MasterTable, ANewTableHoldsNothingAndGivesItsBlockBack) {
    const Memory before = memoryNow();
    {
        Table table(64);
        const Memory made = memoryNow();
        EXPECT_GE(made.mapped, before.mapped + table.bytes());
        // Making a table writes nothing: its memory is taken as searches
        // store into it, so an engine is ready at once.
        EXPECT_LT(made.resident, before.resident + table.bytes() / 4);
        // Nothing is written into a new block: it must read as empty.
        TableHit hit;
        int found = 0;
        for (uint64_t i = 0; i < 200000; ++i) found += table.probe(keyNumber(i), hit);
        EXPECT_EQ(found, 0);
    }
    EXPECT_LT(memoryNow().mapped, before.mapped + (size_t{8} << 20));
}

TEST(MasterTable, StoreOverAnEntryOfThisSearch) {
    Table table(1);
    uint64_t key = keyNumber(7);
    table.store(key, 50, 6, BOUND_LOWER, 4);
    // A shallower bound of the same search does not replace a deeper one.
    table.store(key, 10, 3, BOUND_UPPER, 2);
    TableHit hit;
    ASSERT_TRUE(table.probe(key, hit));
    EXPECT_EQ(hit.depth, 6);
    EXPECT_EQ(hit.score, 50);
    // An exact score does, and a store without a move keeps the old move.
    table.store(key, 20, 2, BOUND_EXACT, -1);
    ASSERT_TRUE(table.probe(key, hit));
    EXPECT_EQ(hit.depth, 2);
    EXPECT_EQ(hit.bound, BOUND_EXACT);
    EXPECT_EQ(hit.move, 4);
    // So does anything from a later search.
    table.newSearch();
    table.store(key, -5, 1, BOUND_UPPER, 1);
    ASSERT_TRUE(table.probe(key, hit));
    EXPECT_EQ(hit.score, -5);
    EXPECT_EQ(hit.move, 1);
}

// Keys that share one bucket of a table whose part in use is `buckets`
// buckets: the same low bits, and the same top bits while it stays that size.
std::vector<uint64_t> sameBucket(size_t buckets, int count) {
    std::vector<uint64_t> keys;
    for (uint64_t i = 0; static_cast<int>(keys.size()) < count; ++i) {
        uint64_t k = keyNumber(i);
        if ((k & (buckets - 1)) == 5) keys.push_back(k);
    }
    return keys;
}

TEST(MasterTable, FullBucketGivesUpTheShallowestEntry) {
    Table table(1);  // 1 MiB: 16 Ki buckets of 8, all in use from the start
    ASSERT_EQ(table.activeEntries(), table.entries());
    std::vector<uint64_t> keys = sameBucket(table.entries() / 8, 9);
    for (int i = 0; i < 8; ++i) table.store(keys[i], i, i == 3 ? 1 : 10 + i, BOUND_EXACT, 0);
    table.store(keys[8], 99, 5, BOUND_EXACT, 0);
    TableHit hit;
    EXPECT_FALSE(table.probe(keys[3], hit));
    for (int i = 0; i < 9; ++i)
        if (i != 3) {
            EXPECT_TRUE(table.probe(keys[i], hit)) << i;
        }
    // Entries of an older search go first, however deep.
    table.newSearch();
    table.store(keys[3], 1, 1, BOUND_EXACT, 0);
    EXPECT_TRUE(table.probe(keys[3], hit));
    int lost = 0;
    for (int i = 0; i < 9; ++i) lost += i != 3 && !table.probe(keys[i], hit);
    EXPECT_EQ(lost, 1);
}

TEST(MasterTable, DoublingKeepsEveryEntryFindable) {
    Table table(32);  // starts with 8 MiB of its 32 in use
    size_t first = table.activeEntries();
    ASSERT_LT(first, table.entries());
    // The part doubles on the store that fills more than three quarters of
    // it; everything findable just before must still be, with its score.
    uint64_t n = first / 4 * 3;
    for (uint64_t i = 0; i < n; ++i)
        table.store(keyNumber(i), static_cast<int>(i % 20000), 1 + static_cast<int>(i % 100),
                    BOUND_EXACT, 0);
    ASSERT_EQ(table.activeEntries(), first);
    std::vector<uint64_t> found;
    TableHit hit;
    for (uint64_t i = 0; i < n; ++i)
        if (table.probe(keyNumber(i), hit)) found.push_back(i);
    EXPECT_GT(found.size(), n * 9 / 10);
    table.store(keyNumber(n), 1, 1, BOUND_EXACT, 0);
    EXPECT_EQ(table.activeEntries(), 2 * first);
    for (uint64_t i : found) {
        ASSERT_TRUE(table.probe(keyNumber(i), hit)) << i;
        EXPECT_EQ(hit.score, static_cast<int>(i % 20000));
    }
    // Stores go on into the doubled part; a clear empties it and goes back
    // to the first part.
    EXPECT_TRUE(table.probe(keyNumber(n), hit));
    table.clear();
    EXPECT_EQ(table.activeEntries(), first);
    EXPECT_FALSE(table.probe(keyNumber(n), hit));
    EXPECT_FALSE(table.probe(keyNumber(found.back()), hit));
}

// A search on the clock forbids a doubling it has no time for: the part
// in use stays as it is however full, and doubles on the first new store
// once allowed again.
TEST(MasterTable, DoublingWaitsWhileForbidden) {
    Table table(32);
    const size_t first = table.activeEntries();
    table.allowGrowth(false);
    const uint64_t n = first;  // well past three quarters
    for (uint64_t i = 0; i < n; ++i) table.store(keyNumber(i), 1, 1, BOUND_EXACT, 0);
    EXPECT_EQ(table.activeEntries(), first);
    table.allowGrowth(true);
    table.store(keyNumber(n), 1, 1, BOUND_EXACT, 0);
    EXPECT_EQ(table.activeEntries(), 2 * first);
    TableHit hit;
    EXPECT_TRUE(table.probe(keyNumber(n), hit));
}

// What a key is stored with in the shared-table test: every field follows
// from the key, so an entry made of two stores' halves would show.
Stored storedFor(uint64_t key) {
    return {static_cast<int>(key % 30001) - 15000, 1 + static_cast<int>((key >> 8) % 100),
            static_cast<Bound>(1 + (key >> 16) % 3), static_cast<int>((key >> 24) % 200)};
}

// Threads storing and probing at once, while the part in use doubles under
// them: every entry a probe finds is whole (all its fields those of its
// key), and most of what was stored stays findable. What is lost besides
// full buckets is what the other threads stored while the doubling ran:
// those stores are left out, a few milliseconds' worth in a search, but in
// this test the threads do nothing but store, and in a build with
// sanitizers the doubling is slow, so the bound is loose. A doubling that
// put entries where probes do not look would lose about half of them.
TEST(MasterTable, ThreadsStoreAndProbeAtOnceWithoutTornEntries) {
    Table table(32);
    table.setShared(true);
    const size_t first = table.activeEntries();
    constexpr int kThreads = 3;
    // Between them more than the first part holds, so that it doubles.
    const uint64_t perThread = first / kThreads;
    std::atomic<uint64_t> hits{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (uint64_t i = 0; i < perThread; ++i) {
                uint64_t key = keyNumber(i * kThreads + static_cast<uint64_t>(t));
                Stored s = storedFor(key);
                table.store(key, s.score, s.depth, s.bound, s.move);
                // Keys the other threads store about now.
                for (int other = 0; other < kThreads; ++other) {
                    uint64_t theirs = keyNumber(i * kThreads + static_cast<uint64_t>(other));
                    TableHit hit;
                    if (!table.probe(theirs, hit)) continue;
                    ++hits;
                    Stored want = storedFor(theirs);
                    if (hit.score != want.score || hit.depth != want.depth ||
                        hit.bound != want.bound || hit.move != want.move)
                        ++wrong;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_GT(table.activeEntries(), first);
    EXPECT_GT(hits.load(), perThread);
    EXPECT_EQ(wrong.load(), 0u);
    uint64_t found = 0, total = perThread * kThreads;
    for (uint64_t i = 0; i < total; ++i) {
        TableHit hit;
        if (!table.probe(keyNumber(i), hit)) continue;
        ++found;
        Stored want = storedFor(keyNumber(i));
        EXPECT_EQ(hit.score, want.score);
        EXPECT_EQ(hit.move, want.move);
    }
    EXPECT_GT(found, total * 3 / 4);
}

}  // namespace
}  // namespace shashki::master
