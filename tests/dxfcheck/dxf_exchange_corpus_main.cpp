// The drawings the DXF check hands to an independent reader, and the other
// way round the reading of a drawing that reader wrote.
//
//   dxf_exchange_corpus write <folder>
//       writes, for every crane type of the sample data, its crane posed on
//       its last chart and drawn as the 3-D view draws the lift, as
//       "<type>_<file>_R2000.dxf" and "_R12.dxf", and a job site holding an
//       object of every kind as "site_R2000.dxf" and "site_R12.dxf"; the
//       R2000 site is written twice more ("site_again_R2000.dxf") so that
//       the check can compare the bytes.
//   dxf_exchange_corpus read <file.dxf>
//       reads the drawing and prints one line per model-space dimension
//       ("dimension kind=<n> measured=<inches>") and one per site object the
//       conversion makes ("object type=<code> text=<text>").
//
// Exit status 0 when everything was written or read, 1 otherwise (the
// reason on standard error).
#include "cad/cad_convert.h"
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "charts/chart_picker.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_view_state.h"
#include "models/builtin_crane_types.h"
#include "project/lift_project.h"
#include "scene/crane_type_registry.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "project/project_scene.h"
#include "sample_data.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

void ViewForTheDrawing() {
    view().DrawingScale = 1.0 / 52.0;
    view().ViewOriginX = 4000;
    view().ViewOriginY = 300;
    view().ViewOriginZ = 3270;
    view().ViewMode = kElevationView;
    drawing().LineWidthFactor = 0.12f;
    prefs().LatticeCraneColor = RgbColor(235, 165, 20);
    prefs().TelescopicCraneColor = RgbColor(250, 210, 0);
}

// The lift scene as the 3-D view takes it: drawn in elevation into a CAD
// document mapped from the view origin.
CadDocument DrawnScene() {
    CadDocument doc;
    const ViewState& v = view();
    doc.SetMapping({v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, v.DrawingScale});
    CadTarget target(doc);
    DrawProjectScene(liftProject(), &target, false, 0, 0);
    return doc;
}

bool WriteBoth(const CadDocument& doc, const fs::path& folder, const std::string& stem) {
    for (const auto& [version, suffix] :
         {std::pair{DxfVersion::R2000, "_R2000.dxf"}, std::pair{DxfVersion::R12, "_R12.dxf"}}) {
        const Status s = WriteDxf(doc, folder / (stem + suffix), version);
        if (!s) {
            std::cerr << stem << suffix << ": " << s.error().description << "\n";
            return false;
        }
    }
    return true;
}

// The crane of the configuration posed on its last chart (a jib chart where
// it has one) as a row in the middle of that chart gives it: its boom, its
// jib or luffing jib, its boom angle (60 degrees where the chart rates by
// radius). The tower stands on a 100 ft mast with its longest jib and its
// outer jib section.
bool PoseSampleCrane(const fs::path& dataFolder, const sample::SampleCrane& crane) {
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    CraneChoice& choice = craneChoice();
    d.DataDir = dataFolder.string();
    choice.CurrentCraneFile = crane.ConfigFileName;
    if (const Status s = LoadCraneFile(); !s) {
        std::cerr << crane.ConfigFileName << ": " << s.error().description << "\n";
        return false;
    }
    pose().BoomAngle = 60;
    pose().SwingAngle = 0;
    pose().CarrierAngle = 0;
    craneChoice().HookBlock = -1;
    if (crane.Charts.empty()) return true;
    const sample::SampleChart& chart = crane.Charts.back();
    UseChart({liftProject().Cranes, liftProject().Job, programValues().view}, chart.FileName,
             chart.FileName, liftProject().Cranes.LiftView.MattingThickness,
             ChartPickFor::CraneConfiguration);
    if (choice.CraneTypeCode == kTowerCraneTypeCode) {
        choice.BoomLength = 100;
        choice.FixedJibLength = own.JibLengthList.back();
        choice.FixedJibOffset = 90;
        if (own.LuffingJibLengthList.size() > 1)
            choice.LuffingJibLength = own.LuffingJibLengthList[1];
        pose().TrolleyDistance = 60;
        return true;
    }
    if (chart.Chart.Rows.empty()) return true;
    const ChartRow& row = chart.Chart.Rows[chart.Chart.Rows.size() / 2];
    choice.BoomLength = row.BoomLength;
    SetWorkingBoomLength(choice.BoomLength);
    if (row.BoomAngle > 0) pose().BoomAngle = row.BoomAngle;
    if (IsLuffingJibType(choice.CraneTypeCode)) {
        choice.LuffingJibLength = row.JibLength;
        choice.LuffingOffset = row.JibOffset;
    } else {
        choice.FixedJibLength = row.JibLength;
        choice.FixedJibOffset = row.JibOffset;
    }
    return true;
}

SiteObject Object(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = 120, o.Green = 140, o.Blue = 160;
    o.OutlineWidth = 1;
    return o;
}

// One object of every kind the job site holds, on a grid round the crane
// within the drawn view: each in a 20 ft square at (x, z).
void AddEveryObjectKind() {
    using namespace sitetype;
    int placed = 0;
    auto add = [&placed](SiteObject o) {
        const float x = -75.0f + 25.0f * static_cast<float>(placed % 7);
        const float z = 40.0f + 25.0f * static_cast<float>(placed / 7);
        ++placed;
        o.X1 += x, o.X2 += x, o.X3 += x, o.X4 += x;
        o.Z1 += z, o.Z2 += z, o.Z3 += z, o.Z4 += z;
        AddSiteObject(o);
    };
    add(Object(Box, 0, 0, 0, 20, 15, 20));
    for (std::int16_t c : {XCylinder, YCylinder, ZCylinder})
        add(Object(c, 0, 0, 0, 12, 12, 12));
    SiteObject text = Object(TextLabel, 0, 10, 0, 20, 14, 0);
    text.Text = "Site office";
    text.FontName = "Arial";
    text.FontSize = 10;
    add(text);
    for (std::int16_t l = FirstLine; l <= LastLine; ++l)
        add(Object(l, 0, 0, 0, 20, 10, 20));
    for (std::int16_t dim : {XDimensionElevation, XDimensionPlan, ZDimension, YDimension}) {
        SiteObject o = Object(dim, 0, 0, 0, 20, 10, 20);
        o.GapStart = 50;
        o.CenterLine = 50;
        o.GapWidthOrTextLeft = 1;
        o.TextTopOrGapWidth = 1;
        o.ArrowLength = 1;
        add(o);
    }
    add(Object(Wedge, 0, 0, 0, 20, 10, 20));
    add(Object(Pyramid, 0, 0, 0, 20, 10, 20));
    SiteObject s = Object(Surface, 0, 0, 0, 20, 0, 0);
    s.X3 = 20, s.Y3 = 0, s.Z3 = 20;
    s.X4 = 0, s.Y4 = 0, s.Z4 = 20;
    add(s);
}

// A fresh program state for each drawing.
struct Fresh {
    test::TestEnv env;
    Fresh() {
        SetLabelsToEnglish();
        ViewForTheDrawing();
    }
};

int Write(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The sample data, written once beside the drawings.
    const fs::path data = folder / "cranedata";
    {
        Fresh state;
        if (const Status s = sample::WriteSampleDataFolder(data); !s) {
            std::cerr << "sample data: " << s.error().description << "\n";
            return 1;
        }
    }
    std::set<std::int16_t> types;
    for (const sample::SampleCrane& crane : sample::AllSampleCranes()) {
        if (!types.insert(crane.Config.TypeCode).second) continue;
        Fresh state;
        if (!PoseSampleCrane(data, crane)) return 1;
        const CadDocument doc = DrawnScene();
        // The overhaul ball alone is drawn of a crane that could not be posed.
        if (doc.entities().size() < 20) {
            const Status posed = ComputeCraneGeometry();
            std::cerr << crane.ConfigFileName << ": the crane was not drawn ("
                      << (posed ? "posed" : posed.error().description) << ")\n";
            return 1;
        }
        const std::string stem = std::to_string(crane.Config.TypeCode) + "_" +
                                 fs::path(crane.ConfigFileName).stem().string();
        if (!WriteBoth(doc, folder, stem)) return 1;
    }

    // The site with every kind of object, round the first crane.
    Fresh state;
    if (!PoseSampleCrane(data, sample::AllSampleCranes().front())) return 1;
    AddEveryObjectKind();
    const CadDocument site = DrawnScene();
    if (!WriteBoth(site, folder, "site")) return 1;
    const CadDocument again = DrawnScene();
    if (const Status s = WriteDxf(again, folder / "site_again_R2000.dxf", DxfVersion::R2000); !s) {
        std::cerr << "site_again_R2000.dxf: " << s.error().description << "\n";
        return 1;
    }
    return 0;
}

int Read(const fs::path& file) {
    test::TestEnv env;
    SetLabelsToEnglish();
    CadDocument doc;
    if (const Status s = ReadDxf(file, doc); !s) {
        std::cerr << s.error().description << "\n";
        return 1;
    }
    for (const CadDocEntity& e : doc.entities())
        if (e.type == CadEntityType::Dimension)
            std::printf("dimension kind=%d measured=%.4f\n", e.dimensionKind, e.measurement);
    const CadConversion c = ConvertCadDrawing(doc, nullptr, CadConversionInput{});
    for (const SiteObject& o : c.objects)
        std::printf("object type=%d text=%s\n", o.TypeCode, o.Text.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") return Write(argv[2]);
    if (mode == "read") return Read(argv[2]);
    std::cerr << "usage: dxf_exchange_corpus write <folder> | read <file.dxf>\n";
    return 2;
}
