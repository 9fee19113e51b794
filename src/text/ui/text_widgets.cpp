#include "text/ui/text_widgets.h"

#include "platform/qt/qt_translations.h"
#include "settings/app_state.h"
#include "text/language_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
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

void AnnounceLanguageChange() {
    // A widget hands the event on to its children, child windows included,
    // so only the windows without a parent are sent it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->parentWidget() || w->windowType() == Qt::Desktop) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
}

void AddLanguageKeys(QWidget* window) {
    if (!app().DeveloperMode) return;
    for (int key = Qt::Key_F6; key <= Qt::Key_F11; ++key) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        const int code = 112 + (key - Qt::Key_F1);
        QObject::connect(shortcut, &QShortcut::activated, window, [code] {
            if (!app().DeveloperMode) return;
            SwitchLanguageByKey(code);
            SyncQtTranslations();
            AnnounceLanguageChange();
        });
    }
}

} // namespace veltrano
