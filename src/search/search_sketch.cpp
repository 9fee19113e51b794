/*
 * Draws a tried row of the search at half scale and passes such rows from the search threads to
 * the picture. A search thread that gets true from Claim calls Record; the picture then calls Take
 * and hands the row to DrawSketchedRow. The first part clears the target, so it has to be drawn
 * before the strut or the second part. The mutex guards latest_ and fresh_, and a row not yet
 * taken is overwritten by the next one.
 */
#include "search/search_sketch.h"

#include "geometry/boom_tip_geometry.h"
#include "search/rejection_tests.h"

namespace veltrano {

namespace {
double Half(float v) {
    return v / 2.0;
}
} // namespace

void DrawSearchSketchFirstPart(DrawingTarget& t, const JobSpecification& job,
                               const RiggedLoadSketchInputs& rigged, const std::string& title,
                               const RowPose& p) {
    t.Cls();
    // The title starts 10 units inside the corner whichever way the axes run: with ScaleTop 200
    // and a ScaleHeight of -200, it starts at 190.
    t.CurrentX = t.ScaleLeft + (t.ScaleWidth < 0 ? -10 : 10);
    t.CurrentY = t.ScaleTop + (t.ScaleHeight < 0 ? -10 : 10);
    t.ForeColor = 0;
    t.Print(title);
    // Obstructions end to end from depth 0, each down below the picture's edge.
    float x0 = 0;
    // The arrays are used from index 1, and both sizes limit the loop in case the count is larger.
    // Widths 10 and 20 span depths 0 to 10 and 10 to 30.
    for (int i = 1; i <= job.NumObstructions && i < static_cast<int>(job.ObstructionX.size()) &&
                    i < static_cast<int>(job.ObstructionY.size());
         ++i) {
        const float x1 = x0 + job.ObstructionX[i];
        // The lower edge is already in picture units and so is not halved.
        t.Box(Half(x0), Half(job.ObstructionY[i]), Half(x1), t.ScaleTop + t.ScaleHeight, kSketchRed,
              false);
        x0 = x1;
    }
    if (job.LoadType == loadtype::Custom) {
        float h = 0, v = 0;
        DrawRiggedLoadSketch(rigged, 1, 0.5, kSketchGreen, job.LiftDepth / 2.0f, 0, &t, 0, h, v);
    } else {
        t.Box(Half(job.LiftDepth - job.LoadCylinderRadius),
              Half(job.LoadElevation + job.LoadHeight),
              Half(job.LiftDepth + job.LoadCylinderRadius), Half(job.LoadElevation), kSketchGreen,
              true);
    }
    const bool ceiling = job.CeilingHeight > 0;
    const bool rear = job.RearObstructionDistance > 0;
    // The larger clearance lowers the limit: a ceiling of 40 with clearances 2 and 3 gives 37,
    // drawn at 18.5.
    const double ceilingY =
        Half(job.CeilingHeight - LargerOf(job.CeilingClearance, job.BoomClearance));
    // The rear lies at negative depth: distance 10 and clearance 2 give -12, drawn at -6.
    const double rearX = Half(-(job.RearObstructionDistance + job.RearClearance));
    const double right = t.ScaleLeft + t.ScaleWidth;
    if (ceiling && rear)
        t.Box(rearX, 0, right, ceilingY, kSketchRed, false);
    else if (ceiling)
        t.Line(t.ScaleLeft, ceilingY, right, ceilingY, kSketchRed);
    else if (rear)
        t.Line(rearX, 0, rearX, t.ScaleTop, kSketchRed);
    t.Line(Half(p.P0.x), Half(p.P0.y), Half(p.P1.x), Half(p.P1.y), kSketchBlue);
}

void DrawSearchSketchSecondPart(DrawingTarget& t, const RowPose& p) {
    t.Line(Half(p.P1.x), Half(p.P1.y), Half(p.P2.x), Half(p.P2.y), kSketchBlue);
    // One segment ends at P2, two at P3 and three at P4.
    if (p.Segments >= 2)
        t.Line(Half(p.P2.x), Half(p.P2.y), Half(p.P3.x), Half(p.P3.y), kSketchBlue);
    if (p.Segments == 3)
        t.Line(Half(p.P3.x), Half(p.P3.y), Half(p.P4.x), Half(p.P4.y), kSketchBlue);
}

void DrawFailingStrut(DrawingTarget& t, float x1, float y1, float x2, float y2) {
    t.Line(Half(x1), Half(y1), Half(x2), Half(y2), kSketchRed);
}

void DrawSketchedRow(DrawingTarget& t, const JobSpecification& job,
                     const RiggedLoadSketchInputs& rigged, const SketchedRow& row) {
    DrawSearchSketchFirstPart(t, job, rigged, row.Title, row.Pose);
    const SketchNote& n = row.Note;
    if (n.FailingStrut) DrawFailingStrut(t, n.Strut[0], n.Strut[1], n.Strut[2], n.Strut[3]);
    if (n.SecondPart) DrawSearchSketchSecondPart(t, row.Pose);
}

void SearchSketchRecorder::Record(const std::string& title, const RowPose& pose,
                                  const SketchNote& note) {
    {
        std::lock_guard lock(mutex_);
        // The title's text is copied only when the chart changed.
        if (latest_.Title != title) latest_.Title = title;
        latest_.Pose = pose;
        latest_.Note = note;
        fresh_ = true;
    }
    // Called after the lock is released, because the callback may call Take, which locks the same
    // non-recursive mutex. Recorded is read without the lock, so it must be set before the search
    // threads start.
    if (Recorded) Recorded();
}

bool SearchSketchRecorder::Take(SketchedRow& out) {
    std::lock_guard lock(mutex_);
    // With nothing new, out keeps its former contents. Passing the same object each time also
    // saves copying an unchanged title.
    if (!fresh_) return false;
    if (out.Title != latest_.Title) out.Title = latest_.Title;
    out.Pose = latest_.Pose;
    out.Note = latest_.Note;
    fresh_ = false;
    return true;
}

} // namespace veltrano
