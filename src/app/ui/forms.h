#pragma once
// The window that currently acts as the main screen, and the caller a shared
// dialog returns to.
class QWidget;

namespace veltrano {

struct FormsState {
    QWidget* CurrentForm = nullptr;
    QWidget* CallerForm = nullptr;
};

FormsState& forms();

} // namespace veltrano
