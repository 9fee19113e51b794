/*
 * Paints the program's logos and banner as pixmaps at whatever size the caller asks for. Nearly
 * every position and length is a fraction of that size, so the pictures scale without image files.
 * The three pixmap functions share one crane drawing and add their own background or lettering
 * around it. The tagline's layout is worked out apart from its painting, and the large logo asks
 * for it while drawing.
 */
#include "app/ui/logo_art.h"
#include "app/ui/sharp_pixmap.h"

#include "app/ui/fit_text.h"
#include "text/program_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace veltrano {

namespace {
// The largest pixel size, up to `pixels`, at which `text` fits in `width`.
QFont FittedFont(QFont f, int pixels, const QString& text, double width) {
    // Six pixels is the floor, both for the start size and for the loop, so at that size the text
    // is returned even if it is still wider than `width`.
    f.setPixelSize(std::max(6, pixels));
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

const QColor kNavy(18, 42, 88);
const QColor kRed(168, 24, 32);
const QColor kSteel(96, 110, 130);

// A lattice-boom crane on crawlers, drawn into the box `r`, facing right.
void DrawCrane(QPainter& p, const QRectF& r, const QColor& body, const QColor& boom) {
    // Coordinates are fractions of the box: (0, 0) is its top left and (1, 1) its bottom right.
    // The painter's pen and brush are changed and not restored, so callers set their own before
    // drawing further.
    const double w = r.width(), h = r.height();
    auto at = [&](double fx, double fy) { return QPointF(r.left() + fx * w, r.top() + fy * h); };
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    // Crawlers and house.
    p.drawRoundedRect(QRectF(at(0.02, 0.86), at(0.42, 0.98)), h * 0.05, h * 0.05);
    p.drawRect(QRectF(at(0.08, 0.70), at(0.36, 0.86)));
    p.drawRect(QRectF(at(0.30, 0.62), at(0.40, 0.74)));
    // Boom: two chords with lacing.
    QPointF foot = at(0.30, 0.72), tip = at(0.94, 0.06);
    QPointF foot2 = at(0.36, 0.76), tip2 = at(0.97, 0.09);
    // The minimum width keeps the chords visible in small pictures; it takes over below a height
    // of about 68.
    QPen chord(boom, std::max(1.5, h * 0.022));
    chord.setCapStyle(Qt::RoundCap);
    p.setPen(chord);
    p.drawLine(foot, tip);
    p.drawLine(foot2, tip2);
    QPen lace(boom, std::max(1.0, h * 0.010));
    p.setPen(lace);
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        double t0 = double(i) / n, t1 = double(i + 1) / n;
        // Each lace runs from one chord to a point one step further up the other. With i = 0 it
        // goes from `foot` to 1/12 of the way along the second chord; with i = 11 it ends at
        // `tip2`.
        QPointF a = foot + (tip - foot) * t0, b = foot2 + (tip2 - foot2) * t1;
        p.drawLine(a, b);
    }
    // Pendant lines, hoist line and hook block.
    QPen rope(kSteel, std::max(1.0, h * 0.008));
    p.setPen(rope);
    p.drawLine(at(0.12, 0.56), tip);
    p.drawLine(at(0.12, 0.56), at(0.20, 0.70));
    p.drawLine(tip2, at(0.97, 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(QRectF(at(0.95, 0.62), at(0.99, 0.70)));
    // The load.
    p.setBrush(kRed);
    p.drawRect(QRectF(at(0.90, 0.74), at(1.0, 0.86)));
}
} // namespace

LogoTagline KestrandLogoTagline(QSize size) {
    const double w = size.width(), h = size.height();
    // This must match the same sum in KestrandLogo, or the tagline will not line up with the names
    // above it. For 600 x 200 the text starts at 216 and has 372 of room.
    const double textLeft = w * 0.02 + h * 1.02;
    const double room = w * 0.98 - textLeft;
    LogoTagline t;
    t.room = QRectF(textLeft, h * 0.72, room, h * 0.27);
    t.font = QFont("DejaVu Sans");
    const QString tagline = QString::fromStdString(ProgramText(ProgramTextId::LogoTagline));
    // A height of 200 starts at 15 pixels and tries 14, 13 and 12 while the text is too big; 12 is
    // accepted whether it fits or not. Lines are broken afresh at each size because the breaks
    // depend on the font.
    for (int px = std::max(8, int(h * 0.075)); px >= 6; --px) {
        t.font.setPixelSize(px);
        t.lines = BreakIntoLines(tagline, t.font, int(room));
        // The huge rectangle leaves the measurement unconstrained, so it gives the natural size of
        // the broken lines.
        const QRectF need =
            QFontMetricsF(t.font).boundingRect(QRectF(0, 0, 1 << 20, 1 << 20), 0, t.lines);
        if ((need.width() <= room && need.height() <= t.room.height()) || px <= 12) break;
    }
    return t;
}

QPixmap KestrandLogo(QSize size) {
    QPixmap pm = SharpPixmap(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    DrawCrane(p, QRectF(w * 0.02, h * 0.06, h * 0.98, h * 0.80), kNavy, kRed);
    const double textLeft = w * 0.02 + h * 1.02;
    const double room = w * 0.98 - textLeft;
    QFont big("DejaVu Sans");
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 104);
    // The letter spacing is set before fitting so that the measured width includes it.
    big = FittedFont(big, int(h * 0.24), "KESTRAND", room);
    p.setFont(big);
    p.setPen(kNavy);
    p.drawText(QRectF(textLeft, h * 0.14, w - textLeft, h * 0.30), Qt::AlignLeft | Qt::AlignVCenter,
               "KESTRAND");
    QFont second("DejaVu Sans");
    second.setLetterSpacing(QFont::PercentageSpacing, 112);
    second = FittedFont(second, int(h * 0.20), "VELTRANO", room);
    p.setFont(second);
    p.setPen(kRed);
    p.drawText(QRectF(textLeft, h * 0.42, w - textLeft, h * 0.24), Qt::AlignLeft | Qt::AlignVCenter,
               "VELTRANO");
    p.setPen(QPen(kSteel, std::max(1.0, h * 0.01)));
    p.drawLine(QPointF(textLeft, h * 0.70), QPointF(w * 0.98, h * 0.70));
    const LogoTagline tag = KestrandLogoTagline(size);
    p.setFont(tag.font);
    p.setPen(kSteel);
    p.drawText(tag.room, Qt::AlignLeft | Qt::AlignTop, tag.lines);
    return pm;
}

QPixmap DunmereBanner(QSize size) {
    QPixmap pm = SharpPixmap(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(34, 72, 132));
    sky.setColorAt(1.0, QColor(170, 196, 226));
    p.fillRect(QRectF(0, 0, w, h), sky);
    // A skyline along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 66, 88));
    const double heights[] = {0.35, 0.55, 0.42, 0.70, 0.48, 0.30, 0.62, 0.40, 0.52, 0.36};
    const int n = int(sizeof heights / sizeof heights[0]);
    for (int i = 0; i < n; ++i) {
        // Ten equal blocks fill the right 60% of the width, with 2 units between them. A value of
        // 0.70 puts the roof at 0.44 of the height; the rectangles run past the bottom edge and
        // are cut off there.
        double x0 = w * 0.40 + i * (w * 0.60 / n);
        p.drawRect(QRectF(x0, h * (1.0 - heights[i] * 0.8), w * 0.60 / n - 2, h));
    }
    DrawCrane(p, QRectF(w * 0.03, h * 0.08, h * 1.25, h * 0.90), QColor(24, 30, 44),
              QColor(230, 170, 40));
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(int(h * 0.26));
    p.setFont(title);
    p.setPen(Qt::white);
    // The text starts just right of the crane's box, which ends at w * 0.03 + h * 1.33. It is not
    // fitted to the width, so a narrow banner cuts it off.
    p.drawText(QRectF(w * 0.03 + h * 1.35, h * 0.10, w, h * 0.40), Qt::AlignLeft | Qt::AlignVCenter,
               "QRDX");
    QFont sub("DejaVu Sans");
    sub.setPixelSize(int(h * 0.12));
    p.setFont(sub);
    p.drawText(QRectF(w * 0.03 + h * 1.35, h * 0.48, w, h * 0.22), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(ProgramText(ProgramTextId::BannerTagline)));
    return pm;
}

QPixmap SmallLogo(int side) {
    QPixmap pm = SharpPixmap(QSize(side, side));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 243, 248));
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.15, side * 0.15);
    // The inset keeps the crane inside the rounded plate, 8% from the sides and 10% from top and
    // bottom.
    DrawCrane(p, QRectF(side * 0.08, side * 0.10, side * 0.84, side * 0.80), kNavy, kRed);
    return pm;
}

} // namespace veltrano
