#pragma once
// Message boxes, input boxes and pickers shown with Qt. Texts are always
// plain text, never markup.
#include "platform/dialog_port.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QDialog;

namespace veltrano {

// Top-left corner of a box's frame centred over `over`, moved inside
// `available` as far as it fits (the top-left corner wins when it is larger).
QPoint CentredBoxTopLeft(QSize frame, const QRect& over, const QRect& available);

// Opens `box` centred over the active window, or over the available area of
// the screen under the pointer when no window is active: left to itself the
// window manager puts boxes and pickers in a corner of the screen. Every box
// and picker of this port goes through it.
void PlaceOverActiveWindow(QDialog& box);

// A filter "Description|*.a;*.b|..." as Qt's "Description (*.a *.b);;...";
// a description that already ends with its patterns keeps them once.
QString QtFileFilter(const std::string& filter);

class QtDialogPort : public DialogPort {
public:
    int MsgBox(const std::string& prompt, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> MaskedInputBox(const std::string& prompt,
                                              const std::string& title) override;
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override;
    std::optional<std::string> PickFolder(const std::string& title,
                                          const std::string& initialFolder) override;
    std::optional<std::int32_t> PickColor(const std::string& title, std::int32_t initial) override;
};

} // namespace veltrano
