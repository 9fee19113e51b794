#pragma once
// The layout check of the window tests: a window laid out by its layouts
// on a screen of a given size shows every caption whole, keeps every
// control inside itself and lets no two controls side by side cover each
// other.
#include <QRect>
#include <QStringList>

#include <functional>

class QScreen;
class QWidget;

namespace veltrano::test {

class TestEnv;

// Every fault of the shown window on a screen of `screen` pixels, as
// "window/control: what": the captions CaptionsThatDoNotFit finds, a window
// larger than the screen, a shown control reaching outside the window (or
// outside the group box or panel that holds it), and two shown sibling
// controls that overlap. The inside of compound controls (tables, combo
// boxes, spin boxes, scroll bars) is theirs and is not looked into, nor is
// a control kept out of sight left of or above the window on purpose; a
// control `overlay` names (a panel drawn over the others on purpose) is
// left out of the overlap check.
QStringList LayoutFaults(QWidget* window, QSize screen,
                         const std::function<bool(const QWidget*)>& overlay = {});

// The two screens the layout tests open each window on.
inline const QSize kLaptopScreen{1366, 768};
inline const QSize kWideScreen{1920, 1080};

// The six interface languages, by their numbers, and their names.
inline constexpr int kLayoutLanguages[] = {0, 1, 2, 3, 4, 5};
inline constexpr const char* kLayoutLanguageNames[] = {"English", "French",  "German",
                                                       "Spanish", "Italian", "BrazilianPortuguese"};

// Adds the current test's data rows: one a language and screen, in the
// columns "lng" (int) and "size" (QSize), each named "<language> <w>x<h>".
void AddLanguageAndScreenRows();

// Readies `env` for a layout test: the program's language files where the
// start-up names them and an owner name in the titles.
void UseLanguageFiles(TestEnv& env);
// Switches the interface language as the main menu does.
void UseLanguage(int lng);
// The offscreen screen of that size (nullptr when the test runs on another),
// and the program's full-screen size on it, as its start works it out.
QScreen* UseScreen(QSize size);
// Shows the window on `screen`, at its top left corner, and lets it settle.
void ShowOn(QWidget* window, QScreen* screen);
// Puts the shown window on `screen` with its frame filling the screen's work
// area, as a full-screen main window stands, and lets it settle.
void FillWorkArea(QWidget* window, QScreen* screen);

} // namespace veltrano::test
