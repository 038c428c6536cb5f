// Canvas, keyed flattening and saving.

#include <stdexcept>

#include "art.h"

namespace artgen {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage keyedOver(const QImage& drawing, const QImage& matte, int threshold) {
    QImage flat = matte.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, drawing);
    }
    const QImage straight = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(drawing.size(), QImage::Format_RGB888);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const bool covered = qAlpha(straight.pixel(x, y)) >= threshold;
            QColor c = covered ? QColor(flat.pixel(x, y)) : kKeyColour;
            // A drawn pixel that happens to hit the key exactly would vanish.
            if (covered && c == kKeyColour) c = QColor(254, 0, 255);
            out.setPixelColor(x, y, c);
        }
    }
    return out;
}

QImage keyedOver(const QImage& drawing, const QColor& matte, int threshold) {
    QImage plain(drawing.size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(matte);
    return keyedOver(drawing, plain, threshold);
}

void save(const QImage& image, const QString& path, const char* format, int quality) {
    // 24 bits a pixel for BMP and JPEG; the icon keeps its alpha.
    const QImage out =
        QByteArray(format) == "PNG" ? image : image.convertToFormat(QImage::Format_RGB888);
    if (!out.save(path, format, quality))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace artgen
