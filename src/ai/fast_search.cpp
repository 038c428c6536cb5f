#include "ai/fast_search.h"

#include <algorithm>
#include <vector>

#include "ai/fast_moves.h"
#include "rules/make.h"

namespace shashki {

namespace fast {
namespace {

// What one position contributes to the search: the value best() picks among
// its moves after they have been searched, and the calls, listed replies and
// draws of the whole subtree below it.
struct NodeInfo {
    uint64_t calls = 0;
    uint32_t nodes = 0;  // modulo 2^32, as nodeCount wraps
    uint32_t draws = 0;  // modulo 2^32, the generator's period
    int32_t value = 0;
    bool hasMoves = false;
};

struct Entry {
    uint64_t lower, upper, kings;
    uint64_t calls;
    int32_t value;
    uint32_t nodes;
    uint32_t draws;
    uint32_t tag;  // search generation, plies left, side to move, hasMoves
};
static_assert(sizeof(Entry) == 48, "the documented table size assumes 48-byte entries");

constexpr int kMinStoredHeight = 2;
constexpr uint32_t kGenerationLimit = uint32_t{1} << 22;

uint32_t makeTag(uint32_t generation, int side, int height) {
    return generation << 10 | static_cast<uint32_t>(height & 0xff) << 2 |
           static_cast<uint32_t>(side == SIDE_UPPER) << 1;
}

uint64_t mixKey(const Pos& pos, uint32_t tag) {
    uint64_t h = pos.lower * 0x9E3779B97F4A7C15ull;
    h ^= std::rotl(pos.upper * 0xC2B2AE3D27D4EB4Full, 21);
    h ^= std::rotl(pos.kings * 0x165667B19E3779F9ull, 42);
    h ^= tag * 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// What a thread keeps from one search to the next: the result table and the
// move buffers, which are only worth making once (the table is 48 MiB).
// Nothing here changes a result: every entry is tagged with the search it
// belongs to, so a search never reads another's, and every buffer is cleared
// before it is filled.
struct Workspace {
    std::vector<Entry> table = std::vector<Entry>(kTableEntries);
    std::vector<std::vector<FastMove>> buffers;  // one per plies-left
    std::vector<FastMove> leafScratch;           // for summarizeMoves
    uint32_t generation = 0;                     // of the last search begun
};

Workspace& workspace() {
    // Per thread, so that games searched side by side keep their own tables.
    thread_local Workspace instance;
    return instance;
}

// One search: its rules, counters and progress calls, on a thread's
// workspace.
class Searcher {
  public:
    Searcher(Workspace& work, SearchState& state)
        : table_(work.table.data()),
          buffers_(work.buffers),
          leafScratch_(work.leafScratch),
          rules_(state.rules),
          state_(&state) {
        if (++work.generation == kGenerationLimit) {
            std::fill(work.table.begin(), work.table.end(), Entry{});
            work.generation = 1;
        }
        generation_ = work.generation;
    }

    void run(int side, int depth, CMoves& candidates, const Board& board);

  private:
    NodeInfo solve(const Pos& pos, int side, int height);
    Entry* find(const Pos& pos, uint32_t tag, uint64_t index);
    void store(const Pos& pos, uint32_t tag, uint64_t index, const NodeInfo& info);

    void call();
    bool crossesMark(uint64_t calls) const {
        return state_->onProgress && tick_ < 1000 && tick_ + static_cast<int64_t>(calls) >= 1000;
    }
    void skipCalls(uint64_t calls);

    Entry* table_;  // kTableEntries entries
    std::vector<std::vector<FastMove>>& buffers_;
    std::vector<FastMove>& leafScratch_;
    uint32_t generation_ = 0;
    // A copy: the search reads it at every position.
    const Rules rules_;
    SearchState* state_ = nullptr;
    bool stopped_ = false;  // state_->stop was seen: unwind, store nothing
    int64_t tick_ = 0;
    uint32_t nodes_ = 0;
};

void Searcher::call() {
    if (++tick_ == 1000) {
        // Asked only at the progress mark: once a thousand positions, not on
        // every one of them.
        if (state_->stop && state_->stop->load(std::memory_order_relaxed)) stopped_ = true;
        state_->nodeCount = static_cast<int32_t>(nodes_);
        state_->tickCount = 1000;
        if (state_->onProgress) state_->onProgress(state_->nodeCount);
        tick_ = 0;
    }
}

void Searcher::skipCalls(uint64_t calls) {
    // Only reached when no callback is waiting for the mark being crossed.
    if (tick_ < 1000 && tick_ + static_cast<int64_t>(calls) >= 1000)
        tick_ = (tick_ + static_cast<int64_t>(calls) - 1000) % 1000;
    else
        tick_ += static_cast<int64_t>(calls);
}

Entry* Searcher::find(const Pos& pos, uint32_t tag, uint64_t index) {
    for (uint64_t i = index; i < index + 2; ++i) {
        Entry& e = table_[i];
        if ((e.tag & ~1u) == tag && e.lower == pos.lower && e.upper == pos.upper &&
            e.kings == pos.kings)
            return &e;
    }
    return nullptr;
}

void Searcher::store(const Pos& pos, uint32_t tag, uint64_t index, const NodeInfo& info) {
    // Two slots per bucket: the first keeps the larger subtree of the
    // current search, the second takes whatever comes.
    Entry& first = table_[index];
    bool firstStale = (first.tag >> 10) != generation_;
    Entry& e = firstStale || info.calls >= first.calls ? first : table_[index + 1];
    e = Entry{pos.lower,  pos.upper,  pos.kings,  info.calls,
              info.value, info.nodes, info.draws, tag | static_cast<uint32_t>(info.hasMoves)};
}

NodeInfo Searcher::solve(const Pos& pos, int side, int height) {
    NodeInfo info;
    if (height <= 1) {
        MoveSummary summary = summarizeMoves(pos, side, rules_, leafScratch_);
        nodes_ += summary.count;
        info.nodes = summary.count;
        info.hasMoves = summary.count != 0;
        info.draws = info.hasMoves ? 2 : 0;
        info.value = summary.value;
        return info;
    }
    uint32_t tag = makeTag(generation_, side, height);
    uint64_t index = mixKey(pos, tag) & (kTableEntries - 2);
    bool kept = height >= kMinStoredHeight;
    if (Entry* e = kept ? find(pos, tag, index) : nullptr; e && !crossesMark(e->calls)) {
        nodes_ += e->nodes;
        skipCalls(e->calls);
        return {e->calls, e->nodes, e->draws, e->value, (e->tag & 1u) != 0};
    }
    std::vector<FastMove>& moves = buffers_[height];
    moves.clear();
    generateMoves(pos, side, rules_, moves);
    uint32_t n = static_cast<uint32_t>(moves.size());
    nodes_ += n;
    call();
    info = {1, n, n ? 2u : 0u, 0, n != 0};
    // Children that the table may hold are looked up after all of them have
    // been asked for, so that their cache misses overlap.
    if (height - 1 >= kMinStoredHeight) {
        uint32_t childTag = makeTag(generation_, otherSide(side), height - 1);
        for (const FastMove& move : moves) {
            uint64_t childIndex =
                mixKey(applyMove(pos, side, move), childTag) & (kTableEntries - 2);
            __builtin_prefetch(&table_[childIndex]);
        }
    }
    BestValue best;
    for (const FastMove& move : moves) {
        NodeInfo child = solve(applyMove(pos, side, move), otherSide(side), height - 1);
        if (stopped_) return info;
        info.calls += child.calls;
        info.nodes += child.nodes;
        info.draws += child.draws;
        uint32_t value =
            child.hasMoves ? move.score - static_cast<uint32_t>(child.value) : move.score;
        best.add(static_cast<int32_t>(value));
    }
    info.value = best.value();
    if (kept) store(pos, tag, index, info);
    return info;
}

void Searcher::run(int side, int depth, CMoves& candidates, const Board& board) {
    SearchState& state = *state_;
    tick_ = state.tickCount;
    nodes_ = static_cast<uint32_t>(state.nodeCount);
    // Replies of candidates at `depth` are searched further while fewer
    // than searchDepth plies have been looked at.
    int64_t plies = static_cast<int64_t>(state.searchDepth) - depth;
    int height = static_cast<int>(std::clamp<int64_t>(plies, 1, 64));
    if (static_cast<int>(buffers_.size()) <= height) buffers_.resize(height + 1);

    call();
    uint32_t draws = 0;
    Board local;
    for (int i = 0; i < candidates.count(); ++i) {
        CMove& candidate = *candidates.at(i);
        copyBoard(local, board);
        doMove(local, candidate);
        NodeInfo child = solve(toPos(local), side, height);
        if (stopped_) return;
        draws += child.draws;
        if (child.hasMoves) candidate.score = wrapAdd(candidate.score, wrapNeg(child.value));
    }
    state.nodeCount = static_cast<int32_t>(nodes_);
    state.tickCount = static_cast<int32_t>(tick_);
    state.random.skip(draws);
}

}  // namespace
}  // namespace fast

void fastScoreMoves(SearchState& state, int side, int depth, CMoves& candidates,
                    const Board& board) {
    fast::Searcher(fast::workspace(), state).run(side, depth, candidates, board);
}

}  // namespace shashki
