#include "gfx/qt/qt_image_io.h"

#include <QImage>
#include <QString>
#include <cstring>
#include <stdexcept>

namespace VRG {

DecodedImage decodeWithQt(const std::string& path, ImageFormat format) {
    QImage image;
    const char* qtFormat = format == ImageFormat::Jpeg ? "JPG" : "BMP";
    if (!image.load(QString::fromStdString(path), qtFormat)) {
        throw std::runtime_error("cannot read picture " + path);
    }
    image = image.convertToFormat(QImage::Format_BGR888);
    DecodedImage out;
    out.width = image.width();
    out.height = image.height();
    out.stride = out.width * 3;
    out.bytes.resize(static_cast<size_t>(out.stride) * out.height);
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(out.bytes.data() + static_cast<size_t>(y) * out.stride, image.constScanLine(y),
                    static_cast<size_t>(out.stride));
    }
    return out;
}

void installQtImageDecoder() { setImageDecoder(&decodeWithQt); }

void writePng(const Bitmap& surface, const std::string& path) {
    QImage image(surface.width, surface.height, QImage::Format_BGR888);
    const size_t rowBytes = static_cast<size_t>(surface.width) * 3;
    for (int y = 0; y < surface.height; ++y) {
        std::memcpy(image.scanLine(y), surface.row(surface.height - 1 - y), rowBytes);
    }
    if (!image.save(QString::fromStdString(path), "PNG")) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace VRG
