#pragma once
// The hook through which Bitmap::load decodes files. The library itself knows
// no file formats, so it stays free of any toolkit; a front end registers a
// decoder (see qt/qt_image_io.h) before it loads pictures.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace VRG {

enum class ImageFormat { Bmp, Jpeg };

// Rows top-down as decoders deliver them, `stride` bytes apart (at least
// 3 * width), each pixel blue, green, red. load turns them bottom-up.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    std::vector<uint8_t> bytes;
};

// Throws when the file is missing or cannot be decoded.
using ImageDecoder = std::function<DecodedImage(const std::string& path, ImageFormat format)>;

void setImageDecoder(ImageDecoder decoder);

}  // namespace VRG
