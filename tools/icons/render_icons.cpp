// Renders the application icon's SVG into the PNG sizes of the hicolor theme:
//   render_icons SVG OUT_DIR [SMALL_DIR]   writes OUT_DIR/veltrano4-<size>.png
// A size that SMALL_DIR holds a drawing of its own for (veltrano4-<size>.svg,
// drawn on that size's pixel grid) is rendered from it, without smoothing.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: render_icons SVG OUT_DIR [SMALL_DIR]\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icons: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        const QString own = argc == 4 ? QString::fromLocal8Bit(argv[3]) + "/veltrano4-" +
                                            QString::number(size) + ".svg"
                                      : QString();
        QSvgRenderer pixels;
        if (!own.isEmpty() && QFileInfo::exists(own) && pixels.load(own)) {
            // The background's rounded corners only are smoothed.
            p.setRenderHint(QPainter::Antialiasing);
            pixels.render(&p);
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p);
        }
        p.end();
        const QString file =
            QString::fromLocal8Bit(argv[2]) + "/veltrano4-" + QString::number(size) + ".png";
        if (!image.save(file)) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
