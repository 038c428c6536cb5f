#include "master/table.h"

#include <algorithm>

namespace shashki::master {

namespace {
constexpr uint64_t mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}
}  // namespace

uint64_t positionKey(const Pos& pos) {
    return mix(pos.pieces[0] ^ mix(pos.pieces[1] + 0x9e3779b97f4a7c15ULL) ^
               mix(pos.kings + 0x632be59bd9b4e019ULL)) ^
           (pos.stm ? 0x8cb92ba72f3d8dd7ULL : 0);
}

Table::Table(size_t megabytes) {
    size_t wanted = std::max<size_t>(megabytes, 1) * 1024 * 1024 / sizeof(TableEntry);
    size_t n = 1024;
    while (n * 2 <= wanted) n *= 2;
    // Buckets of four 16-byte entries, each on one cache line.
    entries_.reset(static_cast<TableEntry*>(::operator new[](n * sizeof(TableEntry), std::align_val_t{64})));
    mask_ = n - 1;
    clear();
}

void Table::clear() {
    std::fill(entries_.get(), entries_.get() + entries(), TableEntry{});
    age_ = 0;
}

const TableEntry* Table::probe(uint64_t key) const {
    const TableEntry* bucket = &entries_[key & mask_ & ~(kBucket - 1)];
    for (size_t i = 0; i < kBucket; ++i)
        if (bucket[i].key == key && bucket[i].bound != BOUND_NONE) return &bucket[i];
    return nullptr;
}

void Table::store(uint64_t key, int score, int depth, Bound bound, int move) {
    TableEntry* bucket = &entries_[key & mask_ & ~(kBucket - 1)];
    TableEntry* slot = nullptr;
    for (size_t i = 0; i < kBucket; ++i) {
        if (bucket[i].key == key) {
            slot = &bucket[i];
            break;
        }
    }
    if (slot) {
        // Keep a deeper result of this search unless the new one is exact.
        if (bound != BOUND_EXACT && slot->age == age_ && slot->depth > depth) return;
        if (move < 0) move = slot->move == 0xff ? -1 : slot->move;
    } else {
        // Replace the entry of an older search, else the shallowest.
        slot = &bucket[0];
        auto worth = [&](const TableEntry& e) { return (e.age == age_ ? 256 : 0) + e.depth; };
        for (size_t i = 1; i < kBucket; ++i)
            if (worth(bucket[i]) < worth(*slot)) slot = &bucket[i];
    }
    slot->key = key;
    slot->score = static_cast<int16_t>(score);
    slot->depth = static_cast<int8_t>(std::clamp(depth, -100, 127));
    slot->bound = bound;
    slot->move = move < 0 ? 0xff : static_cast<uint8_t>(move);
    slot->age = age_;
}

}  // namespace shashki::master
