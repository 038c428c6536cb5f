// A hand-written scanner over the whole text. Nothing recurses: the lines of
// nested variations are filled through a stack of their own, whose depth is
// capped, so that no input can exhaust the program's stack.

#include "pdn/reader.h"

#include <cctype>

namespace shashki::pdn {

namespace {

constexpr size_t kMaxToken = 200;  // longer words are not moves of 8x8 draughts
// Variations within variations, at most. Real analysis goes a few levels
// deep; the cap keeps a hostile file from building a tree so deep that
// freeing or writing it, which recurses, would exhaust the stack.
constexpr size_t kMaxNesting = 32;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) {
    return !isSpace(c) && c != '{' && c != '}' && c != '(' && c != ')' && c != ';' && c != '[' &&
           c != ']' && c != '"' && c != '$';
}

// The text of a fault as it is shown: its first line, at most 40 characters.
std::string clip(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() <= 40) return std::string(text);
    return std::string(text.substr(0, 40)) + "...";
}

struct SyntaxFault {
    std::string text;
    std::string reason;
};

class Scanner {
  public:
    explicit Scanner(std::string_view text) : s_(text) {}

    std::vector<ReadGame> run() {
        while (true) {
            skipSpace();
            if (at_ >= s_.size()) break;
            ReadGame entry;
            entry.game.line = line_;
            readGame(entry);
            if (entry.error && !resumeHere_) skipToNextGame();
            resumeHere_ = false;
            // Stray comments after the last game make no game of their own.
            if (!entry.error && entry.game.tags.empty() && entry.game.moves.empty() && !ended_)
                continue;
            out_.push_back(std::move(entry));
        }
        return std::move(out_);
    }

  private:
    char peek(size_t ahead = 0) const { return at_ + ahead < s_.size() ? s_[at_ + ahead] : '\0'; }
    void advance() {
        if (s_[at_] == '\n') {
            ++line_;
            lineStart_ = at_ + 1;
        }
        ++at_;
    }
    bool atLineStart() const { return at_ == lineStart_; }

    void skipSpace() {
        while (at_ < s_.size()) {
            if (isSpace(s_[at_])) {
                advance();
            } else if (s_[at_] == '%' && atLineStart()) {
                // An escape line: meant for other programs, ignored.
                while (at_ < s_.size() && s_[at_] != '\n') advance();
            } else {
                break;
            }
        }
    }

    // After a broken game: on to the next line opening with '[' that follows
    // a blank line, the usual start of the next game.
    void skipToNextGame() {
        bool blank = false;
        while (at_ < s_.size()) {
            if (atLineStart()) {
                size_t k = at_;
                while (k < s_.size() && (s_[k] == ' ' || s_[k] == '\t' || s_[k] == '\r')) ++k;
                if (k < s_.size() && s_[k] == '[' && blank) return;
                if (k >= s_.size() || s_[k] == '\n') blank = true;
            }
            advance();
        }
    }

    // A line being filled: the main line, or a variation still open.
    struct Frame {
        PdnLine* line;
        int number = 0;                      // the move number in force
        bool ellipsis = false;               // "N..." read, its move not yet
        bool lastBlack = false;              // the line's last move is Black's
        bool replacesBlack = false;          // a variation standing for a Black move
        size_t open = 0;                     // where a variation's '(' stands
        std::vector<std::string> leading{};  // comments before its first move
    };

    void readGame(ReadGame& entry) {
        PdnGame& game = entry.game;
        ended_ = false;
        // The lines being filled, innermost last: variations are read with
        // this stack, never by recursion, so no input can exhaust the
        // program's own stack.
        std::vector<Frame> lines;
        lines.push_back(Frame{&game.moves});
        auto fail = [&](std::string_view text, std::string reason) {
            entry.error = GameError{lines.back().number, clip(text), std::move(reason)};
        };
        // The innermost variation is never closed: the fault is its opening
        // bracket, in the numbering of the line it stands in.
        auto unclosed = [&](std::string reason) {
            entry.error = GameError{lines[lines.size() - 2].number,
                                    clip(s_.substr(lines.back().open)), std::move(reason)};
        };
        // A result ends the game on the main line. Inside a variation it may
        // close that line ("(... 2-0)"), which holds no result: it is passed
        // over; anywhere else it shows a bracket missing. True when reading
        // stops.
        auto result = [&](const std::string& text) {
            if (lines.size() == 1) {
                game.result = text;
                ended_ = true;
                return true;
            }
            size_t k = at_;
            while (k < s_.size() && isSpace(s_[k])) ++k;
            if (k < s_.size() && s_[k] == ')') return false;
            unclosed("a variation without its closing ')' before the result");
            return true;
        };
        while (true) {
            skipSpace();
            Frame& top = lines.back();
            PdnLine& line = *top.line;
            if (at_ >= s_.size()) {
                if (lines.size() > 1) unclosed("a variation without its closing ')'");
                return;
            }
            char c = peek();
            if (c == '[') {
                if (lines.size() > 1) {
                    // The next game's tags: this one is read up to them, and
                    // the next is read from them.
                    unclosed("a variation without its closing ')'");
                    resumeHere_ = true;
                    return;
                }
                if (!game.moves.empty()) return;  // the next game's tags: no result given
                if (auto fault = readTag(game)) return fail(fault->text, fault->reason);
                continue;
            }
            if (c == '{' || c == ';') {
                std::string comment;
                if (auto fault = readComment(comment)) return fail(fault->text, fault->reason);
                if (!line.empty())
                    line.back().comments.push_back(comment);
                else if (lines.size() == 1)
                    game.comments.push_back(comment);
                else
                    top.leading.push_back(comment);
                continue;
            }
            if (c == '(') {
                if (line.empty()) return fail("(", "a variation before the first move");
                if (lines.size() > kMaxNesting)
                    return fail(s_.substr(at_), "variations nested too deeply");
                PdnMove& replaced = line.back();
                replaced.variations.emplace_back();
                Frame inner{&replaced.variations.back(), replaced.number};
                inner.replacesBlack = top.lastBlack;
                inner.open = at_;
                advance();
                lines.push_back(std::move(inner));  // `top` and `line` are gone
                continue;
            }
            if (c == ')' && lines.size() > 1) {
                advance();
                if (line.empty())
                    return fail(s_.substr(top.open, at_ - top.open), "a variation without moves");
                lines.pop_back();
                continue;
            }
            if (c == '$') {
                size_t start = at_;
                advance();
                while (isDigit(peek()) && at_ - start < 6) advance();
                std::string nag(s_.substr(start, at_ - start));
                if (nag.size() == 1 || isDigit(peek()))
                    return fail(nag, "a NAG is '$' and a number");
                if (line.empty()) return fail(nag, "a NAG before the first move");
                line.back().nags.push_back(nag);
                continue;
            }
            if (!isWordChar(c)) {
                return fail(std::string(1, c), std::string("unexpected '") + c + "'");
            }
            size_t start = at_;
            while (at_ < s_.size() && isWordChar(peek())) advance();
            std::string_view word = s_.substr(start, at_ - start);
            if (word.size() > kMaxToken)
                return fail(std::string(word), "a word too long to be a move");
            std::string text(word);
            if (isResult(text)) {
                if (result(text)) return;
                continue;
            }
            // A move number, "12." or "12...", possibly glued to the move.
            size_t digits = 0;
            while (digits < word.size() && isDigit(word[digits])) ++digits;
            if (digits > 0 && digits < word.size() && word[digits] == '.') {
                if (digits > 4) return fail(text, "a move number out of range");
                top.number = std::stoi(std::string(word.substr(0, digits)));
                size_t k = digits;
                while (k < word.size() && word[k] == '.') ++k;
                top.ellipsis = k - digits >= 2;
                word = word.substr(k);
                if (word.empty()) continue;
                text = std::string(word);
                if (isResult(text)) {
                    if (result(text)) return;
                    continue;
                }
            }
            std::vector<std::string> glyphs;
            size_t end = word.size();
            if (word.size() <= 2 && word.find_first_not_of("!?") == std::string_view::npos) {
                // A move's glyph written apart from it: "c3-d4 !".
                if (line.empty()) return fail(text, "a glyph before the first move");
                line.back().nags.push_back(text);
                continue;
            }
            while (end > 0 && (word[end - 1] == '!' || word[end - 1] == '?')) --end;
            if (end < word.size()) {
                if (word.size() - end > 2) return fail(text, "not a move");
                glyphs.emplace_back(word.substr(end));
                word = word.substr(0, end);
            }
            if (!looksLikeMove(word)) return fail(text, "not a move");
            // A variation's first move numbered 0, or not at all, has the
            // number of the move it stands for.
            if (line.empty() && lines.size() > 1 && top.number == 0)
                top.number = lines[lines.size() - 2].line->back().number;
            PdnMove move;
            move.text = std::string(word);
            move.number = top.number;
            // A variation's first move is the colour of the move it stands
            // for, whatever its number says.
            move.ellipsis = top.ellipsis || (line.empty() && top.replacesBlack);
            top.ellipsis = false;
            move.nags = std::move(glyphs);
            const bool afterWhite = !line.empty() && !top.lastBlack;
            top.lastBlack = blackByNumbering(move.ellipsis, move.number, afterWhite,
                                             line.empty() ? 0 : line.back().number);
            if (line.empty()) move.leadingComments = std::move(top.leading);
            line.push_back(std::move(move));
        }
    }

    std::optional<SyntaxFault> readTag(PdnGame& game) {
        size_t start = at_;
        auto fault = [&](const char* reason) {
            size_t end = at_;
            while (end < s_.size() && s_[end] != '\n' && end - start < 40) ++end;
            return SyntaxFault{std::string(s_.substr(start, end - start)), reason};
        };
        advance();  // '['
        while (peek() == ' ' || peek() == '\t') advance();
        size_t nameStart = at_;
        while (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '_') advance();
        if (at_ == nameStart) return fault("a tag without a name");
        std::string name(s_.substr(nameStart, at_ - nameStart));
        while (peek() == ' ' || peek() == '\t') advance();
        if (peek() != '"') return fault("a tag value must be in double quotes");
        advance();
        std::string value;
        while (true) {
            char c = peek();
            if (at_ >= s_.size() || c == '\n')
                return fault("a tag value without its closing quote");
            advance();
            if (c == '"') break;
            if (c == '\\' && (peek() == '"' || peek() == '\\')) {
                value += peek();
                advance();
                continue;
            }
            value += c;
        }
        while (peek() == ' ' || peek() == '\t') advance();
        if (peek() != ']') return fault("a tag without its closing ']'");
        advance();
        game.tags.push_back({std::move(name), std::move(value)});
        return std::nullopt;
    }

    std::optional<SyntaxFault> readComment(std::string& comment) {
        size_t start = at_;
        if (peek() == ';') {
            advance();
            size_t from = at_;
            while (at_ < s_.size() && peek() != '\n') advance();
            comment = trim(s_.substr(from, at_ - from));
            return std::nullopt;
        }
        advance();  // '{'
        size_t from = at_;
        while (at_ < s_.size() && peek() != '}') advance();
        if (at_ >= s_.size())
            return SyntaxFault{clip(s_.substr(start)), "a comment without its closing '}'"};
        comment = trim(s_.substr(from, at_ - from));
        advance();
        return std::nullopt;
    }

    static std::string trim(std::string_view text) {
        size_t a = 0, b = text.size();
        while (a < b && isSpace(text[a])) ++a;
        while (b > a && isSpace(text[b - 1])) --b;
        return std::string(text.substr(a, b - a));
    }

    std::string_view s_;
    size_t at_ = 0;
    size_t lineStart_ = 0;
    int line_ = 1;
    bool ended_ = false;
    bool resumeHere_ = false;  // a broken game ends where the next one begins
    std::vector<ReadGame> out_;
};

// One square: a letter a..h (either case) and a digit 1..8, or a number 1..32.
size_t squareLength(std::string_view text) {
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0]))) {
        char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        if (letter >= 'a' && letter <= 'h' && text[1] >= '1' && text[1] <= '8') return 2;
        return 0;
    }
    size_t n = 0;
    while (n < text.size() && n < 3 && isDigit(text[n])) ++n;
    if (n == 0 || n > 2) return 0;
    int value = std::stoi(std::string(text.substr(0, n)));
    return value >= 1 && value <= 32 ? n : 0;
}

}  // namespace

bool looksLikeMove(std::string_view text) {
    // "1-1" has the form of a move from square 1 to square 1, but it is a
    // result: written back on its own it would end the game there.
    if (isResult(std::string(text))) return false;
    int squares = 0;
    while (true) {
        size_t n = squareLength(text);
        if (n == 0) return false;
        ++squares;
        text.remove_prefix(n);
        if (text.empty()) return squares >= 2;
        char sep = text[0];
        if (sep != '-' && sep != ':' && sep != 'x' && sep != 'X' && sep != '+') return false;
        text.remove_prefix(1);
    }
}

std::vector<ReadGame> readPdn(std::string_view text) { return Scanner(text).run(); }

}  // namespace shashki::pdn
