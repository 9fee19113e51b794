#pragma once
// The program's pictures, drawn rather than shipped: the maker's logo for the
// main menu and the start screen, and the banner of the repeated start screen.
#include <QPixmap>
#include <QSize>

namespace veltrano {

QPixmap KestrandLogo(QSize size);
QPixmap DunmereBanner(QSize size);
QPixmap SmallLogo(int side);

} // namespace veltrano
