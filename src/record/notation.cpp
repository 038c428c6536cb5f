/*
 * Converts between board coordinates and text, where letters count columns from the left and
 * digits count rows from the bottom.
 */
#include "record/notation.h"

#include <cctype>

namespace shashki {

std::string squareName(int col, int row) {
    return std::string{static_cast<char>('A' + col), static_cast<char>('0' + (8 - row))};
}

std::string moveNotation(const CMove& firstHop) {
    // Every hop writes its separator and landing square; the first one also
    // writes where the move starts.
    std::string text = squareName(firstHop.fromCol, firstHop.fromRow);
    for (const CMove* hop = &firstHop; hop; hop = hop->next.get()) {
        // A captured piece is jumped over and so never stands in an edge column, which leaves
        // column 0 free to mean no capture.
        text += hop->capturedCol != 0 ? '+' : ':';
        text += squareName(hop->toCol, hop->toRow);
    }
    return text;
}

std::optional<std::vector<Square>> parseNotation(const std::string& text) {
    std::vector<Square> squares;
    size_t i = 0;
    while (true) {
        // Each pass needs a whole square, so empty text and a trailing separator as in "C3:" fail
        // here.
        if (i + 2 > text.size()) return std::nullopt;
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        char digit = text[i + 1];
        if (letter < 'A' || letter > 'H' || digit < '1' || digit > '8') return std::nullopt;
        // "C3" becomes column 2, row 5.
        squares.push_back({letter - 'A', 8 - (digit - '0')});
        i += 2;
        if (i == text.size()) break;
        if (text[i] != ':' && text[i] != '+' && text[i] != '-') return std::nullopt;
        ++i;
    }
    if (squares.size() < 2) return std::nullopt;
    return squares;
}

}  // namespace shashki
