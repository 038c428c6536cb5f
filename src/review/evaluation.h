#pragma once
// What the Master thinks of a position, as the player reads it: an
// advantage in men from White's side, or a forced win in so many moves.

#include <string>
#include <vector>

namespace shashki::review {

// One position's value from White's side (the lower side): hundredths of a
// man, or a forced result. `winnerMoves` counts the winner's own moves to
// the end (1: the winner's next move ends the game).
struct Evaluation {
    int centiMen = 0;
    bool forced = false;
    bool whiteWins = false;  // with `forced`
    int winnerMoves = 0;     // with `forced`; 0 when the game is over

    // From a Master score (centi-men from the mover's view, forced results
    // beyond master::kWinScore / 2) and the side that was to move.
    static Evaluation fromScore(int score, bool whiteToMove);
    // Back to a score from White's side, comparable between positions: a
    // forced win is kWinScore less its distance in plies.
    int whiteScore() const;
    bool operator==(const Evaluation&) const = default;
};

// The expected result for White, 0 (loss) .. 1 (win), a draw being one half:
// a logistic curve of the advantage (kMenScale hundredths of a man per unit
// of log-odds), 1 or 0 for a forced result.
double expectedForWhite(const Evaluation& value);
constexpr double kMenScale = 70.0;

// "+1.4", "-0.3", "0.0" in men, or "выигрыш в N" / "проигрыш в N" for
// White ("выигрыш" / "проигрыш" once the game is over): the evaluation
// bar's text.
std::string barText(const Evaluation& value);
// The same from the mover's view, as the analysis lines show their scores.
std::string lineText(const Evaluation& value, bool whiteToMove);

// The PDN comment form: "+1.40" (exact to the hundredth, so that it reads
// back to the same value) or "#5" / "#-5" (White / Black wins in 5 moves).
std::string commentText(const Evaluation& value);
// The evaluation a comment of that form holds; false for any other comment.
bool parseComment(const std::string& text, Evaluation& value);

}  // namespace shashki::review
