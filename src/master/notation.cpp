/*
 * Writes a move as text by gathering its squares, naming each one and joining the names.
 */
#include "master/notation.h"

namespace shashki::master {

std::string squareName(int sq) {
    // Squares number down each column from the top: 26 is column 3, row 2, so d6.
    int col = sq / 8, row = sq % 8;
    return {static_cast<char>('a' + col), static_cast<char>('1' + (7 - row))};
}

std::string pathText(const std::vector<int>& path, bool capture) {
    std::string text;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i) text += capture ? ':' : '-';
        text += squareName(path[i]);
    }
    return text;
}

std::vector<int> movePath(const Move& move) {
    std::vector<int> path{move.from};
    // Entries past `hops` are not part of the move.
    for (int i = 0; i < move.hops; ++i) path.push_back(move.path[i]);
    return path;
}

std::string moveText(const Move& move) { return pathText(movePath(move), move.isCapture()); }

}  // namespace shashki::master
