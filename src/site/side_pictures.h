#pragma once
// The pictures on the sides of a box: by side index 0 right, 1 front, 2 left,
// 3 rear, 4 top.
#include "site/site_objects.h"
#include "util/app_error.h"

#include <string>

namespace veltrano {

inline constexpr int kSideCount = 5;

std::string& SideImageName(SiteObject& o, int side);
std::int16_t& SideImageFit(SiteObject& o, int side);
PictureRef& SidePicture(SiteObject& o, int side);
const std::string& SideImageName(const SiteObject& o, int side);
std::int16_t SideImageFit(const SiteObject& o, int side);
const PictureRef& SidePicture(const SiteObject& o, int side);

// Reads the file for the side. A picture that cannot be read leaves the side
// as it was (name, fit and picture) and says why.
Status ChooseSidePicture(SiteObject& o, int side, const std::string& path);
// No picture on the side.
void ClearSidePicture(SiteObject& o, int side);

// Loads every named side picture of the object (after a file load); the
// names of pictures that cannot be read are kept. The first failure is
// returned.
Status LoadSidePictures(SiteObject& o);

} // namespace veltrano
