/*
 * Keeps a record of which picture files still match the generator's output and builds the scene's
 * pictures for a given square size. writeChecksums stores a hash for each file; the GeneratedArt
 * constructor reads that list, hashes the files again and keeps the names that still agree in
 * ours_. For each picture, draw looks its name up there: a match is drawn afresh, anything else is
 * scaled from the classic picture handed in. ours_ is filled only on construction, so a file
 * changed later goes unnoticed until a new object is made.
 */
#include "scene_art.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstring>
#include <stdexcept>

#include "art.h"
#include "view/data_files.h"

namespace artgen {

namespace files = shashki::view::files;
using shashki::view::SceneArt;

std::optional<uint64_t> fileChecksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // An empty file hashes to this starting value. Changing it or the multiplier makes the sums in
    // existing lists disagree, and every picture listed there would then count as replaced.
    uint64_t hash = 1469598103934665603ull;
    for (char byte : file.readAll()) {
        // Without the cast, a byte of 0x80 or more would be sign-extended where char is signed and
        // flip the upper 56 bits too, giving different sums on different platforms.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

void writeChecksums(const QString& dir, const QStringList& names) {
    // QSaveFile writes to a temporary file and replaces the old list only in commit, so a throw in
    // the loop below leaves the previous list untouched.
    QSaveFile out(dir + "/" + kChecksumFile);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + out.fileName().toStdString());
    QTextStream text(&out);
    for (const QString& name : names) {
        const std::optional<uint64_t> sum = fileChecksum(dir + "/" + name);
        if (!sum) throw std::runtime_error("cannot read " + name.toStdString());
        // One "name hexsum" pair per line. The constructor splits on spaces and wants exactly two
        // fields, so a name containing a space would not be read back.
        text << name << ' ' << QString::number(*sum, 16) << '\n';
    }
    // The stream buffers its text, so it must be emptied into the file before commit.
    text.flush();
    if (!out.commit()) throw std::runtime_error("cannot write " + out.fileName().toStdString());
}

VRG::Bitmap toBitmap(const QImage& image) {
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    VRG::Bitmap surface(bgr.width(), bgr.height());
    // Rows are stored in reverse order: in a picture 3 high, image row 0 goes to surface row 2.
    // Copying row by row, width * 3 bytes each, keeps any padding at the end of a row out of it.
    for (int y = 0; y < bgr.height(); ++y)
        std::memcpy(surface.row(bgr.height() - 1 - y), bgr.constScanLine(y),
                    static_cast<size_t>(bgr.width()) * 3);
    return surface;
}

QImage toImage(const VRG::Bitmap& surface) {
    QImage image(surface.width, surface.height, QImage::Format_BGR888);
    for (int y = 0; y < surface.height; ++y)
        std::memcpy(image.scanLine(y), surface.row(surface.height - 1 - y),
                    static_cast<size_t>(surface.width) * 3);
    return image;
}

VRG::Bitmap scaledSmoothly(const VRG::Bitmap& picture, QSize size) {
    // A side that came out as 0 is raised to 1, since scaling to an empty size gives a null image.
    size = size.expandedTo(QSize(1, 1));
    if (picture.noKey()) {
        VRG::Bitmap out = toBitmap(
            toImage(picture).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        out.key = picture.key;
        return out;
    }
    // The key colour becomes transparency for the smoothing and comes back
    // wherever less than half a pixel is covered.
    QImage layer = toImage(picture).convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(picture.key.red, picture.key.green, picture.key.blue);
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x)
            if ((line[x] & 0xffffff) == (key & 0xffffff)) line[x] = 0;
    }
    // Premultiplied alpha makes transparent pixels add no colour to the average, so no dark fringe
    // creeps in from the zeroed background. Converting back restores the plain colour values
    // tested and copied below.
    const QImage scaled = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    QImage flat(scaled.size(), QImage::Format_RGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            // With alpha out of 255, 127 becomes the key and 128 a fully opaque pixel, so no
            // half-transparent edges survive into a format that has no alpha.
            QRgb c = qAlpha(in[x]) >= 128 ? (in[x] | 0xff000000) : (key | 0xff000000);
            // A covered pixel that lands on the key exactly would vanish.
            if (qAlpha(in[x]) >= 128 && (c & 0xffffff) == (key & 0xffffff)) c ^= 0x000001;
            out[x] = c;
        }
    }
    VRG::Bitmap result = toBitmap(flat);
    result.key = picture.key;
    return result;
}

GeneratedArt::GeneratedArt(const std::string& dataDir) {
    const QString dir = QString::fromStdString(dataDir);
    QFile list(dir + "/" + kChecksumFile);
    // Without a list ours_ stays empty, and draw scales every picture from the classic one.
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream text(&list);
    while (!text.atEnd()) {
        const QStringList fields = text.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.size() != 2) continue;
        bool ok = false;
        const uint64_t written = fields[1].toULongLong(&ok, 16);
        const std::optional<uint64_t> now = fileChecksum(dir + "/" + fields[0]);
        // A bad hex number, an unreadable file or a differing sum all leave the name out, so a
        // doubtful picture is treated as the player's own.
        if (ok && now && *now == written) ours_.insert(fields[0].toStdString());
    }
}

namespace {

// The classic picture's key, on a picture laid out like it.
VRG::Bitmap keyedLike(VRG::Bitmap picture, const VRG::Bitmap& classic) {
    picture.key = classic.key;
    return picture;
}

QSize scaledSize(const VRG::Bitmap& picture, int cell) {
    return QSize(scaledLength(picture.width, cell), scaledLength(picture.height, cell));
}

}  // namespace

SceneArt GeneratedArt::draw(int cell, const SceneArt& classic) {
    // Each picture either drawn afresh or, when replaced, scaled from the
    // player's file, always with the key the file's picture has.
    auto make = [&](const char* name, const VRG::Bitmap& old, auto generate, QSize replacedSize) {
        if (generated(name)) return keyedLike(toBitmap(generate()), old);
        return scaledSmoothly(old, replacedSize);
    };
    SceneArt art;
    art.figuresImage = make(
        files::kFigures, classic.figuresImage, [cell] { return figuresSheet(cell); },
        scaledSize(classic.figuresImage, cell));
    art.transFigImage = make(
        files::kTransFigures, classic.transFigImage, [cell] { return transFiguresSheet(cell); },
        scaledSize(classic.transFigImage, cell));
    // The results cover the whole board whatever their file's size.
    art.pcWinImage = make(
        files::kComputerWins, classic.pcWinImage, [cell] { return resultPicture(true, cell); },
        QSize(8 * cell, 8 * cell));
    art.humanWinImage = make(
        files::kHumanWins, classic.humanWinImage, [cell] { return resultPicture(false, cell); },
        QSize(8 * cell, 8 * cell));
    art.cursorImage = make(
        files::kCursor, classic.cursorImage, [cell] { return pointer(cell); },
        scaledSize(classic.cursorImage, cell));
    art.thinkImage = make(
        files::kThink, classic.thinkImage, [cell] { return thinkingPortrait(cell); },
        scaledSize(classic.thinkImage, cell));
    const FontMetrics metrics = fontMetricsFor(cell);
    const VRG::Bitmap& oldSheet = classic.boardFont.sheet;
    // The old glyph cell is taken as 8 pixels. With a sheet 2040 wide and a glyph of 12, 2040 * 12
    // / 8 gives 3060, or 255 cells of 12. Multiplying first avoids losing the fraction of 12 / 8.
    VRG::Bitmap sheet = make(
        files::kFont, oldSheet, [cell] { return fontSheet(cell); },
        QSize(oldSheet.width * metrics.glyph / 8, metrics.glyph));
    art.boardFont =
        VRG::Font(std::move(sheet), metrics.glyph, metrics.glyph, metrics.advance, metrics.lineStep,
                  classic.boardFont.firstCode, classic.boardFont.endCode);
    // Four square pieces side by side, the same measurements selectionMarker uses, so a replaced
    // marker divides up like a fresh one.
    art.marker = make(
        files::kSelect, classic.marker, [cell] { return selectionMarker(cell); },
        QSize(4 * std::max(1, scaledLength(16, cell)), std::max(1, scaledLength(16, cell))));
    return art;
}

}  // namespace artgen
