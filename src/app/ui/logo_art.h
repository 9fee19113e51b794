#pragma once
// The program's pictures, drawn rather than shipped: the maker's logo for the
// main menu and the start screen, and the banner of the repeated start screen.
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

namespace veltrano {

QPixmap KestrandLogo(QSize size);
// The logo's line under the name in the interface language: its type, its
// text broken into lines, and the room under the rule it is drawn in. A
// translation longer than the room breaks into lines rather than being drawn
// smaller; its type only comes down (not below 12 pixels) when the lines
// would not fit the logo's height.
struct LogoTagline {
    QFont font;
    QString lines;
    QRectF room;
};
LogoTagline KestrandLogoTagline(QSize size);
QPixmap DunmereBanner(QSize size);
QPixmap SmallLogo(int side);

} // namespace veltrano
