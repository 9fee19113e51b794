#pragma once
// Pictures of windows and drawings kept under docs/screens/<area>/ of the
// source tree, where they are looked at and compared between changes.
#include "scene/drawing_target.h"

#include <QImage>
#include <QString>

class QWidget;

namespace veltrano::test {

// Saves `image` as docs/screens/<area>/<name>, creating the folder; false
// when it cannot be written.
bool SaveScreen(const QImage& image, const QString& area, const QString& name);
// The widget as it is drawn now.
bool SaveScreen(QWidget& widget, const QString& area, const QString& name);

// How many pixels of `image` are exactly `colour`.
int CountColour(const QImage& image, Rgb colour);

} // namespace veltrano::test
