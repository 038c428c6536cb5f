#pragma once
// The transposition table: a fixed block of 16-byte entries in buckets of
// four, allocated once. A position is stored under a 64-bit key; the move
// is kept as its index in the generator's (deterministic) list.

#include <cstdint>
#include <memory>
#include <new>

#include "master/bitboard.h"

namespace shashki::master {

enum Bound : uint8_t { BOUND_NONE = 0, BOUND_UPPER = 1, BOUND_LOWER = 2, BOUND_EXACT = 3 };

struct TableEntry {
    uint64_t key = 0;
    int16_t score = 0;
    int8_t depth = 0;
    uint8_t bound = BOUND_NONE;
    uint8_t move = 0xff;  // index in the move list, 0xff for none
    uint8_t age = 0;
    uint8_t pad[2] = {};
};
static_assert(sizeof(TableEntry) == 16);

constexpr uint64_t mixKey(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// The table's key of a position (inline: worked out for every child of a
// node that uses the table).
inline uint64_t positionKey(const Pos& pos) {
    return mixKey(pos.pieces[0] ^ mixKey(pos.pieces[1] + 0x9e3779b97f4a7c15ULL) ^
                  mixKey(pos.kings + 0x632be59bd9b4e019ULL)) ^
           (pos.stm ? 0x8cb92ba72f3d8dd7ULL : 0);
}

class Table {
public:
    explicit Table(size_t megabytes);
    size_t entries() const { return mask_ + 1; }
    size_t bytes() const { return entries() * sizeof(TableEntry); }
    void clear();
    void newSearch() { ++age_; }
    const TableEntry* probe(uint64_t key) const;
    // Starts loading the key's bucket into the cache.
    void prefetch(uint64_t key) const { __builtin_prefetch(&entries_[key & mask_ & ~(kBucket - 1)]); }
    void store(uint64_t key, int score, int depth, Bound bound, int move);

private:
    static constexpr size_t kBucket = 4;
    static constexpr size_t kHugePage = size_t{2} << 20;
    struct Free {
        void operator()(TableEntry* p) const { ::operator delete[](p, std::align_val_t{kHugePage}); }
    };
    std::unique_ptr<TableEntry[], Free> entries_;
    bool dirty_ = true;  // stored to since the last clear()
    size_t mask_ = 0;  // entries - 1; buckets start at multiples of kBucket
    uint8_t age_ = 0;
};

}  // namespace shashki::master
