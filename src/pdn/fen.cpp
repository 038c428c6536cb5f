#include "pdn/fen.h"

#include <cctype>
#include <vector>

#include "rules/possible.h"

namespace shashki::pdn {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<int> smallNumber(std::string_view text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<SquareRef> parseSquare(std::string_view text) {
    if (text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0]))) {
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        if (letter < 'a' || letter > 'h' || text[1] < '1' || text[1] > '8') return std::nullopt;
        int col = letter - 'a', row = 8 - (text[1] - '0');
        if (!isDarkSquare(col, row)) return std::nullopt;
        return SquareRef{col, row};
    }
    auto number = smallNumber(text);
    if (!number || *number < 1 || *number > 32) return std::nullopt;
    return squareOfNumber(*number);
}

std::string algebraicName(int col, int row) {
    return std::string{static_cast<char>('a' + col), static_cast<char>('0' + (8 - row))};
}

int squareNumber(int col, int row) { return (7 - row) * 4 + col / 2 + 1; }

SquareRef squareOfNumber(int number) {
    int rank = (number - 1) / 4;  // 0 for the row nearest White
    int k = (number - 1) % 4;
    return SquareRef{2 * k + (rank % 2), 7 - rank};
}

Position startPosition() {
    Position position;
    setStartPosition(position.board);
    return position;
}

std::optional<std::string> positionProblem(const Board& board) {
    using Kind = PositionFault::Kind;
    auto fault = positionFault(board);
    if (!fault) return std::nullopt;
    const std::string where = fault->col >= 0 ? algebraicName(fault->col, fault->row) : "";
    const std::string colour = fault->side == SIDE_LOWER ? "white" : "black";
    switch (fault->kind) {
        case Kind::UnknownCode:
            return "an unknown piece on " + where;
        case Kind::PieceOnLightSquare:
            return "a piece on the light square " + where;
        case Kind::DarkMarkedLight:
            return "the dark square " + where + " is marked light";
        case Kind::ManOnPromotionRow:
            return "a " + colour + " man on its promotion row, " + where;
        case Kind::TooManyPieces:
            return "more than 12 " + colour + " pieces (" + std::to_string(fault->count) + ")";
        case Kind::NoPieces:
            return "no " + colour + " pieces: the game is over before it starts";
    }
    return std::nullopt;
}

FenResult parseFen(std::string_view text) {
    auto failed = [](std::string why) { return FenResult{std::nullopt, std::move(why)}; };
    text = trim(text);
    if (!text.empty() && text.back() == '.') text.remove_suffix(1);
    auto fields = split(text, ':');
    Position position;
    clearBoard(position.board);
    std::string turn = lower(trim(fields[0]));
    if (turn == "w")
        position.sideToMove = SIDE_LOWER;
    else if (turn == "b")
        position.sideToMove = SIDE_UPPER;
    else
        return failed("the side to move must be W or B");
    bool seen[2] = {false, false};
    for (size_t f = 1; f < fields.size(); ++f) {
        std::string_view field = trim(fields[f]);
        if (field.empty()) return failed("an empty field");
        char colour = static_cast<char>(std::toupper(static_cast<unsigned char>(field[0])));
        field.remove_prefix(1);
        if (colour == 'H' || colour == 'F') {
            if (field.empty() || field.size() > 4) return failed("a bad counter field");
            int value = 0;
            for (char c : field) {
                if (c < '0' || c > '9') return failed("a bad counter field");
                value = value * 10 + (c - '0');
            }
            if (colour == 'F' && value > 0) position.moveNumber = value;
            continue;
        }
        if (colour != 'W' && colour != 'B') return failed("a piece list must start with W or B");
        int side = colour == 'W' ? SIDE_LOWER : SIDE_UPPER;
        if (seen[colour == 'B']) return failed(std::string("two piece lists for ") + colour);
        seen[colour == 'B'] = true;
        if (trim(field).empty()) continue;
        for (std::string_view item : split(field, ',')) {
            item = trim(item);
            bool king = false;
            if (!item.empty() && (item[0] == 'K' || item[0] == 'k')) {
                king = true;
                item.remove_prefix(1);
            }
            std::vector<SquareRef> squares;
            auto dash = item.find('-');
            if (dash != std::string_view::npos) {
                auto from = smallNumber(item.substr(0, dash));
                auto to = smallNumber(item.substr(dash + 1));
                if (!from || !to || *from < 1 || *to > 32 || *from > *to)
                    return failed("a bad range of squares '" + std::string(item) + "'");
                for (int n = *from; n <= *to; ++n) squares.push_back(squareOfNumber(n));
            } else {
                auto square = parseSquare(item);
                // Appended piece by piece: GCC 12 misreads "'" + string at -O3.
                if (!square)
                    return failed(
                        std::string(1, '\'').append(item).append("' is not a dark square"));
                squares.push_back(*square);
            }
            for (SquareRef sq : squares) {
                int& cell = position.board[cellIndex(sq.col, sq.row)];
                if (cell != CELL_EMPTY)
                    return failed("the square " + algebraicName(sq.col, sq.row) +
                                  " is given twice");
                cell = side + (king ? 2 : 0);
            }
        }
    }
    if (!seen[0] || !seen[1]) return failed("a FEN needs a piece list for each side");
    if (auto problem = positionProblem(position.board)) return failed(*problem);
    return FenResult{position, ""};
}

std::string writeFen(const Board& board, int sideToMove, bool numeric) {
    std::string text = sideToMove == SIDE_UPPER ? "B" : "W";
    for (int side : {SIDE_LOWER, SIDE_UPPER}) {
        text += side == SIDE_LOWER ? ":W" : ":B";
        bool first = true;
        for (int number = 1; number <= 32; ++number) {
            SquareRef sq = squareOfNumber(number);
            int code = board[cellIndex(sq.col, sq.row)];
            if (sideOf(code) != side) continue;
            if (!first) text += ',';
            first = false;
            if (code == side + 2) text += 'K';
            text += numeric ? std::to_string(number) : algebraicName(sq.col, sq.row);
        }
    }
    return text;
}

}  // namespace shashki::pdn
