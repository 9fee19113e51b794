#pragma once
// What the old-project crane window shows while a project of the older
// version is converted: the old crane's values in the user's units, which
// length fields suit the crane now chosen, and the window's stored place.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// The six length fields, in the order of their caption labels 2 to 7.
enum class OldField { Boom = 0, Jib, JibOffset, TowerHeight, LuffingJib, MastLength };
inline constexpr int kOldFieldCount = 6;

// A length in feet as shown: metres to one decimal and " m", or the
// shortest decimal text and " ft".
std::string FormatOldLength(float feet, bool metric);
// The jib offset: its shortest decimal text and " °" in both unit systems.
std::string FormatOldJibOffset(float degrees);
// The description, or the text that says none was found when it is blank.
std::string OldCraneDescriptionText(const std::string& description);

// Captions of labels 0 to 7: the design captions in English, else from the
// interface texts.
std::array<std::string, 8> OldProjectCaptions(std::int32_t uiLanguage);
// "Converting Project: " and the project file's name.
std::string OldProjectWindowCaption(const std::string& fileTitle);

// Where a length field goes on the crane configuration's layout: shown or
// hidden, and its left edge in twips when it moves (hidden fields keep theirs).
struct OldFieldPlace {
    bool visible = true;
    std::optional<int> left;
};
// The design left edges (twips) of the six fields.
int OldFieldDesignLeft(OldField field);
// The fields for the chosen crane's kind; nothing when the kind has no
// layout of its own (all six stay where they are). `jibLengthCount` is the
// number of jib lengths of the crane's configuration file.
std::optional<std::array<OldFieldPlace, kOldFieldCount>> OldFieldLayout(std::int16_t craneType,
                                                                        int jibLengthCount);

// The design's length row: captions and values from 60 to 8715 twips across
// a window 8760 twips wide, each field 1755 twips wide.
inline constexpr int kOldWindowWidthTwips = 8760;
inline constexpr int kOldRowLeftTwips = 60;
inline constexpr int kOldRowRightTwips = 8715;
inline constexpr int kOldFieldWidthTwips = 1755;
// One shown field of the row: its width (the design width, or less where the
// next field starts sooner) and the free room before it, in twips.
struct OldFieldColumn {
    OldField field = OldField::Boom;
    int gapBefore = 0;
    int width = kOldFieldWidthTwips;
};
// The shown fields left to right and the room after the last one: the
// arrangement of OldFieldLayout, or of the design places when the kind has
// none. A window lays the row out with the gaps as the weights of its free
// room, so longer captions take room from the gaps before the window grows.
struct OldFieldRow {
    std::vector<OldFieldColumn> columns;
    int gapAfter = 0;
};
OldFieldRow OldFieldRowFor(std::int16_t craneType, int jibLengthCount);

// The window's stored top and left in twips ("frm320Top", "frm320Left");
// nothing when both are 0 (no place stored).
struct OldWindowPlace {
    std::int32_t top = 0;
    std::int32_t left = 0;
};
std::optional<OldWindowPlace> StoredOldProjectWindowPlace();
// The stored values as they are (0 when missing).
OldWindowPlace ReadOldProjectWindowPlace();
void StoreOldProjectWindowPlace(OldWindowPlace place);

// Ends a conversion: clears ConvertingOldProject and OldProjectNoticeShown
// and forgets the window's place. The window itself is closed by its caller.
void EndOldProjectConversion();

} // namespace veltrano
