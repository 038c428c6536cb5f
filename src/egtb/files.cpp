/*
 * Stores solved tables as packed files with a checksum and reads them back, refusing what does not
 * match. writeTable packs the bytes, puts a header before them and a CRC after them, and moves the
 * finished file into place. readTable undoes this in steps that rely on each other: length,
 * checksum, magic, header, then unpacking. Both directions share header and Packing, so a change
 * to either alters what is written and what is accepted. loadTables turns a refused table into a
 * report line and goes on.
 */
#include "egtb/files.h"

#include <lzma.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace shashki::egtb {

namespace {

// Eight characters without a terminating zero, so sizeof gives exactly the bytes copied and
// compared.
constexpr char kMagic[8] = {'S', 'H', 'E', 'G', 'T', 'B', '2', '\n'};
constexpr size_t kHeader = 32;

// Shifting fixes the byte order whatever the machine's own is: 0x0102 stored at 16 puts 0x02 in
// byte 16 and 0x01 in byte 17.
void put64(std::vector<uint8_t>& out, size_t at, uint64_t value) {
    for (int i = 0; i < 8; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}
uint64_t get64(const std::vector<uint8_t>& in, size_t at) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= uint64_t{in[at + i]} << (8 * i);
    return value;
}

uint32_t checksum(const uint8_t* data, size_t size) { return lzma_crc32(data, size, 0); }

// LZMA2 as of its fastest preset, but with the normal mode and a hash-chain
// match finder, and no literal context: the bytes are verdicts, not text.
// Against deflate's best this packs the tables into about 0.7 of the space
// for a few seconds more a class (docs/engine.md).
struct Packing {
    lzma_options_lzma options{};
    lzma_filter filters[2];
    Packing() {
        // The preset fills in the options, so the settings below have to come after it or they
        // would be overwritten.
        lzma_lzma_preset(&options, 1);
        options.mode = LZMA_MODE_NORMAL;
        options.mf = LZMA_MF_HC4;
        options.nice_len = 32;
        options.lc = 0;
        options.pb = 0;
        // The filter points at options in this same object, so a copied Packing would still refer
        // to the one it was copied from. A raw stream does not describe its filters, which is why
        // the reader builds the same chain.
        filters[0] = {LZMA_FILTER_LZMA2, &options};
        filters[1] = {LZMA_VLI_UNKNOWN, nullptr};
    }
};

std::vector<uint8_t> header(const Rules& rules, const Material& material, uint64_t positions,
                            uint64_t packed) {
    // The zero fill also sets bytes 14 and 15, which nothing below writes but readTable compares.
    std::vector<uint8_t> out(kHeader, 0);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    out[8] = static_cast<uint8_t>(ruleSetNumber(rules.set));
    out[9] = static_cast<uint8_t>(rules.variant);
    out[10] = static_cast<uint8_t>(material.ownMen);
    out[11] = static_cast<uint8_t>(material.ownKings);
    out[12] = static_cast<uint8_t>(material.oppMen);
    out[13] = static_cast<uint8_t>(material.oppKings);
    put64(out, 16, positions);
    put64(out, 24, packed);
    return out;
}

}  // namespace

std::string folderName(const Rules& rules) {
    return std::string(ruleSetName(rules.set)) +
           (rules.variant == GAME_GIVEAWAY ? "-giveaway" : "-standard");
}

std::filesystem::path tablePath(const std::filesystem::path& dir, const Rules& rules,
                                const Material& material) {
    return dir / folderName(rules) / (material.name() + ".egtb");
}

uint64_t writeTable(const std::filesystem::path& dir, const Rules& rules, const Material& material,
                    const std::vector<uint8_t>& bytes) {
    Packing packing;
    // Leaves room for data that does not shrink; the real size is cut to packedSize afterwards.
    std::vector<uint8_t> packed(lzma_stream_buffer_bound(bytes.size()));
    size_t packedSize = 0;
    if (lzma_raw_buffer_encode(packing.filters, nullptr, bytes.data(), bytes.size(), packed.data(),
                               &packedSize, packed.size()) != LZMA_OK)
        throw std::runtime_error("cannot pack table " + material.name());
    packed.resize(packedSize);
    std::vector<uint8_t> file = header(rules, material, bytes.size(), packed.size());
    file.insert(file.end(), packed.begin(), packed.end());
    uint32_t crc = checksum(file.data(), file.size());
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(crc >> (8 * i)));

    std::filesystem::path path = tablePath(dir, rules, material);
    std::filesystem::create_directories(path.parent_path());
    // The temporary file lies in the same folder as the table, so the rename stays within one file
    // system and can replace an older table in one step.
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
        // Closing flushes the buffered bytes, so a full disk shows in the stream's state before
        // the rename.
        out.close();
        if (!out) throw TableWriteError("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
    return file.size();
}

ReadResult readTable(const std::filesystem::path& dir, const Rules& rules,
                     const Material& material) {
    ReadResult result;
    std::filesystem::path path = tablePath(dir, rules, material);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.problem = "missing";
        return result;
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // Header and CRC take 36 bytes; with fewer, the read at 24 could pass the end and the
    // subtraction below would wrap around. A file of 1036 bytes has to state 1000 packed ones.
    if (file.size() < kHeader + 4) {
        result.problem = "truncated";
        return result;
    }
    uint64_t packed = get64(file, 24);
    if (packed != file.size() - kHeader - 4) {
        result.problem = "truncated or too long";
        return result;
    }
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= uint32_t{file[file.size() - 4 + i]} << (8 * i);
    if (checksum(file.data(), file.size() - 4) != stored) {
        result.problem = "checksum mismatch";
        return result;
    }
    if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
        result.problem = "not a table file of this version";
        return result;
    }
    // The size comes from the class asked for and not from the file, so the header cannot decide
    // how much memory is allocated.
    uint64_t positions = Indexer(material).size();
    if (header(rules, material, positions, packed) !=
        std::vector<uint8_t>(file.begin(), file.begin() + kHeader)) {
        result.problem = "made for other rules or another class";
        return result;
    }
    result.bytes.resize(positions);
    Packing packing;
    size_t read = 0, size = 0;
    // The decoder's own result is not enough: the output has to fill every position and the input
    // has to be used to its last byte.
    if (lzma_raw_buffer_decode(packing.filters, nullptr, file.data() + kHeader, &read, packed,
                               result.bytes.data(), &size, positions) != LZMA_OK ||
        size != positions || read != packed) {
        result.bytes.clear();
        result.problem = "cannot be unpacked";
        return result;
    }
    result.ok = true;
    return result;
}

LoadReport loadTables(const std::filesystem::path& dir, TableSet& set, int pieces) {
    LoadReport report;
    for (const Material& m : materialsUpTo(pieces)) {
        ReadResult read = readTable(dir, set.rules(), m);
        if (!read.ok) {
            report.problems.push_back(m.name() + ".egtb: " + read.problem);
            continue;
        }
        set.add(m, std::move(read.bytes));
        ++report.loaded;
    }
    return report;
}

std::filesystem::path defaultFolder(const char* xdgDataHome, const char* home) {
    // An unset or relative XDG_DATA_HOME falls through to home; with "/data" the result is
    // "/data/shashki/egtb".
    if (xdgDataHome && xdgDataHome[0] == '/')
        return std::filesystem::path(xdgDataHome) / "shashki" / "egtb";
    if (home && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "shashki" / "egtb";
    return {};
}

}  // namespace shashki::egtb
