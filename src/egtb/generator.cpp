/*
 * Solves endings backwards from decided positions, finding for each a win or loss with its
 * distance in plies, or a draw. A class is solved together with the one that has the sides
 * swapped, because plain moves lead from one to the other; captures and promotions lead to classes
 * that must already be in the TableSet. scan looks forward once and settles what those classes
 * decide, then spreadAll takes settled positions in order of distance and tells their
 * predecessors. What is never settled is a draw. buildTables repeats this for the missing classes.
 */
#include "egtb/generator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "master/movegen.h"

namespace shashki::egtb {

namespace {

using master::bit;
using master::kDelta;
using master::kTables;
using master::MoveList;

// Larger than any real distance, so std::min replaces it with the first win found.
constexpr uint16_t kNone = 0xffff;
// A build asked to stop notices within this many positions (a few
// milliseconds of work).
constexpr uint64_t kStopCheckMask = 0xffff;
// Longer than any distance a byte can keep (see verdict.h).
constexpr int kMaxDistance = 300;

enum State : uint8_t { kUnknown = 0, kWon, kLost, kDrawn };

struct Work {
    uint8_t state = kUnknown;
    uint8_t open = 0;       // moves inside the pair not yet known to be won by the opponent
    bool drawSeen = false;  // a move into a solved class draws
    bool spread = false;    // its predecessors have been told
    uint16_t win = kNone;   // the shortest win found so far
    uint16_t loss = 0;      // the longest loss found so far
    uint16_t distance = 0;  // once won or lost
};

class PairSolver {
  public:
    PairSolver(const TableSet& set, const Material& material, const std::atomic<bool>* stop)
        : set_(set), rules_(set.rules()), stop_(stop) {
        materials_.push_back(material);
        if (!(material.swapped() == material)) materials_.push_back(material.swapped());
        for (const Material& m : materials_) {
            indexers_.emplace_back(m);
            work_.emplace_back(indexers_.back().size());
        }
        buckets_.resize(kMaxDistance + 2);
    }

    void solve() {
        // Both classes are scanned before anything spreads, because spreading counts down the open
        // moves that scan counts up.
        for (int c = 0; c < static_cast<int>(materials_.size()); ++c) scan(c);
        spreadAll();
    }

    std::vector<uint8_t> bytes(int c) const {
        std::vector<uint8_t> out(work_[c].size(), 0);
        for (size_t i = 0; i < out.size(); ++i) {
            const Work& w = work_[c][i];
            // Draws, positions still unknown after spreading and indexes that are no position all
            // keep the byte 0.
            if (w.state != kWon && w.state != kLost) continue;
            Verdict v{w.state == kWon ? Result::Win : Result::Loss, w.distance};
            std::optional<uint8_t> byte = encode(v, rules_.variant);
            if (!byte)
                throw std::runtime_error("class " + materials_[c].name() + ": distance " +
                                         std::to_string(w.distance) + " cannot be stored");
            out[i] = *byte;
        }
        return out;
    }

    const std::vector<Material>& materials() const { return materials_; }

  private:
    int classOf(const Material& m) const {
        for (int c = 0; c < static_cast<int>(materials_.size()); ++c)
            if (materials_[c] == m) return c;
        return -1;
    }

    // Records a final result and queues wins and losses under their distance. Draws are not
    // queued, since they decide nothing for a predecessor. The limit also keeps the distance
    // inside buckets_.
    void settle(int c, uint64_t i, State state, int distance) {
        if (distance > kMaxDistance)
            throw std::runtime_error("an ending longer than any table keeps");
        Work& w = work_[c][i];
        w.state = state;
        w.distance = static_cast<uint16_t>(distance);
        if (state == kWon || state == kLost) buckets_[distance].push_back(entry(c, i));
    }
    // The top bit holds the class, which is enough for the two of a pair: class 1 with index 5
    // becomes 0x8000000000000005.
    static uint64_t entry(int c, uint64_t i) { return (uint64_t(c) << 63) | i; }

    void scan(int c) {
        const Indexer& indexer = indexers_[c];
        std::vector<Work>& work = work_[c];
        bool giveaway = rules_.variant == GAME_GIVEAWAY;
        MoveList list;
        for (uint64_t i = 0; i < indexer.size(); ++i) {
            if ((i & kStopCheckMask) == 0) checkStop();
            Pos pos;
            Work& w = work[i];
            if (!indexer.position(i, pos)) {
                w.state = kDrawn;  // no position: never reached
                continue;
            }
            master::generateMoves(pos, rules_, list);
            if (list.count == 0) {
                if (rules_.blockedSideLoses) {
                    settle(c, i, giveaway ? kWon : kLost, 0);
                    continue;
                }
                // House rules: the blocked side passes; when the other side
                // cannot move either, nothing will ever change.
                Pos passed = pos;
                passed.stm ^= 1;
                MoveList replies;
                master::generateMoves(passed, rules_, replies);
                // When the other side can move, the pass counts as one open move into the pair,
                // and spread answers it later.
                if (replies.count == 0)
                    w.state = kDrawn;
                else
                    w.open = 1;
                continue;
            }
            for (const master::Move& m : list) {
                Pos next = master::makeMove(pos, m);
                if (!next.own()) {
                    // The opponent has no piece left: lost, or won in giveaway.
                    note(w, Verdict{giveaway ? Result::Win : Result::Loss, 0}.before());
                    continue;
                }
                Pos turned = normalized(next);
                Material material = materialOf(turned);
                // A move that stays in the pair has no known result yet, so it is only counted
                // here and counted down in spread. The counter is one byte, hence the limit of
                // 255.
                if (classOf(material) >= 0) {
                    if (w.open == 255) throw std::logic_error("too many moves");
                    ++w.open;
                    continue;
                }
                std::optional<Verdict> v = set_.probeNormalized(turned);
                if (!v)
                    throw std::logic_error("class " + materials_[c].name() + " needs class " +
                                           material.name() + " first");
                note(w, v->before());
            }
            // With no open moves the result is final: a win comes before a draw, and a loss needs
            // every move to lose.
            if (w.open == 0) {
                if (w.win != kNone)
                    settle(c, i, kWon, w.win);
                else if (w.drawSeen)
                    w.state = kDrawn;
                else
                    settle(c, i, kLost, w.loss);
            } else if (w.win != kNone) {
                // A win in 9 waits in bucket 9 because an open move may still bring a win in 5,
                // which then settles the position first.
                buckets_[w.win].push_back(entry(c, i));  // won unless a shorter win turns up
            }
        }
    }

    // The mover takes the quickest win and the slowest loss: wins in 7 and 3 leave 3, losses in 4
    // and 10 leave 10.
    static void note(Work& w, const Verdict& v) {
        if (v.result == Result::Win)
            w.win = static_cast<uint16_t>(std::min<int>(w.win, v.plies));
        else if (v.result == Result::Loss)
            w.loss = static_cast<uint16_t>(std::max<int>(w.loss, v.plies));
        else
            w.drawSeen = true;
    }

    void spreadAll() {
        // Rising distance is what makes the results exact: the first win to reach a position is
        // its shortest.
        for (int d = 0; d <= kMaxDistance; ++d) {
            // Entries are only ever added to later buckets while this one is
            // read.
            std::vector<uint64_t>& bucket = buckets_[d];
            for (size_t k = 0; k < bucket.size(); ++k) {
                if ((k & kStopCheckMask) == 0) checkStop();
                int c = static_cast<int>(bucket[k] >> 63);
                uint64_t i = bucket[k] & ~(uint64_t(1) << 63);
                Work& w = work_[c][i];
                if (w.state == kUnknown) {
                    w.state = kWon;  // the win through a solved class stands
                    w.distance = static_cast<uint16_t>(d);
                }
                // Skips entries that are out of date. A position queued for a win in 9 but settled
                // at 5 no longer matches when bucket 9 is read. The spread flag covers two entries
                // in one bucket, which would otherwise count the same moves down twice.
                if (w.spread || w.distance != d) continue;
                w.spread = true;
                spread(c, i, w.state == kLost, d);
            }
            // Swapping with an empty vector gives the memory back, which clear() need not do.
            std::vector<uint64_t>().swap(bucket);
        }
    }

    // Tells the predecessors of a position that is lost (or won) in `d`.
    void spread(int c, uint64_t i, bool lost, int d) {
        Pos pos;
        indexers_[c].position(i, pos);
        auto tell = [&](const Pos& before) {
            Pos turned = normalized(before);
            // Taking back a plain move or a pass changes no piece count, so the predecessor
            // belongs to the pair and classOf finds it.
            int pc = classOf(materialOf(turned));
            uint64_t j = indexers_[pc].index(turned);
            Work& q = work_[pc][j];
            if (q.state != kUnknown) return;
            // One move to a position lost for the opponent is enough to win, whatever the other
            // moves do.
            if (lost) {
                settle(pc, j, kWon, d + 1);
                return;
            }
            --q.open;
            // The opponent wins after this move, so it is a loss one ply longer. With a loss of 5
            // from a solved class and two open moves answered at d = 2 and d = 6, q.loss goes 5,
            // 5, 7; open is then 0 and the position is lost in 7.
            q.loss = static_cast<uint16_t>(std::max(int(q.loss), d + 1));
            // A win through a solved class outranks these losses and is settled when its own
            // bucket is reached.
            if (q.open > 0 || q.win != kNone) return;
            if (q.drawSeen)
                q.state = kDrawn;
            else
                settle(pc, j, kLost, q.loss);
        };
        // The side that moved into `pos` is the upper one (pieces[1]).
        uint64_t empty = kTables.dark & ~pos.occupied();
        for (uint64_t p = pos.pieces[1]; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            bool king = (pos.kings & bit(sq)) != 0;
            for (int d4 = 0; d4 < 4; ++d4) {
                // Upper men step along directions 0 and 1, so they came back
                // along 3 and 2; kings from anywhere along a free diagonal.
                if (!king && d4 < 2) continue;
                // Each free square a king could have come from is a predecessor of its own, and
                // one that is ruled out does not end the walk; a man goes back a single step.
                for (int t = sq; (kTables.canStep[d4] & bit(t)) && (empty & bit(t + kDelta[d4]));) {
                    t += kDelta[d4];
                    Pos before = pos;
                    before.pieces[1] ^= bit(sq) | bit(t);
                    if (king) before.kings ^= bit(sq) | bit(t);
                    before.stm = 1;
                    // Capturing is compulsory, so if the mover had a capture there, this plain
                    // move was not legal.
                    if (!master::hasCapture(before, rules_)) tell(before);
                    if (!king) break;
                }
            }
        }
        if (!rules_.blockedSideLoses) {
            // House rules: the same board with the other side to move, when
            // that side is blocked, passed into this position.
            Pos before = pos;
            before.stm = 1;
            if (!master::hasCapture(before, rules_) && !master::hasPlainMove(before)) tell(before);
        }
    }

    void checkStop() const {
        // Relaxed order is enough because the flag guards no other data. A null stop means the
        // build cannot be cancelled.
        if (stop_ && stop_->load(std::memory_order_relaxed)) throw BuildCancelled();
    }

    const TableSet& set_;
    Rules rules_;
    const std::atomic<bool>* stop_;
    std::vector<Material> materials_;
    std::vector<Indexer> indexers_;
    std::vector<std::vector<Work>> work_;
    std::vector<std::vector<uint64_t>> buckets_;
};

}  // namespace

void solvePair(TableSet& set, const Material& material, const std::atomic<bool>* stop) {
    PairSolver solver(set, material, stop);
    solver.solve();
    // All bytes are made before the first add, so a distance that cannot be stored throws with the
    // set unchanged.
    std::vector<std::vector<uint8_t>> tables;
    for (int c = 0; c < static_cast<int>(solver.materials().size()); ++c)
        tables.push_back(solver.bytes(c));
    for (int c = 0; c < static_cast<int>(tables.size()); ++c)
        set.add(solver.materials()[c], std::move(tables[c]));
}

uint64_t positionsUpTo(int pieces) {
    uint64_t total = 0;
    for (const Material& m : materialsUpTo(pieces)) total += Indexer(m).size();
    return total;
}

void buildTables(TableSet& set, int pieces, const std::function<void(const BuildStep&)>& onSolved,
                 const std::atomic<bool>* stop) {
    std::vector<Material> todo;
    for (const Material& m : materialsUpTo(pieces))
        if (!set.has(m)) todo.push_back(m);
    BuildStep step;
    step.classesTotal = static_cast<int>(todo.size());
    for (const Material& m : todo) step.positionsTotal += Indexer(m).size();
    // The order of materialsUpTo matters: a class has to come after those its captures and
    // promotions lead to, or scan throws.
    for (const Material& m : todo) {
        if (set.has(m)) continue;  // solved with its swapped class
        solvePair(set, m, stop);
        std::vector<Material> solved{m};
        if (!(m.swapped() == m) && std::find(todo.begin(), todo.end(), m.swapped()) != todo.end())
            solved.push_back(m.swapped());
        for (const Material& s : solved) {
            step.material = s;
            ++step.classesDone;
            step.positionsDone += Indexer(s).size();
            // Called after the tables are in the set, so the callback can fetch their bytes; an
            // exception from it ends the build.
            if (onSolved) onSolved(step);
        }
    }
}

}  // namespace shashki::egtb
