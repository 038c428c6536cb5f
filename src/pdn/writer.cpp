#include "pdn/writer.h"

#include "pdn/replay.h"
#include "rules/make.h"

namespace shashki::pdn {

namespace {

constexpr size_t kLineWidth = 79;

std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        out += (c == '\n' || c == '\r') ? ' ' : c;
    }
    return out + '"';
}

// A comment cannot hold its own closing brace. Only a ';' comment, which
// runs to the end of its line, can, so one with a '}' is written as one; a
// comment that also spans lines (built by hand: a file cannot give one)
// has its braces turned round.
std::string braced(const std::string& text) {
    std::string out = "{";
    for (char c : text) out += c == '}' ? ')' : c;
    return out + '}';
}

// The movetext as words wrapped at kLineWidth. A variation's brackets are
// glued to the words inside it, so each word is held back until the next
// one comes: a closing bracket still joins it before its line is chosen.
// A ';' comment ends its line, so a bracket after it starts the next one.
class Lines {
  public:
    void word(const std::string& w, bool endsLine = false) {
        commit();
        held_ = std::string(opening_, '(') + w;
        heldEndsLine_ = endsLine;
        opening_ = 0;
    }
    void comment(const std::string& text) {
        if (text.find('}') != std::string::npos && text.find('\n') == std::string::npos)
            word("; " + text, true);
        else
            word(braced(text));
    }
    void open() { ++opening_; }
    void close() {
        if (heldEndsLine_)
            word(")");
        else
            held_ += ')';
    }
    std::string finish() {
        commit();
        flush();
        return std::move(text_);
    }

  private:
    void commit() {
        if (held_.empty()) return;
        if (!line_.empty() && line_.size() + 1 + held_.size() > kLineWidth) flush();
        if (!line_.empty()) line_ += ' ';
        line_ += held_;
        held_.clear();
        if (heldEndsLine_) flush();
    }
    void flush() {
        if (line_.empty()) return;
        text_ += line_ + '\n';
        line_.clear();
    }
    std::string held_, line_, text_;
    bool heldEndsLine_ = false;
    int opening_ = 0;
};

// Writes a line of play. A number is written where it changes (0 stands
// for none written). A variation's first move always gets its number, with
// "..." when it stands for a Black move, and takes the number of the move
// it stands for when it has none: reading it back then gives the number
// and colour written.
void writeLine(Lines& lines, const PdnLine& line, bool variation, bool replacesBlack,
               int replacedNumber) {
    int previous = 0;
    bool previousBlack = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const PdnMove& move = line[i];
        for (const std::string& c : move.leadingComments) lines.comment(c);
        // The number and colour the move reads back with.
        int number = move.number;
        bool black;
        if (i == 0 && variation) {
            black = move.ellipsis || replacesBlack;
            if (number == 0) number = replacedNumber;
            if (number != 0 || black) lines.word(std::to_string(number) + (black ? "..." : "."));
        } else {
            black = blackByNumbering(move.ellipsis, number, i > 0 && !previousBlack, previous);
            if (number != previous || move.ellipsis)
                lines.word(std::to_string(number) + (move.ellipsis ? "..." : "."));
        }
        previous = number;
        previousBlack = black;
        lines.word(move.text);
        for (const std::string& nag : move.nags) lines.word(nag);
        for (const std::string& c : move.comments) lines.comment(c);
        // A variation without moves has nothing to write: "()" would not
        // read back.
        for (const PdnLine& alternative : move.variations) {
            if (alternative.empty()) continue;
            lines.open();
            writeLine(lines, alternative, true, black, number);
            lines.close();
        }
    }
}

bool isStartPosition(const Position& position) {
    Board start;
    setStartPosition(start);
    return position.board == start && position.sideToMove == SIDE_LOWER;
}

}  // namespace

std::string writeGame(const PdnGame& game) {
    std::string text;
    for (const Tag& tag : game.tags) text += "[" + tag.name + " " + quoted(tag.value) + "]\n";
    if (!game.tags.empty()) text += '\n';
    Lines lines;
    for (const std::string& c : game.comments) lines.comment(c);
    writeLine(lines, game.moves, false, false, 0);
    lines.word(game.result);
    return text + lines.finish() + '\n';
}

std::string writeGames(const std::vector<PdnGame>& games) {
    std::string text;
    for (const PdnGame& game : games) text += writeGame(game);
    return text;
}

std::string standardNotation(const CMove& move) {
    std::string text;
    for (SquareRef sq : chainSquares(move)) {
        if (!text.empty()) text += move.capturedCol != 0 ? ':' : '-';
        text += algebraicName(sq.col, sq.row);
    }
    return text;
}

std::string numericNotation(const CMove& move) {
    std::string text;
    for (SquareRef sq : chainSquares(move)) {
        if (!text.empty()) text += move.capturedCol != 0 ? ':' : '-';
        text += std::to_string(squareNumber(sq.col, sq.row));
    }
    return text;
}

PdnGame gameFromHistory(const Position& start, const std::vector<const CMove*>& moves,
                        const GameInfo& info) {
    PdnGame game;
    game.tags = info.tags;
    game.setTag("GameType", "25");
    game.setTag("Rules", std::string(ruleSetName(info.rules.set)));
    if (info.rules.variant == GAME_GIVEAWAY) game.setTag("Variant", "giveaway");
    if (!isStartPosition(start)) {
        game.setTag("SetUp", "1");
        game.setTag("FEN", writeFen(start.board, start.sideToMove, info.numericSquares));
    }
    game.setTag("Result", info.result);
    game.result = info.result;

    Board board = start.board;
    int number = start.moveNumber;
    int previousSide = SIDE_NONE;
    for (const CMove* move : moves) {
        int side = sideOf(board[cellIndex(move->fromCol, move->fromRow)]);
        // A side that moves twice in a row did so because the other passed:
        // the numbering goes on as if the missing move had been played.
        if (previousSide != SIDE_NONE && (side == SIDE_LOWER || side == previousSide)) ++number;
        PdnMove written;
        written.text = info.numericSquares ? numericNotation(*move) : standardNotation(*move);
        written.number = number;
        written.ellipsis = side == SIDE_UPPER && previousSide != SIDE_LOWER;
        int32_t rulesScore = variantHopScore(*move, info.rules);
        if (move->score != rulesScore)
            written.comments.push_back("[%score " + std::to_string(move->score) + "]");
        game.moves.push_back(std::move(written));
        doMove(board, *move);
        previousSide = side;
    }
    return game;
}

}  // namespace shashki::pdn
