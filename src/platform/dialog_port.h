#pragma once
// Every message box, input box and file or folder picker goes through this
// port, so tests answer them by script and a search never blocks on a prompt.
// Button, icon and answer codes are the classic message-box codes that the
// rest of the program compares against.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

namespace mb {
// Buttons.
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
// Icons.
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Default button.
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
// Answers.
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace mb

// A file-type filter as "Description|*.ext;*.ext2|Other|*.x".
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string initialFolder;
    std::string initialName;
};

class DialogPort {
public:
    virtual ~DialogPort() = default;
    // style = buttons + icon + default button; returns an answer code. The
    // text is always shown as plain text.
    virtual int MsgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // Nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) = 0;
    // An input box whose entry field masks what is typed (a password); it
    // starts empty. Nothing when cancelled; a port without one cancels.
    virtual std::optional<std::string> MaskedInputBox(const std::string& prompt,
                                                      const std::string& title) {
        (void)prompt;
        (void)title;
        return std::nullopt;
    }
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> PickFolder(const std::string& title,
                                                  const std::string& initialFolder) = 0;
    // The colour dialog, preset with `initial` (red in the low byte); nothing
    // when cancelled. A port without one reports every choice as cancelled.
    virtual std::optional<std::int32_t> PickColor(const std::string& title, std::int32_t initial) {
        (void)title;
        (void)initial;
        return std::nullopt;
    }
};

DialogPort& dialogs();
void setDialogPort(std::unique_ptr<DialogPort> port);

// The program's name as every window's title shows it, the title of a message
// box that gives none of its own.
inline constexpr const char* kProgramTitle = "Kestrand Veltrano";

// Title used when a message box gives none of its own (the application title).
void SetDefaultDialogTitle(const std::string& title);
const std::string& DefaultDialogTitle();

// A title as a dialog shows it: a menu caption's accelerator marks go ("&&"
// stays one "&"), so do a closing "..." and the blanks at either end; an
// empty title gives the application title.
std::string ShownDialogTitle(const std::string& title);

// Message box through the program-wide port; an empty title gives the
// application title.
int MsgBox(const std::string& prompt, int style = mb::OKOnly, const std::string& title = {});
std::optional<std::string> InputBox(const std::string& prompt, const std::string& title = {},
                                    const std::string& initial = {});
std::optional<std::string> MaskedInputBox(const std::string& prompt, const std::string& title = {});

// The answer a message box gives when the user just presses Enter: its
// default button.
int DefaultAnswer(int style);

// A port that answers from a script and records what was asked. When the
// script runs dry a message box gets its default answer and a picker or input
// box is cancelled; `unscripted` counts those.
class ScriptedDialogPort : public DialogPort {
public:
    struct Shown {
        std::string kind; // "msgbox", "input", "masked", "open", "save", "folder", "color"
        std::string prompt;
        std::string title;
        int style = 0;
        FileDialogRequest request; // file pickers: what the picker was given
        std::string offered;       // input boxes: the text the box opened with
    };
    struct Answer {
        int button = mb::OK;             // message boxes
        std::optional<std::string> text; // input boxes and pickers; nothing = cancel
    };

    std::deque<Answer> script;
    std::vector<Shown> shown;
    int unscripted = 0;

    void answerButton(int button) { script.push_back({button, std::nullopt}); }
    void answerText(std::optional<std::string> text) {
        script.push_back({mb::OK, std::move(text)});
    }

    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> MaskedInputBox(const std::string& prompt,
                                              const std::string& title) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> PickFolder(const std::string& title,
                                          const std::string& initialFolder) override;
    // Answered by a text: the colour as a decimal number (red in the low byte).
    std::optional<std::int32_t> PickColor(const std::string& title, std::int32_t initial) override;

private:
    std::optional<std::string> nextText(const std::string& kind, const std::string& prompt,
                                        const std::string& title);
};

} // namespace veltrano
