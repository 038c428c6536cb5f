#include "gfx/bitmap.h"

#include <cstdio>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/decoder.h"

namespace VRG {

namespace {

Presenter* gPresenter = nullptr;
uint64_t gFramesPresented = 0;

std::string& basePathText() {
    static std::string text;
    return text;
}

ImageDecoder& decoderHook() {
    static ImageDecoder hook;
    return hook;
}

bool endsWithLowerJpg(const std::string& name) {
    return name.size() >= 3 && name.compare(name.size() - 3, 3, "jpg") == 0;
}

}  // namespace

void raiseError(const char* reason, const char* detail) {
    // The C library prints a null string argument as "(null)"; the message
    // keeps that text so reports read the same everywhere.
    std::string message = "\nVRG::Bitmap Library handle error:\nReason: ";
    message += reason ? reason : "(null)";
    message += ' ';
    message += detail ? detail : "(null)";
    message += '\n';
    throw Error(message);
}

void setPresenter(Presenter* presenter) { gPresenter = presenter; }
Presenter* presenter() { return gPresenter; }
uint64_t framesPresented() { return gFramesPresented; }

void setBasePath(const std::string& path) { basePathText() = path; }
const std::string& basePath() { return basePathText(); }

void setImageDecoder(ImageDecoder decoder) { decoderHook() = std::move(decoder); }

Bitmap::Bitmap(int32_t width, int32_t height) {
    setSize(width, height);
    setKeyMode(KEY_NONE);
}

Bitmap::Bitmap(const std::string& fileName, int32_t keyMode) {
    load(fileName);
    if (keyMode != KEY_DEFAULT) setKeyMode(keyMode);
}

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        clip = std::exchange(other.clip, Rect{});
        pixels = std::move(other.pixels);
        key = other.key;
    }
    return *this;
}

void Bitmap::setSize(int32_t newWidth, int32_t newHeight) {
    width = newWidth;
    height = newHeight;
    clip = Rect{0, 0, width, height};
    pixels.reset();  // the old block goes before the new one is taken
    pixels.reset(new uint8_t[byteCount()]);
}

void Bitmap::load(const std::string& fileName) {
    const std::string path = basePath() + fileName;
    // Only the lower-case ending picks the JPEG decoder; "X.JPG" goes to the
    // BMP decoder and fails there, as the game has always done.
    const ImageFormat format = endsWithLowerJpg(path) ? ImageFormat::Jpeg : ImageFormat::Bmp;
    if (!decoderHook()) throw std::runtime_error("no picture decoder installed to read " + path);
    DecodedImage image = decoderHook()(path, format);
    if (image.width < 0 || image.height < 0 || image.stride < image.width * 3 ||
        image.bytes.size() < static_cast<size_t>(image.stride) * image.height) {
        throw std::runtime_error("picture decoder gave an inconsistent image for " + path);
    }
    setSize(image.width, image.height);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    for (int32_t y = 0; y < height; ++y) {
        std::memcpy(row(height - 1 - y), image.bytes.data() + static_cast<size_t>(y) * image.stride,
                    rowBytes);
    }
    setKeyMode(format == ImageFormat::Jpeg ? KEY_NONE : KEY_BOTTOM_LEFT);
}

void Bitmap::setKeyMode(int32_t mode) {
    if (mode != KEY_NONE && (width == 0 || height == 0)) raiseError("Zero bitmap size");
    Color corner;
    switch (mode) {
        case KEY_NONE:
            key = Color{0, 0, 0, 1};
            return;
        case KEY_BOTTOM_LEFT:
            corner = getPixel(0, 0);
            break;
        case KEY_TOP_LEFT:
            corner = getPixel(0, height - 1);
            break;
        case KEY_BOTTOM_RIGHT:
            corner = getPixel(width - 1, 0);
            break;
        case KEY_TOP_RIGHT:
            corner = getPixel(width - 1, height - 1);
            break;
        default:
            raiseError("Error 'code' value");
    }
    key = Color{corner.red, corner.green, corner.blue, 0};
}

Color Bitmap::getPixel(int32_t x, int32_t y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) raiseError("Point out bitmap");
    const uint8_t* p = row(y) + static_cast<size_t>(x) * 3;
    return Color{p[2], p[1], p[0], 0};
}

void Bitmap::assign(const Bitmap& other) {
    setSize(other.width, other.height);
    blit(other, *this, 0, 0, Rect{0, 0, width, height});
}

void Bitmap::present(int32_t x, int32_t y) const {
    ++gFramesPresented;
    if (gPresenter) gPresenter->present(*this, x, y);
}

void Bitmap::presentChanged(int32_t x, int32_t y, const Rect& changed) const {
    ++gFramesPresented;
    if (gPresenter) gPresenter->presentChanged(*this, x, y, changed);
}

}  // namespace VRG
