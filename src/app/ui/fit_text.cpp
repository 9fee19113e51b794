#include "app/ui/fit_text.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>

namespace veltrano {

namespace {
constexpr double kSmallest = 6.0;

template <class W> void Fit(W* w, double room) {
    if (!w || room <= 0) return;
    QFont f = w->font();
    const QString text = w->text().remove('&');
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.0;
    while (size > kSmallest && QFontMetricsF(f).horizontalAdvance(text) > room) {
        size -= 0.5;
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

void FitToWidth(QAbstractButton* button) {
    if (button) Fit(button, button->width() - 12.0);
}

void FitToWidth(QLabel* label) {
    if (label && !label->wordWrap()) Fit(label, label->width() - 4.0);
}

} // namespace veltrano
