#pragma once
// What the program reads of a crane's type outside the crane models: each
// type states its traits where it registers (src/models), and every area, the
// crane data readers and the shared model helpers below the registry among
// them, asks CraneTraitsOf for them instead of testing a type code.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace veltrano {

// How the base and tail-swing extents are found from the dimensions (a new
// type built like an existing one takes that one's rule).
enum class ExtentRule : std::uint8_t {
    None,              // no extents: all zero
    CrawlerTracks,     // 126, 129, 226, 229: tracks and upper works
    CrawlerSuperlift,  // 127, 130: the counterweight radii, then the tracks
    CarrierSuperlift,  // 140, 141: the counterweight radii, then the carrier of block 200
    CounterweightRing, // 128, 131: entries 133 and 121
    LatticeCarrier,    // 136, 139: the carrier of block 100
    TelescopicCarrier, // 221, 223 to 225: the carrier of block 0
    Tower,             // the mast and the jib as slewed
};

// Which dimension entries describe a crane to the crane search.
enum class SearchKeyRule : std::uint8_t {
    None,
    LatticeFixedJib,      // 126, 127, 136, 140
    Lattice128,           // the fixed-jib keys with entry 164
    LatticeLuffingJib,    // 129 to 131, 139, 141
    TelescopicFixedJib,   // 221, 224, 226
    TelescopicLuffingJib, // 223, 229
    Telescopic225,
};

// How equal telescoping spreads a working boom length over the sections.
enum class TelescopingRule : std::uint8_t {
    None,         // the section count stays as read
    FourSections, // 3 or 4 sections (entry 129), 4 percents written
    SixSections,  // 3 to 6 sections (entries 129, 135, 200), 6 percents written
};

// Which crane files are "rough terrain" models.
enum class RoughTerrainRule : std::uint8_t {
    Never,
    Always,
    WhenBuiltAsOne, // scaled dimension 140 set, or no dimension 36
};

// What a type's crane data files are, known for every code the data folders
// use, with or without a model in this program.
struct CraneFileTraits {
    bool Known = false;
    bool Lattice = false;
    bool Telescopic = false;
    bool Crawler = false;
    // The configuration file lists luffing-jib lengths and angles.
    bool LuffingList = false;
    bool TowerLengthList = false;
    bool ExtraConfigList = false;
    // The pose follows the working boom length of the telescoping: a new boom
    // length or data column poses the crane again.
    bool PosesByWorkingBoomLength = false;
    RoughTerrainRule RoughTerrain = RoughTerrainRule::Never;
    bool operator==(const CraneFileTraits&) const = default;
};

// How the chords of a crane's lattice parts are drawn wide: a third of
// scaled entry 36 on lattice booms, half of it on a tower's mast and jib, and
// from the outline width (entry 35) on the other types.
enum class ChordWidthRule : std::uint8_t { FromOutlineWidth, LatticeThird, TowerHalf };

// How the value-adjust tool steps a type's boom and jib (the lift view sets
// its switches from this when it shows the crane).
enum class AdjustToolRule : std::uint8_t {
    NotListed,                // keeps what it has (tower cranes)
    LatticeFixedLength,       // a lattice boom of a fixed length; a fixed jib not stepped
    LatticeLuffingJib,        // a lattice boom of a fixed length with a luffing jib
    TelescopicFixedJib,       // a telescopic boom whose fixed jib steps as a luffing jib
                              // when the configuration gives it a range of angles
    TelescopicFixedJibAtZero, // the same, else its offset held at zero
    TelescopicLuffingJib,     // a telescopic boom with a luffing jib
    TelescopicLuffingJibHeld, // the same, the jib held to its range of angles when given
    TelescopicFixedJibKept,   // a telescopic boom whose fixed jib keeps its offset
};

// Which of the clearance checks' part tests measures a type's parts against
// the site (a new type built like an existing one takes that one's test).
enum class PartTestRule : std::uint8_t {
    None, // its clearances are not checked
    Lattice126,
    Lattice127,
    Lattice128,
    Lattice129,
    Lattice130,
    Lattice131,
    LatticeCarrier,
    Lattice139,
    Lattice140,
    Lattice141,
    Telescopic,
    Telescopic223,
    Telescopic224,
    Tower,
};

// Which plan the swing drawer follows for the lattice jib of a telescopic
// boom (a new type built like an existing one takes that one's plan).
enum class TeleLatticeJibRule : std::uint8_t {
    None,
    Telescopic221,
    Telescopic223,
    Telescopic224,
    Telescopic225,
};

// The boxes of the configuration parameters dialog a type shows (bit n: box
// n), always and when a fixed jib is fitted. A type that lists none shows
// every box.
struct ConfigParamBoxes {
    bool Listed = false;
    std::uint32_t Always = 0;
    std::uint32_t WithFixedJib = 0;
    bool operator==(const ConfigParamBoxes&) const = default;
};
constexpr ConfigParamBoxes ListParamBoxes(std::initializer_list<int> always,
                                          std::initializer_list<int> withFixedJib) {
    ConfigParamBoxes b{.Listed = true};
    for (int n : always)
        b.Always |= 1u << n;
    for (int n : withFixedJib)
        b.WithFixedJib |= 1u << n;
    return b;
}

// The crane's parts the crane search tests against the rear obstruction
// behind the crane, each sized by the search keys (of the dimension entries
// its SearchKeys rule names).
struct SearchRearTests {
    bool JibStrut = false;        // the strut of keys 4, 6, 8, 10 and 11
    bool SecondJibStrut = false;  // the second strut of keys 5, 7, 9, 12 and 13
    bool JibStrutFromJib = false; // a strut on the jib of keys 4, 5, 7, 12 and 13
    bool Body = false;            // the body behind the boom foot of keys 14 to 16
    bool operator==(const SearchRearTests&) const = default;
};

// What the areas outside the crane models read of a crane's type, registered
// with its procedures in the type's own folder. A code with no registered type
// has the default traits: no lattice, no crawler, no carrier, no tower.
struct CraneTypeTraits {
    bool Lattice = false;    // a lattice boom, or a tower's lattice mast and jib
    bool Telescopic = false; // a telescopic boom
    bool Crawler = false;    // stands on crawler tracks
    bool Carrier = false;    // stands on a wheeled carrier with outriggers
    // Where the carrier's entries start in the dimension vector (the entry
    // number less one): 0, 100 or 200.
    int CarrierBlock = 0;
    // A luffing jib the chart rates by its own length and working angle (a
    // tower's luffing list is not one).
    bool LuffingJib = false;
    // A tower crane: the hook hangs from a trolley on the jib, the crane slews
    // about its mast, its chart lengths are read at the next higher boom
    // length, and it is posed and shown as a tower everywhere.
    bool Tower = false;
    ChordWidthRule ChordWidth = ChordWidthRule::FromOutlineWidth;
    // How the shared part drawers draw this type's lattice parts: the boom
    // head laced to the tip pins when dimension entry 103 is set; a fixed jib
    // braced from the boom head's corners with a true rectangle at its tip; a
    // luffing-head jib hinged on the luffing jib's own tip pins.
    bool BoomHeadLacedByEntry103 = false;
    bool FixedJibBracedFromBoomHead = false;
    bool LuffingHeadJibOnLuffingTip = false;
    // The hoist line runs from the luffing-jib head whatever jib is rigged,
    // so the hook is never an overhaul ball on a jib.
    bool HoistsFromLuffingJibHead = false;
    AdjustToolRule AdjustTool = AdjustToolRule::NotListed;
    // The configuration parameters a crane file without its own takes from
    // the dimensions: E from entry 4 on crawlers; B to E from the carrier's
    // block (entries 43, 53, 63, 73 after it) on carriers; and, where marked,
    // F the fixed-jib offset, N the jib strut height (entry 16), W and Y the
    // counterweight radii (entries 104, 105). K rather than T takes a jib
    // file's second value where marked.
    bool FixedJibOffsetParameter = false;
    bool JibStrutParameter = false;
    bool CounterweightRadiusParameters = false;
    bool JibFileGivesK = false;
    PartTestRule PartTest = PartTestRule::None;
    // The part test reads its part option from dimension entry 81.
    bool PartOptionFromEntry81 = false;
    TeleLatticeJibRule TeleLatticeJib = TeleLatticeJibRule::None;
    // Which rule gives the base and tail-swing extents.
    ExtentRule Extent = ExtentRule::None;
    // The dimension counts (entry 0) of the type's longer crane files, whose
    // extra entries the set-up reads; 0 = none.
    std::array<std::int16_t, 2> ExtendedDimensionCounts{};
    // A jib strut height given in the configuration is stored at dimension
    // entry 157 (a lattice crane's goes to entry 16).
    bool JibStrutAtEntry157 = false;
    SearchKeyRule SearchKeys = SearchKeyRule::None;
    TelescopingRule Telescoping = TelescopingRule::None;
    // A fixed jib on a crane file with the extended entries hoists over the
    // sheaves of entries 131 on.
    bool ExtendedFixedJibSheaves = false;
    // A fixed jib hoists over the luffing-jib head's sheaves (entries 168 to
    // 177), as a luffing jib does.
    bool FixedJibOnLuffingHeadSheaves = false;
    // Shifts of the side-panel entry blocks: panels 1 to 3 read from entries
    // 141, 151 and 161 plus A, panel 4 from entry 181 plus B.
    std::int16_t SidePanelShiftA = 0;
    std::int16_t SidePanelShiftB = 0;
    // The model set-up reads the luffing offset, so a new one sets the crane
    // up again; and the same for a fixed jib that takes its offset from the
    // luffing offset.
    bool SetUpByLuffingOffset = false;
    bool SetUpByFixedJibOffset = false;
    SearchRearTests SearchRear{};
    ConfigParamBoxes ParamBoxes{};
    // What its crane data files hold (also for the codes without a model).
    CraneFileTraits File{};
    bool operator==(const CraneTypeTraits&) const = default;
};

// The traits a code has: its registered type's, else the data-file type's,
// else the defaults. Before a lookup is set (a program without the project
// layer), every code has the defaults.
const CraneTypeTraits& CraneTraitsOf(std::int16_t craneTypeCode);
using CraneTraitsLookup = const CraneTypeTraits& (*)(std::int16_t craneTypeCode);
// Set once as the program starts, by the layer that holds the type registry.
void SetCraneTraitsLookup(CraneTraitsLookup lookup);

} // namespace veltrano
