#include "text/ui/text_widgets.h"

#include "settings/app_state.h"
#include "text/language_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QVariant>

namespace veltrano {

namespace {
const char* kTagProperty = "tag";

// A tool tip that looks like markup would be rendered as rich text; escape it
// so it shows literally.
QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
} // namespace

void SetPlainCaption(QLabel* label, const std::string& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQ(text));
}

void MarkNoToolTip(QLabel* label) {
    label->setProperty(kTagProperty, QString::fromUtf8(kNoToolTag.data(),
                                                       static_cast<qsizetype>(kNoToolTag.size())));
}

void SetLabelToolTips(QWidget* form) {
    if (!form || !LabelToolTipsActive(app().DeveloperMode)) return;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->metaObject() != &QLabel::staticMetaObject) continue;
        // Labels of other windows the form owns are theirs to caption.
        if (label->window() != form->window()) continue;
        const std::string caption = FromQ(label->text());
        const std::string tag = FromQ(label->property(kTagProperty).toString());
        if (LabelGetsToolTip(caption, tag)) label->setToolTip(plainToolTip(label->text()));
    }
}

int VirtualKeyCode(const QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt uses the upper-case character codes here
    return 0;
}

bool HandleLanguageKey(const QKeyEvent* event) {
    if (!app().DeveloperMode) return false;
    SwitchLanguageByKey(VirtualKeyCode(event));
    return true;
}

LanguageKeyButton::LanguageKeyButton(QWidget* parent, std::function<void()> recaption)
    : QPushButton(QStringLiteral("?"), parent), recaption_(std::move(recaption)) {
    setObjectName(QStringLiteral("cmdLanguage"));
    const int twipsX = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    const int twipsY = app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15;
    setGeometry(-1000 / twipsX, 0, 255 / twipsX, 255 / twipsY);
    setFocusPolicy(Qt::TabFocus);
}

void LanguageKeyButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (app().DeveloperMode) QApplication::beep();
}

void LanguageKeyButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!HandleLanguageKey(event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (recaption_) recaption_();
}

} // namespace veltrano
