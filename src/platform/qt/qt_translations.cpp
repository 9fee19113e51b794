/*
 * Keeps one QTranslator installed that matches the interface language. InstallQtTranslations puts
 * an event filter on the application, and the filter calls SyncQtTranslations before a window is
 * shown, which swaps the translator if the language has changed since the last call.
 */
#include "platform/qt/qt_translations.h"

#include "text/ui_text.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QObject>
#include <QTranslator>
#include <QWidget>

namespace veltrano {

namespace {

// The language last asked for and its translator, which is null for English and also when loading
// failed.
struct Loaded {
    QTranslator* translator = nullptr;
    std::int32_t language = lang::English;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

// Before a window or box is shown its buttons take Qt's texts: the language
// in force then is the one they get.
class LanguageFollower : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, this sees the events of its other objects too, so child
    // widgets and other event types are sorted out first. The event itself is passed on and the
    // window still opens.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            SyncQtTranslations();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString QtBaseTranslationName(std::int32_t language) {
    switch (language) {
    case lang::French:
        return QStringLiteral("qtbase_fr");
    case lang::German:
        return QStringLiteral("qtbase_de");
    case lang::Spanish:
        return QStringLiteral("qtbase_es");
    case lang::Italian:
        return QStringLiteral("qtbase_it");
    case lang::BrazilianPortuguese:
        return QStringLiteral("qtbase_pt_BR");
    default:
        return {};
    }
}

bool SyncQtTranslations() {
    if (!QCoreApplication::instance()) return false;
    Loaded& l = loaded();
    const std::int32_t language = texts().UILanguage;
    if (language == l.language) return true;
    // The old translator goes first, so a language without a translation falls back to Qt's
    // built-in English texts.
    if (l.translator) {
        QCoreApplication::removeTranslator(l.translator);
        delete l.translator;
        l.translator = nullptr;
    }
    // Noted before loading, so a missing translation is looked for once per change of language and
    // not at every window shown.
    l.language = language;
    const QString name = QtBaseTranslationName(language);
    if (name.isEmpty()) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    l.translator = translator;
    return true;
}

void InstallQtTranslations(QApplication& app) {
    // A second call adds no second filter and only syncs.
    static LanguageFollower* follower = nullptr;
    if (!follower) {
        follower = new LanguageFollower(&app);
        app.installEventFilter(follower);
    }
    SyncQtTranslations();
}

} // namespace veltrano
