/*
 * Gathers the selected crane's record and the program-wide view, preferences and site values, then
 * poses or draws the crane from them. Posing and drawing each come in two forms: the Reported one
 * returns its messages along with the status, and the plain one passes that result through Told.
 */
#include "scene/current_crane_geometry.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_site_link.h"
#include "cranedata/data_messages.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"

#include <string>

namespace veltrano {

CranePoseSources CurrentPoseSources() {
    SceneState& cranes = scene();
    CranePoseSources s;
    // Data points into the selected crane's record, so use the result before the selection changes
    // or the crane list is resized.
    s.Data = &SelectedRecordOf(cranes).Data;
    s.View = &view();
    s.Preferences = &prefs();
    s.LiftView = cranes.LiftView;
    s.PedestalHeight = ReadCraneSiteValues().PedestalHeight;
    s.TipOffset = programValues().pose.TipOffset;
    return s;
}

CraneTypeContext CurrentCraneTypeContext(CraneLiftValues& lift) {
    return CraneTypeContextOf(SelectedCraneRecord(), CurrentPoseSources(), lift);
}

void StoreLiftValues(const CraneLiftValues& lift) {
    StoreLiftValues(lift, SelectedCraneRecord());
}

Reported<Status> ComputeCraneGeometryReported() {
    Reported<Status> out;
    CraneLiftValues lift;
    std::string warnings;
    SceneState& cranes = scene();
    out.Value =
        PoseCrane(SelectedRecordOf(cranes), CurrentPoseSources(), lift, &warnings, &out.Report);
    // Warnings are added only after a successful pose; a failed one returns its status with
    // whatever PoseCrane put in the report.
    if (out.Value.ok())
        ReportCraneWarningsOnce(lift, warnings, cranes.CraneWarningsTold, out.Report);
    return out;
}

Status ComputeCraneGeometry() {
    return Told(ComputeCraneGeometryReported());
}

Reported<Status> DrawCraneByTypeReported(DrawingTarget& target, bool printLike) {
    Reported<Status> out;
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    c.LineWidthFactor = drawing().LineWidthFactor;
    c.Messages = &out.Report;
    out.Value = DrawCraneByType(c, target, printLike);
    return out;
}

Status DrawCraneByType(DrawingTarget& target, bool printLike) {
    return Told(DrawCraneByTypeReported(target, printLike));
}

} // namespace veltrano
