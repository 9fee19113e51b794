/*
 * Gathers the open job into a JobDocument and turns such a document into the bytes of a job site
 * or project file. CaptureJobDocument copies what is to be saved out of the live state, so
 * WriteJobDocument works from the document alone. The writer passes one JobTextWriter through the
 * section functions in file order: version, chart file, site objects, view, project values and job
 * specification. The fields carry no names in the calls that matter to their place, so the order
 * of the calls is the file format. Values the writer cannot hold are checked for once, at the end,
 * and then no bytes are returned.
 */
#include "files/job_document.h"

#include "cranedata/crane_choice.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/program_values.h"
#include "site/site_object_kinds.h"
#include "text/program_texts.h"

#include <algorithm>
#include <iterator>

namespace veltrano {

float PackBaseDistance(float pedestalHeight, float mattingDistance, bool mattingVisible) {
    const float base = pedestalHeight != 0.0f ? pedestalHeight : mattingDistance;
    return mattingVisible ? base : -base;
}

JobDocument CaptureJobDocument(std::int16_t kind, bool includeJobSpecs, JobParts project,
                               const JobFileSettings& settings) {
    JobDocument d;
    // Any kind other than the project kind is captured as a job site.
    d.Kind = kind == kProjectFile ? kProjectFile : kJobSiteFile;
    const SiteObjectsState& list = project.Site;
    const ViewState& v = settings.View;
    const RiggingState& rigging = project.Rigging;
    // Objects start at index 1 and NextSiteObject is one past the last. It is raised to at least 1
    // before the cast, as a negative number would become a huge one, and held to the list's size.
    // NextSiteObject = 4 in a longer list copies objects 1 to 3.
    const auto last = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(list.NextSiteObject, 1)), list.SiteObjects.size());
    for (std::size_t i = 1; i < last; ++i)
        d.Objects.push_back(list.SiteObjects[i]);
    d.JobsiteRotation = v.JobsiteRotation;
    d.ShowTextLabels = list.ShowTextLabels;

    if (d.Kind == kProjectFile) {
        d.ChartFile = SelectedRecordOf(project.Cranes).CurrentChartFile;
        ProjectItems p;
        const SceneState& s = project.Cranes;
        // This record serves twice: for the project's own crane values and, further down, in place
        // of the stored record of the same crane, so that both parts of the file agree.
        p.current = CraneRecordWithCurrentValues(s.CurrentCrane);
        p.DrawingScale = v.DrawingScale;
        p.ViewOriginX = v.ViewOriginX;
        p.ViewOriginY = v.ViewOriginY;
        p.ViewOriginZ = v.ViewOriginZ;
        p.PrinterScale = PrinterScaleOf(s, settings.Prefs);
        p.BaseDistance = PackBaseDistance(p.current.PedestalHeight, p.current.MattingDistance,
                                          settings.Values.view.MattingVisible);
        const CranePoseValues& steps = settings.Values.pose;
        // The order here must be that of the step names in projectSections, which pairs them by
        // index.
        p.Steps = {steps.XStep,
                   steps.ZStep,
                   steps.SwingStep,
                   steps.BoomAngleStep,
                   steps.LuffingOffsetStep,
                   steps.HookHeightStep,
                   steps.BoomLengthStep};
        // The title block the job shows: its own, else the user's default.
        p.NumTitleblockItems = TitleBlockRowCountOf(s, settings.Prefs);
        // The rows are numbered from 1 in the source and from 0 in the document, hence the shift
        // by one.
        const auto& items = TitleBlockItemsOf(s, settings.Prefs);
        for (int i = 1; i <= kTitleBlockItemCount; ++i)
            p.TitleBlock[static_cast<std::size_t>(i - 1)] = items[static_cast<std::size_t>(i)];
        p.UseRiggingWeights = rigging.UseRiggingWeights;
        p.RiggingWeights = rigging.RiggingWeights;
        p.CurrentCrane = s.CurrentCrane;
        // Slot 0 of the site's crane list is not a crane, so four entries hold three cranes. A
        // CraneCount of 5 would then be cut to 3, and a negative one to 0.
        const std::size_t stored = s.CranesOnSite.empty() ? 0 : s.CranesOnSite.size() - 1;
        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(s.CraneCount, 0)), stored);
        for (std::size_t i = 1; i <= count; ++i)
            p.Cranes.push_back(static_cast<int>(i) == s.CurrentCrane ? p.current
                                                                     : s.CranesOnSite[i]);
        d.Project = std::move(p);
    }
    // The job specification can go with either kind of file. When it is not wanted JobSpecLines
    // stays unset, which the writer marks with a line of its own.
    if (includeJobSpecs)
        d.JobSpecLines =
            JobSpecSectionLines(project.Job, SelectedRecordOf(project.Cranes).LoadWeight, rigging,
                                settings.ProgramVersion);
    return d;
}

namespace {

// Indexed by section number, in the order the sections stand in the file. The names go into the
// writer's context, not into the records.
const char* kSectionNames[10] = {"line",       "box",       "X cylinder", "Y cylinder",
                                 "Z cylinder", "dimension", "text label", "pyramid",
                                 "wedge",      "surface"};

static_assert(std::size(kSectionNames) == kSiteFileSections);

// The section (0 to 9) of a type code, as its kind names it; -1 for a code no
// section holds. Lines of the codes beyond 9 go to the line section.
int sectionOf(std::int16_t code) {
    return static_cast<int>(KindOf(code).FileSection);
}

// Any non-zero value is written as true, so the number held in the object is not kept in the file.
void flags(JobTextWriter& w, const SiteObject& o) {
    w.boolean(o.TransparentElevation != 0);
    w.boolean(o.TransparentPlan != 0);
    w.boolean(o.IgnoreCollisionsWithCrane != 0);
    w.boolean(o.IgnoreCollisionsWithLoad != 0);
}

// Text labels leave out the outline width; every other record kind writes it. Like the other item
// helpers here, this one does not end the line, which is left to the caller.
void colour(JobTextWriter& w, const SiteObject& o, bool outline) {
    w.integer(o.Red, "Red");
    w.integer(o.Green, "Green");
    w.integer(o.Blue, "Blue");
    if (outline) w.integer(o.OutlineWidth, "OutlineWidth");
}

void corners(JobTextWriter& w, const SiteObject& o) {
    w.single(o.X1, "X1");
    w.single(o.Y1, "Y1");
    w.single(o.Z1, "Z1");
    w.single(o.X2, "X2");
    w.single(o.Y2, "Y2");
    w.single(o.Z2, "Z2");
}

void roleItems(JobTextWriter& w, const SiteObject& o) {
    w.integer(o.Role, "Role");
    w.integer(o.UseCraneColor, "PartFlag");
    w.integer(o.WedgeFlip, "Flip");
}

void lineRecord(JobTextWriter& w, const SiteObject& o, int variant) {
    // The order of the end points carries the slopes: variant bit 0 falls in
    // Z, bit 1 falls in Y from the first end point to the second.
    const bool fallsY = (variant & 2) != 0;
    // No type code is written, so the order of the end points is all that tells the slope. With Y1
    // = 0 and Y2 = 5, variant 2 writes 5 for the first end and 0 for the second; variant 3 swaps Z
    // as well.
    const bool fallsZ = (variant & 1) != 0;
    w.single(o.X1, "X1");
    w.single(fallsY ? o.Y2 : o.Y1, "Y1");
    w.single(fallsZ ? o.Z2 : o.Z1, "Z1");
    w.single(o.X2, "X2");
    w.single(fallsY ? o.Y1 : o.Y2, "Y2");
    w.single(fallsZ ? o.Z1 : o.Z2, "Z2");
    colour(w, o, true);
    flags(w, o);
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.single(o.Tilt, "Tilt");
    w.integer(o.DashedOrLattice, "DashedOrLattice");
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

void boxRecord(JobTextWriter& w, const SiteObject& o) {
    corners(w, o);
    colour(w, o, true);
    flags(w, o);
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.single(o.Tilt, "Tilt");
    // Five file names come first and then the five fits, both in the order right, front, left,
    // rear, top.
    w.string(o.ImageFileRight);
    w.string(o.ImageFileFront);
    w.string(o.ImageFileLeft);
    w.string(o.ImageFileRear);
    w.string(o.ImageFileTop);
    w.integer(o.ImageFitRight, "RightImageFit");
    w.integer(o.ImageFitFront, "FrontImageFit");
    w.integer(o.ImageFitLeft, "LeftImageFit");
    w.integer(o.ImageFitRear, "RearImageFit");
    w.integer(o.ImageFitTop, "TopImageFit");
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.integer(o.DashedOrLattice, "DashedOrLattice");
    w.end();
}

void cylinderRecord(JobTextWriter& w, const SiteObject& o) {
    // The start of the axis, the radius and the length along the axis, in
    // single precision.
    float x = o.X1, y = o.Y1, z = o.Z1, r = 0.0f, length = 0.0f;
    const SiteAxis axis = KindOf(o.TypeCode).Axis;
    // The object holds the box around the cylinder. The radius is half of one cross extent, and
    // the other is taken to be equal: here Z2 is not read. Y1 = 2 and Y2 = 6 give a radius of 2
    // and an axis at Y = 4.
    if (axis == SiteAxis::X) {
        r = (o.Y2 - o.Y1) / 2.0f;
        y = o.Y1 + r;
        z = o.Z1 + r;
        length = o.X2 - o.X1;
    } else if (axis == SiteAxis::Y) {
        r = (o.X2 - o.X1) / 2.0f;
        x = o.X1 + r;
        z = o.Z1 + r;
        length = o.Y2 - o.Y1;
    } else {
        // A Z axis, and also any kind that names neither X nor Y.
        r = (o.X2 - o.X1) / 2.0f;
        x = o.X1 + r;
        y = o.Y1 + r;
        length = o.Z2 - o.Z1;
    }
    w.single(x, "axis X");
    w.single(y, "axis Y");
    w.single(z, "axis Z");
    w.single(r, "radius");
    w.single(length, "length");
    colour(w, o, true);
    flags(w, o);
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.single(o.Tilt, "Tilt");
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

// The dimension's kind item, 1 to 4, as its kind names it (4, a Z
// dimension, for a kind that names none).
std::int16_t dimensionKind(std::int16_t code) {
    const int variant = KindOf(code).FileVariant;
    return static_cast<std::int16_t>(variant >= 1 && variant <= 4 ? variant : 4);
}

void fontItems(JobTextWriter& w, const SiteObject& o) {
    w.string(o.FontName);
    w.integer(o.FontSize, "FontSize");
    w.boolean(o.FontBold != 0);
    w.boolean(o.FontItalic != 0);
    w.boolean(o.FontUnderline != 0);
}

// One dimension takes five lines, each closed by its own end(), whereas a box or a line object is
// a single one. The transparency and collision flags and the tilt are not part of this record.
void dimensionRecord(JobTextWriter& w, const SiteObject& o) {
    corners(w, o);
    colour(w, o, true);
    w.end();
    w.integer(dimensionKind(o.TypeCode), "kind");
    w.integer(o.GapStart, "GapStart");
    w.integer(o.DimReserved, "DimReserved");
    w.integer(o.CenterLine, "CenterLine");
    w.integer(o.TextTopOrGapWidth, "GapWidth");
    w.integer(o.GapWidthOrTextLeft, "TextLeft");
    w.string(o.Text);
    w.end();
    fontItems(w, o);
    w.single(o.ArrowLength, "ArrowLength");
    w.single(o.MadeAtRotation, "CreationRotation");
    w.boolean(o.ShowAtAllAngles != 0);
    w.end();
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.end();
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

// Also five lines, but split differently from a dimension: the text shares the line of the corners
// and colour, and the tilt has a line to itself.
void textLabelRecord(JobTextWriter& w, const SiteObject& o) {
    corners(w, o);
    colour(w, o, false);
    w.string(o.Text);
    w.end();
    fontItems(w, o);
    w.single(o.MadeAtRotation, "CreationRotation");
    w.boolean(o.ShowAtAllAngles != 0);
    w.end();
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.end();
    w.single(o.Tilt, "Tilt");
    w.end();
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

// Serves pyramids and wedges alike. Tilt is not written for them; the wedge's flip goes out with
// the role items.
void solidRecord(JobTextWriter& w, const SiteObject& o) {
    corners(w, o);
    colour(w, o, true);
    flags(w, o);
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

// The four corner points of the surface: corners() writes the first two, and the third and fourth
// follow.
void surfaceRecord(JobTextWriter& w, const SiteObject& o) {
    corners(w, o);
    w.single(o.X3, "X3");
    w.single(o.Y3, "Y3");
    w.single(o.Z3, "Z3");
    w.single(o.X4, "X4");
    w.single(o.Y4, "Y4");
    w.single(o.Z4, "Z4");
    colour(w, o, true);
    flags(w, o);
    roleItems(w, o);
    w.single(o.Angle, "Angle");
    w.single(o.Tilt, "Tilt");
    w.integer(o.GroupNumber, "Group");
    w.integer(o.OwnerCrane, "OwnerCrane");
    w.end();
}

// ---- project sections ----------------------------------------------------------

void sLine(JobTextWriter& w, float v, const char* field) {
    // Project values stand one to a line, unlike the items of most site object records.
    w.single(v, field);
    w.end();
}
void bLine(JobTextWriter& w, bool v) {
    w.boolean(v);
    w.end();
}
void lLine(JobTextWriter& w, long long v, const char* field) {
    w.longItem(v, field);
    w.end();
}

// Shared by the project's own values and by each crane record, so a change of order here changes
// both. The quoted names are labels for the values; TowerHeight goes out as ExtraConfigValue and
// MastLength as TowerLength.
void configurationValues(JobTextWriter& w, const Crane& c) {
    sLine(w, c.FixedJibLength, "FixedJibLength");
    sLine(w, c.BoomLength, "BoomLength");
    sLine(w, c.LuffingJibLength, "LuffingJibLength");
    sLine(w, c.TowerHeight, "ExtraConfigValue");
    sLine(w, c.MastLength, "TowerLength");
    sLine(w, c.FixedJibOffset, "FixedJibOffset");
    sLine(w, c.MinBoomLength, "MinBoomLength");
    sLine(w, c.MaxBoomLength, "MaxBoomLength");
    sLine(w, c.BoomAngleMin, "BoomAngleMin");
    sLine(w, c.BoomAngleMax, "BoomAngleMax");
    sLine(w, c.LuffingOffsetMin, "LuffingOffsetMin");
    sLine(w, c.LuffingOffsetMax, "LuffingOffsetMax");
}

void liftValues(JobTextWriter& w, const Crane& c) {
    sLine(w, c.SwingAngle, "SwingAngle");
    sLine(w, c.BoomAngle, "BoomAngle");
    sLine(w, c.LuffingOffset, "LuffingOffset");
    sLine(w, c.HookHeight, "HookHeight");
    sLine(w, c.TipHeight, "TipHeight");
    sLine(w, c.LoadRadius, "LoadRadius");
    sLine(w, c.SketchLoadRadius, "JobSpecLoadRadius");
    // Paired by index with AdjustRanges, minimum before maximum, so the names must keep the order
    // of that array.
    static const char* kRangeNames[kAdjustRangeCount] = {
        "XPositionMin",  "XPositionMax",  "ZPositionMin",     "ZPositionMax",
        "SwingMin",      "SwingMax",      "ReservedLimit1",   "ReservedLimit2",
        "HookHeightMin", "HookHeightMax", "BoomAngleToolMin", "BoomAngleToolMax"};
    for (int i = 0; i < kAdjustRangeCount; ++i)
        sLine(w, c.AdjustRanges[static_cast<std::size_t>(i)], kRangeNames[i]);
}

void position(JobTextWriter& w, const Crane& c) {
    // Z before Y.
    sLine(w, c.CranePositionX, "CranePositionX");
    sLine(w, c.CranePositionZ, "CranePositionZ");
    sLine(w, c.CranePositionY, "CranePositionY");
}

void attachedJib(JobTextWriter& w, const Crane& c) {
    // The four values are written even when the jib is off, which keeps the number of lines the
    // same in both cases.
    bLine(w, c.AttachedJibOn);
    static const char* kNames[4] = {"AttachedJibLength", "AttachedJibOffset", "AttachedJibValueA",
                                    "AttachedJibValueT"};
    for (int i = 0; i < 4; ++i)
        sLine(w, c.AttachedJibValues[static_cast<std::size_t>(i)], kNames[i]);
}

// A 3 x 3 table held column by column, written row by row.
float tableCell(const std::array<float, 9>& t, int row, int column) {
    // Row and column count from 1. Row 2 of column 3 is element (3 - 1) * 3 + 2 - 1 = 7.
    return t[static_cast<std::size_t>((column - 1) * 3 + row - 1)];
}

// The index goes only into the writer's context; the record itself holds no crane number.
void craneRecord(JobTextWriter& w, const Crane& c, int index) {
    w.setContext("crane " + std::to_string(index));
    bLine(w, c.HookBlock != 0);
    sLine(w, c.CarrierAngle, "CarrierAngle");
    w.stringLine(c.CurrentCraneFile);
    w.stringLine(c.CurrentChartFile);
    w.integerLine(c.CraneTypeCode, "CraneTypeCode");
    w.stringLine(c.CurrentCraneDescription);
    configurationValues(w, c);
    position(w, c);
    sLine(w, c.MattingDistance, "MattingDistance");
    sLine(w, c.PedestalHeight, "PedestalHeight");
    liftValues(w, c);
    w.integerLine(c.BoomLengthAdjustable, "BoomLengthAdjustable");
    w.integerLine(c.LuffingOffsetAdjustable, "LuffingOffsetAdjustable");
    sLine(w, c.TipOffsetOverride, "TipOffsetOverride");
    sLine(w, c.SheaveRadiusOverride, "SheaveRadiusOverride");
    attachedJib(w, c);
    lLine(w, c.LatticeCraneColor, "LatticeCraneColor");
    lLine(w, c.TelescopicCraneColor, "TelescopicCraneColor");
    bLine(w, c.ShowClearanceLines);
    bLine(w, c.ShowClearanceText);
    bLine(w, c.BoomJibOnly);
    sLine(w, c.LoadWeight, "LoadWeight");
    w.integerLine(c.Load.LoadShapeKind, "LoadShape");
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            // Box and cylinder cells alternate here, 18 lines in all. projectSections writes the
            // whole box table and then the whole cylinder table, so the two loops cannot be
            // exchanged for one another.
            sLine(w, tableCell(c.Load.LoadBoxTable.v, row, column), "BoxLoadTable");
            sLine(w, tableCell(c.Load.LoadCylinderTable.v, row, column), "CylinderLoadTable");
        }
    w.integerLine(c.Load.ShowBaseLoad ? 1 : 0, "ShowBaseLoad");
    w.integerLine(c.Load.LoadAttached, "LoadAttached");
    lLine(w, c.Load.LoadOutline.Colour, "LoadDrawColor");
    lLine(w, c.Load.CurrentLoadColor, "LoadColor");
    sLine(w, c.Load.LoadAngle, "LoadAngle");
    sLine(w, c.TrolleyDistance, "TrolleyDistance");
    // The count comes before the arcs because their number varies, and more crane values follow
    // straight after the last one.
    w.integerLine(static_cast<long long>(c.LiftArcs.size()), "ArcCount");
    int k = 0;
    for (const LiftArc& a : c.LiftArcs) {
        w.setContext("crane " + std::to_string(index) + ", lift arc " + std::to_string(++k));
        sLine(w, a.Radius, "Radius");
        sLine(w, a.StartAngle, "StartAngle");
        sLine(w, a.EndAngle, "EndAngle");
        sLine(w, a.Height1, "Height1");
        sLine(w, a.Height2, "Height2");
        lLine(w, a.Colour, "Color");
        w.stringLine(a.Text);
        w.stringLine(a.SecondText);
        sLine(w, a.TextPercent, "TextPosition1");
        sLine(w, a.TextOffset, "TextPosition2");
        w.integerLine(a.LineWidth, "LineWidth");
    }
    // The context still names the last arc, so it is set back to the crane for the remaining
    // values.
    w.setContext("crane " + std::to_string(index));
    sLine(w, c.HookRadiusOverride, "HookRadiusOverride");
    bLine(w, c.Load.RiggedLoadOn);
    bLine(w, c.Load.RotateLoad);
    bLine(w, c.Load.LatticeLoad);
}

// Holds the current crane's values once directly, in an order of their own that differs from
// craneRecord, before the list of cranes repeats them in record form.
void projectSections(JobTextWriter& w, const ProjectItems& p) {
    const Crane& c = p.current;
    w.setContext("the project's crane and lift");
    bLine(w, c.HookBlock != 0);
    bLine(w, c.Load.RotateLoad);
    sLine(w, c.CarrierAngle, "CarrierAngle");
    sLine(w, c.Load.LoadAngle, "LoadAngle");
    lLine(w, c.Load.CurrentLoadColor, "LoadColor");
    w.stringLine(c.CurrentCraneFile);
    w.integerLine(c.CraneTypeCode, "CraneTypeCode");
    w.stringLine(c.CurrentCraneDescription);
    configurationValues(w, c);
    w.dbl(p.DrawingScale, "DrawingScale");
    w.end();
    sLine(w, p.PrinterScale, "PrinterScale");
    sLine(w, p.ViewOriginX, "ViewOriginX");
    sLine(w, p.ViewOriginY, "ViewOriginY");
    sLine(w, p.ViewOriginZ, "ViewOriginZ");
    position(w, c);
    // One signed number stands here for pedestal, matting and visibility, where a crane record
    // writes MattingDistance and PedestalHeight separately.
    sLine(w, p.BaseDistance, "the base distance");
    liftValues(w, c);
    static const char* kSteps[kAdjustStepCount] = {
        "XStep",          "ZStep",         "SwingStep", "BoomAngleStep", "LuffingOffsetStep",
        "HookHeightStep", "BoomLengthStep"};
    for (int i = 0; i < kAdjustStepCount; ++i)
        sLine(w, p.Steps[static_cast<std::size_t>(i)], kSteps[i]);
    w.integerLine(c.BoomLengthAdjustable, "BoomLengthAdjustable");
    w.integerLine(c.LuffingOffsetAdjustable, "LuffingOffsetAdjustable");
    w.setContext("the title block");
    w.integerLine(p.NumTitleblockItems, "NumTitleblockItems");
    // All rows of the title block are written, three lines each, whatever NumTitleblockItems says;
    // that number does not limit this loop.
    for (const TitleBlockItem& t : p.TitleBlock) {
        w.stringLine(t.shown);
        w.stringLine(t.text);
        w.stringLine(t.order);
    }
    w.setContext("the project's load");
    w.integerLine(c.Load.LoadShapeKind, "LoadShape");
    sLine(w, c.LoadWeight, "LoadWeight");
    w.integerLine(c.Load.LoadAttached, "LoadAttached");
    for (const auto* table : {&c.Load.LoadBoxTable.v, &c.Load.LoadCylinderTable.v})
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                sLine(w, tableCell(*table, row, column), "a load table cell");
    sLine(w, c.TipOffsetOverride, "TipOffsetOverride");
    sLine(w, c.SheaveRadiusOverride, "SheaveRadiusOverride");
    w.setContext("the rigging");
    bLine(w, p.UseRiggingWeights);
    for (float weight : p.RiggingWeights)
        sLine(w, weight, "RiggingWeights");
    attachedJib(w, c);
    w.setContext("the cranes on the site");
    // The number of cranes and the current one's number go ahead of the records, which are
    // numbered from 1.
    w.integerLine(static_cast<long long>(p.Cranes.size()), "CraneCount");
    w.integerLine(p.CurrentCrane, "CurrentCrane");
    int i = 0;
    for (const Crane& crane : p.Cranes)
        craneRecord(w, crane, ++i);
}

} // namespace

// Sorts the objects into the ten sections first and writes afterwards, since each section starts
// with its count. Within a section they keep their order from the list. The sections hold pointers
// into `objects`, which must therefore stay unchanged during the call. Messages and counts are
// added to `result`, not reset.
void WriteSiteObjectSections(JobTextWriter& w, const std::vector<SiteObject>& objects,
                             JobWriteResult& result) {
    std::array<std::vector<const SiteObject*>, 10> sections;
    int index = 0;
    for (const SiteObject& o : objects) {
        ++index;
        const int section = sectionOf(o.TypeCode);
        if (section < 0) {
            // The number in the message counts from 1 over all objects, left-out ones included.
            // For a captured document it is therefore the object's index in the site list.
            result.objectsLeftOut.push_back(
                FillText(ProgramText(ProgramTextId::JobObjectLeftOutItem),
                         {std::to_string(index), std::to_string(o.TypeCode)}));
            continue;
        }
        // A line beyond the first group is written as the line of the first
        // group with its slopes.
        if (section == 0 && o.TypeCode != LineTypeCode(0, LineVariant(o.TypeCode)))
            ++result.linesSimplified;
        // A simplified line is still written; only its group is lost, and the caller can tell from
        // the count how many were affected.
        sections[static_cast<std::size_t>(section)].push_back(&o);
    }
    for (int s = 0; s < 10; ++s) {
        const auto& records = sections[static_cast<std::size_t>(s)];
        w.setContext(std::string("the ") + kSectionNames[s] + " section");
        // An empty section still writes its 0, so all ten counts are in every file.
        w.integerLine(static_cast<long long>(records.size()), "the number of objects");
        int n = 0;
        for (const SiteObject* o : records) {
            w.setContext(std::string(kSectionNames[s]) + " " + std::to_string(++n));
            switch (s) {
            case 0:
                lineRecord(w, *o, LineVariant(o->TypeCode));
                break;
            case 1:
                boxRecord(w, *o);
                break;
            case 2:
            case 3:
            case 4:
                cylinderRecord(w, *o);
                break;
            case 5:
                dimensionRecord(w, *o);
                break;
            case 6:
                textLabelRecord(w, *o);
                break;
            case 7:
            case 8:
                solidRecord(w, *o);
                break;
            // The loop ends at 9, so only the surface section gets here.
            default:
                surfaceRecord(w, *o);
                break;
            }
        }
    }
}

Result<JobWriteResult> WriteJobDocument(const JobDocument& doc) {
    JobWriteResult result;
    JobTextWriter w;
    w.setContext("the version");
    w.dbl(kJobFileVersion, "the version");
    w.end();
    // Both the kind and the project values are needed. A document of the project kind without them
    // is written like a job site, with neither chart file nor project sections.
    const bool project = doc.Kind == kProjectFile && doc.Project.has_value();
    if (project) w.stringLine(doc.ChartFile);
    WriteSiteObjectSections(w, doc.Objects, result);
    w.setContext("the view");
    w.integerLine(doc.JobsiteRotation, "JobsiteRotation");
    bLine(w, doc.ShowTextLabels);
    if (project) projectSections(w, *doc.Project);
    w.setContext("the job specification");
    // One of two marker lines closes the fixed part of the file. After "job_spec" the
    // specification lines run on without a count, so nothing may be written behind them.
    if (doc.JobSpecLines) {
        w.stringLine("job_spec");
        for (const std::string& line : *doc.JobSpecLines)
            w.rawLine(line);
    } else {
        w.stringLine("no comment");
    }
    // The section functions do not test for refusals themselves; this single test covers every
    // value written above.
    if (!w.ok())
        return AppError{errnum::Overflow,
                        "Nothing was written: " + w.refusal() + ", which a file cannot hold."};
    result.lineCount = w.lineCount();
    // Asked before takeText takes the text out of the writer, as is the line count. The answer
    // tells EncodeJobFileText whether the strings fit Windows-1252.
    const bool fits = w.stringsFitWindows1252();
    result.bytes = EncodeJobFileText(w.takeText(), fits);
    return result;
}

} // namespace veltrano
