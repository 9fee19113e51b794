/*
 * Measures text to make it fit: wraps captions by pixel width, gives a window its small font, and
 * works out how far a text box can grow on its screen.
 */
#include "app/ui/fit_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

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
            // A line's first word is taken untested, so an overlong word never leaves an empty
            // line before it.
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

void UseCompactFont(QWidget* window) {
    QFont f = window->font();
    f.setPointSizeF(8.0);
    window->setFont(f);
}

int ReadableTextGrowth(const QPlainTextEdit* box, int windowHeight) {
    const QFontMetrics fm(box->font());
    const int frame = 2 * box->frameWidth() + 8;
    // Counts from the box's present height, so a caller asking again must first undo the earlier
    // growth.
    const int wanted = 20 * fm.lineSpacing() + frame - box->height();
    const QWidget* window = box->window();
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : 768;
    const int titleBar = 40;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow:
    // room 1040 and a window of 1100 give 0.
    return std::clamp(wanted, 0, std::max(0, room - titleBar - windowHeight));
}

} // namespace veltrano
