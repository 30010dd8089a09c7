/*
 * Loads a compiled-in icon file and turns it into Qt images. fromResource keeps the raw bytes and
 * decodes one image for display, chosen by reading the icon directory by hand; icon() later
 * decodes the kept bytes again to gather the images.
 */
#include "forms/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace forms {

namespace {

// The index of the icon's 32 by 32 image with the most bits per pixel.
int bestImage(const QByteArray &ico) {
    const auto byte = [&ico](qsizetype at) { return static_cast<unsigned char>(ico.at(at)); };
    if (ico.size() < 6)
        return 0;
    const int count = byte(4) | byte(5) << 8;
    int best = 0;
    int bestDepth = -1;
    // The size check stops at the last whole entry of a short file: 38 bytes hold 6 + 16 * 2, so
    // two entries at most are read.
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int width = byte(entry) == 0 ? 256 : byte(entry);
        const int depth = byte(entry + 6) | byte(entry + 7) << 8;
        // The strict comparison keeps the first of equally deep images; with no 32-wide entry the
        // index stays 0.
        if (width == 32 && depth > bestDepth) {
            best = i;
            bestDepth = depth;
        }
    }
    return best;
}

} // namespace

Picture Picture::fromResource(const char *name) {
    Picture picture;
    QFile file(QStringLiteral(":/icons/%1.ico").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return picture;
    picture.bytes_ = file.readAll();
    QBuffer buffer(&picture.bytes_);
    QImageReader reader(&buffer, "ico");
    reader.jumpToImage(bestImage(picture.bytes_));
    picture.pixmap_ = QPixmap::fromImage(reader.read());
    return picture;
}

QIcon Picture::icon() const {
    QIcon icon;
    QByteArray bytes = bytes_;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (reader.jumpToImage(i))
            icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace forms
