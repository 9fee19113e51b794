#pragma once
// The graphical search: each tried configuration drawn into the progress
// window's picture beside the job, every coordinate halved, in the picture's
// own scale (y up). The search only records the configuration it is trying
// when the picture's next frame is due; the picture is drawn from that
// record at the frame rate, never once per row.
#include "jobspec/job_spec.h"
#include "jobspec/rigged_load_sketch.h"
#include "scene/drawing_target.h"
#include "search/rejection_tests.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace veltrano {

constexpr Rgb kSketchRed = 255;
constexpr Rgb kSketchGreen = 65280;
constexpr Rgb kSketchBlue = 16711680;

// Before the tests: the chart title, the obstructions, the load (or the
// rigged load), the ceiling and rear obstruction limits, and the boom.
void DrawSearchSketchFirstPart(DrawingTarget& t, const JobSpecification& job,
                               const RiggedLoadSketchInputs& rigged, const std::string& title,
                               const RowPose& pose);
// After the rear-structure test: the head, jib and fixed-jib lines.
void DrawSearchSketchSecondPart(DrawingTarget& t, const RowPose& pose);
// A head strut that reaches behind the rear limit, in red.
void DrawFailingStrut(DrawingTarget& t, float x1, float y1, float x2, float y2);

// How far the tests of a row drew it: the head and jib lines once the
// rear-structure test has passed, or the head strut that failed it.
struct SketchNote {
    bool SecondPart = false;
    bool FailingStrut = false;
    float Strut[4] = {}; // x1, y1, x2, y2
};

// One configuration as the picture shows it.
struct SketchedRow {
    std::string Title;
    RowPose Pose;
    SketchNote Note;
};

// The picture of a row as the search draws it: the first part, then the
// second part or the failing strut, as far as its tests went.
void DrawSketchedRow(DrawingTarget& t, const JobSpecification& job,
                     const RiggedLoadSketchInputs& rigged, const SketchedRow& row);

// Between the search's threads and the picture's frame clock: the
// configuration tried when a frame is due, recorded once for that frame.
class SearchSketchRecorder {
public:
    // Told on the search thread that recorded a row, after recording it:
    // the picture may take it at once.
    std::function<void()> Recorded;

    // On the frame clock: a frame is due; the next row tried is recorded.
    void Ask() { due_.store(true, std::memory_order_release); }
    // On a search thread, once per posed row: true for the one row that is
    // to be recorded for the frame now due (a load of one flag otherwise).
    bool Claim() {
        return due_.load(std::memory_order_relaxed) &&
               due_.exchange(false, std::memory_order_acquire);
    }
    // The claimed row, once its tests are done.
    void Record(const std::string& title, const RowPose& pose, const SketchNote& note);
    // For the picture: the row recorded since the last one taken, if any.
    bool Take(SketchedRow& out);

private:
    std::atomic<bool> due_{true}; // the first row tried is shown at once
    std::mutex mutex_;
    SketchedRow latest_;
    bool fresh_ = false;
};

} // namespace veltrano
