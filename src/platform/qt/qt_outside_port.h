#pragma once
// Outside programs through QProcess (no shell); addresses and files through
// the desktop's opener (xdg-open), which tells when it finds no program for
// them.
#include "platform/outside_port.h"

namespace veltrano {

class QtOutsidePort : public OutsidePort {
public:
    Status StartDetached(const std::string& program, const std::vector<std::string>& args) override;
    Status OpenUrl(const std::string& url) override;
    Status OpenFile(const std::string& path) override;
};

} // namespace veltrano
