#include "egtb/verify.h"

#include <algorithm>

#include "master/movegen.h"
#include "master/notation.h"

namespace shashki::egtb {

std::optional<Verdict> verdictFromSuccessors(const TableSet& set, const Pos& pos) {
    const Rules& rules = set.rules();
    bool giveaway = rules.variant == GAME_GIVEAWAY;
    master::MoveList list;
    master::generateMoves(pos, rules, list);
    if (list.count == 0) {
        if (rules.blockedSideLoses) return Verdict{giveaway ? Result::Win : Result::Loss, 0};
        Pos passed = pos;
        passed.stm ^= 1;
        master::MoveList replies;
        master::generateMoves(passed, rules, replies);
        if (replies.count == 0) return Verdict{};
        std::optional<Verdict> after = set.probe(passed);
        if (!after) return std::nullopt;
        return after->before();
    }
    std::optional<int> win, loss;
    bool draw = false;
    for (const master::Move& m : list) {
        Pos next = master::makeMove(pos, m);
        Verdict v;
        if (!next.own()) {
            v = Verdict{giveaway ? Result::Win : Result::Loss, 0}.before();
        } else {
            std::optional<Verdict> after = set.probe(next);
            if (!after) return std::nullopt;
            v = after->before();
        }
        if (v.result == Result::Win) win = std::min(win.value_or(v.plies), v.plies);
        if (v.result == Result::Loss) loss = std::max(loss.value_or(v.plies), v.plies);
        draw = draw || v.result == Result::Draw;
    }
    if (win) return Verdict{Result::Win, *win};
    if (draw) return Verdict{};
    return Verdict{Result::Loss, *loss};
}

namespace {

std::string describe(const Pos& pos) {
    std::string text = "W:W";
    for (int side : {0, 1}) {
        if (side == 1) text += ":B";
        bool first = true;
        for (uint64_t p = pos.pieces[side]; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            if (!first) text += ',';
            first = false;
            if (pos.kings & master::bit(sq)) text += 'K';
            text += master::squareName(sq);
        }
    }
    return text;
}

}  // namespace

VerifyReport verifyTables(const TableSet& set,
                          const std::function<void(const Material&)>& onClass) {
    VerifyReport report;
    for (int pieces = 2; pieces <= 2 * kMaxGroup; ++pieces) {
        for (const Material& m : materialsUpTo(pieces)) {
            if (m.pieces() != pieces || !set.has(m)) continue;
            const Indexer& indexer = set.indexer(m);
            const std::vector<uint8_t>& bytes = *set.bytes(m);
            for (uint64_t i = 0; i < indexer.size(); ++i) {
                Pos pos;
                if (!indexer.position(i, pos)) continue;
                std::optional<Verdict> expected = verdictFromSuccessors(set, pos);
                if (!expected) break;  // a class it leads to is missing
                ++report.positions;
                Verdict stored = decode(bytes[i], set.rules().variant);
                if (stored == *expected) continue;
                ++report.wrong;
                if (report.examples.size() < 10)
                    report.examples.push_back(describe(pos) + " stored " + verdictText(stored) +
                                              ", successors give " + verdictText(*expected));
            }
            if (onClass) onClass(m);
        }
    }
    return report;
}

}  // namespace shashki::egtb
