/*
 * Turns the change between two evaluations into a loss for the mover, and that loss into a mark,
 * its written forms and an accuracy score. The loss is a fraction from 0 to 1 and is the only
 * measure the marks and the accuracy share.
 */
#include "review/classify.h"

#include <algorithm>
#include <cmath>

namespace shashki::review {

double resultLost(const Evaluation& before, const Evaluation& after, bool whiteMoved) {
    double lost = expectedForWhite(before) - expectedForWhite(after);
    // Expectations are White's, so Black's loss has the opposite sign. If White's falls from 0.6
    // to 0.5 on Black's move, Black gained and the loss is 0.
    return std::max(0.0, whiteMoved ? lost : -lost);
}

Mark markFor(double lost, bool searchesChoice) {
    if (lost <= kBestUpTo) return Mark::Best;
    // The order matters: a loss of 0.25 stops here as Good for the search's choice and otherwise
    // goes on to Mistake.
    if (searchesChoice || lost < kInaccuracyFrom) return Mark::Good;
    if (lost < kMistakeFrom) return Mark::Inaccuracy;
    if (lost < kBlunderFrom) return Mark::Mistake;
    return Mark::Blunder;
}

std::string markGlyph(Mark mark) {
    switch (mark) {
        case Mark::Inaccuracy:
            return "?!";
        case Mark::Mistake:
            return "?";
        case Mark::Blunder:
            return "??";
        default:
            return {};
    }
}

std::string markNag(Mark mark) {
    switch (mark) {
        case Mark::Inaccuracy:
            return "$6";
        case Mark::Mistake:
            return "$2";
        case Mark::Blunder:
            return "$4";
        default:
            return {};
    }
}

bool markOfNag(const std::string& nag, Mark& mark) {
    // `mark` is written only on a match; callers keep their earlier value otherwise.
    for (Mark m : {Mark::Inaccuracy, Mark::Mistake, Mark::Blunder})
        if (nag == markNag(m) || nag == markGlyph(m)) {
            mark = m;
            return true;
        }
    return false;
}

double moveAccuracy(double lost) {
    // An exponential fall in the percentage given away, shifted so that a
    // move giving nothing away scores exactly 100.
    double percent = 100.0 * lost;
    double accuracy = 103.1668 * std::exp(-0.04354 * percent) - 3.1669;
    // A loss of 1 would come out near -1.8, hence the lower bound.
    return std::clamp(accuracy, 0.0, 100.0);
}

}  // namespace shashki::review
