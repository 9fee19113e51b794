#pragma once
// The small state icons of the configuration windows' lists: a plain grey
// dot for a value not chosen, a green tick for one that is chosen (or that
// combines with the current selection).
#include <QIcon>

namespace veltrano {

QIcon ListStateIcon(bool marked);

} // namespace veltrano
