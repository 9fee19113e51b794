#pragma once
// Design sizes are given in twips; windows convert them once with the
// screen's twips per pixel.
#include "settings/app_state.h"

#include <QRect>

namespace veltrano {

inline int TwX(int twips) {
    int t = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    return (twips + t / 2) / t;
}
inline int TwY(int twips) {
    int t = app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15;
    return (twips + t / 2) / t;
}
inline QRect TwRect(int left, int top, int width, int height) {
    return QRect(TwX(left), TwY(top), TwX(width), TwY(height));
}

} // namespace veltrano
