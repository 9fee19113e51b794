#pragma once
// The code pages of older DXF drawings ($DWGCODEPAGE "ANSI_1251",
// "DOS866", ...): the one-byte Windows and DOS pages, turned into UTF-8.
#include <string>
#include <string_view>

namespace veltrano {

// Whether the name (upper case, as "ANSI_1251") is a code page read here.
bool KnownDxfCodePage(const std::string& name);
// The text in that code page as UTF-8; a page not read here is taken as
// Windows-1252.
std::string DxfCodePageToUtf8(std::string_view bytes, const std::string& codePage);

} // namespace veltrano
