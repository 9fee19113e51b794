#pragma once
// Pictures decoded through Qt: PNG, JPEG, BMP and DIB, GIF, ICO and CUR by
// their contents, SVG through Qt SVG.
#include "platform/picture_port.h"

#include <memory>

class QImage;

namespace veltrano {

std::unique_ptr<PictureReader> MakeQtPictureReader();

// The core picture as a Qt image (a copy), and back.
QImage ToQImage(const Picture& picture);
PictureRef FromQImage(const QImage& image);

} // namespace veltrano
