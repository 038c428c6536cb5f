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

uint64_t positionKey(const Pos& pos);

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
    struct Free {
        void operator()(TableEntry* p) const { ::operator delete[](p, std::align_val_t{64}); }
    };
    std::unique_ptr<TableEntry[], Free> entries_;
    size_t mask_ = 0;  // entries - 1; buckets start at multiples of kBucket
    uint8_t age_ = 0;
};

}  // namespace shashki::master
