/*
 * Holds the program's one dialog port and default title, and passes message and input boxes on to
 * that port after tidying their titles. Until another port is set the scripted one answers, so a
 * call works from the start. The scripted port records a request before it looks for an answer,
 * takes answers from the front of its queue, and falls back to a default button or a cancel when
 * the queue is empty.
 */
#include "platform/dialog_port.h"

#include "util/number_text.h"
#include "util/text_edit.h"

namespace veltrano {

namespace {
std::unique_ptr<DialogPort>& portSlot() {
    static std::unique_ptr<DialogPort> port = std::make_unique<ScriptedDialogPort>();
    return port;
}
std::string& titleSlot() {
    static std::string title = kProgramTitle;
    return title;
}
} // namespace

DialogPort& dialogs() {
    return *portSlot();
}
void setDialogPort(std::unique_ptr<DialogPort> port) {
    // Null brings back a scripted port, so the slot is not left empty and dialogs() can
    // dereference it unchecked.
    portSlot() = port ? std::move(port) : std::make_unique<ScriptedDialogPort>();
}

void SetDefaultDialogTitle(const std::string& title) {
    titleSlot() = title;
}
const std::string& DefaultDialogTitle() {
    return titleSlot();
}

std::string ShownDialogTitle(const std::string& title) {
    // The outer trim is for a blank that the caption step lays bare: "&Open ..." without its mark
    // and dots still ends in one.
    const std::string shown = TrimBlanks(MenuCaptionAsTitle(TrimBlanks(title)));
    return shown.empty() ? DefaultDialogTitle() : shown;
}

int MsgBox(const std::string& prompt, int style, const std::string& title) {
    return dialogs().MsgBox(prompt, style, ShownDialogTitle(title));
}

std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& initial) {
    return dialogs().InputBox(prompt, ShownDialogTitle(title), initial);
}

std::optional<std::string> MaskedInputBox(const std::string& prompt, const std::string& title) {
    return dialogs().MaskedInputBox(prompt, ShownDialogTitle(title));
}

int DefaultAnswer(int style) {
    int buttons = style & 7;
    // The third-button bit is tested first and wins if both are set. YesNo + Question +
    // DefaultButton2 is 4 + 32 + 256 = 292; 292 & 7 gives row 4, and column 1 there is No.
    int which = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    // Rows with fewer than three buttons repeat their last one, so a default button the box lacks
    // still gives a valid answer.
    static const int answers[6][3] = {
        {mb::OK, mb::OK, mb::OK},           {mb::OK, mb::Cancel, mb::Cancel},
        {mb::Abort, mb::Retry, mb::Ignore}, {mb::Yes, mb::No, mb::Cancel},
        {mb::Yes, mb::No, mb::No},          {mb::Retry, mb::Cancel, mb::Cancel}};
    // Three bits can also hold 6 and 7, which have no row; they are treated as a plain OK box.
    if (buttons > 5) buttons = 0;
    return answers[buttons][which];
}

int ScriptedDialogPort::MsgBox(const std::string& prompt, int style, const std::string& title) {
    shown.push_back({"msgbox", prompt, title, style, {}, {}});
    if (script.empty()) {
        ++unscripted;
        return DefaultAnswer(style);
    }
    Answer a = script.front();
    script.pop_front();
    return a.button;
}

// Shared by the input boxes and pickers. The record is appended even when the script is empty, so
// callers can add their own details through shown.back().
std::optional<std::string> ScriptedDialogPort::nextText(const std::string& kind,
                                                        const std::string& prompt,
                                                        const std::string& title) {
    shown.push_back({kind, prompt, title, 0, {}, {}});
    if (script.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    Answer a = script.front();
    script.pop_front();
    return a.text;
}

std::optional<std::string> ScriptedDialogPort::InputBox(const std::string& prompt,
                                                        const std::string& title,
                                                        const std::string& defaultText) {
    auto answer = nextText("input", prompt, title);
    shown.back().offered = defaultText;
    return answer;
}
std::optional<std::string> ScriptedDialogPort::MaskedInputBox(const std::string& prompt,
                                                              const std::string& title) {
    return nextText("masked", prompt, title);
}
std::optional<std::string> ScriptedDialogPort::OpenFileName(const FileDialogRequest& r) {
    auto answer = nextText("open", r.title, r.title);
    shown.back().request = r;
    return answer;
}
std::optional<std::string> ScriptedDialogPort::SaveFileName(const FileDialogRequest& r) {
    auto answer = nextText("save", r.title, r.title);
    shown.back().request = r;
    return answer;
}
std::optional<std::string> ScriptedDialogPort::PickFolder(const std::string& title,
                                                          const std::string&) {
    return nextText("folder", title, title);
}
std::optional<std::int32_t> ScriptedDialogPort::PickColor(const std::string& title, std::int32_t) {
    auto text = nextText("color", title, title);
    if (!text) return std::nullopt;
    auto n = ParseNumber(*text);
    // Text that is no number counts as a cancel, though its script entry is used up.
    if (!n) return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

} // namespace veltrano
