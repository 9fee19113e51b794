/*
 * Searches outwards from a crane's starting position for a spot where its measured clearances
 * pass. FindAddedCranePlace fills a Trial through SetUp, measures the start, then walks rings of
 * growing radius, trying directions on alternate sides of a preferred one. The first clear spot is
 * drawn back towards the start by halving. Each measurement overwrites the crane's position in the
 * Trial, so the project handed in stays as it was until PlaceAddedCrane writes the result to the
 * record.
 */
#include "project/added_crane_place.h"

#include "collision/clearance_texts.h"
#include "project/project_clearances.h"
#include "site/site_cranes.h"
#include "text/program_texts.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace veltrano {

namespace {

// The cranes and the site copied, the added crane moved about in the copy.
struct Trial {
    LiftProject project;
    // Built from `project` above, which has to be the copy Measure writes to: the check is handed
    // only these contexts, so a moved crane reaches the figures through them alone.
    std::vector<LiftContext> cranes;
    int crane = 0;
    ClearanceSettings clearance;
    ClearanceCheck check;
    float need = 0;

    AddedCraneFigures Measure(float x, float z) {
        Crane& record = project.Cranes.CranesOnSite[static_cast<std::size_t>(crane)];
        record.CranePositionX = x;
        record.CranePositionZ = z;
        const ClearanceResults r = MeasureClearances(cranes, crane, clearance, check);
        const CraneClearanceResult& c = r.Crane(crane);
        // A collision is a valid figure; any other answer leaves the distance unknown.
        auto measured = [](const CheckResult& a) {
            return a.answer == CheckAnswer::Clear || a.answer == CheckAnswer::Collided;
        };
        AddedCraneFigures f;
        f.CraneToObject = c.CraneToObject;
        // With no load shown the figure stays 9999, which passes the test in Clear.
        if (c.LoadShown) f.LoadToObject = c.LoadToObject;
        f.CraneToCrane = c.CraneToCrane;
        f.Measured = measured(c.Parts) && measured(c.HoistLines) &&
                     (project.Cranes.CraneCount < 2 || c.CraneToCraneKnown) &&
                     c.Load.answer != CheckAnswer::Failed;
        return f;
    }
    // A distance equal to `need` is not enough: with a need of 2 ft, 2.0 fails and 2.1 passes.
    // Figures not fully measured never count as clear.
    bool Clear(const AddedCraneFigures& f) const {
        return f.Measured && f.CraneToObject > need && f.LoadToObject > need &&
               f.CraneToCrane > need;
    }
};

void SetUp(Trial& t, const LiftProject& project, CraneIndex crane, const LiftSettings& lift,
           const AddedCranePlaceSettings& settings) {
    t.project.Site = project.Site;
    t.project.Cranes = project.Cranes;
    t.project.Job = project.Job;
    t.project.Rigging = project.Rigging;
    t.crane = crane.Number;
    // The cranes stand on the ground, and a load may rest on it.
    for (std::int32_t i = 1; i <= t.project.Site.ObjectCount(); ++i) {
        SiteObject& o = t.project.Site.at(i);
        if (o.Role == kGroundObject) o.IgnoreCollisionsWithCrane = o.IgnoreCollisionsWithLoad = -1;
    }
    // Every part of every crane counts, whatever the clearance panel measures.
    for (int i = 1; i <= t.project.Cranes.CraneCount; ++i)
        if (Crane* c = t.project.CraneAt(i)) c->BoomJibOnly = false;
    t.cranes = CraneContextsOf(t.project, lift);
    t.clearance.Collision.CollisionClearance = settings.CollisionClearance;
    t.clearance.Metric = settings.Metric;
    t.clearance.Target = nullptr;
    t.need = std::max(settings.Gap, settings.CollisionClearance);
}

// A place or a reach in the units shown.
std::string Length(float feet, bool metric) {
    return FormatNumber(metric ? feet * 0.3048 : feet, "##0.0#") + ClearanceUnitSuffix(metric);
}

std::string FiguresText(const AddedCraneFigures& f, bool metric) {
    auto figure = [metric](float d) {
        // 9999 is what a figure holds until something is measured, so it shows as a dash and not
        // as a distance.
        return d >= 9999 ? std::string("-") : ClearanceLabel(d, metric);
    };
    return FillText(ProgramText(ProgramTextId::AddedCraneFigures),
                    {figure(f.CraneToObject), figure(f.LoadToObject), figure(f.CraneToCrane)});
}

// The rings looked along: every 5 ft to 50 ft out, then wider apart.
std::vector<float> Rings(float reach) {
    std::vector<float> r;
    // With a reach of 300 ft: 5 to 50 by 5, 60 to 100 by 10, 120 to 300 by 20. The reach itself is
    // tried only if it falls on a ring (110 ends at 100), and a reach of 4 ft gives no ring.
    for (float d = 5; d <= reach + 0.01f; d += d < 50 ? 5.0f : (d < 100 ? 10.0f : 20.0f))
        r.push_back(d);
    return r;
}

} // namespace

AddedCranePlace FindAddedCranePlace(const LiftProject& project, CraneIndex crane,
                                    const LiftSettings& lift,
                                    const AddedCranePlaceSettings& settings) {
    AddedCranePlace out;
    const Crane* record = project.CraneAt(crane.Number);
    // A slot the crane library has not filled holds no crane to place.
    if (!record || record->CurrentCraneFile.empty()) return out;
    out.X = out.StartX = record->CranePositionX;
    out.Z = out.StartZ = record->CranePositionZ;
    Trial t;
    SetUp(t, project, crane, lift, settings);
    out.Figures = t.Measure(out.X, out.Z);
    const std::string letter = CraneLetter(crane.Number);
    const std::string at =
        "X " + Length(out.StartX, settings.Metric) + ", Z " + Length(out.StartZ, settings.Metric);
    if (!out.Figures.Measured) {
        out.Message = FillText(ProgramText(ProgramTextId::AddedCraneNotMeasured), {letter, at});
        return out;
    }
    if (t.Clear(out.Figures)) {
        out.Clear = true;
        return out;
    }
    // Looked for first the way the crane library moves a crane off another:
    // 50 ft along X for every 30 ft along Z; then on either side of it.
    const double ahead = std::atan2(30.0, 50.0);
    float inner = 0;
    for (const float r : Rings(settings.Reach)) {
        const double spacing = std::max(5.0, 0.1 * r);
        // Spots lie about 5 ft apart, or a tenth of the radius further out. At 5 ft the 7 spots
        // worked out are raised to 8; from 50 ft on there are 63.
        const int n =
            std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * r / spacing)), 8, 64);
        for (int k = 0; k < n; ++k) {
            // k = 0, 1, 2, 3, 4 gives steps 0, 1, -1, 2, -2, fanning out from the preferred
            // direction.
            const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
            const double a = ahead + step * 2 * std::numbers::pi / n;
            const auto x = static_cast<float>(out.StartX + r * std::cos(a));
            const auto z = static_cast<float>(out.StartZ + r * std::sin(a));
            AddedCraneFigures f = t.Measure(x, z);
            if (!t.Clear(f)) continue;
            // Back towards the start along this way, as far as it stays clear.
            float lo = inner, hi = r;
            // `hi` is always a distance measured clear, so the result is too, even if a nearer
            // stretch is blocked. Five halvings take a 5 ft span down to about 0.16 ft.
            for (int i = 0; i < 5; ++i) {
                const float mid = (lo + hi) / 2;
                const AddedCraneFigures g =
                    t.Measure(static_cast<float>(out.StartX + mid * std::cos(a)),
                              static_cast<float>(out.StartZ + mid * std::sin(a)));
                if (t.Clear(g)) {
                    hi = mid;
                    f = g;
                } else {
                    lo = mid;
                }
            }
            out.X = static_cast<float>(out.StartX + hi * std::cos(a));
            out.Z = static_cast<float>(out.StartZ + hi * std::sin(a));
            out.Figures = f;
            out.Moved = out.Clear = true;
            return out;
        }
        inner = r;
    }
    // X, Z and Figures still hold the start, since only a clear spot replaces them.
    out.Message = FillText(ProgramText(ProgramTextId::AddedCraneNotClear),
                           {letter, at, FiguresText(out.Figures, settings.Metric),
                            Length(settings.Reach, settings.Metric)});
    return out;
}

AddedCranePlace PlaceAddedCrane(LiftProject& project, const LiftSettings& lift,
                                const AddedCranePlaceSettings& settings) {
    const CraneIndex crane{project.Cranes.CurrentCrane};
    const AddedCranePlace place = FindAddedCranePlace(project, crane, lift, settings);
    // Moved is false both when the start was clear and when no spot was found, so the record is
    // then left alone; Clear tells the two apart.
    if (Crane* record = project.CraneAt(crane.Number); record && place.Moved) {
        record->CranePositionX = place.X;
        record->CranePositionZ = place.Z;
    }
    return place;
}

} // namespace veltrano
