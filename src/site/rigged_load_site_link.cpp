/*
 * Turns the calls of the RiggedLoadSite interface into reads and writes of three borrowed states:
 * the site objects, the cranes and the job. A rigged-load part is a site object told apart by its
 * role and tied to a crane by number. Load height and load type go to the job, while colour,
 * weight and the display flags go to the selected crane record. One link is kept in g_link for the
 * installed site, and PlaceRiggedLoadsOnHooks makes a short-lived one for whatever states it is
 * given.
 */
#include "site/rigged_load_site_link.h"

#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_placement.h"
#include "loads/rigged/rigged_load_site.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"

#include <optional>

namespace veltrano {

namespace {

// The parts of one project it reaches.
class SiteLink final : public RiggedLoadSite {
public:
    // Keeps addresses and owns nothing, so the three states must stay alive and in place while the
    // link is used.
    SiteLink(SiteObjectsState& site, SceneState& cranes, JobSpecification& job)
        : site_(&site), cranes_(&cranes), job_(&job) {}

    std::int32_t ObjectCount() const override { return Site().ObjectCount(); }
    bool IsRiggedLoadPart(std::int32_t i) const override {
        const auto& s = Site();
        return s.IsObjectIndex(i) && s.at(i).Role == kRiggedLoadPart;
    }
    // An index that is no object gives 0, which CraneHook also refuses as a crane number.
    std::int16_t OwnerCrane(std::int32_t i) const override {
        const auto& s = Site();
        return s.IsObjectIndex(i) ? s.at(i).OwnerCrane : std::int16_t{0};
    }
    void DeleteObject(std::int32_t i) override { (void)DeleteSiteObject(Site(), i); }
    // Sets the first two corners; corners 3 and 4 keep the defaults of SiteObject until WritePose
    // fills them.
    void AppendPart(const RiggedLoadPart& p, std::int16_t crane) override {
        SiteObject o;
        o.TypeCode = p.TypeCode;
        o.X1 = p.X1, o.Y1 = p.Y1, o.Z1 = p.Z1;
        o.X2 = p.X2, o.Y2 = p.Y2, o.Z2 = p.Z2;
        o.Red = p.Red, o.Green = p.Green, o.Blue = p.Blue;
        o.OutlineWidth = 1;
        o.Role = kRiggedLoadPart;
        o.UseCraneColor = p.LoadBody ? 1 : 0;
        o.Angle = 0.0f;
        o.OwnerCrane = crane;
        AddSiteObject(Site(), o);
    }
    // Slots 0 to 3 hold corners 1 to 4. An index that is no object gives a default pose, so the
    // caller gets no sign of failure.
    RiggedLoadPartPose ReadPose(std::int32_t i) const override {
        RiggedLoadPartPose pose;
        const auto& s = Site();
        if (!s.IsObjectIndex(i)) return pose;
        const SiteObject& o = s.at(i);
        pose.X[0] = o.X1, pose.Y[0] = o.Y1, pose.Z[0] = o.Z1;
        pose.X[1] = o.X2, pose.Y[1] = o.Y2, pose.Z[1] = o.Z2;
        pose.X[2] = o.X3, pose.Y[2] = o.Y3, pose.Z[2] = o.Z3;
        pose.X[3] = o.X4, pose.Y[3] = o.Y4, pose.Z[3] = o.Z4;
        pose.Angle = o.Angle;
        pose.Red = o.Red, pose.Green = o.Green, pose.Blue = o.Blue;
        pose.LoadBody = o.UseCraneColor == 1;
        pose.OwnerCrane = o.OwnerCrane;
        return pose;
    }
    // Writes back corners, angle and colours only. LoadBody and OwnerCrane, which ReadPose also
    // reports, are not stored, so changing them in a pose has no effect on the object.
    void WritePose(std::int32_t i, const RiggedLoadPartPose& pose) override {
        auto& s = Site();
        if (!s.IsObjectIndex(i)) return;
        SiteObject& o = s.at(i);
        o.X1 = pose.X[0], o.Y1 = pose.Y[0], o.Z1 = pose.Z[0];
        o.X2 = pose.X[1], o.Y2 = pose.Y[1], o.Z2 = pose.Z[1];
        o.X3 = pose.X[2], o.Y3 = pose.Y[2], o.Z3 = pose.Z[2];
        o.X4 = pose.X[3], o.Y4 = pose.Y[3], o.Z4 = pose.Z[3];
        o.Angle = pose.Angle;
        o.Red = pose.Red, o.Green = pose.Green, o.Blue = pose.Blue;
    }
    std::int16_t CurrentCrane() const override { return Cranes().CurrentCrane; }
    void SetLoadHeight(float feet) override { Job().LoadHeight = feet; }
    void SetLoadColor(std::int32_t colour) override { SelectedLoad().CurrentLoadColor = colour; }
    std::optional<RiggedLoadCraneHook> CraneHook(std::int16_t crane) const override {
        const SceneState& cranes = Cranes();
        // Crane numbers start at 1 and slot 0 is not a crane: with a vector of 3 entries, 1 and 2
        // give a hook, while 0, 3 and negative numbers give nullopt. The sign is tested first
        // because the cast would turn -1 into a huge index.
        if (crane < 1 || static_cast<std::size_t>(crane) >= cranes.CranesOnSite.size())
            return std::nullopt;
        const Crane& c = cranes.CranesOnSite[static_cast<std::size_t>(crane)];
        RiggedLoadCraneHook h;
        h.HoistPointX = c.HoistPointX;
        h.HoistPointZ = c.HoistPointZ;
        h.HookHeight = c.HookHeight;
        h.CarrierAngle = c.CarrierAngle;
        h.SwingAngle = c.SwingAngle;
        h.LoadAngle = c.Load.LoadAngle;
        h.RotateLoad = c.Load.RotateLoad;
        h.LoadColor = c.Load.CurrentLoadColor;
        return h;
    }
    float GrossLoadWeight(const RiggingState& rigging) const override {
        return GrossLoadWeightLiftedBy(SelectedRecordOf(Cranes()), rigging);
    }
    void SetLoadWeight(float pounds) override { SelectedRecordOf(Cranes()).LoadWeight = pounds; }
    void SetCustomLoadType() override { Job().LoadType = loadtype::Custom; }
    void ShowRiggedLoad() override {
        HookLoadState& load = SelectedLoad();
        load.RiggedLoadOn = true;
        load.ShowBaseLoad = true;
        load.LoadAttached = 1;
    }

private:
    // These accessors are const yet hand out mutable references, since the link's constness covers
    // its pointers and not the states behind them.
    SiteObjectsState& Site() const { return *site_; }
    SceneState& Cranes() const { return *cranes_; }
    JobSpecification& Job() const { return *job_; }
    HookLoadState& SelectedLoad() const { return SelectedRecordOf(Cranes()).Load; }

    SiteObjectsState* site_;
    SceneState* cranes_;
    JobSpecification* job_;
};

// The open project's, once installed.
std::optional<SiteLink> g_link;

} // namespace

void InstallRiggedLoadSiteLink(SiteObjectsState& site, SceneState& cranes, JobSpecification& job) {
    // A second install replaces the link inside the same optional, so the address registered on
    // the next line remains that of g_link's own storage.
    g_link.emplace(site, cranes, job);
    SetRiggedLoadSite(&*g_link);
}

void PlaceRiggedLoadsOnHooks(bool remove, SiteObjectsState& site, SceneState& cranes,
                             JobSpecification& job, const ViewState& view) {
    // Built on the stack for this one call, so g_link and the installed site stay as they were.
    SiteLink link(site, cranes, job);
    PlaceRiggedLoadOnHook(remove, link, view);
}

} // namespace veltrano
