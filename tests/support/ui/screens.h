#pragma once
// Pictures of windows and drawings, saved below ScreensDir() (support/test_env.h)
// as <area>/<name>, never into the source tree; scripts/screens.sh copies the
// ones that changed into docs/screens/<area>/, where people look at them.
#include "scene/drawing_target.h"

#include <QImage>
#include <QString>

class QWidget;

namespace veltrano::test {

// The folder for `area`'s pictures (ScreensDir()/<area>), created; empty when
// it cannot be made.
QString ScreensFolder(const QString& area);

// Saves `image` as <area>/<name> below ScreensDir(), creating the folder;
// false when it cannot be written.
bool SaveScreen(const QImage& image, const QString& area, const QString& name);
// The widget as it is drawn now.
bool SaveScreen(QWidget& widget, const QString& area, const QString& name);

// How many pixels of `image` are exactly `colour`.
int CountColour(const QImage& image, Rgb colour);

} // namespace veltrano::test
