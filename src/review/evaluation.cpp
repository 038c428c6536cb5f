/*
 * Converts Master scores to values from White's side, and those values to expected results and to
 * text. Scores arrive from the mover's view and are turned round once, in fromScore, so everything
 * after it can ignore who was to move, apart from lineText, which turns them back for display. The
 * comment form is the one text that is also read again, so commentText and parseComment have to
 * change together.
 */
#include "review/evaluation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "master/engine.h"

namespace shashki::review {

namespace {

// Beyond this a Master score is a forced result.
constexpr int kForcedBound = master::kWinScore / 2;

std::string menText(int centiMen, int decimals) {
    char text[32];
    // At one decimal, 4 hundredths give 0.4 and become 0, while 5 give 0.5 and keep their sign.
    // Zero is printed without a sign, the one unsigned form parseComment accepts.
    double men = centiMen / 100.0;
    // No "-0.0" for a value that rounds to nothing.
    if (std::abs(men) * std::pow(10, decimals) < 0.5) men = 0;
    std::snprintf(text, sizeof text, men == 0 ? "%.*f" : "%+.*f", decimals, men);
    return text;
}

// A won game over (no moves left to play) reads "выигрыш".
std::string forcedText(bool won, int moves) {
    std::string text = won ? "выигрыш" : "проигрыш";
    return moves > 0 ? text + " в " + std::to_string(moves) : text;
}

}  // namespace

Evaluation Evaluation::fromScore(int score, bool whiteToMove) {
    Evaluation value;
    if (std::abs(score) > kForcedBound) {
        // The score falls short of kWinScore by the distance in plies. A mover winning in 9 plies
        // makes 5 of the moves; a mover losing in 8 leaves the winner 4. Distance 0 is a finished
        // game.
        int plies = master::kWinScore - std::abs(score);
        bool moverWins = score > 0;
        value.forced = true;
        value.whiteWins = moverWins == whiteToMove;
        // The winner moves on the odd plies when it is to move, on the even
        // ones otherwise.
        value.winnerMoves = moverWins ? (plies + 1) / 2 : plies / 2;
        return value;
    }
    value.centiMen = whiteToMove ? score : -score;
    return value;
}

int Evaluation::whiteScore() const {
    if (!forced) return centiMen;
    // Counts two plies for each winner's move, so odd distances are rounded up: a win 9 plies away
    // is 5 moves and comes back as 10 plies.
    int score = master::kWinScore - 2 * winnerMoves;
    return whiteWins ? score : -score;
}

double expectedForWhite(const Evaluation& value) {
    if (value.forced) return value.whiteWins ? 1.0 : 0.0;
    // An advantage of 70 gives 1 / (1 + 1/e), about 0.73; 0 gives one half.
    return 1.0 / (1.0 + std::exp(-value.centiMen / kMenScale));
}

std::string barText(const Evaluation& value) {
    if (value.forced) return forcedText(value.whiteWins, value.winnerMoves);
    return menText(value.centiMen, 1);
}

std::string lineText(const Evaluation& value, bool whiteToMove) {
    if (value.forced) return forcedText(value.whiteWins == whiteToMove, value.winnerMoves);
    return menText(whiteToMove ? value.centiMen : -value.centiMen, 1);
}

std::string commentText(const Evaluation& value) {
    // The sign is written apart from the number so that a game Black has already won reads "#-0"
    // and keeps its winner when parsed.
    if (value.forced) return (value.whiteWins ? "#" : "#-") + std::to_string(value.winnerMoves);
    return menText(value.centiMen, 2);
}

bool parseComment(const std::string& text, Evaluation& value) {
    Evaluation read;
    const char* s = text.c_str();
    if (*s == '#') {
        ++s;
        read.forced = true;
        read.whiteWins = *s != '-';
        if (*s == '-') ++s;
        // strtol would itself skip blanks and take a sign, so "# 5" and "#--5" are turned away
        // before it runs.
        if (*s < '0' || *s > '9') return false;
        char* end = nullptr;
        long moves = std::strtol(s, &end, 10);
        if (*end != '\0' || moves > 1000) return false;
        read.winnerMoves = static_cast<int>(moves);
        value = read;
        return true;
    }
    // [+-]digits.dd, or 0.00 without a sign.
    bool negative = *s == '-';
    bool sign = *s == '+' || *s == '-';
    if (sign) ++s;
    // At most four digits are taken, which keeps the sum small; a fifth then fails the test for
    // the point.
    int whole = 0, digits = 0;
    while (*s >= '0' && *s <= '9' && digits < 4) whole = whole * 10 + (*s++ - '0'), ++digits;
    // Evaluated left to right, so a short text stops at its terminator and nothing past it is
    // read.
    if (digits == 0 || s[0] != '.' || s[1] < '0' || s[1] > '9' || s[2] < '0' || s[2] > '9' ||
        s[3] != '\0')
        return false;
    int centi = whole * 100 + (s[1] - '0') * 10 + (s[2] - '0');
    if (!sign && centi != 0) return false;
    read.centiMen = negative ? -centi : centi;
    // The caller's value is touched only once the whole text has been accepted.
    value = read;
    return true;
}

}  // namespace shashki::review
