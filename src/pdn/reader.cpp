// A hand-written scanner over the whole text. Nothing recurses: nested
// variations are kept as text and only their brackets are counted, so that
// no input can exhaust the stack.

#include "pdn/reader.h"

#include <cctype>

namespace shashki::pdn {

namespace {

constexpr size_t kMaxToken = 200;  // longer words are not moves of 8x8 draughts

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
            if (entry.error) skipToNextGame();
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

    void readGame(ReadGame& entry) {
        PdnGame& game = entry.game;
        ended_ = false;
        int number = 0;
        bool ellipsis = false;
        auto fail = [&](std::string text, std::string reason) {
            entry.error = GameError{number, clip(text), std::move(reason)};
        };
        while (true) {
            skipSpace();
            if (at_ >= s_.size()) return;
            char c = peek();
            if (c == '[') {
                if (!game.moves.empty()) return;  // the next game's tags: no result given
                if (auto fault = readTag(game)) return fail(fault->text, fault->reason);
                continue;
            }
            if (c == '{' || c == ';') {
                std::string comment;
                if (auto fault = readComment(comment)) return fail(fault->text, fault->reason);
                if (game.moves.empty())
                    game.comments.push_back(comment);
                else
                    game.moves.back().comments.push_back(comment);
                continue;
            }
            if (c == '(') {
                std::string variation;
                if (auto fault = readVariation(variation)) return fail(fault->text, fault->reason);
                if (game.moves.empty()) return fail("(", "a variation before the first move");
                game.moves.back().variations.push_back(variation);
                continue;
            }
            if (c == '$') {
                size_t start = at_;
                advance();
                while (isDigit(peek()) && at_ - start < 6) advance();
                std::string nag(s_.substr(start, at_ - start));
                if (nag.size() == 1 || isDigit(peek()))
                    return fail(nag, "a NAG is '$' and a number");
                if (game.moves.empty()) return fail(nag, "a NAG before the first move");
                game.moves.back().nags.push_back(nag);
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
                game.result = text;
                ended_ = true;
                return;
            }
            // A move number, "12." or "12...", possibly glued to the move.
            size_t digits = 0;
            while (digits < word.size() && isDigit(word[digits])) ++digits;
            if (digits > 0 && digits < word.size() && word[digits] == '.') {
                if (digits > 4) return fail(text, "a move number out of range");
                number = std::stoi(std::string(word.substr(0, digits)));
                size_t k = digits;
                while (k < word.size() && word[k] == '.') ++k;
                ellipsis = k - digits >= 2;
                word = word.substr(k);
                if (word.empty()) continue;
                text = std::string(word);
                if (isResult(text)) {
                    game.result = text;
                    ended_ = true;
                    return;
                }
            }
            std::vector<std::string> glyphs;
            size_t end = word.size();
            if (word.size() <= 2 && word.find_first_not_of("!?") == std::string_view::npos) {
                // A move's glyph written apart from it: "c3-d4 !".
                if (game.moves.empty()) return fail(text, "a glyph before the first move");
                game.moves.back().nags.push_back(text);
                continue;
            }
            while (end > 0 && (word[end - 1] == '!' || word[end - 1] == '?')) --end;
            if (end < word.size()) {
                if (word.size() - end > 2) return fail(text, "not a move");
                glyphs.emplace_back(word.substr(end));
                word = word.substr(0, end);
            }
            if (!looksLikeMove(word)) return fail(text, "not a move");
            PdnMove move;
            move.text = std::string(word);
            move.number = number;
            move.ellipsis = ellipsis;
            ellipsis = false;
            move.nags = std::move(glyphs);
            game.moves.push_back(std::move(move));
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

    std::optional<SyntaxFault> readVariation(std::string& variation) {
        size_t start = at_;
        int depth = 0;
        while (at_ < s_.size()) {
            char c = peek();
            if (c == '{') {
                while (at_ < s_.size() && peek() != '}') advance();
                if (at_ >= s_.size()) break;
            } else if (c == ';') {
                while (at_ < s_.size() && peek() != '\n') advance();
                continue;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth == 0) {
                    advance();
                    variation = trim(s_.substr(start + 1, at_ - start - 2));
                    return std::nullopt;
                }
            }
            advance();
        }
        return SyntaxFault{clip(s_.substr(start)), "a variation without its closing ')'"};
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
