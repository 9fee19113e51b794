#include "app/ui/fit_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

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
    if (!button) return;
    // A check box or option button draws its caption beside its mark.
    const QStyle* style = button->style();
    double room = button->width() - 12.0;
    if (qobject_cast<QCheckBox*>(button))
        room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) - 2.0;
    else if (qobject_cast<QRadioButton*>(button))
        room = button->width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) - 2.0;
    Fit(button, room);
}

void FitToWidth(QLabel* label) {
    if (label && !label->wordWrap()) Fit(label, label->width() - 4.0);
}

} // namespace veltrano
