#include "project/document_changes.h"

#include <bit>
#include <initializer_list>
#include <memory>

namespace veltrano {

namespace {

std::vector<std::uint32_t> BitsOf(std::initializer_list<float> values) {
    std::vector<std::uint32_t> bits;
    bits.reserve(values.size());
    for (float v : values)
        bits.push_back(std::bit_cast<std::uint32_t>(v));
    return bits;
}

CraneMarks MarksOf(const Crane& c) {
    CraneMarks m;
    m.Pose = BitsOf({c.CarrierAngle, c.SwingAngle, c.BoomAngle, c.CranePositionX, c.CranePositionY,
                     c.CranePositionZ, c.TrolleyDistance, c.LuffingOffset, c.FixedJibOffset,
                     c.HookHeight, c.PedestalHeight});
    m.Chart = BitsOf({c.BoomLength, c.FixedJibLength, c.LuffingJibLength});
    m.CraneFile = c.CurrentCraneFile;
    m.ChartFile = c.CurrentChartFile;
    m.TypeCode = c.CraneTypeCode;
    m.Load = BitsOf({c.LoadWeight});
    m.LoadShape = c.Load;
    return m;
}

} // namespace

ProjectMarks MarksOf(const LiftProject& project) {
    ProjectMarks m;
    const auto& records = project.Cranes.CranesOnSite;
    m.Cranes.reserve(records.size());
    for (const Crane& c : records)
        m.Cranes.push_back(MarksOf(c));
    m.CraneCount = project.Cranes.CraneCount;
    m.CurrentCrane = project.Cranes.CurrentCrane;
    m.Site = project.Site;
    m.Job = project.Job;
    const RiggingState& r = project.Rigging;
    const auto& w = r.RiggingWeights;
    m.RiggingValues = BitsOf({w[0], w[1], w[2], w[3], w[4], w[5]});
    m.RiggingValues.insert(m.RiggingValues.end(),
                           {std::uint32_t(r.UseRiggingWeights), std::uint32_t(r.RiggedLoadOn),
                            std::uint32_t(r.RiggedLoadRound), std::uint32_t(r.RiggedLoadStepped),
                            std::uint32_t(r.KeepLowerSlingsStraight),
                            std::uint32_t(r.LoadRotated90), std::uint32_t(r.NumSpreaderBars),
                            std::uint32_t(r.RiggedLoadType), std::uint32_t(r.HitchType)});
    m.RiggingTexts = r.RiggedLoadDimensions;
    m.RiggingTexts.insert(m.RiggingTexts.end(), r.HitchDims.begin(), r.HitchDims.end());
    for (const auto& [label, value] : r.SpreaderBarItems) {
        m.RiggingTexts.push_back(label);
        m.RiggingTexts.push_back(value);
    }
    return m;
}

std::vector<ProjectPart> ChangedParts(const ProjectMarks& before, const ProjectMarks& now) {
    std::vector<ProjectPart> parts;
    const bool sameCranes =
        before.CraneCount == now.CraneCount && before.Cranes.size() == now.Cranes.size();
    if (!sameCranes) parts.push_back(ProjectPart::Cranes);
    if (before.CurrentCrane != now.CurrentCrane) parts.push_back(ProjectPart::CurrentCrane);
    if (!(before.Site == now.Site)) parts.push_back(ProjectPart::Site);
    if (!(before.Job == now.Job)) parts.push_back(ProjectPart::Job);
    if (before.RiggingValues != now.RiggingValues || before.RiggingTexts != now.RiggingTexts)
        parts.push_back(ProjectPart::Rigging);
    bool chart = !sameCranes, load = !sameCranes, pose = !sameCranes;
    if (sameCranes) {
        for (std::size_t i = 0; i < now.Cranes.size(); ++i) {
            const CraneMarks& a = before.Cranes[i];
            const CraneMarks& b = now.Cranes[i];
            chart = chart || a.Chart != b.Chart || a.CraneFile != b.CraneFile ||
                    a.ChartFile != b.ChartFile || a.TypeCode != b.TypeCode;
            load = load || a.Load != b.Load || !(a.LoadShape == b.LoadShape);
            pose = pose || a.Pose != b.Pose;
        }
    }
    if (chart) parts.push_back(ProjectPart::Chart);
    if (load) parts.push_back(ProjectPart::Load);
    if (pose) parts.push_back(ProjectPart::Pose);
    return parts;
}

void AnnounceDocumentChanges(LiftProject& project) {
    if (project.Changes.CommandDepth > 0) return;
    (void)AnnounceChangesSoFar(project);
}

std::vector<ProjectPart> AnnounceChangesSoFar(LiftProject& project) {
    ProjectChanges& changes = project.Changes;
    if (changes.Announcing) return {};
    ProjectMarks now = MarksOf(project);
    std::vector<ProjectPart> parts;
    if (!changes.Marks)
        parts = {ProjectPart::Cranes, ProjectPart::Site, ProjectPart::Job, ProjectPart::Rigging,
                 ProjectPart::Chart,  ProjectPart::Load, ProjectPart::Pose};
    else if (!(*changes.Marks == now))
        parts = ChangedParts(*changes.Marks, now);
    else
        return {};
    changes.Announcing = true;
    // The listeners may change the document (a redraw holds the boom to its
    // limits): what they leave is the new mark, not a change to tell again.
    for (ProjectPart part : parts)
        changes.Announce(part);
    changes.Announcing = false;
    changes.Marks = std::make_shared<ProjectMarks>(MarksOf(project));
    return parts;
}

ProjectCommand::ProjectCommand(LiftProject& project) : project_(project) {
    // On a document never told before, the command tells what it changes,
    // not the whole document.
    if (!project_.Changes.Marks && !project_.Changes.Announcing)
        project_.Changes.Marks = std::make_shared<ProjectMarks>(MarksOf(project_));
    ++project_.Changes.CommandDepth;
}

ProjectCommand::~ProjectCommand() {
    --project_.Changes.CommandDepth;
    AnnounceDocumentChanges(project_);
}

} // namespace veltrano
