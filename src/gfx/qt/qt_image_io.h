#pragma once
// Picture files through QtGui's QImage: the decoder behind Bitmap::load, and
// PNG output of a surface for tools and the command line. Needs no display
// and no application object.

#include <string>

#include "gfx/bitmap.h"
#include "gfx/decoder.h"

namespace VRG {

// Reads a BMP or JPEG file as the given format only (the extension decides,
// not the contents); throws std::runtime_error naming the file on failure.
DecodedImage decodeWithQt(const std::string& path, ImageFormat format);

// Registers decodeWithQt as the library's decoder.
void installQtImageDecoder();

// Writes the surface as a PNG file; throws std::runtime_error on failure.
void writePng(const Bitmap& surface, const std::string& path);

}  // namespace VRG
