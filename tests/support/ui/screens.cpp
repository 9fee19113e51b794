/*
 * Saves test pictures into one folder per area, made on demand, and counts pixels of a colour. A
 * widget is first turned into an image, so both kinds of save share one path, where a folder that
 * cannot be made and a failed write alike give false.
 */
#include "support/ui/screens.h"

#include "support/test_env.h"

#include <QColor>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace veltrano::test {

QString ScreensFolder(const QString& area) {
    const QString dir = QString::fromStdString(ScreensDir().string()) + "/" + area;
    return QDir().mkpath(dir) ? dir : QString();
}

bool SaveScreen(const QImage& image, const QString& area, const QString& name) {
    const QString dir = ScreensFolder(area);
    return !dir.isEmpty() && image.save(dir + "/" + name);
}

bool SaveScreen(QWidget& widget, const QString& area, const QString& name) {
    return SaveScreen(widget.grab().toImage(), area, name);
}

int CountColour(const QImage& image, Rgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor q = image.pixelColor(x, y);
            // Alpha plays no part: a pixel counts by its red, green and blue alone.
            if (RgbColor(q.red(), q.green(), q.blue()) == colour) ++n;
        }
    return n;
}

} // namespace veltrano::test
