#include "site/rigged_load_site_link.h"

#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_site.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"

namespace veltrano {

namespace {

class SiteLink final : public RiggedLoadSite {
public:
    std::int32_t ObjectCount() const override { return siteObjects().ObjectCount(); }
    bool IsRiggedLoadPart(std::int32_t i) const override {
        const auto& s = siteObjects();
        return s.IsObjectIndex(i) && s.at(i).Role == kRiggedLoadPart;
    }
    std::int16_t OwnerCrane(std::int32_t i) const override {
        const auto& s = siteObjects();
        return s.IsObjectIndex(i) ? s.at(i).OwnerCrane : std::int16_t{0};
    }
    void DeleteObject(std::int32_t i) override { (void)DeleteSiteObject(siteObjects(), i); }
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
        AddSiteObject(siteObjects(), o);
    }
    RiggedLoadPartPose ReadPose(std::int32_t i) const override {
        RiggedLoadPartPose pose;
        const auto& s = siteObjects();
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
    void WritePose(std::int32_t i, const RiggedLoadPartPose& pose) override {
        auto& s = siteObjects();
        if (!s.IsObjectIndex(i)) return;
        SiteObject& o = s.at(i);
        o.X1 = pose.X[0], o.Y1 = pose.Y[0], o.Z1 = pose.Z[0];
        o.X2 = pose.X[1], o.Y2 = pose.Y[1], o.Z2 = pose.Z[1];
        o.X3 = pose.X[2], o.Y3 = pose.Y[2], o.Z3 = pose.Z[2];
        o.X4 = pose.X[3], o.Y4 = pose.Y[3], o.Z4 = pose.Z[3];
        o.Angle = pose.Angle;
        o.Red = pose.Red, o.Green = pose.Green, o.Blue = pose.Blue;
    }
    std::int16_t CurrentCrane() const override { return scene().CurrentCrane; }
    void SetLoadHeight(float feet) override { jobSpec().LoadHeight = feet; }
    void SetLoadColor(std::int32_t colour) override { hookLoad().CurrentLoadColor = colour; }
    std::optional<RiggedLoadCraneHook> CraneHook(std::int16_t crane) const override {
        if (!IsValidCraneIndex(crane)) return std::nullopt;
        const Crane& c = scene().CranesOnSite[static_cast<std::size_t>(crane)];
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
    float GrossLoadWeight() const override { return jobSpec().GrossLoadWeight; }
    void SetLoadWeight(float pounds) override { jobSpec().LoadWeight = pounds; }
    void UpdateGrossLoadWeight() override { (void)veltrano::UpdateGrossLoadWeight(); }
    void SetCustomLoadType() override { jobSpec().LoadType = loadtype::Custom; }
    void ShowRiggedLoad() override {
        HookLoadState& load = hookLoad();
        load.RiggedLoadOn = true;
        load.ShowBaseLoad = true;
        load.LoadAttached = 1;
        programValues().load.ShowBaseLoad = 1;
        programValues().load.LoadAttached = 1;
    }
};

SiteLink g_link;

} // namespace

void InstallRiggedLoadSiteLink() {
    SetRiggedLoadSite(&g_link);
}

} // namespace veltrano
