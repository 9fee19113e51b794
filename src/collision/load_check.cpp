#include "collision/load_check.h"

#include "collision/rigged_load_check.h"
#include "text/program_texts.h"

#include <utility>

namespace veltrano {

CheckResult CheckLoadCollisions(CollisionState& s, const MeasureInputs& in,
                                const PartLoadInputs& load, const SiteObjectsState& objects,
                                SiteSolidCache& cache) {
    CheckResult r;
    if (load.rigged && load.shown) return CheckRiggedLoadCollisions(s, in, load, objects, cache);
    if (!load.shown) {
        r.answer = CheckAnswer::NotChecked;
        r.reason = ProgramText(ProgramTextId::ClearanceLoadNotShown);
        return r;
    }
    const ConvexShape* built = BuildLoadSolid(s, load.load, in.view);
    if (!built) {
        r.answer = CheckAnswer::NotChecked;
        r.reason = ProgramText(ProgramTextId::ClearanceLoadSizeNotAboveZero);
        return r;
    }
    bool collided = false;
    {
        const TestingFlagScope testingLoad(s.TestingLoad);
        const TestingFlagScope quiet(s.SuppressCollidingPartDraw);
        s.SegmentCollided = false;
        const Status st = MeasureSolidToObjects(s, in, objects, cache, *built, {});
        if (!st.ok()) {
            r.answer = CheckAnswer::Failed;
            r.reason = st.error().description;
            return r;
        }
        collided = s.SegmentCollided;
    }
    if (collided) DrawLoadOutline(in, load.load, in.CollidingPartColor, s.CollidingPartWidth);
    r.answer = collided ? CheckAnswer::Collided : CheckAnswer::Clear;
    return r;
}

void KeepLoadWithCrane(CollisionState& s, const MeasureInputs& in, const PartLoadInputs& load,
                       int crane) {
    if (in.CraneCount <= 1 || !load.shown || load.rigged) return;
    if (const ConvexShape* solid = BuildLoadSolid(s, load.load, in.view))
        KeepCraneSolid(s, crane, *solid);
}

} // namespace veltrano
