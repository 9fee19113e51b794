#include "app/ui/fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace veltrano {

QString BreakIntoLines(const QString& text, const QFont& font, int width) {
    if (width <= 0) return text;
    const QFontMetrics m(font);
    QStringList lines;
    for (const QString& given : text.split('\n')) {
        QString line;
        for (const QString& word : given.split(' ', Qt::SkipEmptyParts)) {
            const QString tried = line.isEmpty() ? word : line + ' ' + word;
            if (!line.isEmpty() && m.horizontalAdvance(tried) > width) {
                lines << line;
                line = word;
            } else {
                line = tried;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

namespace {
constexpr double kSmallest = 6.0;

// The widest line of a caption that may hold line breaks.
double Widest(const QFont& f, const QStringList& lines) {
    double wide = 0;
    for (const QString& line : lines)
        wide = std::max(wide, QFontMetricsF(f).horizontalAdvance(line));
    return wide;
}

template <class W> void Fit(W* w, double room) {
    if (!w || room <= 0) return;
    QFont f = w->font();
    const QStringList lines = w->text().remove('&').split('\n');
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
    while (size > kSmallest && Widest(f, lines) > room) {
        size = std::max(kSmallest, size - 0.5);
        f.setPointSizeF(size);
    }
    w->setFont(f);
}
} // namespace

void UseCompactFont(QWidget* window) {
    QFont f = window->font();
    f.setPointSizeF(8.0);
    window->setFont(f);
}

namespace {
// The width a button draws its caption in: a check box or option button's
// beside its mark.
double CaptionRoom(const QAbstractButton* button) {
    const QStyle* style = button->style();
    double room = button->width() - 12.0;
    if (qobject_cast<const QCheckBox*>(button))
        room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 2.0;
    else if (qobject_cast<const QRadioButton*>(button))
        room = button->width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) - 2.0;
    return room;
}
} // namespace

void FitToWidth(QAbstractButton* button) {
    if (!button) return;
    Fit(button, CaptionRoom(button));
}

void FitToWidth(QLabel* label) {
    if (!label) return;
    if (!label->wordWrap()) {
        Fit(label, label->contentsRect().width() - 4.0);
        return;
    }
    // A wrapped label keeps all its lines inside its height.
    const QRect room = label->contentsRect();
    if (room.width() <= 0 || room.height() <= 0) return;
    QFont f = label->font();
    const QString text = label->text().remove('&');
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    auto high = [&] {
        return QFontMetrics(f)
            .boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text)
            .height();
    };
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
    while (size > kSmallest && high() > room.height()) {
        size = std::max(kSmallest, size - 0.5);
        f.setPointSizeF(size);
    }
    label->setFont(f);
}

int ReadableTextGrowth(const QPlainTextEdit* box, int windowHeight) {
    const QFontMetrics fm(box->font());
    const int frame = 2 * box->frameWidth() + 8;
    const int wanted = 20 * fm.lineSpacing() + frame - box->height();
    const QWidget* window = box->window();
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : 768;
    const int titleBar = 40;
    return std::clamp(wanted, 0, std::max(0, room - titleBar - windowHeight));
}

} // namespace veltrano
