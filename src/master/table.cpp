#include "master/table.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace shashki::master {

Table::Table(size_t megabytes) {
    size_t wanted = std::max<size_t>(megabytes, 1) * 1024 * 1024 / (kBucket * sizeof(uint64_t));
    size_t n = 16;
    while (n * 2 <= wanted) n *= 2;
    buckets_ = n;
    firstBuckets_ = std::min(n, kFirstBytes / (kBucket * sizeof(uint64_t)));
    size_t size = n * kBucket * sizeof(uint64_t);
    // The block is aligned to 2 MiB and offered to the kernel for huge
    // pages: fewer address-cache misses, and far fewer page faults to fill.
    // Its pages are the kernel's zeros, touched only once a search stores
    // into them: nothing is written up front, so making an engine is quick
    // and a short game never takes the whole block.
    void* raw =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<uintptr_t>(raw);
    uintptr_t aligned = (start + kHugePage - 1) & ~uintptr_t{kHugePage - 1};
    if (aligned > start) munmap(raw, aligned - start);
    if (size_t tail = start + kHugePage - aligned)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    entries_ = std::unique_ptr<uint64_t[], Free>(reinterpret_cast<uint64_t*>(aligned), Free{size});
    madvise(entries_.get(), size, MADV_HUGEPAGE);
    clear();
}

void Table::Free::operator()(uint64_t* p) const { munmap(p, bytes); }

void Table::clear() {
    // Only the part written to since the last clear can hold anything; a
    // fixed-depth search clears the table before it starts, and writing the
    // whole block again would be time taken from it.
    if (dirty_.load(std::memory_order_relaxed))
        std::fill(entries_.get(), entries_.get() + usedBuckets_.load() * kBucket, uint64_t{0});
    dirty_.store(false, std::memory_order_relaxed);
    doublings_.store(0, std::memory_order_relaxed);
    activeBuckets_.store(firstBuckets_, std::memory_order_relaxed);
    usedBuckets_.store(firstBuckets_, std::memory_order_relaxed);
    filled_.store(0, std::memory_order_relaxed);
    age_ = 0;
}

void Table::grow() {
    // The new bit of the bucket's place is the key's bit 63 - doublings_,
    // which is check bit 25 - doublings_ of the entry.
    const int doublings = doublings_.load(std::memory_order_relaxed);
    int checkBit = 63 - doublings - kCheckShift;
    size_t half = activeBuckets_.load(std::memory_order_relaxed);
    // Raised before the move: the new half is written from its start.
    usedBuckets_.store(std::max(usedBuckets_.load(std::memory_order_relaxed), 2 * half),
                       std::memory_order_relaxed);
    for (size_t b = 0; b < half; ++b) {
        uint64_t* from = &entries_[b * kBucket];
        uint64_t* to = &entries_[(b + half) * kBucket];
        for (size_t i = 0; i < kBucket; ++i) {
            uint64_t e = load(from[i]);
            bool moves = ((e >> kCheckShift) >> checkBit) & 1;
            put(to[i], moves ? e : 0);
            if (moves) put(from[i], 0);
        }
    }
    doublings_.store(doublings + 1, std::memory_order_relaxed);
    activeBuckets_.store(2 * half, std::memory_order_relaxed);
}

bool Table::countFilled(uint64_t key) {
    // Alone, every new slot is counted, so that the doublings come exactly
    // where they always did. Shared, one store in sixteen (by the key's
    // bits, which are as good as random) counts for sixteen: the counter's
    // cache line then moves between the threads sixteen times less often,
    // and a count lost in a race only puts a doubling off a little.
    size_t n = filled_.load(std::memory_order_relaxed);
    if (shared_) {
        if ((key >> 20) & 15) return false;
        n += 16;
    } else {
        n += 1;
    }
    filled_.store(n, std::memory_order_relaxed);
    return fullEnough();
}

bool Table::fullEnough() const {
    size_t active = activeBuckets_.load(std::memory_order_relaxed);
    return filled_.load(std::memory_order_relaxed) > active * kBucket / 4 * 3 && active < buckets_;
}

uint64_t Table::pack(uint64_t key, int score, int depth, Bound bound, int move, unsigned age) {
    return static_cast<uint16_t>(score) |
           uint64_t{static_cast<uint8_t>(move < 0 ? 0xff : move)} << kMoveShift |
           uint64_t{static_cast<uint8_t>(std::clamp(depth, 0, 127))} << kDepthShift |
           uint64_t{bound} << kBoundShift | uint64_t{age} << kAgeShift |
           checkOf(key) << kCheckShift;
}

bool Table::probe(uint64_t key, TableHit& hit) const {
    const uint64_t* b = bucket(key);
    uint64_t check = checkOf(key);
    for (size_t i = 0; i < kBucket; ++i) {
        uint64_t e = load(b[i]);
        Bound bound = static_cast<Bound>((e >> kBoundShift) & 3);
        if ((e >> kCheckShift) != check || bound == BOUND_NONE) continue;
        hit.score = static_cast<int16_t>(e & 0xffff);
        int move = static_cast<int>((e >> kMoveShift) & 0xff);
        hit.move = move == 0xff ? -1 : move;
        hit.depth = static_cast<int>((e >> kDepthShift) & 127);
        hit.bound = bound;
        return true;
    }
    return false;
}

void Table::store(uint64_t key, int score, int depth, Bound bound, int move) {
    // While another thread doubles the part in use, a store would mostly
    // land where the move loses it: it is left out instead. Waiting for the
    // doubling to end would hold up the search (and its clock) for as long
    // as the move takes, several milliseconds, more when the thread doing
    // it is not running; a few lost results cost nothing like that.
    if (shared_ && growing_.load(std::memory_order_acquire)) return;
    uint64_t* b = bucket(key);
    uint64_t check = checkOf(key);
    // One pass finds the key's entry, or else the one to replace: that of an
    // older search, else the shallowest (the first such, empty ones first).
    auto worth = [&](uint64_t e) {
        if (!e) return -1;
        unsigned age = static_cast<unsigned>((e >> kAgeShift) & kAgeMask);
        return (age == age_ ? 256 : 0) + static_cast<int>((e >> kDepthShift) & 127);
    };
    uint64_t* slot = nullptr;
    uint64_t found = 0;  // the key's entry, as read
    uint64_t* weakest = b;
    int weakestWorth = 1 << 30;
    for (size_t i = 0; i < kBucket; ++i) {
        uint64_t e = load(b[i]);
        if (e && (e >> kCheckShift) == check) {
            slot = &b[i];
            found = e;
            break;
        }
        int w = worth(e);
        if (w < weakestWorth) {
            weakestWorth = w;
            weakest = &b[i];
        }
    }
    if (slot) {
        // Keep a deeper result of this search unless the new one is exact.
        uint64_t e = found;
        unsigned age = static_cast<unsigned>((e >> kAgeShift) & kAgeMask);
        int oldDepth = static_cast<int>((e >> kDepthShift) & 127);
        if (bound != BOUND_EXACT && age == age_ && oldDepth > depth) return;
        if (move < 0) {
            int old = static_cast<int>((e >> kMoveShift) & 0xff);
            move = old == 0xff ? -1 : old;
        }
    } else {
        if (!dirty_.load(std::memory_order_relaxed)) dirty_.store(true, std::memory_order_relaxed);
        slot = weakest;
        // One thread doubles at a time; meanwhile the others probe but leave
        // their stores out (above).
        if (countFilled(key) && growthAllowed_.load(std::memory_order_relaxed) &&
            !growing_.exchange(true, std::memory_order_acquire)) {
            // Asked again: another thread may have doubled it just now.
            if (fullEnough()) grow();
            growing_.store(false, std::memory_order_release);
            b = bucket(key);
            slot = b;
            for (size_t i = 1; i < kBucket; ++i)
                if (worth(load(b[i])) < worth(load(*slot))) slot = &b[i];
        }
    }
    put(*slot, pack(key, score, depth, bound, move, age_));
}

}  // namespace shashki::master
