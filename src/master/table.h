#pragma once
// The transposition table: a fixed block of 8-byte entries in buckets of
// eight (one cache line each), reserved once. A position is stored under a
// 64-bit key, of which the bucket's place and the entry's check bits keep
// 43 or more; the move is kept as its index in the generator's
// (deterministic) list.
//
// The block keeps its size for the table's whole life, but after a clear
// only its first part (at most 8 MiB) is in use, and the part doubles each
// time three quarters of its entries have been filled. A probe that lands
// anywhere in a large block misses the address cache (TLB) as well as the
// data caches, and on this kind of machine that costs more than the data
// miss itself: a search whose results fit the first part runs much faster
// in it, while a long one still gets the whole block.
//
// Threads: several searches may probe and store at once (setShared(true)).
// An entry is one 64-bit word holding its own check bits, read and written
// whole (atomically, without ordering), so a probe sees either the old
// entry or the new one, never half of each; two threads storing into one
// bucket at once may lose one of the results, which costs a search no more
// than a replaced entry does. A doubling made while others search moves
// entries under their feet, so they leave out their stores while it runs
// (a few milliseconds, three times in a long search of 64 MiB); their probes
// go on and may miss what is being moved. A store that began just before
// may still land in the lower half, where no probe looks for it any more.
// Such a stray entry is only dead weight: the place's new bit is one of its
// check bits, so no key that belongs there can match it. clear() and newSearch() must not run while
// another thread uses the table.

#include <atomic>
#include <cstdint>
#include <memory>

#include "master/bitboard.h"

namespace shashki::master {

enum Bound : uint8_t { BOUND_NONE = 0, BOUND_UPPER = 1, BOUND_LOWER = 2, BOUND_EXACT = 3 };

// What a probe finds.
struct TableHit {
    int score = 0;
    int depth = 0;
    Bound bound = BOUND_NONE;
    int move = -1;  // index in the move list, -1 for none
};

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
    size_t entries() const { return buckets_ * kBucket; }
    size_t bytes() const { return entries() * sizeof(uint64_t); }
    // The entries in use now.
    size_t activeEntries() const {
        return activeBuckets_.load(std::memory_order_relaxed) * kBucket;
    }
    void clear();
    void newSearch() { age_ = (age_ + 1) & kAgeMask; }
    // Whether searches on several threads use the table (until told
    // otherwise). A shared table counts the slots it fills by sampling
    // instead of one by one, so that the threads do not fight over one
    // counter; alone, it counts and doubles exactly as it always did.
    void setShared(bool shared) { shared_ = shared; }
    // Whether the key's position is stored, and what with.
    bool probe(uint64_t key, TableHit& hit) const;
    // Starts loading the key's bucket into the cache.
    void prefetch(uint64_t key) const { __builtin_prefetch(bucket(key)); }
    void store(uint64_t key, int score, int depth, Bound bound, int move);
    // Whether the part in use may double now (it may unless told). A
    // doubling moves every entry and cannot be cut short, so a search on
    // the clock forbids it when it could not end in the time left; the
    // table then doubles in a later search that has the time.
    void allowGrowth(bool allowed) { growthAllowed_.store(allowed, std::memory_order_relaxed); }
    // The most that doubling the part in use now takes, in seconds.
    double growthSeconds() const {
        return static_cast<double>(activeEntries() * sizeof(uint64_t)) * kGrowSecondsPerByte;
    }

  private:
    static constexpr size_t kBucket = 8;
    static constexpr size_t kHugePage = size_t{2} << 20;
    static constexpr size_t kFirstBytes = size_t{8} << 20;
    // A doubling's time for each byte of the new half: 2.3 ns measured when
    // its pages are first touched (77 ms for 32 MiB), 0.5 ns afterwards.
    static constexpr double kGrowSecondsPerByte = 2.5e-9;
    // An entry, from the low bits up: score 16, move 8, depth 7, bound 2,
    // age 5, and the key's top 26 bits to check it by. Zero is empty.
    static constexpr int kMoveShift = 16, kDepthShift = 24, kBoundShift = 31, kAgeShift = 33,
                         kCheckShift = 38;
    static constexpr uint64_t kAgeMask = 31;
    static uint64_t checkOf(uint64_t key) { return key >> kCheckShift; }
    static uint64_t pack(uint64_t key, int score, int depth, Bound bound, int move, unsigned age);

    // The block comes straight from the kernel, which hands out pages of
    // zeros, and goes back to it.
    struct Free {
        size_t bytes;
        void operator()(uint64_t* p) const;
    };
    // The bucket: the key's low bits choose it within the first part; each
    // doubling adds one of the key's top bits, the highest first, so that an
    // entry either stays or moves up by the old part's size. The top bits
    // are among the check bits, so a doubling can tell where each entry goes.
    size_t bucketIndex(uint64_t key) const {
        size_t index = key & (firstBuckets_ - 1);
        const int doublings = doublings_.load(std::memory_order_relaxed);
        for (int g = 0; g < doublings; ++g) index |= ((key >> (63 - g)) & 1) * (firstBuckets_ << g);
        return index;
    }
    uint64_t* bucket(uint64_t key) const { return &entries_[bucketIndex(key) * kBucket]; }
    // Doubles the part in use.
    void grow();
    // Counts a store that took a new slot; true when the part in use is
    // now full enough to double.
    bool countFilled(uint64_t key);
    // Whether three quarters of the part in use have been filled and the
    // block has room to double it.
    bool fullEnough() const;
    // An entry's word, read and written whole.
    static uint64_t load(const uint64_t& e) {
        return std::atomic_ref<uint64_t>(const_cast<uint64_t&>(e)).load(std::memory_order_relaxed);
    }
    static void put(uint64_t& e, uint64_t value) {
        std::atomic_ref<uint64_t>(e).store(value, std::memory_order_relaxed);
    }

    std::unique_ptr<uint64_t[], Free> entries_;
    size_t buckets_ = 0;       // a power of two
    size_t firstBuckets_ = 0;  // in use after a clear
    unsigned age_ = 0;
    bool shared_ = false;
    std::atomic<int> doublings_{0};
    std::atomic<size_t> activeBuckets_{0};   // firstBuckets_ << doublings_
    std::atomic<bool> growing_{false};       // a thread is doubling the part in use
    std::atomic<bool> growthAllowed_{true};  // set by the search on the clock
    // Written by the searches as they store, so kept on a cache line apart
    // from what every probe reads.
    alignas(64) std::atomic<size_t> filled_{
        0};                               // stores that took a slot from another position or none
    std::atomic<size_t> usedBuckets_{0};  // written to since the last clear (a prefix)
    std::atomic<bool> dirty_{false};      // stored to since the last clear
};

}  // namespace shashki::master
