/*
 * Gives one answer for the whole load: a shown rigged load is handed on, a plain one is built as a
 * single solid and measured against the site objects. The same solid can be kept among a crane's
 * parts.
 */
#include "collision/load_check.h"

#include "collision/rigged_load_check.h"
#include "text/program_texts.h"

#include <utility>

namespace veltrano {

CheckResult CheckLoadCollisions(CollisionState& s, const MeasureInputs& in,
                                const PartLoadInputs& load, const SiteObjectsState& objects,
                                SiteSolidCache& cache) {
    // A hidden rigged load falls through to the "not shown" answer.
    if (load.rigged && load.shown) return CheckRiggedLoadCollisions(s, in, load, objects, cache);
    if (!load.shown)
        return {CheckAnswer::NotChecked, ProgramText(ProgramTextId::ClearanceLoadNotShown)};
    const ConvexShape* built = BuildLoadSolid(s, load.load, in.view);
    if (!built)
        return {CheckAnswer::NotChecked, ProgramText(ProgramTextId::ClearanceLoadSizeNotAboveZero)};
    bool collided = false;
    {
        // Both flags cover only this block. The measurement gets no edges to draw, so a colliding
        // load is outlined as a whole afterwards.
        const TestingFlagScope testingLoad(s.TestingLoad);
        const TestingFlagScope quiet(s.SuppressCollidingPartDraw);
        s.SegmentCollided = false;
        const Status st = MeasureSolidToObjects(s, in, objects, cache, *built, {});
        if (!st.ok()) return {CheckAnswer::Failed, st.error().description};
        collided = s.SegmentCollided;
    }
    if (collided) DrawLoadOutline(in, load.load, in.CollidingPartColor, s.CollidingPartWidth);
    return {collided ? CheckAnswer::Collided : CheckAnswer::Clear, {}};
}

void KeepLoadWithCrane(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                       int crane) {
    // Rigged loads are not kept here.
    if (in.CraneCount <= 1 || !load.shown || load.rigged) return;
    if (const ConvexShape* solid = BuildLoadSolid(s, load.load, in.view))
        KeepCraneSolid(s, crane, *solid);
}

} // namespace veltrano
