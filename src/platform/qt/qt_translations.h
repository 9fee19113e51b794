#pragma once
// Qt's own texts (the standard Yes, No, OK and Cancel buttons, the file,
// folder and colour pickers, the edit boxes' menus) in the interface
// language: the qtbase translation of UILanguage, switched with it.
#include <cstdint>

#include <QString>

class QApplication;

namespace veltrano {

// The name of Qt's translation of an interface language ("qtbase_de"),
// empty for English and for a value outside 0..5.
QString QtBaseTranslationName(std::int32_t language);

// Loads Qt's translation of UILanguage unless it is in force already;
// English removes it. False when the language has one and it could not be
// loaded (the package of Qt's translations is missing): Qt's texts stay
// English.
bool SyncQtTranslations();

// Keeps Qt's texts in the interface language from now on: they follow
// UILanguage whenever a window or box is shown.
void InstallQtTranslations(QApplication& app);

} // namespace veltrano
