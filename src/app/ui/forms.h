#pragma once
// The window that currently acts as the main screen, and the caller a shared
// dialog returns to. Both are guarded: a window deleted while it is named here
// reads as none, never as a window that is gone.
#include <QPointer>
#include <QWidget>

namespace veltrano {

struct FormsState {
    QPointer<QWidget> CurrentForm;
    QPointer<QWidget> CallerForm;
};

FormsState& forms();

} // namespace veltrano
