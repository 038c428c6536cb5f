#include "master/table.h"

#include <sys/mman.h>

#include <algorithm>

namespace shashki::master {

Table::Table(size_t megabytes) {
    size_t wanted = std::max<size_t>(megabytes, 1) * 1024 * 1024 / sizeof(TableEntry);
    size_t n = 1024;
    while (n * 2 <= wanted) n *= 2;
    // Buckets of four 16-byte entries, each on one cache line. The block is
    // aligned to 2 MiB and offered to the kernel for huge pages: a probe
    // lands anywhere in it, and with 4 KiB pages most probes would also miss
    // the address cache (TLB); it also takes far fewer page faults to fill.
    entries_.reset(static_cast<TableEntry*>(::operator new[](n * sizeof(TableEntry), std::align_val_t{kHugePage})));
    if (n * sizeof(TableEntry) >= kHugePage) madvise(entries_.get(), n * sizeof(TableEntry), MADV_HUGEPAGE);
    mask_ = n - 1;
    clear();
}

void Table::clear() {
    // A fixed-depth search clears the table before it starts; writing the
    // whole block again when nothing was stored is time taken from it.
    if (dirty_) std::fill(entries_.get(), entries_.get() + entries(), TableEntry{});
    dirty_ = false;
    age_ = 0;
}

const TableEntry* Table::probe(uint64_t key) const {
    const TableEntry* bucket = &entries_[key & mask_ & ~(kBucket - 1)];
    for (size_t i = 0; i < kBucket; ++i)
        if (bucket[i].key == key && bucket[i].bound != BOUND_NONE) return &bucket[i];
    return nullptr;
}

void Table::store(uint64_t key, int score, int depth, Bound bound, int move) {
    dirty_ = true;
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
