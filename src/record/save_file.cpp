#include "record/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <memory>

#include "record/history_check.h"

namespace shashki {

namespace {

void putInt(Bytes& out, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int32_t getInt(const Bytes& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// The second padding byte of a hop that starts a move of its own although it
// starts where the move before it ended (see save_file.h).
constexpr int kOwnMoveByte = 35;
constexpr uint8_t kOwnMoveMark = 1;

void putHop(Bytes& out, const CMove& hop, RuleSet rules, bool ownMove) {
    for (int32_t field : {hop.fromCol, hop.fromRow, hop.toCol, hop.toRow, hop.capturedCol,
                          hop.capturedRow, hop.score, hop.capturedCode})
        putInt(out, field);
    out.push_back(hop.isCapture ? 1 : 0);
    out.push_back(hop.isPromotion ? 1 : 0);
    out.push_back(static_cast<uint8_t>(ruleSetNumber(rules)));  // padding, marks the rule set
    out.push_back(ownMove ? kOwnMoveMark : 0);
    putInt(out, 0);  // the link has no meaning outside memory
}

bool continues(const CMove& last, const CMove& next) {
    return last.toCol == next.fromCol && last.toRow == next.fromRow;
}

bool isCoordinate(int32_t v) { return v >= 0 && v <= 7; }

MovePtr parseHop(const Bytes& in, size_t at) {
    int32_t f[8];
    for (int i = 0; i < 8; ++i) f[i] = getInt(in, at + 4 * i);
    uint8_t capture = in[at + 32], promotion = in[at + 33];
    for (int i = 0; i < 6; ++i)
        if (!isCoordinate(f[i])) return nullptr;
    if (f[7] < CELL_EMPTY || f[7] > KING_UPPER || capture > 1 || promotion > 1) return nullptr;
    return std::make_unique<CMove>(f[0], f[1], f[2], f[3], f[4], f[5], f[6], capture == 1, nullptr,
                                   f[7], promotion == 1);
}

}  // namespace

void writeBoard(const Board& board, Bytes& out) {
    for (int32_t cell : board) putInt(out, cell);
}

void writeList(const CMoveList& list, Bytes& out, RuleSet rules) {
    int32_t hops = 0;
    for (int i = 0; i < list.count(); ++i) hops += list.entry(i)->hopCount();
    putInt(out, hops);
    putInt(out, list.current());
    for (int i = 0; i < list.count(); ++i) {
        const bool ownMove = i > 0 && continues(*list.entry(i - 1)->lastHop(), *list.entry(i));
        for (const CMove* hop = list.entry(i); hop; hop = hop->next.get()) {
            putHop(out, *hop, rules, ownMove && hop == list.entry(i));
        }
    }
}

Bytes saveGameBytes(const Board& board, const CMoveList& list, RuleSet rules) {
    Bytes out;
    writeBoard(board, out);
    writeList(list, out, rules);
    return out;
}

std::unique_ptr<LoadedGame> parseSavedGame(const Bytes& bytes) {
    if (bytes.size() < static_cast<size_t>(SAVE_HEADER_BYTES)) return nullptr;
    auto game = std::make_unique<LoadedGame>();
    for (int i = 0; i < 64; ++i) game->board[i] = getInt(bytes, 4 * i);
    if (!isValidBoard(game->board)) return nullptr;
    int32_t hops = getInt(bytes, 256);
    int32_t current = getInt(bytes, 260);
    if (hops < 0 || hops > SAVE_MAX_HOPS) return nullptr;
    if (bytes.size() != SAVE_HEADER_BYTES + static_cast<size_t>(hops) * SAVE_HOP_BYTES)
        return nullptr;
    // Entries are rebuilt in two steps. First as every reader of these files
    // joins them, each hop that starts where the entry before it ends
    // continuing it, unless it carries the mark of a move of its own: the
    // stored current index counts these entries. Then an entry that holds
    // more than one capture chain's hops, which only a writer that joined a
    // side's second move in a row onto its first made, is split before every
    // hop that is not a capture following a capture; the current index moves
    // to the last part of the entry it named, the same position.
    if (hops > 0) game->rules = ruleSetOfNumber(bytes[SAVE_HEADER_BYTES + 34]);
    std::vector<std::vector<MovePtr>> joined;
    for (int32_t i = 0; i < hops; ++i) {
        const size_t at = SAVE_HEADER_BYTES + static_cast<size_t>(i) * SAVE_HOP_BYTES;
        MovePtr hop = parseHop(bytes, at);
        if (!hop) return nullptr;
        const bool ownMove = bytes[at + kOwnMoveByte] == kOwnMoveMark;
        if (!joined.empty() && !ownMove && continues(*joined.back().back(), *hop))
            joined.back().push_back(std::move(hop));
        else if (joined.size() < static_cast<size_t>(CMoveList::CAPACITY))
            joined.emplace_back().push_back(std::move(hop));
        else
            return nullptr;  // more moves than the history holds
    }
    if (current < -1 || current > static_cast<int32_t>(joined.size()) - 1) return nullptr;
    CMoveList& list = game->list;
    int newCurrent = -1;
    for (size_t e = 0; e < joined.size(); ++e) {
        CMove* tail = nullptr;
        for (MovePtr& hop : joined[e]) {
            CMove* raw = hop.get();
            if (tail && tail->isCapture && hop->isCapture)
                tail->next = std::move(hop);
            else if (list.addMove(std::move(hop)))
                return nullptr;
            tail = raw;
        }
        if (static_cast<int32_t>(e) == current) newCurrent = list.count() - 1;
    }
    list.setCurrent(newCurrent);
    return game;
}

std::unique_ptr<LoadedGame> loadSavedGame(const Bytes& bytes, const Rules& rules) {
    auto game = parseSavedGame(bytes);
    // A file that says which rules it was played under is checked by them.
    if (game && !historyFitsBoard(game->board, game->list,
                                  game->rules ? rules.withSet(*game->rules) : rules))
        return nullptr;
    return game;
}

std::string withSaveExtension(const std::string& name) {
    std::string tail = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".dv" ? name : name + ".dv";
}

bool writeFileAtomically(const std::string& path, const Bytes& bytes, const FileCalls& calls) {
    return replaceFileContent(path, bytes.data(), bytes.size(), calls);
}

std::optional<Bytes> readFileLimited(const std::string& path, size_t limit) {
    // Anything but a regular file is refused before it is opened, and once
    // more on the open descriptor, which cannot block: a FIFO opened for
    // reading would otherwise wait for a writer for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::unique_ptr<int, void (*)(int*)> closer(&fd, [](int* f) { ::close(*f); });
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    Bytes bytes;
    uint8_t buffer[4096];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > limit) return std::nullopt;
    }
    return bytes;
}

}  // namespace shashki
