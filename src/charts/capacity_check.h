#pragma once
// The capacity check: rates a crane's lift against its load chart and works
// out everything the capacity strip shows. The strip window only paints what
// the check of the selected crane returns (check_capacity); the lift view's
// scene update calls it on every redraw while the strip is open (and only
// when it draws a lift).
// Any other crane on the site is rated the same way from its own record.
//
// A lift is shown green only when a chart row rates it and the rated
// capacity covers the gross load. Whatever the chart cannot answer for (a
// boom, jib, offset, radius or boom angle it lacks, a load radius below its
// smallest radius, a column it does not have, rigging values that make no
// sense, a chart that cannot be read) leaves no green cell.
#include "charts/chart_rating.h"
#include "cranedata/capacity_strip_view.h"
#include "cranedata/chart_file.h"
#include "cranedata/chart_lookups.h"
#include "util/app_error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veltrano {

struct Crane;
struct CraneData;
struct CraneDataState;
struct LiftedJob;
struct PreferencesState;
struct RiggingState;

// What a rating reads besides the crane's record and the job. Every pointer
// must outlive the call.
struct CapacityCheckInputs {
    // The crane data of the crane's configuration file and chart: its
    // configuration's code values (the attached jib is taken out of them
    // while the crane is rated and put back at the end), its telescoping
    // index and the strip's "Use Next Higher Boom Length" tick.
    CraneData* Data = nullptr;
    // The data folder: the folder the chart is read from, the crane's place
    // in its configuration list and the chart parameters of the chart rated
    // (written for the readers after the check).
    CraneDataState* Folder = nullptr;
    // The job's rigging; a chart-percentage limit of 0 is written back as 100.
    RiggingState* Rigging = nullptr;
    const PreferencesState* Preferences = nullptr; // the units
    std::int16_t PercentageDisplayMode = 0;        // the strip's
    // Poses the crane before it is rated, with its attached jib taken out, so
    // that its load radius is its own, and returns what the pose found to
    // tell (the strip's PoseReport); empty: rated as it stands.
    std::function<Reported<Status>(Crane&)> Pose;
};

// Rates a crane's lift: the crane posed first, at its load radius or boom
// angle, on its own chart (its CurrentChartFile, through the parse cache)
// with its own choice of lengths, offsets and column, with the job's load
// weights and the rigging. Any crane on the site can be rated so, selected
// or not. Writes the crane's capacity state (CapacityChartRow,
// DataColumnLetter, LockedDataColumn normalised, CapacityCheckHeld and the
// held rating), its CurrentCraneFile and, in the crane data handed in, its
// place in the configuration list and the chart's parameters. Shows
// nothing: a chart that cannot be read comes back as a strip that says so
// (FailedRead, Message and MessageDetail). While a
// message is held and none of the lift's inputs changed, the rating is the
// strip the message was shown with (Held set); a change of any input
// releases the hold.
CapacityStripView CheckCapacity(Crane& crane, const LiftedJob& job,
                                const CapacityCheckInputs& inputs);
// What a rating writes besides the strip it returns, put back when this goes:
// the crane's capacity state (its chart row, column, lock and hold) and
// configuration file, the folder's chart values and place in its list, and
// the rigging's limit. For as long as it lives the crane's hold is released,
// so a rating it brackets is made afresh. The title block, the printed page
// and every other reader of a rating but the strip rate inside one: laying
// out a page never changes what the strip holds or shows.
class RatingWithoutTrace {
public:
    RatingWithoutTrace(Crane& crane, CraneDataState& folder, RiggingState& rigging);
    ~RatingWithoutTrace();
    RatingWithoutTrace(const RatingWithoutTrace&) = delete;
    RatingWithoutTrace& operator=(const RatingWithoutTrace&) = delete;

private:
    Crane& crane_;
    CraneDataState& folder_;
    RiggingState& rigging_;
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

// What the rating of the crane as it stands would be made for: its chart,
// lengths, angle, radius, load and the other inputs, its attached jib taken
// out as the rating takes it out. The crane is not posed.
CapacityRatingInputs RatingInputsOf(Crane& crane, const LiftedJob& job,
                                    const CapacityCheckInputs& inputs);

// Keeps `v` as the strip's rating, the one capacityStrip() returns (the
// strip's command, check_capacity in project/selected_crane_rating.h, rates
// the open project's selected crane into it).
const CapacityStripView& KeepCapacityStrip(CapacityStripView v);
// Tells the user, in a message box, why the strip's chart could not be
// read; nothing for a strip that read its chart.
void TellFailedRead(const CapacityStripView& v);
// Tells what posing the crane found (PoseReport), then TellFailedRead: the
// order the rating found them in.
void TellStripReport(const CapacityStripView& v);
const CapacityStripView& capacityStrip();
void ResetCapacityStrip();

// Rigging values the check refuses to rate with: a chart-percentage limit
// outside 0..100, a negative deduction or a negative load or rigging weight.
// Empty when they are sound, else the message to show.
std::string RiggingValuesProblem(const LiftedJob& job, const RiggingState& rigging,
                                 bool attachedJibOn);

} // namespace veltrano
