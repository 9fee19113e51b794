// The document tells what changed: after a command, each part that differs
// from what the project held when it last announced is announced once,
// whatever changed it, and nothing when nothing changed; a command scope
// announces as it ends, once for nested scopes, and only what changed after
// a step it told at once.
#include "project/document_changes.h"
#include "project/lift_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace veltrano {
namespace {

// A project of two cranes, told once so that its marks are taken.
struct Heard {
    LiftProject project;
    std::vector<ProjectPart> parts;
    Heard() {
        project.Cranes.CraneCount = 2;
        project.Cranes.CranesOnSite.assign(3, Crane{});
        project.Changes.Listen([this](ProjectPart p) { parts.push_back(p); });
        AnnounceDocumentChanges(project);
        parts.clear();
    }
};

TEST(DocumentChanges, EachChangedPartIsAnnouncedOnce) {
    struct Case {
        const char* what;
        std::function<void(LiftProject&)> change;
        std::vector<ProjectPart> parts;
    };
    const Case cases[] = {
        {"nothing", [](LiftProject&) {}, {}},
        {"crane 2's boom angle",
         [](LiftProject& p) { p.CraneAt(2)->BoomAngle = 45; },
         {ProjectPart::Pose}},
        {"crane 1's swing and crane 2's position",
         [](LiftProject& p) {
             p.CraneAt(1)->SwingAngle = 90;
             p.CraneAt(2)->CranePositionX = 12;
         },
         {ProjectPart::Pose}},
        {"crane 2's chart",
         [](LiftProject& p) { p.CraneAt(2)->CurrentChartFile = "B.bin"; },
         {ProjectPart::Chart}},
        {"crane 1's boom length",
         [](LiftProject& p) { p.CraneAt(1)->BoomLength = 120; },
         {ProjectPart::Chart}},
        {"crane 2's load weight",
         [](LiftProject& p) { p.CraneAt(2)->LoadWeight = 5000; },
         {ProjectPart::Load}},
        {"the job's lift depth", [](LiftProject& p) { p.Job.LiftDepth = 80; }, {ProjectPart::Job}},
        {"the rigging weights",
         [](LiftProject& p) { p.Rigging.UseRiggingWeights = true; },
         {ProjectPart::Rigging}},
        {"a site object",
         [](LiftProject& p) { p.Site.SiteObjects[1].X2 = 40; },
         {ProjectPart::Site}},
        {"the current crane",
         [](LiftProject& p) { p.Cranes.CurrentCrane = 2; },
         {ProjectPart::CurrentCrane}},
        {"a third crane",
         [](LiftProject& p) {
             p.Cranes.CranesOnSite.emplace_back();
             p.Cranes.CraneCount = 3;
         },
         {ProjectPart::Cranes, ProjectPart::Chart, ProjectPart::Load, ProjectPart::Pose}},
        {"what a pose works out, not a change",
         [](LiftProject& p) {
             p.CraneAt(1)->LoadRadius = 33;
             p.CraneAt(1)->TipHeight = 90;
         },
         {}},
        {"a boom angle that is no number",
         [](LiftProject& p) { p.CraneAt(1)->BoomAngle = std::numeric_limits<float>::quiet_NaN(); },
         {ProjectPart::Pose}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heard h;
        c.change(h.project);
        AnnounceDocumentChanges(h.project);
        EXPECT_EQ(h.parts, c.parts);
        // Told once: asked again, nothing more.
        h.parts.clear();
        AnnounceDocumentChanges(h.project);
        EXPECT_TRUE(h.parts.empty());
    }
}

TEST(DocumentChanges, ACommandAnnouncesAsItsOutermostScopeEnds) {
    Heard h;
    {
        ProjectCommand outer(h.project);
        h.project.CraneAt(1)->BoomAngle = 30;
        {
            ProjectCommand inner(h.project);
            h.project.Job.LiftDepth = 2000;
        }
        AnnounceDocumentChanges(h.project); // the program's own look, mid-command
        EXPECT_TRUE(h.parts.empty());
    }
    EXPECT_EQ(h.parts, (std::vector<ProjectPart>{ProjectPart::Job, ProjectPart::Pose}));
}

TEST(DocumentChanges, AStepShownAtOnceIsNotToldAgainAsTheCommandEnds) {
    Heard h;
    {
        ProjectCommand command(h.project);
        h.project.Job.LiftDepth = 2000;
        AnnounceChangesSoFar(h.project);
        EXPECT_EQ(h.parts, (std::vector<ProjectPart>{ProjectPart::Job}));
        h.parts.clear();
        h.project.CraneAt(2)->SwingAngle = 45;
    }
    EXPECT_EQ(h.parts, (std::vector<ProjectPart>{ProjectPart::Pose}));
}

TEST(DocumentChanges, ACommandOnADocumentNeverToldTellsOnlyWhatItChanged) {
    LiftProject project;
    std::vector<ProjectPart> parts;
    project.Changes.Listen([&](ProjectPart p) { parts.push_back(p); });
    {
        ProjectCommand command(project);
        project.Job.LiftDepth = 30;
    }
    EXPECT_EQ(parts, (std::vector<ProjectPart>{ProjectPart::Job}));
}

TEST(DocumentChanges, WhatTheListenersChangeIsNotToldAgain) {
    // A listener that holds the boom to 70 degrees, as a redraw holds it to
    // the crane's limits.
    Heard h;
    h.project.Changes.Listen([&](ProjectPart) {
        if (h.project.CraneAt(1)->BoomAngle > 70) h.project.CraneAt(1)->BoomAngle = 70;
    });
    h.project.CraneAt(1)->BoomAngle = 85;
    AnnounceDocumentChanges(h.project);
    EXPECT_EQ(h.parts, (std::vector<ProjectPart>{ProjectPart::Pose}));
    EXPECT_EQ(h.project.CraneAt(1)->BoomAngle, 70.0f);
    h.parts.clear();
    AnnounceDocumentChanges(h.project);
    EXPECT_TRUE(h.parts.empty());
}

TEST(DocumentChanges, AProjectReadIntoTheDocumentIsToldAsItsChanges) {
    Heard h;
    LiftProject read;
    read.Cranes = h.project.Cranes;
    read.Job.LiftDepth = 55;
    h.project = read; // the listeners and the marks stay with the document
    AnnounceDocumentChanges(h.project);
    EXPECT_EQ(h.parts, (std::vector<ProjectPart>{ProjectPart::Job}));
}

} // namespace
} // namespace veltrano
