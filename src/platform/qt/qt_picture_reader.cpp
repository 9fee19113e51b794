/*
 * Reads a picture file into the program's own 32-bit pixel form and converts that form to and from
 * QImage. The first bytes, or else the file's ending, send a file to the SVG renderer; the rest go
 * to QImageReader. Both ways end in FromQImage, and failures come back as an AppError that begins
 * with the path.
 */
#include "platform/qt/qt_picture_reader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace veltrano {

namespace {

// The largest side an SVG is rendered at.
constexpr int kSvgMaxSide = 2048;

// An SVG may open with an XML declaration and comments, so after "<?xml" the tag is looked for in
// the whole head and not only in its first 512 bytes.
bool LooksLikeSvg(const QByteArray& head) {
    const QByteArray h = head.left(512).trimmed().toLower();
    return h.startsWith("<svg") || (h.startsWith("<?xml") && head.toLower().contains("<svg"));
}

class QtPictureReader : public PictureReader {
public:
    Result<PictureRef> Read(const std::string& path) override {
        const QString name = QString::fromStdString(path);
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return AppError{errnum::PathFileAccess, path + ": the file cannot be read"};
        const QByteArray head = file.peek(4096);
        file.close();
        if (LooksLikeSvg(head) || name.endsWith(".svg", Qt::CaseInsensitive)) return ReadSvg(path);

        QImageReader reader(name);
        reader.setDecideFormatFromContent(true);
        // Qt takes this limit in megabytes. Four bytes a pixel are counted, and the 1 added makes
        // up for the division rounding down and keeps the limit from being 0, which would switch
        // it off.
        reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
        const QSize size = reader.size();
        // Some formats give no size before decoding; for those only the allocation limit holds.
        // The product is taken in 64 bits, since 65536 x 65536 does not fit an int.
        if (size.isValid() &&
            static_cast<std::int64_t>(size.width()) * size.height() > kMaxPicturePixels)
            return AppError{errnum::Overflow, path + ": the picture is too large to show"};
        QImage image = reader.read();
        if (image.isNull())
            return AppError{errnum::BadFileMode, path + ": " + reader.errorString().toStdString()};
        return FromQImage(image);
    }

private:
    Result<PictureRef> ReadSvg(const std::string& path) {
        QSvgRenderer svg(QString::fromStdString(path));
        if (!svg.isValid())
            return AppError{errnum::BadFileMode, path + ": the drawing in the file cannot be read"};
        QSize size = svg.defaultSize();
        if (size.isEmpty()) size = QSize(256, 256);
        // Only shrinks: 4096 x 1024 gets a box of 2048 x 1024 and, with its proportions kept, ends
        // as 2048 x 512.
        size.scale(std::min(size.width(), kSvgMaxSide), std::min(size.height(), kSvgMaxSide),
                   Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, which would show wherever the drawing paints
        // nothing.
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        return FromQImage(image);
    }
};

} // namespace

std::unique_ptr<PictureReader> MakeQtPictureReader() {
    return std::make_unique<QtPictureReader>();
}

QImage ToQImage(const Picture& picture) {
    if (picture.empty()) return {};
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.pixels.data() + std::size_t(y) * picture.width,
                    std::size_t(picture.width) * 4);
    return image;
}

PictureRef FromQImage(const QImage& source) {
    if (source.isNull()) return {};
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    auto pic = std::make_shared<Picture>();
    pic->width = image.width();
    pic->height = image.height();
    pic->pixels.resize(std::size_t(pic->width) * pic->height);
    for (int y = 0; y < pic->height; ++y)
        std::memcpy(pic->pixels.data() + std::size_t(y) * pic->width, image.constScanLine(y),
                    std::size_t(pic->width) * 4);
    return pic;
}

} // namespace veltrano
