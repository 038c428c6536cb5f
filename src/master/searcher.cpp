#include "master/searcher.h"

#include <algorithm>
#include <cstring>

#include "master/eval.h"
#include "master/notation.h"

namespace shashki::master {

namespace {

constexpr int kInfinity = kWinScore + 1000;
// Scores this close to a win are wins at a known distance; the table keeps
// them relative to the node so they stay true wherever the node is reached.
constexpr int kWinBound = kWinScore - 2 * kMaxPly;
// How much one quiet move can change the static score, about.
constexpr int kFutilityMargin = 120;
// Half the width of the first window of an iteration.
constexpr int kAspiration = 30;

int toTable(int score, int ply) {
    if (score > kWinBound) return score + ply;
    if (score < -kWinBound) return score - ply;
    return score;
}
int fromTable(int score, int ply) {
    if (score > kWinBound) return score - ply;
    if (score < -kWinBound) return score + ply;
    return score;
}

// An endgame table's value at `ply` as a search score: a forced win or loss
// ending `plies` later, like those the search finds itself.
int endgameScore(const EndgameValue& value, int ply) {
    if (value.result > 0) return kWinScore - (ply + value.plies);
    if (value.result < 0) return -kWinScore + (ply + value.plies);
    return 0;
}

// The tables' verdict on the position a move leads to, from the view of the
// side that moves: a loss for the side to move there is a win one ply longer.
bool verdictAfter(const EndgameOracle& tables, const Pos& next, const Rules& rules,
                  EndgameValue& value) {
    if (!next.own()) {
        // No piece left to the side to move: lost, or won in giveaway.
        bool moverWins = rules.variant != GAME_GIVEAWAY;
        value = {moverWins ? 1 : -1, 1};
        return true;
    }
    EndgameValue after;
    if (!tables.probe(next, after)) return false;
    value = {-after.result, after.result == 0 ? 0 : after.plies + 1};
    return true;
}

// Whether `a` is better than `b` for the side that gets them: a shorter
// win, a longer loss.
bool betterVerdict(const EndgameValue& a, const EndgameValue& b) {
    if (a.result != b.result) return a.result > b.result;
    if (a.result > 0) return a.plies < b.plies;
    if (a.result < 0) return a.plies > b.plies;
    return false;
}

}  // namespace

Searcher::~Searcher() { stopHelpers(); }

void Searcher::clear() {
    if (ownTable_) ownTable_->clear();
    if (furtherTable_) furtherTable_->clear();
    std::memset(history_, 0, sizeof history_);
    for (auto& k : killers_) k[0] = k[1] = Move{};
    for (auto& helper : helpers_) helper->clear();
}

double Searcher::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Searcher::poll() {
    if (!mayAbort_) return;
    if (quit_) {
        reportedNodes_.store(nodes_, std::memory_order_relaxed);
        if (quit_->load(std::memory_order_relaxed)) throw Aborted{};
    }
    if (stop_->load(std::memory_order_relaxed)) throw Aborted{};
    if (!timed_) return;
    const double now = elapsed();
    if (now >= hardLimit_) throw Aborted{};
    allowTableGrowth(now);
}

void Searcher::allowTableGrowth(double now) {
    // Half the time left at most, so that the search still has the rest.
    table_->allowGrowth(now + 2 * table_->growthSeconds() <= hardLimit_);
}

uint64_t Searcher::totalNodes() const {
    uint64_t total = nodes_;
    for (int i = 0; i < helpersUsed_; ++i)
        total += helpers_[static_cast<size_t>(i)]->reportedNodes_.load(std::memory_order_relaxed);
    return total;
}

std::vector<std::vector<int>> Searcher::principalVariation() const {
    std::vector<std::vector<int>> pv;
    for (int i = 0; i < pvLength_[0]; ++i) pv.push_back(movePath(pv_[0][i]));
    return pv;
}

int Searcher::rankMoves(const Pos& pos, const MoveList& list, int ply, int64_t* ranks) const {
    int best = 0;
    // A list holds captures only or plain moves only.
    if (list.moves[0].isCapture()) {
        for (int i = 0; i < list.count; ++i) {
            const Move& m = list.moves[i];
            // Every hop takes one piece, so the hops count the taken pieces.
            uint64_t takenKings = m.captured & pos.kings;
            int key = (1 << 28) + 1000 * m.hops + (takenKings ? 300 * countBits(takenKings) : 0);
            ranks[i] = rankOf(key, i);
            if (ranks[i] > ranks[best]) best = i;
        }
        return best;
    }
    // Killers are plain moves (or none: from = to = 0, which no move has),
    // so start and end squares tell them apart. The keys are chosen without
    // branches: a promotion above the killers, the killers above history.
    auto squares = [](const Move& m) { return m.from * 64 + m.to; };
    int killer0 = squares(killers_[ply][0]), killer1 = squares(killers_[ply][1]);
    const int* history = &history_[pos.stm][0][0];
    for (int i = 0; i < list.count; ++i) {
        const Move& m = list.moves[i];
        int sq = squares(m);
        int key = history[sq];
        key = sq == killer1 ? 1 << 26 : key;
        key = sq == killer0 ? (1 << 26) + 1 : key;
        key = m.endsAsKing && !(pos.kings & bit(m.from)) ? 1 << 27 : key;
        ranks[i] = rankOf(key, i);
        if (ranks[i] > ranks[best]) best = i;
    }
    return best;
}

namespace {

// The index of the next move, best rank first. The first few are picked
// one at a time (most nodes end on their first or second move); the rest are
// then sorted once. Ranks are distinct, so either way the order is the same.
int pickNext(int64_t* ranks, int next, int count) {
    constexpr int kPicked = 3;
    if (next < kPicked) {
        int best = next;
        for (int j = next + 1; j < count; ++j)
            if (ranks[j] > ranks[best]) best = j;
        std::swap(ranks[next], ranks[best]);
    } else if (next == kPicked) {
        std::sort(ranks + next, ranks + count, std::greater<>());
    }
    return moveOfRank(ranks[next]);
}

}  // namespace

// A further line reads what the first search stored as well as what the
// further lines stored themselves, and takes their own entry first: the
// first search mostly proved their moves worse with a null window, so its
// entries there are bounds, while theirs hold the exact scores and the moves
// of their own lines. (Taking the deeper of the two searched 4 to 22 % more
// nodes for three lines at depths 12 to 15.)
inline bool Searcher::probe(uint64_t key, TableHit& hit) const {
    if (furtherLine_ && furtherTable_->probe(key, hit)) return true;
    return table_->probe(key, hit);
}

int Searcher::leaveOutRootMoves(int64_t* ranks, int count, int& first) const {
    constexpr int kLeftOutKey = -(1 << 30);
    first = -1;
    for (int i = 0; i < count; ++i) {
        if (leftOut_[i])
            ranks[i] = rankOf(kLeftOutKey, i);
        else if (first < 0 || ranks[i] > ranks[first])
            first = i;
    }
    return count - leftOutCount_;
}

int Searcher::noMoves(const Pos& pos, int depth, int alpha, int beta, int ply) {
    bool win = rules_.variant == GAME_GIVEAWAY;
    // Under the official rules a side that cannot move has lost (won, in
    // giveaway); under the house rules only a side without pieces has, and a
    // side that is merely blocked passes.
    if (rules_.blockedSideLoses || !pos.own()) return win ? kWinScore - ply : -kWinScore + ply;
    Pos passed = pos;
    passed.stm ^= 1;
    MoveList& replies = lists_[ply];
    generateMoves(passed, rules_, replies);
    if (replies.count == 0) return 0;  // neither side can move: nothing will change
    quietRun_[ply + 1] = 0;
    features_[ply + 1] = features_[ply];
    int score = -search(passed, depth - 1, -beta, -alpha, ply + 1, false);
    pvLength_[ply] = ply;
    return score;
}

int Searcher::search(const Pos& pos, int depth, int alpha, int beta, int ply, bool pvNode,
                     bool keyKnown) {
    pvLength_[ply] = ply;
    ++nodes_;
    if ((nodes_ & 4095) == 0) poll();
    if (ply >= kMaxPly - 2) return evaluate(pos, features_[ply], rules_, weights_);
    if (endgamePieces_ && countBits(pos.occupied()) <= endgamePieces_) {
        EndgameValue value;
        if (endgame_->probe(pos, value)) return endgameScore(value, ply);
    }
    // Captures are compulsory: a position is only judged once they are over.
    bool mustTake = false;
    if (depth <= 0) {
        mustTake = hasCapture(pos, rules_);
        if (!mustTake && hasPlainMove(pos)) return evaluate(pos, features_[ply], rules_, weights_);
    }
    // A position met again on the path (only king moves in between) is a
    // draw by repetition as far as the search can tell. The key is needed
    // for that and for the table; capture resolution, which has no table,
    // needs it only after a run of king moves: its own moves are captures,
    // so no later position looks back at it. The parent has already worked
    // out the key of the children it sent for.
    bool useTable = depth > 0;
    if (useTable || quietRun_[ply] >= 4) {
        if (!keyKnown) keys_[ply] = positionKey(pos);
        for (int back = 4; back <= quietRun_[ply] && back <= ply; back += 2)
            if (keys_[ply - back] == keys_[ply]) return 0;
    }
    // What every node needs and does not depend on the table's answer is
    // done before the table is asked: the parent has already sent for the
    // entry's cache line, and the moves and their ranks are worked out while
    // it arrives. A stored bound that ends the node wastes that work, but
    // that is the rarer case. Capture resolution is left out of the
    // table: those nodes are many, cheap to redo, and would push out the
    // results that matter.
    MoveList& list = lists_[ply];
    if (mustTake)
        generateCaptureMoves(pos, rules_, list);
    else
        generateMoves(pos, rules_, list);
    int count = list.count;
    bool captures = count > 0 && list.moves[0].isCapture();
    if (count > 0 && depth <= 0 && !captures)
        return evaluate(pos, features_[ply], rules_, weights_);

    // Near the horizon, a quiet move that leaves the opponent nothing to
    // take cannot lift a hopeless position: its score is the static one,
    // give or take one move's worth. Moves that offer a capture stay, since
    // forced captures are searched out and may end in a shot. The first
    // move is always searched, and most nodes end on it, so the static score
    // is only worked out once it has not (against the window the node began
    // with).
    bool mayBeFutile =
        count > 1 && !pvNode && !captures && depth <= 2 && std::abs(alpha) < kWinBound;
    int staticEval = 0;
    bool futile = false;
    // A single move (often a forced capture) needs no ordering; the hash
    // move's rank is raised once it is known.
    int64_t ranks[kMaxMoves];
    int first = count > 1 ? rankMoves(pos, list, ply, ranks) : 0;

    uint64_t key = keys_[ply];
    TableHit hit;
    if (useTable && probe(key, hit)) {
        if (!pvNode && hit.depth >= depth && ply > 0) {
            int score = fromTable(hit.score, ply);
            if (hit.bound == BOUND_EXACT || (hit.bound == BOUND_LOWER && score >= beta) ||
                (hit.bound == BOUND_UPPER && score <= alpha))
                return score;
        }
        int ttMove = hit.move;
        if (ttMove >= 0 && ttMove < count && count > 1) {
            ranks[ttMove] = rankOf(kHashMoveKey, ttMove);
            first = ttMove;
        }
    }
    if (count == 0) return noMoves(pos, depth, alpha, beta, ply);
    // The root of a further line tries only the moves not in the lines
    // above; they are ranked last, so the search runs as if they were not
    // there.
    int tries = count;
    if (ply == 0 && leftOutCount_) tries = leaveOutRootMoves(ranks, count, first);
    // Children that will look in the table: all their buckets are sent for
    // at once (once the node is known to go on), so that their misses
    // overlap instead of each child waiting for its own in turn.
    uint64_t childKeys[kMaxMoves];
    if (depth > 1) {
        for (int i = 0; i < count; ++i) {
            childKeys[i] = positionKey(makeMove(pos, list.moves[i]));
            table_->prefetch(childKeys[i]);
        }
        if (furtherLine_)
            for (int i = 0; i < count; ++i) furtherTable_->prefetch(childKeys[i]);
    }

    int best = -kInfinity, bestIndex = -1;
    int originalAlpha = alpha;
    for (int i = 0; i < tries; ++i) {
        // The best-ranked move is already known.
        int index = 0;
        if (i == 0 && count > 1) {
            std::swap(ranks[0], ranks[first]);
            index = moveOfRank(ranks[0]);
        } else if (count > 1) {
            index = pickNext(ranks, i, count);
        }
        const Move& m = list.moves[index];
        Pos next = makeMove(pos, m);
        if (i == 1 && mayBeFutile) {
            staticEval = evaluate(pos, features_[ply], rules_, weights_);
            futile = staticEval + kFutilityMargin * depth <= originalAlpha;
        }
        if (futile && i > 0 && !hasCapture(next, rules_)) {
            best = std::max(best, staticEval);
            continue;
        }
        bool nextKeyKnown = depth > 1;
        if (nextKeyKnown) keys_[ply + 1] = childKeys[index];
        features_[ply + 1] =
            featuresAfter(features_[ply], pos, m.from, m.to, m.endsAsKing, m.captured);
        bool kingMove = (pos.kings & bit(m.from)) != 0;
        quietRun_[ply + 1] = (m.isCapture() || !kingMove) ? 0 : quietRun_[ply] + 1;
        // A forced reply costs no depth: it changes nothing to choose from.
        int newDepth = depth - 1 + (count == 1 ? 1 : 0);
        int score;
        if (i == 0) {
            score = -search(next, newDepth, -beta, -alpha, ply + 1, pvNode, nextKeyKnown);
        } else {
            int reduction = 0;
            if (!captures && depth >= 3 && i >= 2 && keyOfRank(ranks[i]) < (1 << 26))
                reduction = 1 + (i >= 6) + (depth >= 8 && i >= 12);
            score = -search(next, newDepth - reduction, -alpha - 1, -alpha, ply + 1, false,
                            nextKeyKnown);
            if (score > alpha && reduction)
                score = -search(next, newDepth, -alpha - 1, -alpha, ply + 1, false, nextKeyKnown);
            if (score > alpha && score < beta && pvNode)
                score = -search(next, newDepth, -beta, -alpha, ply + 1, true, nextKeyKnown);
        }
        if (score <= best) continue;
        best = score;
        bestIndex = index;
        if (score <= alpha) continue;
        alpha = score;
        // Only a principal-variation node can end inside its window; the
        // others fail high at once and their line is never read.
        if (pvNode) {
            pv_[ply][ply] = m;
            for (int j = ply + 1; j < pvLength_[ply + 1]; ++j) pv_[ply][j] = pv_[ply + 1][j];
            pvLength_[ply] = std::max(pvLength_[ply + 1], ply + 1);
        }
        if (ply == 0) {
            rootBest_ = m;
            rootBestScore_ = score;
            rootBestSet_ = true;
        }
        if (alpha >= beta) {
            if (!captures) {
                if (!m.sameAs(killers_[ply][0])) {
                    killers_[ply][1] = killers_[ply][0];
                    killers_[ply][0] = m;
                }
                int& h = history_[pos.stm][m.from][m.to];
                h = std::min(h + depth * depth, 1 << 24);
            }
            break;
        }
    }
    // A root with moves left out has no value of its own to keep.
    if (!useTable || (ply == 0 && leftOutCount_)) return best;
    Bound bound = best >= beta ? BOUND_LOWER : best > originalAlpha ? BOUND_EXACT : BOUND_UPPER;
    (furtherLine_ ? *furtherTable_ : *table_)
        .store(key, toTable(best, ply), depth, bound, bestIndex);
    return best;
}

bool Searcher::tableRoot(const Pos& root, const MoveList& moves, int lines, Result& result,
                         const std::function<void(const Info&)>& onDepth) {
    EndgameValue rootValue;
    if (!endgamePieces_ || countBits(root.occupied()) > endgamePieces_ ||
        !endgame_->probe(root, rootValue))
        return false;
    // The moves of a position whose outcome the tables know, best first: the
    // shortest win, the longest defence, and among draws the one that leaves
    // the opponent the most replies that lose; then in the list's order.
    struct Verdict {
        int index;
        EndgameValue value;
        int traps;
    };
    auto ranked = [&](const Pos& pos, const MoveList& list) {
        std::vector<Verdict> verdicts;
        for (int i = 0; i < list.count; ++i) {
            Pos next = makeMove(pos, list.moves[i]);
            EndgameValue v;
            if (!verdictAfter(*endgame_, next, rules_, v)) continue;
            int traps = 0;
            if (v.result == 0) {
                MoveList replies;
                generateMoves(next, rules_, replies);
                for (const Move& r : replies) {
                    EndgameValue rv;
                    traps +=
                        verdictAfter(*endgame_, makeMove(next, r), rules_, rv) && rv.result < 0;
                }
            }
            verdicts.push_back({i, v, traps});
        }
        std::sort(verdicts.begin(), verdicts.end(), [](const Verdict& a, const Verdict& b) {
            if (betterVerdict(a.value, b.value)) return true;
            if (betterVerdict(b.value, a.value)) return false;
            if (a.value.result == 0 && a.traps != b.traps) return a.traps > b.traps;
            return a.index < b.index;
        });
        return verdicts;
    };
    std::vector<Verdict> rootVerdicts = ranked(root, moves);
    if (rootVerdicts.empty()) return false;
    const Verdict& best = rootVerdicts.front();
    result.path = movePath(moves.moves[best.index]);
    result.score = endgameScore(best.value, 0);
    result.depth = 1;
    result.nodes = 0;
    if (!onDepth) return true;
    // With several lines, one per root move the tables know, in their
    // order: the tables give every move its exact outcome at no search, so
    // the lines below the first are as certain as it is.
    double seconds = elapsed();
    int shown = std::min<int>(lines, static_cast<int>(rootVerdicts.size()));
    for (int k = 0; k < shown; ++k) {
        const Verdict& first = rootVerdicts[k];
        // The line the tables foresee, as far as they go.
        std::vector<std::vector<int>> line{movePath(moves.moves[first.index])};
        Pos pos = makeMove(root, moves.moves[first.index]);
        for (int ply = 1; ply < first.value.plies && ply < kMaxPly && pos.own(); ++ply) {
            MoveList list;
            generateMoves(pos, rules_, list);
            std::vector<Verdict> next = ranked(pos, list);
            if (next.empty()) break;
            line.push_back(movePath(list.moves[next.front().index]));
            pos = makeMove(pos, list.moves[next.front().index]);
        }
        onDepth(Info{1, endgameScore(first.value, 0), 0, seconds, line, k + 1});
    }
    return true;
}

int Searcher::searchRoot(const Pos& root, int depth, int guess) {
    // A window around the last score, widened on the side it fails.
    int window = kAspiration;
    bool narrow = depth >= 5 && std::abs(guess) < kWinBound;
    int low = narrow ? guess - window : -kInfinity;
    int high = narrow ? guess + window : kInfinity;
    for (;;) {
        int score = search(root, depth, low, high, 0, true);
        if (score <= low) {
            low = std::max(-kInfinity, low - 4 * window);
        } else if (score >= high) {
            high = std::min(kInfinity, high + 4 * window);
        } else {
            return score;
        }
        window *= 4;
    }
}

int Searcher::rootIndexOf(const Move& move) const {
    const MoveList& list = lists_[0];
    for (int i = 0; i < list.count; ++i)
        if (list.moves[i].sameAs(move)) return i;
    return -1;
}

void Searcher::searchFurtherLines(const Pos& root, int depth, std::vector<Line>& lines, int wanted,
                                  const std::vector<Line>& previous) {
    std::memcpy(savedHistory_, history_, sizeof history_);
    for (int ply = 0; ply < kMaxPly; ++ply)
        for (int k = 0; k < 2; ++k) savedKillers_[ply][k] = killers_[ply][k];
    furtherLine_ = true;
    try {
        while (static_cast<int>(lines.size()) < wanted) {
            leftOut_[lines.back().move] = true;
            ++leftOutCount_;
            // Each line is searched in a window around the score of the line
            // in its place at the last depth.
            size_t k = lines.size();
            int guess = k < previous.size() ? previous[k].score : lines.back().score;
            int score = searchRoot(root, depth, guess);
            int move = pvLength_[0] > 0 ? rootIndexOf(pv_[0][0]) : -1;
            if (move < 0) break;
            lines.push_back({move, score, principalVariation()});
        }
    } catch (const Aborted&) {
        endFurtherLines();
        throw;
    }
    endFurtherLines();
}

void Searcher::endFurtherLines() {
    furtherLine_ = false;
    std::fill(std::begin(leftOut_), std::end(leftOut_), false);
    leftOutCount_ = 0;
    std::memcpy(history_, savedHistory_, sizeof history_);
    for (int ply = 0; ply < kMaxPly; ++ply)
        for (int k = 0; k < 2; ++k) killers_[ply][k] = savedKillers_[ply][k];
}

void Searcher::begin(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
                     bool fixed) {
    rules_ = position.rules;
    weights_ = limits.weights ? *limits.weights : kTunedWeights;
    start_ = std::chrono::steady_clock::now();
    bool tables = limits.endgame && limits.endgame->covers(rules_);
    endgame_ = tables ? limits.endgame : nullptr;
    endgamePieces_ = tables ? limits.endgame->maxPieces() : 0;
    stop_ = &stop;
    nodes_ = 0;
    reportedNodes_.store(0, std::memory_order_relaxed);
    if (fixed) {
        // The table is the main search's to clear.
        std::memset(history_, 0, sizeof history_);
        for (auto& k : killers_) k[0] = k[1] = Move{};
    } else {
        for (auto& side : history_)
            for (auto& row : side)
                for (int& h : row) h /= 4;
    }
}

void Searcher::startHelpers(const Position& position, const Limits& limits,
                            const std::atomic<bool>& stop, const Pos& root, int threads,
                            int maxDepth) {
    crew_ = std::make_unique<Crew>();
    crew_->threads = threads;
    crew_->maxDepth = maxDepth;
    table_->setShared(true);
    while (static_cast<int>(helpers_.size()) < threads - 1)
        helpers_.push_back(std::unique_ptr<Searcher>(new Searcher(*table_)));
    for (int i = 0; i < threads - 1; ++i) {
        Searcher& helper = *helpers_[static_cast<size_t>(i)];
        helper.begin(position, limits, stop, limits.depth > 0);
        helper.joined_ = crew_.get();
        helper.quit_ = &crew_->quit;
        helper.mayAbort_ = true;
        helper.timed_ = false;
    }
    helpersUsed_ = threads - 1;
    for (int i = 0; i < threads - 1; ++i)
        helperThreads_.emplace_back(
            [helper = helpers_[static_cast<size_t>(i)].get(), root] { helper->help(root); });
}

void Searcher::stopHelpers() {
    if (!crew_) return;
    crew_->quit.store(true, std::memory_order_relaxed);
    for (std::thread& thread : helperThreads_) thread.join();
    helperThreads_.clear();
    table_->setShared(false);
    crew_.reset();
}

void Searcher::help(const Pos& root) {
    Crew& crew = *joined_;
    features_[0] = featuresOf(root);
    quietRun_[0] = 0;
    // The depths are spread over the threads: a helper skips a depth that
    // half of them are searching already, so that with two threads the
    // helper mostly runs a depth ahead of the main search and fills the
    // table with what the main search will ask for next; the history and
    // killers each thread gathers on its own depths then order their moves
    // differently too.
    int depth = 0;
    int guess = 0;
    try {
        for (;;) {
            ++depth;
            while (depth < crew.maxDepth &&
                   2 * crew.searching[depth].load(std::memory_order_relaxed) >= crew.threads)
                ++depth;
            if (depth > crew.maxDepth) break;
            crew.searching[depth].fetch_add(1, std::memory_order_relaxed);
            struct Leave {
                std::atomic<int>& count;
                ~Leave() { count.fetch_sub(1, std::memory_order_relaxed); }
            } leave{crew.searching[depth]};
            guess = searchRoot(root, depth, guess);
        }
    } catch (const Aborted&) {
    }
    reportedNodes_.store(nodes_, std::memory_order_relaxed);
}

Result Searcher::run(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
                     const std::function<void(const Info&)>& onDepth,
                     const std::function<void(const Result&)>& publish) {
    bool fixed = limits.depth > 0;
    begin(position, limits, stop, fixed);
    helpersUsed_ = 0;
    int maxDepth = fixed ? std::min(limits.depth, kMaxPly - 8) : kMaxPly - 8;
    timed_ = !fixed && limits.seconds > 0;
    if (!fixed && !timed_) maxDepth = 1;
    hardLimit_ = limits.seconds;
    if (timed_)
        allowTableGrowth(elapsed());
    else
        table_->allowGrowth(true);
    // The further lines' table is made when first needed: it is as large as
    // the first, and most searches never use it.
    if (limits.multipv > 1 && !furtherTable_)
        furtherTable_ = std::make_unique<Table>(tableMegabytes_);
    if (fixed) {
        table_->clear();
        if (furtherTable_) furtherTable_->clear();
    } else {
        table_->newSearch();
        if (furtherTable_) furtherTable_->newSearch();
    }

    Pos root = toPos(position.board, position.sideToMove);
    features_[0] = featuresOf(root);
    Result result;
    MoveList rootMoves;
    generateMoves(root, rules_, rootMoves);
    if (rootMoves.count == 0) return result;
    result.hasMove = true;
    result.path = movePath(rootMoves.moves[0]);
    publish(result);
    int lines = std::min(std::clamp(limits.multipv, 1, kMaxMultiPv), rootMoves.count);
    if (tableRoot(root, rootMoves, lines, result, onDepth)) return result;
    // A single move is played at once; one iteration gives it a score.
    if (timed_ && rootMoves.count == 1) maxDepth = 1;

    // Several lines keep to this thread (see Limits::multipv).
    const int threads = lines > 1 ? 1 : std::clamp(limits.threads, 1, kMaxSearchThreads);
    if (threads > 1 && maxDepth > 1) startHelpers(position, limits, stop, root, threads, maxDepth);
    // The helpers stop with the search, however it ends.
    struct Crewed {
        Searcher& searcher;
        ~Crewed() { searcher.stopHelpers(); }
    } crewed{*this};

    // Time: the caller's seconds are the most the search may take, and an
    // iteration still running then is cut short. A move's time is its own
    // (what it leaves is not carried over), and a cut iteration still gives
    // its best fully searched root move, so a new iteration begins even
    // when it cannot be expected to finish: while less than three quarters
    // of the time has gone, and while any time is left when the choice is
    // unsettled (the best move changed at the last depth, or its score fell
    // by a third of a man). A settled choice stops early, which spares the
    // player at the board a quarter of the wait at most.
    constexpr double kSoftShare = 0.75;
    constexpr int kScoreDrop = 30;
    double softLimit = kSoftShare * limits.seconds;

    quietRun_[0] = 0;
    std::vector<Line> previous;  // the lines of the last completed iteration, best first
    // The score of the last iteration's first search, around which the next
    // one looks: with several lines the result may be another line's.
    int firstScore = 0;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        mayAbort_ = depth > 1;
        rootBestSet_ = false;
        int score;
        if (crew_) crew_->searching[depth].fetch_add(1, std::memory_order_relaxed);
        try {
            score = searchRoot(root, depth, firstScore);
        } catch (const Aborted&) {
            if (crew_) crew_->searching[depth].fetch_sub(1, std::memory_order_relaxed);
            if (timed_) {
                // Cut short by the clock: once a root move has been searched
                // in full at this depth (the last depth's choice, searched
                // first, or one that beat it), the best such move is better
                // founded than the last depth's result.
                if (rootBestSet_) {
                    result.path = movePath(rootBest_);
                    result.score = rootBestScore_;
                }
            } else if (rootBestSet_ && rootBestScore_ > result.score &&
                       movePath(rootBest_) != result.path) {
                // A move that already beat the last iteration's choice in
                // this one is the better guess.
                result.path = movePath(rootBest_);
                result.score = rootBestScore_;
            }
            break;
        }
        if (crew_) crew_->searching[depth].fetch_sub(1, std::memory_order_relaxed);
        bool moveChanged = depth > 1 && movePath(pv_[0][0]) != result.path;
        bool scoreDropped = depth > 1 && score <= firstScore - kScoreDrop;
        firstScore = score;
        result.path = movePath(pv_[0][0]);
        result.score = score;
        result.depth = depth;
        result.nodes = totalNodes();
        publish(result);
        // A forced result closer than the depth searched will not change.
        auto settled = [depth](int s) {
            return std::abs(s) > kWinBound && kWinScore - std::abs(s) < depth;
        };
        bool allSettled = settled(score);
        if (lines == 1) {
            if (onDepth) onDepth(Info{depth, score, result.nodes, elapsed(), principalVariation()});
        } else {
            // The first search's move is the depth's result while the others
            // are searched: a stop then keeps it, and the depth goes
            // unreported.
            std::vector<Line> found{{rootIndexOf(pv_[0][0]), score, principalVariation()}};
            try {
                if (found[0].move >= 0) searchFurtherLines(root, depth, found, lines, previous);
            } catch (const Aborted&) {
                break;
            }
            // Each line's score comes from a full search of its move, while
            // the first search may have looked at that move only reduced (a
            // late root move) and so passed it over: a later line can score
            // above an earlier one. The lines are shown best first, so such
            // a line moves up, and at the top it is the result.
            std::stable_sort(found.begin(), found.end(),
                             [](const Line& a, const Line& b) { return a.score > b.score; });
            if (found[0].score > result.score) {
                result.path = found[0].pv.front();
                result.score = found[0].score;
                publish(result);
            }
            double seconds = elapsed();
            uint64_t nodes = totalNodes();
            for (size_t k = 0; k < found.size(); ++k) {
                allSettled = allSettled && settled(found[k].score);
                if (onDepth)
                    onDepth(Info{depth, found[k].score, nodes, seconds, found[k].pv,
                                 static_cast<int>(k) + 1});
            }
            previous = std::move(found);
        }
        if (timed_) {
            if (elapsed() >= (moveChanged || scoreDropped ? hardLimit_ : softLimit)) break;
        }
        if (!fixed && allSettled) break;
    }
    mayAbort_ = false;
    stopHelpers();
    result.nodes = totalNodes();
    return result;
}

}  // namespace shashki::master
