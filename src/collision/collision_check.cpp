/*
 * Measures the clearances of each crane in turn, then those between the cranes, and leaves
 * figures, lines and notes for display. CheckCollisions saves the object notes of the last
 * results, lets MeasureClearances run the steps it is given, and hands both to
 * KeepClearanceResults, which stores them and may play the sound. One CollisionState serves all
 * the cranes and is reset between them, so a crane's distances must be copied out and its lines
 * drawn before the next one begins. The comparison between cranes comes last, as it needs to know
 * which of them were measured completely.
 */
#include "collision/collision_check.h"

#include "collision/crane_to_crane.h"
#include "geometry/crane_model_state.h"
#include "platform/checked_read.h"
#include "scene/canvas_texts.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "scene/text_layout.h"
#include "settings/print_font.h"
#include "text/program_texts.h"

#include <exception>
#include <fstream>
#include <memory>

namespace veltrano {

namespace {

// When there are more, the oldest are dropped.
constexpr std::size_t kMostObjectNotes = 20;

// Runs one step; a step that throws counts as failed with its message.
CheckResult RunStep(const std::function<CheckResult(int)>& step, int crane, CheckAnswer missing,
                    ProgramTextId missingReason) {
    CheckResult r;
    // Calling an empty function would throw and read as a failure; the caller's `missing` answer
    // says instead that nothing was there to run.
    if (!step) {
        r.answer = missing;
        r.reason = ProgramText(missingReason);
        return r;
    }
    // Exceptions end here, so that one failing step does not keep the other steps and cranes from
    // being measured.
    try {
        r = step(crane);
    } catch (const std::exception& e) {
        r.answer = CheckAnswer::Failed;
        r.reason = FillText(ProgramText(ProgramTextId::ClearanceCheckStopped), {e.what()});
    } catch (...) {
        r.answer = CheckAnswer::Failed;
        r.reason = ProgramText(ProgramTextId::ClearanceCheckStoppedPlain);
    }
    return r;
}

// A failed check counts like a collision, because it has not shown that the crane is clear. One
// that was not made does not raise the flag.
bool RaisesFlag(const CheckResult& r) {
    return r.answer == CheckAnswer::Collided || r.answer == CheckAnswer::Failed;
}

void DrawLine(CollisionState& s, DrawingTarget* t, const ViewState& v, Point4 a, Point4 b,
              Rgb colour, float d, const ClearanceLineStyle& style) {
    SiteToView(a, v);
    SiteToView(b, v);
    // Touching reads 0; -1 stays the mark of a line without a label.
    const float recorded = d < 0 ? 0.0f : d;
    // Recorded before the target is tested, so a measurement without a target still leaves its
    // lines in the state. The points are stored as already turned into the view.
    AddClearanceLine(s, v, a, b, colour, recorded, style.showText);
    if (!t) return;
    const bool elevation = v.ViewMode == kElevationView;
    const double y1 = elevation ? a.y : a.z, y2 = elevation ? b.y : b.z;
    t->Line(a.x, y1, b.x, y2, colour);
    if (style.showText)
        WriteClearanceCaption(*t, ClearanceLabel(recorded, style.metric), a.x, y1, b.x, y2);
}

// Empty for a single crane, whose notes need no name in front.
std::string CraneName(int crane, int count) {
    return count > 1
               ? FillText(ProgramText(ProgramTextId::ClearanceCraneName), {CraneColumnName(crane)})
               : std::string();
}

// What a note says of a part that was not measured: the texts for "not
// checked" and for "failed".
struct NotedPart {
    ProgramTextId notChecked, failed;
};
constexpr NotedPart kCraneParts{ProgramTextId::ClearancePartsNotChecked,
                                ProgramTextId::ClearancePartsFailed};
constexpr NotedPart kLoad{ProgramTextId::ClearanceLoadNotChecked,
                          ProgramTextId::ClearanceLoadFailed};
constexpr NotedPart kHoistLines{ProgramTextId::ClearanceHoistLinesNotChecked,
                                ProgramTextId::ClearanceHoistLinesFailed};

void NoteAnswer(std::vector<std::string>& notes, int crane, int count, const CheckResult& r,
                const NotedPart& what) {
    // Clear and Collided are full answers and leave no note.
    if (r.answer != CheckAnswer::NotChecked && r.answer != CheckAnswer::Failed) return;
    const ProgramTextId id = r.answer == CheckAnswer::Failed ? what.failed : what.notChecked;
    notes.push_back(CraneName(crane, count) + FillText(ProgramText(id), {r.reason}));
}

} // namespace

// Cranes count from 1, so 0 is refused. With two cranes the vector has three places; asking for
// crane 3 gives the default result, whose distances are 9999.
const CraneClearanceResult& ClearanceResults::Crane(int i) const {
    static const CraneClearanceResult none;
    return i >= 1 && static_cast<std::size_t>(i) < Cranes.size()
               ? Cranes[static_cast<std::size_t>(i)]
               : none;
}

bool IsWavFile(const std::string& path) {
    if (path.empty()) return false;
    // A sound the user named: read only when it is a regular file.
    const std::string head = ReadCheckedFileHead(path, 12, kAnyFileKind).value_or(std::string());
    // A shorter or unreadable file fails the size test. Bytes 4 to 7 hold the RIFF chunk's size
    // and are not looked at.
    return head.size() == 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0;
}

// Reads the distances and points of the crane measured last, so it must run before the state is
// reset for the next one. The font and the width of 2 stay set on the target; CheckCollisions puts
// the lift view's width back to 1.
void DrawCraneClearanceLines(CollisionState& s, const MeasureInputs& in,
                             const ClearanceLineStyle& style) {
    DrawingTarget* t = in.target;
    if (t) {
        t->Font = style.font;
        t->DrawWidth = 2;
    }
    // Boom or jib to the load: the same one the panel shows, in elevation only.
    const BoomOrJib bj = ChooseBoomOrJib(s.DistBoomToLoad, s.DistJibToLoad);
    if (bj.found && in.view.ViewMode == kElevationView) {
        const Point4 a = bj.jib ? s.JibLoadPointA : s.BoomLoadPointA;
        const Point4 b = bj.jib ? s.JibLoadPointB : s.BoomLoadPointB;
        DrawLine(s, t, in.view, a, b, style.boomLoad, bj.distance, style);
    }
    if (s.DistCraneToObject < kNothingFound)
        DrawLine(s, t, in.view, s.CraneObjectPointA, s.CraneObjectPointB, style.craneObject,
                 s.DistCraneToObject, style);
    if (s.DistLoadToObject < kNothingFound)
        DrawLine(s, t, in.view, s.LoadObjectPointA, s.LoadObjectPointB, style.loadObject,
                 s.DistLoadToObject, style);
}

// An empty name or a size of 0 or less leaves the CanvasFont default in place.
CanvasFont ClearanceLabelFont(const PrintFontState& f) {
    CanvasFont font;
    if (!f.InfoBoxFontName.empty()) font.name = f.InfoBoxFontName;
    if (f.InfoBoxFontSize > 0) font.size = f.InfoBoxFontSize;
    font.bold = f.InfoBoxFontBold;
    font.italic = f.InfoBoxFontItalic;
    return font;
}

CranesMeasured CranesMeasuredOf(const SceneState& cranes) {
    CranesMeasured m;
    // A scene without cranes is still measured as one.
    m.Count = std::max<int>(1, cranes.CraneCount);
    m.Current = cranes.CurrentCrane;
    m.Lines.assign(cranes.CranesOnSite.size(), true);
    m.Texts.assign(cranes.CranesOnSite.size(), true);
    // Starts at 1 because cranes count from 1; place 0 keeps its filler value.
    for (std::size_t k = 1; k < cranes.CranesOnSite.size(); ++k) {
        m.Lines[k] = cranes.CranesOnSite[k].ShowClearanceLines;
        m.Texts[k] = cranes.CranesOnSite[k].ShowClearanceText;
    }
    return m;
}

ClearanceResults MeasureClearances(const SceneState& cranes, const CollisionCheckSteps& st,
                                   const CollisionValues& c, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured) {
    return MeasureClearances(CranesMeasuredOf(cranes), st, c, metric, s, craneMeasured);
}

ClearanceResults MeasureClearances(const CranesMeasured& cranes, const CollisionCheckSteps& st,
                                   const CollisionValues& c, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured) {
    const int n = std::max<int>(1, cranes.Count);
    // What the last check left in the shared state goes first, or its lines would stand among the
    // new ones.
    s.ClearanceLines.Clear();
    s.Hulls.NewCheck();
    ++s.CheckSerial;
    BeginCraneLists(s, n);
    for (auto& h : s.HoistLinePoints)
        h.assign(1, Point4{});
    ClearanceResults res;
    // One place more than there are cranes, so that crane i sits at place i.
    res.Cranes.resize(static_cast<std::size_t>(n) + 1);
    bool collided = false;

    for (int i = 1; i <= n; ++i) {
        try {
            if (st.SelectCrane) st.SelectCrane(i);
        } catch (...) {
        }
        try {
            if (st.BeginCrane) st.BeginCrane(i);
        } catch (...) {
        }
        s.TestedCraneIndex = static_cast<std::int16_t>(i);
        s.MeasureFailed = false;
        // Must come before this crane's steps: a distance left by the previous crane could
        // otherwise be taken for this one's.
        ResetCraneResults(s);
        if (st.SlewCentre) st.SlewCentre();
        CraneClearanceResult& r = res.Cranes[static_cast<std::size_t>(i)];
        // The three steps run whatever the others answer, so a failure in one still leaves the
        // figures of the rest.
        r.Parts =
            RunStep(st.CraneParts, i, CheckAnswer::NotChecked, ProgramTextId::ClearanceNoPartTests);
        r.HoistLines = RunStep(st.HoistLines, i, CheckAnswer::NotChecked,
                               ProgramTextId::ClearanceHoistLinesNotMeasured);
        r.Load =
            RunStep(st.Load, i, CheckAnswer::NotChecked, ProgramTextId::ClearanceLoadNotMeasured);
        collided =
            collided || RaisesFlag(r.Parts) || RaisesFlag(r.HoistLines) || RaisesFlag(r.Load);

        // Only a real find is converted. The mark for nothing found has to pass unchanged, or the
        // later tests against kNothingFound would take it for a distance. The result goes back
        // into the state because the line drawing reads it there; the boom and jib distances are
        // used as measured.
        if (s.DistCraneToObject < kNothingFound)
            s.DistCraneToObject = ClearanceFromDistance(s.DistCraneToObject, s.ClearanceRadius);
        if (s.DistLoadToObject < kNothingFound)
            s.DistLoadToObject = ClearanceFromDistance(s.DistLoadToObject, s.ClearanceRadius);
        r.CraneToObject = s.DistCraneToObject;
        r.LoadToObject = s.DistLoadToObject;
        r.BoomToLoad = s.DistBoomToLoad;
        r.JibToLoad = s.DistJibToLoad;

        const MeasureInputs in = st.Inputs ? st.Inputs(i) : MeasureInputs{};
        r.LoadShown = in.ShowBaseLoad;
        // Called while the state still holds this crane's points and distances; the next turn of
        // the loop resets them.
        if (craneMeasured) craneMeasured(i, s, in);

        NoteAnswer(res.Notes, i, n, r.Parts, kCraneParts);
        // A load that is not shown gets no note, as its row in the panel shows no figure either.
        if (r.LoadShown) NoteAnswer(res.Notes, i, n, r.Load, kLoad);
        NoteAnswer(res.Notes, i, n, r.HoistLines, kHoistLines);
    }
    try {
        // The loop has selected each crane in turn, so the one that was current is selected again.
        if (st.SelectCrane) st.SelectCrane(cranes.Current);
    } catch (...) {
    }

    // A single crane has nothing to be compared with: its distance stays 9999 and known, which the
    // panel shows as "-".
    if (n > 1) {
        CraneToCraneInputs cc;
        cc.CraneCount = n;
        cc.Flags.assign(static_cast<std::size_t>(n) + 1, CraneLineFlags{});
        cc.Complete.assign(static_cast<std::size_t>(n) + 1, true);
        for (int k = 1; k <= n; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            // A crane without switches of its own keeps the CraneLineFlags defaults.
            if (uk < cranes.Lines.size() && uk < cranes.Texts.size())
                cc.Flags[uk] = {cranes.Lines[uk], cranes.Texts[uk]};
            auto measured = [](CheckAnswer a) {
                return a == CheckAnswer::Clear || a == CheckAnswer::Collided;
            };
            // Both the parts and the hoist lines need an answer: parts that are Clear with hoist
            // lines NotChecked make the crane incomplete. The load does not count here.
            cc.Complete[uk] =
                measured(res.Cranes[uk].Parts.answer) && measured(res.Cranes[uk].HoistLines.answer);
        }
        cc.LinesToAllCranes = c.LinesToAllCranesOn;
        cc.LineColour = c.CraneCraneLineColor;
        cc.Metric = metric;
        MeasureInputs in = st.Inputs ? st.Inputs(cranes.Current) : MeasureInputs{};
        try {
            const CraneToCraneResult r = CheckCraneToCrane(s, in, cc);
            collided = collided || r.collided;
            for (int k = 1; k <= n; ++k) {
                auto& ck = res.Cranes[static_cast<std::size_t>(k)];
                ck.CraneToCrane = r.nearest[static_cast<std::size_t>(k)];
                ck.CraneToCraneKnown = r.known[static_cast<std::size_t>(k)];
            }
            res.CranesCompared = true;
        } catch (...) {
            // Treated like a failed step: the flag is raised, and each crane's distance is marked
            // unknown so that the panel gives no figure for it.
            collided = true;
            for (int k = 1; k <= n; ++k)
                res.Cranes[static_cast<std::size_t>(k)].CraneToCraneKnown = false;
            res.Notes.push_back(ProgramText(ProgramTextId::CranesNotMeasuredAgainstEachOther));
        }
    }
    res.Collided = collided;
    return res;
}

// The step holds copies of its arguments, so it may be kept after they are gone.
CraneMeasuredStep ClearanceLinesStep(const CranesMeasured& cranes, const CollisionValues& colours,
                                     bool metric, const CanvasFont& labelFont) {
    // Each crane's line switches are its record's: read them for each crane
    // as it is measured.
    return [cranes, colours, metric, labelFont](int crane, CollisionState& state,
                                                const MeasureInputs& in) {
        const auto k = static_cast<std::size_t>(crane);
        if (crane < 1 || k >= cranes.Lines.size() || k >= cranes.Texts.size()) return;
        // Without its line a crane gets no caption either; the text switch only matters when lines
        // are on.
        if (!cranes.Lines[k]) return;
        ClearanceLineStyle style;
        style.showText = cranes.Texts[k];
        style.metric = metric;
        style.craneObject = colours.CraneObjectLineColor;
        style.loadObject = colours.LoadObjectLineColor;
        style.boomLoad = colours.BoomLoadLineColor;
        style.font = labelFont;
        DrawCraneClearanceLines(state, in, style);
    };
}

// The notes are moved out before the results are emptied, which would destroy them. After this no
// old figures are left, even if the measurement that follows does not finish.
std::vector<std::string> TakeObjectNotes(ClearanceCheck& check) {
    std::vector<std::string> notes = std::move(check.Results.ObjectNotes);
    check.Results = ClearanceResults{};
    return notes;
}

void KeepClearanceResults(ClearanceResults results, std::vector<std::string> notes,
                          const CollisionCheckSteps& st, bool soundsOn, ClearanceCheck& check) {
    CollisionState& s = check.State;
    ClearanceResults& res = check.Results;
    res = std::move(results);
    // New notices go behind the older notes, so the cut below removes the oldest: 18 kept and 5
    // new make 23, and the first 3 go.
    for (std::string& m : s.Notices)
        notes.push_back(std::move(m));
    s.Notices.clear();
    if (notes.size() > kMostObjectNotes)
        notes.erase(notes.begin(), notes.end() - static_cast<std::ptrdiff_t>(kMostObjectNotes));
    // With no bad object and no part without a crane named in the state, the notes have nothing
    // left to refer to, and those just added go as well.
    if (s.NamedBadObjects.empty() && s.NamedPartsWithoutCrane.empty()) notes.clear();
    // Copied into the notes shown first and only then moved to ObjectNotes, from where
    // TakeObjectNotes fetches them at the next check.
    res.Notes.insert(res.Notes.end(), notes.begin(), notes.end());
    res.ObjectNotes = std::move(notes);

    // Comes last, when the results are already stored. A failed check sounds as well, since it
    // sets Collided too.
    if (res.Collided && soundsOn && st.PlaySound) st.PlaySound();
}

// Returns whether a check was made, not whether anything collided; that is in
// check.Results.Collided. With checking off, the earlier results and state stay untouched.
bool CheckCollisions(DrawingTarget* liftView, const CollisionCheckSteps& st,
                     const ClearanceCheckValues& values, ClearanceCheck& check) {
    const CollisionValues& c = values.Collision;
    if (!c.CollisionCheckOn) return false;
    // Object notices are named once by the measurement; the panel keeps
    // showing them until the site changes.
    std::vector<std::string> notes = TakeObjectNotes(check);
    ClearanceResults res =
        MeasureClearances(values.Cranes, st, c, values.Metric, check.State,
                          ClearanceLinesStep(values.Cranes, c, values.Metric, values.LabelFont));
    if (liftView) liftView->DrawWidth = 1;
    KeepClearanceResults(std::move(res), std::move(notes), st, values.SoundsOn, check);
    return true;
}

} // namespace veltrano
