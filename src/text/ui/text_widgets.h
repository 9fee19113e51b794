#pragma once
// What every window does with the interface texts: plain-text captions, its
// labels' tool tips, the developer language keys and the language change
// every open window follows.
#include <QLabel>
#include <QString>

#include <string>

class QKeyEvent;

namespace veltrano {

inline QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string FromQ(const QString& text) {
    return text.toStdString();
}

// Texts come from files the user can edit: a label always shows its caption
// as plain text, never as markup.
void SetPlainCaption(QLabel* label, const std::string& text);

// Marks a label that shows a value rather than a text; it never gets a tool tip.
void MarkNoToolTip(QLabel* label);

// Gives every label of the window (exactly QLabel, not a subclass) its own
// caption as tool tip, unless the label is marked no_tool, its caption holds
// "_" or is blank. Acts only in a non-English interface or developer mode.
void SetLabelToolTips(QWidget* form);

// The key code the language keys compare: F1..F24 as 112.., letters and
// digits as their upper-case character code; 0 for other keys.
int VirtualKeyCode(const QKeyEvent* event);

// For windows that take the language keys in their own key-down (the start
// screens): in developer mode switches the language and returns true, so the
// caller re-captions; otherwise does nothing and returns false.
bool HandleLanguageKey(const QKeyEvent* event);

// Tells every window that the interface texts changed: each top-level
// window (and with it every widget inside) gets QEvent::LanguageChange at
// once, and each re-captions itself in its changeEvent.
void AnnounceLanguageChange();

// The developer language keys F6 to F11 of `window`, as window shortcuts made
// only in developer mode (a user's window gets none): each switches the
// interface language (SwitchLanguageByKey) and then every window re-captions.
void AddLanguageKeys(QWidget* window);

} // namespace veltrano
