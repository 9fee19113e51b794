/*
 * Maps a side index to the image name, fit and picture fields of a site object, and loads or
 * clears pictures through that mapping. The three selectors return references into the object, so
 * the loaders write through them and the references last only as long as the object.
 */
#include "site/side_pictures.h"

#include "platform/picture_port.h"

namespace veltrano {

namespace {
// Out-of-range sides are pulled to the nearest end instead of rejected: -1 becomes 0 (right) and 7
// becomes 4 (top).
int Clamp(int side) {
    return side < 0 ? 0 : side >= kSideCount ? kSideCount - 1 : side;
}
} // namespace

std::string& SideImageName(SiteObject& o, int side) {
    switch (Clamp(side)) {
    case 0:
        return o.ImageFileRight;
    case 1:
        return o.ImageFileFront;
    case 2:
        return o.ImageFileLeft;
    case 3:
        return o.ImageFileRear;
    default:
        return o.ImageFileTop;
    }
}

std::int16_t& SideImageFit(SiteObject& o, int side) {
    switch (Clamp(side)) {
    case 0:
        return o.ImageFitRight;
    case 1:
        return o.ImageFitFront;
    case 2:
        return o.ImageFitLeft;
    case 3:
        return o.ImageFitRear;
    default:
        return o.ImageFitTop;
    }
}

PictureRef& SidePicture(SiteObject& o, int side) {
    switch (Clamp(side)) {
    case 0:
        return o.ImageRight;
    case 1:
        return o.ImageFront;
    case 2:
        return o.ImageLeft;
    case 3:
        return o.ImageRear;
    default:
        return o.ImageTop;
    }
}

const std::string& SideImageName(const SiteObject& o, int side) {
    // The cast only reuses the switch above; nothing is written, and the result goes back out as
    // const.
    return SideImageName(const_cast<SiteObject&>(o), side);
}

std::int16_t SideImageFit(const SiteObject& o, int side) {
    return SideImageFit(const_cast<SiteObject&>(o), side);
}

const PictureRef& SidePicture(const SiteObject& o, int side) {
    return SidePicture(const_cast<SiteObject&>(o), side);
}

Status ChooseSidePicture(SiteObject& o, int side, const std::string& path) {
    // Load before touching the object, so that a failure returns with name and picture unchanged.
    Result<PictureRef> pic = LoadPicture(path);
    if (!pic) return pic.error();
    SideImageName(o, side) = path;
    SidePicture(o, side) = pic.value();
    return Status{};
}

void ClearSidePicture(SiteObject& o, int side) {
    // The fit is left as it was.
    SideImageName(o, side).clear();
    SidePicture(o, side).reset();
}

Status LoadSidePictures(SiteObject& o) {
    Status first;
    for (int s = 0; s < kSideCount; ++s) {
        // Drop the old picture first, so a side with no name or a failed load ends up without one.
        SidePicture(o, s).reset();
        const std::string& name = SideImageName(o, s);
        if (name.empty()) continue;
        Result<PictureRef> pic = LoadPicture(name);
        if (pic)
            SidePicture(o, s) = pic.value();
        else if (first)
            first = pic.error();
    }
    return first;
}

} // namespace veltrano
