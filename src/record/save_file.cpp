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

void putHop(Bytes& out, const CMove& hop, RuleSet rules) {
    for (int32_t field : {hop.fromCol, hop.fromRow, hop.toCol, hop.toRow, hop.capturedCol,
                          hop.capturedRow, hop.score, hop.capturedCode})
        putInt(out, field);
    out.push_back(hop.isCapture ? 1 : 0);
    out.push_back(hop.isPromotion ? 1 : 0);
    out.push_back(static_cast<uint8_t>(ruleSetNumber(rules)));  // padding, marks the rule set
    out.push_back(0);
    putInt(out, 0);  // the link has no meaning outside memory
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
    for (int i = 0; i < list.count(); ++i)
        for (const CMove* hop = list.entry(i); hop; hop = hop->next.get()) putHop(out, *hop, rules);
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
    // Hops are joined as they are read (a hop that starts where the previous
    // entry ends continues it, exactly as the history's merge would join
    // them), so a long file never needs more entries than the history has.
    // Any other value of the mark is a padding byte someone else wrote.
    if (hops > 0) game->rules = ruleSetOfNumber(bytes[SAVE_HEADER_BYTES + 34]);
    for (int32_t i = 0; i < hops; ++i) {
        MovePtr hop = parseHop(bytes, SAVE_HEADER_BYTES + static_cast<size_t>(i) * SAVE_HOP_BYTES);
        if (!hop) return nullptr;
        CMoveList& list = game->list;
        CMove* tail = list.count() > 0 ? list.entry(list.count() - 1)->lastHop() : nullptr;
        if (tail && tail->toCol == hop->fromCol && tail->toRow == hop->fromRow)
            tail->next = std::move(hop);
        else if (list.addMove(std::move(hop)))
            return nullptr;  // more moves than the history holds
    }
    if (current < -1 || current > game->list.count() - 1) return nullptr;
    game->list.setCurrent(current);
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
