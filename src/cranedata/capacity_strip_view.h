#pragma once
// What the capacity strip shows for one rating of a crane's lift: its cells,
// colours, message, percentage and sound, and what governs the rating. The
// capacity check (charts/capacity_check.h) makes it and the strip window
// paints it; a crane's capacity state keeps the one its held message was
// shown with, so the type stands with the crane data.
#include "cranedata/data_messages.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

enum class StripColour { White, Green, Red, Yellow, ButtonFace };
enum class StripSound { None, Capacity, LoadRadius };
enum class StripMessage { None, Error, Warning, Info };

// Everything a rating depends on. A held message stays only while these
// stay as they were: a held strip must never outlive the lift it was for.
struct CapacityRatingInputs {
    std::string Chart, LockedColumn;
    std::int32_t ColumnValue = 0;
    float Boom = 0, Jib = 0, Offset = 0, FixedJib = 0, Radius = 0, Angle = 0;
    float Load = 0, Gross = 0, Deduction = 0, Limit = 0;
    bool Rigging = false, NextHigher = false, JibOn = false;
    std::int16_t Mode = 0;
    std::array<long long, 4> ChartStamp{}; // inode, size, change times
    bool operator==(const CapacityRatingInputs&) const = default;
};

// The strip's cells: 0..4 the crane's values (boom length, jib length, jib
// offset, load radius or boom angle, load weight), 5..9 the chart row's
// (boom length, jib length, jib offset, radius or boom angle, capacity), 10
// the data column.
constexpr int kStripCells = 11;

struct CapacityStripView {
    std::string Title;
    std::array<std::string, kStripCells> Cells;
    std::array<StripColour, kStripCells> CellColours{};
    std::array<bool, kStripCells> WhiteText{}; // else black
    std::array<std::string, kStripCells> ToolTips;
    std::string Message;
    std::string MessageDetail; // why a chart could not be read (the reader's words)
    StripMessage MessageKind = StripMessage::None;
    int MessageCell = -1;   // the red cell of an error, 5..10; -1 none
    std::string Percentage; // "75%", "--%" or empty
    bool ShowNextHigherTick = false;
    bool Tall = false; // the message line is shown
    StripSound Sound = StripSound::None;

    // What governs the rating.
    bool Rated = false;              // green: a row rates the lift and covers the load
    int ChartRow = -1;               // 0-based file-order index of the governing row
    std::string ColumnLetter;        // its data column
    bool ColumnChosenFreely = false; // the largest column was taken (no lock)
    float ChartCapacity = 0;         // the governing row's capacity, before deductions
    float RatedCapacity = 0;         // after the rigging deduction and limit
    bool Held = false;               // this call changed nothing: a message is held
    // The chart could not be read: Message and MessageDetail say so, and
    // whoever shows the strip tells the user (TellFailedRead).
    bool FailedRead = false;
    // What posing the crane for the rating found to tell (its warnings), in
    // order, for whoever shows the strip to tell first (TellStripReport).
    DataReport PoseReport;
    // The lift this rating was made for: a strip shows it only while the
    // lift view shows that lift.
    CapacityRatingInputs For;

    bool operator==(const CapacityStripView&) const = default;
};

} // namespace veltrano
