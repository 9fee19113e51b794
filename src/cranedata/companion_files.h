#pragma once
// Companion text files of a configuration: the picture list (".aux"), the
// telescoping index (".bci"), the boom component list (".bcm") and its
// location list (".loc"). Parsers take the decoded text and name the file in
// their errors; writers give text the parsers read back unchanged.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct AuxPicture {
    std::int16_t Side = 0; // side panel the picture belongs to
    float Offset = 0;      // along the side from its first corner, ft
    float Rise = 0;        // drop of the picture top below the reference height, ft
    float Width = 0, Height = 0;
    std::string PictureFile;
    std::string PicturePath; // the picture found in the data folder
    bool operator==(const AuxPicture&) const = default;
};

struct AuxPictureFile {
    std::string FirstLine = "1"; // numeric, not used; a text line means "no pictures"
    std::vector<AuxPicture> Pictures;
};

struct TelescopingRow {
    float BoomLength = 0;
    std::array<std::int16_t, 6> Sections{}; // extension percent of sections 1..6
    std::int32_t Key = 0;                   // the data-column value of the row
    bool operator==(const TelescopingRow&) const = default;
};

struct BoomComponent {
    float Value = 0;                      // a boom length, ft
    std::array<std::int16_t, 4> Values{}; // extension percents of sections 1..4
    std::int16_t Extra = 0;               // section 5, kinds above 10
    std::int16_t Kind = 0;
    std::string Text;         // selector: data-column letter or working-area word
    std::int16_t Trailer = 0; // section 6, kinds above 10 after the marker
    // Written with the 777 marker before its value (and so with the trailer
    // from here on); kept so the file writes back as it was.
    bool Marked = false;
    bool operator==(const BoomComponent&) const = default;
};

struct BoomLocation {
    float BoomLength = 0;
    std::int16_t Kind = 0; // section whose extension follows from the boom length
    std::string Column;    // data-column letter, "-" for the main column
    bool operator==(const BoomLocation&) const = default;
};

// The 777 value that marks a component record as carrying a trailer.
constexpr float kComponentMarker = 777.0f;

// Pictures of an ".aux" file; a first line that is no number gives none.
Result<AuxPictureFile> ParseAuxPictures(std::string text, const std::string& fileName);
std::string WriteAuxPictures(const AuxPictureFile& file);

Result<std::vector<TelescopingRow>> ParseTelescopingIndex(std::string text,
                                                          const std::string& fileName);
std::string WriteTelescopingIndex(const std::vector<TelescopingRow>& rows);

// Reads records to the end; on an error the records read so far are in `out`.
Status ParseBoomComponents(std::string text, const std::string& fileName,
                           std::vector<BoomComponent>& out);
std::string WriteBoomComponents(const std::vector<BoomComponent>& records);

Status ParseBoomLocations(std::string text, const std::string& fileName,
                          std::vector<BoomLocation>& out);
std::string WriteBoomLocations(const std::vector<BoomLocation>& records);

// Whether a component record of this kind carries the extra item, the text
// item, and (after the marker) the trailer.
bool ComponentHasExtra(std::int16_t kind);
bool ComponentHasText(std::int16_t kind);

} // namespace veltrano
