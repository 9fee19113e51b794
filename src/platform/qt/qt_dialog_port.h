#pragma once
// Message boxes, input boxes and pickers shown with Qt. Texts are always
// plain text, never markup.
#include "platform/dialog_port.h"

namespace veltrano {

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
