#pragma once
// The pose a search row is tested by. Every row is posed by the search's
// boom-angle geometry; a tower crane's row (type 300) is then posed again as
// the lift view poses the tower, so that the heights and lines the rejection
// tests read are the drawn tower's: the mast upright at the row's mast
// length above the mast reference, the row's jib at its offset from the
// tower head, and the hook hanging under the trolley at the row's radius.
#include "search/rejection_tests.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// The tower posed for a row already posed by PoseChartRow: `pose` keeps its
// radius, setup distance, slew and jib offset (degrees from upright, as the
// tower reads it) and takes the tower's points. `dimensions` are the
// configuration's (element 0 the count), `mastLength` and `jibLength` the
// row's as the chart stores them, `groundLift` the matting the tower stands
// on. In the job's elevation plane:
//   P0, P1  the mast's face toward the load, at its foot and at its top (the
//           mast's half diagonal out from the axis);
//   P2, P3  the jib's bottom chords at its foot and at its tip;
//   Highest the highest of the mast top, the slewing section, the tower head
//           and its top, the counter-jib tie anchors and the jib's chords;
//   HookHeight the hoist point, the trolley's depth below the jib where the
//           hook hangs at the radius.
// The boom angle is the upright mast's, 90 degrees, as the lift view poses
// the tower: the row is listed, and its chart rated, at that angle.
void PoseTowerRow(const std::vector<float>& dimensions, float mastLength, float jibLength,
                  float groundLift, RowPose& pose);

// PoseChartRow, then for a tower row: beyond reach when the trolley cannot
// bring the hook to the radius (TowerReachChecked), else posed as the tower
// (PoseTowerRow). `listedJibLength` is the row's jib as the chart stores it.
PoseResult PoseSearchRow(const ChartPoseValues& chart, const std::vector<float>& dimensions,
                         const JobSpecification& job, const ChartRow& row, float listedJibLength,
                         RowPose& pose, float& shortfall, PoseCache& cache);
inline PoseResult PoseSearchRow(const ChartPoseValues& chart, const std::vector<float>& dimensions,
                                const JobSpecification& job, const ChartRow& row, RowPose& pose,
                                float& shortfall) {
    PoseCache fresh;
    return PoseSearchRow(chart, dimensions, job, row, row.JibLength, pose, shortfall, fresh);
}

} // namespace veltrano
