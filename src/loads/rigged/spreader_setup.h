#pragma once
// The spreader-bar set-up of a rigged load, typed: how many bars and levels,
// where the pick points lie on the load, and one record per bar level. It
// comes from a rigging export's spreader sections or from the label and
// value pairs that the job-specification files keep (RiggingState's
// SpreaderBarItems), and goes back to those pairs unchanged.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

struct SpreaderBar {
    float BarType = 0; // 0 round, 1 solid rectangular, 2 wide flange; others no beam
    float BarStyle = 0;
    float Height = 0; // feet
    float Width = 0;
    float Length = 0;
    float TopDist = 0;     // upper attachment points apart, along the bar
    float BotDist = 0;     // lower attachment points apart, along the bar
    float SlingLength = 0; // each sling from the level above down to this bar
    float Weight = 0;      // in the export's weight unit
};

// The field names, in record order, as the job-specification files label them.
inline constexpr std::array<const char*, 9> kSpreaderBarFieldNames{
    "BarType", "BarStyle", "Height",      "Width", "Length",
    "TopDist", "BotDist",  "SlingLength", "Weight"};

struct SpreaderSetup {
    std::int16_t NumSpreaderBars = 0; // 1 one bar, 2 two parallel bars, 3 a top bar over two
    std::int32_t NumSpreaderBarLevels = 0;
    std::int16_t SlingsPerBottomSpreaderBar = 0;
    float PickPointDistFromTopOfLoad = 0;
    float PickPointDistBetweenInnerPoints = 0;
    float PickPointDistBetweenInnerAndOuterPoints = 0;
    std::int16_t SpreaderBarHitchType = 0;
    float SpreaderBarLowerSlingLength = 0;
    std::int16_t SpreaderBarAlignment = 0; // 1: a single bar along X, else along Z
    // One record per level; SpreaderBars[0] is level 1.
    std::vector<SpreaderBar> SpreaderBars;
};

// The most levels a set-up may name: a rig has at most two.
inline constexpr std::int32_t kMaxSpreaderBarLevels = 16;

// Moves the imported spreader lists into `setup` (the set-up as it is, which
// an empty list or a first item 0 leaves but for two zero counts). Items 1 to
// 8 are the counts and distances, item 9 the alignment when present; each
// bar list holds 8 values, the weight as the 9th when present; level 1 comes
// from bar 1, every later level from bar 2. A short list, an item that is no
// number, a count out of range or a missing bar list fails with the reasons,
// and `setup` is left as it was.
Status ApplyImportedSpreaders(const std::vector<std::string>& spreaders,
                              const std::vector<std::string>& bar1,
                              const std::vector<std::string>& bar2, SpreaderSetup& setup);

// The reasons ApplyImportedSpreaders would refuse the lists; empty when it
// would take them.
std::vector<std::string> CheckImportedSpreaders(const std::vector<std::string>& spreaders,
                                                const std::vector<std::string>& bar1,
                                                const std::vector<std::string>& bar2);

// The set-up read from the job-specification pairs: unknown labels are
// skipped, a bar label fills the record of the level it comes in (a
// "BarType" label starts the next level), a value that is no number counts
// 0. NumSpreaderBars comes from the file's own row, passed in.
SpreaderSetup SpreaderSetupFromItems(std::int16_t numSpreaderBars,
                                     const std::vector<std::pair<std::string, std::string>>& items);
// The pairs as the job-specification file writes them, every row included.
std::vector<std::pair<std::string, std::string>>
SpreaderItemsFromSetup(const SpreaderSetup& setup, bool keepLowerSlingsStraight);

} // namespace veltrano
