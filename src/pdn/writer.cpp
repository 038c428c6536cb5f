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

// A comment cannot hold its own closing brace.
std::string braced(const std::string& text) {
    std::string out = "{";
    for (char c : text) out += c == '}' ? ')' : c;
    return out + '}';
}

class Lines {
  public:
    void word(const std::string& w) {
        if (!line_.empty() && line_.size() + 1 + w.size() > kLineWidth) flush();
        if (!line_.empty()) line_ += ' ';
        line_ += w;
    }
    std::string finish() {
        flush();
        return std::move(text_);
    }

  private:
    void flush() {
        if (line_.empty()) return;
        text_ += line_ + '\n';
        line_.clear();
    }
    std::string line_, text_;
};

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
    for (const std::string& c : game.comments) lines.word(braced(c));
    // A number is written where it changes (0 stands for none written).
    int previous = 0;
    for (const PdnMove& move : game.moves) {
        if (move.number != previous || move.ellipsis)
            lines.word(std::to_string(move.number) + (move.ellipsis ? "..." : "."));
        previous = move.number;
        lines.word(move.text);
        for (const std::string& nag : move.nags) lines.word(nag);
        for (const std::string& c : move.comments) lines.word(braced(c));
        // A ';' comment inside a variation runs to the end of its line, so
        // the closing bracket then goes on a line of its own.
        for (const std::string& v : move.variations)
            lines.word("(" + v + (v.find(';') != std::string::npos ? "\n)" : ")"));
    }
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
