#include "support/ui/screens.h"

#include "support/test_env.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace veltrano::test {

bool SaveScreen(const QImage& image, const QString& area, const QString& name) {
    const QString dir =
        QString::fromStdString((SourceDir() / "docs" / "screens").string()) + "/" + area;
    if (!QDir().mkpath(dir)) return false;
    return image.save(dir + "/" + name);
}

bool SaveScreen(QWidget& widget, const QString& area, const QString& name) {
    return SaveScreen(widget.grab().toImage(), area, name);
}

} // namespace veltrano::test
