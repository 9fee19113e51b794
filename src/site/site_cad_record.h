#pragma once
// A job-site object's record as the extended data of a drawing the program
// exports: every field a site file keeps, named, so that the import takes
// the object back whole (its kind, its place, its colours and its flags),
// not as the faces and lines it was drawn with.
#include "scene/cad_sink.h"
#include "site/site_objects.h"

#include <optional>
#include <vector>

namespace veltrano {

// The name of the program's extended data in a drawing (its application),
// and the first string of a site object's record.
inline constexpr const char* kCadRecordApp = "VELTRANO4";
inline constexpr const char* kSiteRecordMark = "SITE OBJECT";

std::vector<CadXData> EncodeSiteCadRecord(const SiteObject& o);
// The object of a record, or none when the record is not one this program
// wrote (an unknown field, a value that does not read).
std::optional<SiteObject> DecodeSiteCadRecord(const std::vector<CadXData>& record);

} // namespace veltrano
