#pragma once
// Pictures for tests without a toolkit: a reader that gives each file a
// picture as wide as the number in its name ("side3.png" is 3 pixels wide;
// a name without a number is as wide as the name is long), installed for a
// scope and removed after it, with the picture cache emptied both times.
#include "platform/picture_port.h"

#include <cctype>
#include <memory>
#include <string>

namespace veltrano::test {

class NamedPictureReader : public PictureReader {
public:
    Result<PictureRef> Read(const std::string& path) override {
        const std::string name = path.substr(path.find_last_of("/\\") + 1);
        int width = 0;
        for (char ch : name)
            if (std::isdigit(static_cast<unsigned char>(ch))) width = width * 10 + (ch - '0');
        if (width == 0) width = static_cast<int>(name.size());
        auto p = std::make_shared<Picture>();
        p->width = width;
        p->height = 2;
        p->pixels.assign(static_cast<std::size_t>(width) * 2, 0xFF808080u);
        return PictureRef(p);
    }
};

struct NamedPictures {
    NamedPictures() {
        ClearPictureCache();
        SetPictureReader(std::make_unique<NamedPictureReader>());
    }
    ~NamedPictures() {
        SetPictureReader(nullptr);
        ClearPictureCache();
        TakePicturesLeftOut();
    }
    NamedPictures(const NamedPictures&) = delete;
    NamedPictures& operator=(const NamedPictures&) = delete;
};

} // namespace veltrano::test
