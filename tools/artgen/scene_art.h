#pragma once
// The picture generator as a library the game calls while it runs: the
// board's pictures drawn afresh for the square size the screen needs, so a
// large or high-DPI board is as sharp as the 64-pixel one. A picture the
// player has replaced with one of their own (its file no longer matches
// what the generator wrote, as recorded in the data folder's checksum list)
// is scaled smoothly from that file instead.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>
#include <string>

#include "gfx/bitmap.h"
#include "view/scene.h"

namespace artgen {

// The list of the files the generator wrote, with their checksums.
inline constexpr const char* kChecksumFile = "artgen.sums";

// 64-bit FNV-1a of a file's bytes; nothing when it cannot be read.
std::optional<uint64_t> fileChecksum(const QString& path);
// Writes kChecksumFile into `dir` for `files` (names in `dir`).
void writeChecksums(const QString& dir, const QStringList& files);

// Surfaces and images, both ways, pixel for pixel. The surface's key is not
// set.
VRG::Bitmap toBitmap(const QImage& image);
QImage toImage(const VRG::Bitmap& surface);
// A picture scaled smoothly to `size`; when it has a key colour in force,
// that colour is kept out of the smoothing and stays the background.
VRG::Bitmap scaledSmoothly(const VRG::Bitmap& picture, QSize size);

class GeneratedArt : public shashki::view::ArtSource {
  public:
    // Reads which pictures in `dataDir` are still the generator's own.
    explicit GeneratedArt(const std::string& dataDir);
    shashki::view::SceneArt draw(int cell, const shashki::view::SceneArt& classic) override;
    // Whether `fileName` (as in view/data_files.h) is the generator's own.
    bool generated(const char* fileName) const { return ours_.count(fileName) != 0; }

  private:
    std::set<std::string> ours_;
};

}  // namespace artgen
