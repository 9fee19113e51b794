#pragma once
// The crane of a picked search result made current and posed for the lift:
// its configuration, chart and configuration code, the default job site from
// the job specification, the row's lengths and angles, and the pose for the
// row's radius. The results window then draws it in its preview or hands it
// to the lift view. And the preview's fit, zoom and view toggles on the
// shared view state.
#include "search/search_job.h"
#include "util/app_error.h"

#include <array>
#include <functional>
#include <string>

namespace veltrano {

struct Crane;
class SceneUpdate;
struct JobSpecification;
struct LiftViewPoseValues;
struct LiftViewValues;
struct MeasuredLift;
struct RiggingState;
struct SearchState;
struct SiteObjectsState;
struct ViewState;

// handOver: for the lift view, which also writes the job site to
// "Jobspec.job"; the preview builds the site in memory only. A row whose
// files are missing or unreadable answers an error naming the file; a
// failed "Jobspec.job" write is answered as an error after the crane was
// made current and posed (siteWriteFailed set). A custom load is built
// again from, and turned by, the job's `rigging`. The crane taking the
// result is `crane`, the selected crane's record (its files are read as the
// selected crane's), posed for the job `job`; the setup dimension the site
// is built with is set in `site`, the open project's site objects, on the
// base height of `base` (the project's cranes' lift view values, which the
// site sets again for its base). The
// row's setup distance becomes the project's `search` state's, the one the
// site is built with and the pose and the tail reach read. The site draws
// the measures `shownDimensions` tick (the job specification window's
// show-dimension ticks; none unless given). The crane base is the one of
// the project's lift values `lift`, which are told that a crane was chosen.
struct ResultViewOutcome {
    Status status;
    bool siteWriteFailed = false;
    // The error was shown to the user already (by the configuration loader).
    bool told = false;
};
ResultViewOutcome MakeResultCurrent(const SearchResultRow& row, bool handOver, Crane& crane,
                                    const JobSpecification& job, SiteObjectsState& site,
                                    RiggingState& rigging, SearchState& search,
                                    LiftViewValues& lift, LiftViewPoseValues& base,
                                    const SceneUpdate& update,
                                    const std::array<bool, 12>& shownDimensions = {});

// The preview picture: 8000 x 6540 drawing units.
inline constexpr float kPreviewUnitsWide = 8000.0f;
inline constexpr float kPreviewUnitsHigh = 6540.0f;
// The scale the preview starts with and falls back to.
inline constexpr double kPreviewFallbackScale = 0.28846153846155 / 8;

// Scales and places the scene of `lift` in the view the preview draws with so
// that it just fits the preview; `measure` poses the scene at that view's
// scale and origins (geometry only is enough) and answers false when it
// cannot. Falls back to the fixed scale when the scene cannot be measured or
// never fits. Answers true when it fit.
bool FitPreviewToWindow(ViewState& view, const MeasuredLift& lift,
                        const std::function<bool()>& measure);

// "+" (in) and "-" (out) about the picture's centre: a grid cell stays
// between 1 ft and 20 ft (0.3 m and 10 m metric). False, changing nothing,
// when the step is refused.
bool ZoomPreview(ViewState& view, bool in, bool metric);

} // namespace veltrano
