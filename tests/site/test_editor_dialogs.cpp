// What the editor's property dialogs and Paste Special do to a site object:
// the boxes as shown, typed entries taken or refused (also with a decimal
// comma), the type switches, the writes back at full precision, the
// dimension's measured length and the Paste Special batch with its undo.
#include "geometry/view_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_dialogs.h"
#include "site/editor/editor_model.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

SiteObject Obj(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    return o;
}

// Every test runs with a point and again with a comma as decimal separator.
class EditorDialogsTest : public ::testing::TestWithParam<bool> {
protected:
    test::TestEnv env;
    void SetUp() override {
        if (GetParam()) SetNumberLocale(NumberLocale{",", "."});
    }
    void TearDown() override { ResetNumberLocale(); }
    // "2.5" written with the separator in use.
    std::string N(std::string text) const {
        if (GetParam())
            for (char& c : text)
                if (c == '.') c = ',';
        return text;
    }
    // The object as the dialog would write it after the entries.
    SiteObject Enter(const SiteObject& o, std::initializer_list<std::pair<int, std::string>> typed,
                     std::int16_t viewMode = kElevationView, double lf = 1.0) {
        ObjectDialogState d;
        FillObjectDialog(o, d);
        ShowObjectDialogValues(d, lf);
        for (auto& [box, text] : typed)
            EXPECT_TRUE(EnterObjectValue(d, box, text, lf).ok) << box << " " << text;
        OrderDialogExtents(d);
        SiteObject out = o;
        WriteObjectFromDialog(d, out, viewMode);
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, EditorDialogsTest, ::testing::Values(false, true));

// ---- Object properties

TEST_P(EditorDialogsTest, EntriesMoveTheRightExtents) {
    const SiteObject box = Obj(sitetype::Box, 0, 0, 0, 10, 5, 4);
    // A bottom of 2 keeps the height.
    SiteObject a = Enter(box, {{objbox::Bottom, "2"}});
    EXPECT_FLOAT_EQ(a.Y1, 2);
    EXPECT_FLOAT_EQ(a.Y2, 7);
    // A height of -2 on a bottom of 4: y 2 to 4 once ordered.
    SiteObject b = Enter(box, {{objbox::Bottom, "4"}, {objbox::Height, "-2"}});
    EXPECT_FLOAT_EQ(b.Y1, 2);
    EXPECT_FLOAT_EQ(b.Y2, 4);
    // Metres: a height of 3 puts the top 3 / 0.3048 ft above the bottom.
    SiteObject c = Enter(box, {{objbox::Height, "3"}}, kElevationView, 0.3048);
    EXPECT_NEAR(c.Y2, 3 / 0.3048, 1e-4);
    // A decimal entry with the user's separator.
    SiteObject e = Enter(box, {{objbox::Width, N("2.5")}, {objbox::Left, N("1.5")}});
    EXPECT_FLOAT_EQ(e.X1, 1.5);
    EXPECT_FLOAT_EQ(e.X2, 4);
    // Refused entries keep the value and name the box.
    ObjectDialogState d;
    FillObjectDialog(box, d);
    ShowObjectDialogValues(d, 1);
    const EntryResult r = EnterObjectValue(d, objbox::Left, "ten", 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, UIText(544));
    EXPECT_EQ(EnterObjectValue(d, objbox::Height, "", 1).message, UIText(548));
    EXPECT_EQ(EnterObjectValue(d, objbox::Angle, "x", 1).message, UIText(1585));
    EXPECT_DOUBLE_EQ(d.left, 0);
}

TEST_P(EditorDialogsTest, OkAloneWritesTheStoredValuesBack) {
    SiteObject o = Obj(sitetype::Box, 1.23456789f, 0.004f, -3.33333f, 9.87654f, 5.55555f, 4.44449f);
    o.Angle = 12.3456f;
    const SiteObject written = Enter(o, {});
    EXPECT_EQ(written.X1, o.X1);
    EXPECT_EQ(written.Y1, o.Y1);
    EXPECT_EQ(written.Z1, o.Z1);
    EXPECT_EQ(written.X2, o.X2);
    EXPECT_EQ(written.Y2, o.Y2);
    EXPECT_EQ(written.Z2, o.Z2);
    EXPECT_EQ(written.Angle, o.Angle);
    // A surface keeps its corners to the last bit.
    SiteObject s = Obj(sitetype::Surface, 0.004f, 1.0051f, 2, 3, 4, 5);
    s.X3 = 6.666f, s.Y3 = 7.0049f, s.Z3 = 8, s.X4 = 9, s.Y4 = 10, s.Z4 = 11.12345f;
    ObjectDialogState d;
    FillObjectDialog(s, d);
    ShowObjectDialogValues(d, 1);
    // Each box left as shown.
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(EnterObjectValue(d, objbox::Corner0 + i, d.Shown[objbox::Corner0 + i], 1).ok);
    SiteObject out = s;
    OrderDialogExtents(d);
    WriteObjectFromDialog(d, out, kElevationView);
    EXPECT_EQ(out.X1, s.X1);
    EXPECT_EQ(out.Y1, s.Y1);
    EXPECT_EQ(out.Y3, s.Y3);
    EXPECT_EQ(out.Z4, s.Z4);
}

TEST_P(EditorDialogsTest, BoxAndSurfaceBothWaysInEachView) {
    const SiteObject box = Obj(sitetype::Box, 0, 0, 0, 10, 5, 4);
    struct Case {
        std::int16_t view;
        std::array<double, 12> corners;
        float y1, y2, z1, z2;
    } cases[] = {
        {kElevationView, {0, 0, 4, 0, 5, 4, 10, 5, 4, 10, 0, 4}, 0, 5, 4, 4},
        {kPlanView, {0, 0, 0, 0, 0, 4, 10, 0, 4, 10, 0, 0}, 0, 0, 0, 4},
    };
    for (const Case& c : cases) {
        ObjectDialogState d;
        FillObjectDialog(box, d);
        ChooseTypeOption(d, 9, c.view);
        EXPECT_EQ(d.corners, c.corners);
        ChooseTypeOption(d, 9, c.view); // chosen again: built once
        EXPECT_EQ(d.corners, c.corners);
        SiteObject s = box;
        WriteObjectFromDialog(d, s, c.view);
        EXPECT_EQ(s.TypeCode, sitetype::Surface);
        EXPECT_FLOAT_EQ(s.X3, 10);
        ChooseTypeOption(d, 1, c.view);
        SiteObject back = s;
        WriteObjectFromDialog(d, back, c.view);
        EXPECT_EQ(back.TypeCode, sitetype::Box);
        EXPECT_FLOAT_EQ(back.X1, 0);
        EXPECT_FLOAT_EQ(back.X2, 10);
        EXPECT_FLOAT_EQ(back.Y1, c.y1);
        EXPECT_FLOAT_EQ(back.Y2, c.y2);
        EXPECT_FLOAT_EQ(back.Z1, c.z1);
        EXPECT_FLOAT_EQ(back.Z2, c.z2);
    }
}

TEST_P(EditorDialogsTest, LineShapesAndSwitches) {
    // A line keeps its own slope code; a box made a line gets 6.
    SiteObject line = Obj(12, 0, 0, 0, 10, 5, 0);
    EXPECT_EQ(Enter(line, {}).TypeCode, 12);
    ObjectDialogState d;
    FillObjectDialog(Obj(sitetype::Box, 0, 0, 0, 1, 1, 1), d);
    ChooseTypeOption(d, 6, kElevationView);
    SiteObject o = Obj(sitetype::Box, 0, 0, 0, 1, 1, 1);
    WriteObjectFromDialog(d, o, kElevationView);
    EXPECT_EQ(o.TypeCode, 6);
    // A wedge's check box is its flip; a box's lattice box wins over dashed.
    SiteObject wedge = Obj(sitetype::Wedge, 0, 0, 0, 1, 1, 1);
    wedge.DashedOrLattice = 0;
    FillObjectDialog(wedge, d);
    d.Dashed = true;
    WriteObjectFromDialog(d, wedge, kElevationView);
    EXPECT_EQ(wedge.WedgeFlip, 1);
    EXPECT_EQ(wedge.DashedOrLattice, 0);
    SiteObject box = Obj(sitetype::Box, 0, 0, 0, 1, 1, 1);
    FillObjectDialog(box, d);
    d.Dashed = false, d.Lattice = true;
    WriteObjectFromDialog(d, box, kElevationView);
    EXPECT_EQ(box.DashedOrLattice, 1);
    // Wedges, pyramids and surfaces offer no tilt.
    EXPECT_TRUE(ObjectBoxShown(objbox::Tilt, 1));
    EXPECT_FALSE(ObjectBoxShown(objbox::Tilt, 7));
    EXPECT_FALSE(ObjectBoxShown(objbox::Tilt, 8));
    EXPECT_FALSE(ObjectBoxShown(objbox::Tilt, 9));
    EXPECT_FALSE(ObjectBoxShown(objbox::Height, 9));
    EXPECT_TRUE(ObjectBoxShown(objbox::Corner0 + 4, 9));
}

TEST_P(EditorDialogsTest, OutlineWidthIsKeptInRange) {
    const SiteObject box = Obj(sitetype::Box, 0, 0, 0, 1, 1, 1);
    struct Case {
        const char* typed;
        const char* shown;
        std::int16_t stored;
    } cases[] = {
        {"-5", "0", 0}, {"750", "500", 500}, {"", "", 0}, {"3", "3", 3}, {"2.5", "2.5", 2}};
    for (const Case& c : cases) {
        ObjectDialogState d;
        SiteObject o = box;
        o.OutlineWidth = 7;
        FillObjectDialog(o, d);
        ShowObjectDialogValues(d, 1);
        ASSERT_TRUE(EnterObjectValue(d, objbox::Outline, N(c.typed), 1).ok) << c.typed;
        EXPECT_EQ(ShowObjectBox(d, objbox::Outline, 1), N(c.shown));
        WriteObjectFromDialog(d, o, kElevationView);
        EXPECT_EQ(o.OutlineWidth, c.stored) << c.typed;
    }
    // A text that is no number is refused and the width stays.
    ObjectDialogState d;
    SiteObject o = box;
    o.OutlineWidth = 7;
    FillObjectDialog(o, d);
    ShowObjectDialogValues(d, 1);
    EXPECT_FALSE(EnterObjectValue(d, objbox::Outline, "wide", 1).ok);
    WriteObjectFromDialog(d, o, kElevationView);
    EXPECT_EQ(o.OutlineWidth, 7);
}

TEST_P(EditorDialogsTest, CylindersStayRound) {
    const SiteObject y = Obj(sitetype::YCylinder, 0, 0, 0, 4, 10, 4);
    // The back moved more than the front: the back stays, the depth is the width.
    SiteObject a = Enter(y, {{objbox::Back, "2"}});
    EXPECT_FLOAT_EQ(a.Z1, 2);
    EXPECT_FLOAT_EQ(a.Z2, 6);
    // The front moved more: the front stays.
    SiteObject b = Enter(y, {{objbox::Depth, "7"}});
    EXPECT_FLOAT_EQ(b.Z2, 7);
    EXPECT_FLOAT_EQ(b.Z1, 3);
    // An X cylinder takes its depth from its height in elevation, its height
    // from its depth in plan.
    const SiteObject x = Obj(sitetype::XCylinder, 0, 0, 0, 20, 3, 5);
    EXPECT_FLOAT_EQ(Enter(x, {}, kElevationView).Z2, 3);
    EXPECT_FLOAT_EQ(Enter(x, {}, kPlanView).Y2, 5);
    // A Z cylinder: the bottom or the top follows the width.
    const SiteObject z = Obj(sitetype::ZCylinder, 0, 0, 0, 6, 6, 30);
    SiteObject c = Enter(z, {{objbox::Width, "8"}});
    EXPECT_FLOAT_EQ(c.Y1, 0);
    EXPECT_FLOAT_EQ(c.Y2, 8);
}

// ---- Dimension properties

TEST_P(EditorDialogsTest, ActualLengthInFeetAndMetres) {
    DimensionDialogState d;
    FillDimensionDialog(Obj(sitetype::XDimensionElevation, 2, 0, 1001, 12, 100, 1001), d);
    EXPECT_EQ(FormatActualLength(d, false), N("10.00"));
    EXPECT_EQ(FormatActualLength(d, true), N("3.05"));
    FillDimensionDialog(Obj(sitetype::YDimension, 0, 0, 1001, 10, 7.5f, 1001), d);
    EXPECT_EQ(FormatActualLength(d, false), N("7.50"));
    FillDimensionDialog(Obj(sitetype::ZDimension, 0, 1001, 1, 10, 1001, 4), d);
    EXPECT_EQ(FormatActualLength(d, false), N("3.00"));
    FillDimensionDialog(Obj(sitetype::Box, 0, 0, 0, 1, 1, 1), d);
    EXPECT_EQ(FormatActualLength(d, false), "");
}

TEST_P(EditorDialogsTest, DimensionEntries) {
    SiteObject y = Obj(sitetype::YDimension, 5, 0, 1001, 6, 10, 1001);
    y.CenterLine = 25;
    DimensionDialogState d;
    FillDimensionDialog(y, d);
    const double m = 0.3048;
    ShowDimensionDialogValues(d, m);
    // Metres: a bottom of 1 keeps the length; then a height of 2.
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::Bottom, "1", m).ok);
    EXPECT_NEAR(d.bottom, 3.2808, 1e-4);
    EXPECT_NEAR(d.top, 13.2808, 1e-4);
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::Height, "2", m).ok);
    EXPECT_NEAR(d.top, 9.8425, 1e-4);
    // Gap starts are stored half to even and shown as stored.
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::GapStart, N("12.5"), m).ok);
    EXPECT_EQ(ShowDimensionBox(d, dimbox::GapStart, m), "12");
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::TextLeft, N("13.5"), m).ok);
    // A setting that no whole number field holds is refused.
    const EntryResult r = EnterDimensionValue(d, dimbox::CenterLine, "40000", m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, UIText(1059));
    EXPECT_FALSE(EnterDimensionValue(d, dimbox::ArrowLength, "long", m).ok);
    // A caption with a quote, changed together with the text left.
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::Caption, "5\" gap", m).ok);
    WriteDimensionFromDialog(d, y);
    EXPECT_EQ(y.GapStart, 12);
    EXPECT_EQ(y.GapWidthOrTextLeft, 14);
    EXPECT_EQ(y.CenterLine, 25);
    EXPECT_EQ(y.Text, "5'' gap");
    EXPECT_NEAR(y.Y1, 3.2808, 1e-4);
    // A width of -3 with left 5: left 2, right 5 once ordered.
    SiteObject x = Obj(sitetype::XDimensionPlan, 0, 1001, 0, 8, 1001, 100);
    FillDimensionDialog(x, d);
    ShowDimensionDialogValues(d, 1);
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::Left, "5", 1).ok);
    ASSERT_TRUE(EnterDimensionValue(d, dimbox::Width, "-3", 1).ok);
    OrderDimensionExtents(d);
    WriteDimensionFromDialog(d, x);
    EXPECT_FLOAT_EQ(x.X1, 2);
    EXPECT_FLOAT_EQ(x.X2, 5);
    EXPECT_FALSE(DimensionBoxShown(dimbox::Height, sitetype::XDimensionPlan));
    EXPECT_TRUE(DimensionBoxShown(dimbox::Back, sitetype::XDimensionPlan));
    EXPECT_TRUE(DimensionBoxShown(dimbox::Bottom, sitetype::YDimension));
    EXPECT_FALSE(DimensionBoxShown(dimbox::Depth, sitetype::YDimension));
}

TEST_P(EditorDialogsTest, ChosenFontIsWrittenWithTheRest) {
    SiteObject x = Obj(sitetype::XDimensionElevation, 0, 0, 1001, 8, 100, 1001);
    x.FontName = "Arial", x.FontSize = 12;
    DimensionDialogState d;
    FillDimensionDialog(x, d);
    d.ChosenFont = FontSpec{"Serif", 14, true, false};
    EXPECT_EQ(x.FontName, "Arial"); // nothing yet: Cancel would keep Arial
    WriteDimensionFromDialog(d, x);
    EXPECT_EQ(x.FontName, "Serif");
    EXPECT_EQ(x.FontSize, 14);
    EXPECT_EQ(x.FontBold, -1);
}

// ---- Text label

TEST_P(EditorDialogsTest, LabelEntries) {
    SiteObject label = Obj(sitetype::TextLabel, 1, 8, 250, 21, 10, 250);
    LabelDialogState d;
    for (int box : {labelbox::Left, labelbox::Top, labelbox::Angle})
        ShowLabelBox(d, label, box, kElevationView, 1);
    struct AngleCase {
        const char* typed;
        bool ok;
        float tilt;
    } angles[] = {{"90", true, 89.9f},
                  {"-90", true, -89.9f},
                  {"45.5", true, 45.5f},
                  {"90.5", false, 45.5f},
                  {"x", false, 45.5f}};
    for (const AngleCase& c : angles) {
        const EntryResult r =
            EnterLabelValue(d, label, labelbox::Angle, N(c.typed), kElevationView, 1);
        EXPECT_EQ(r.ok, c.ok) << c.typed;
        if (!r.ok) {
            EXPECT_EQ(r.message, UIText(1377));
        }
        EXPECT_FLOAT_EQ(label.Tilt, c.tilt) << c.typed;
    }
    // Metres: 3 typed is 3 / 0.3048 ft and shows 3.00 again.
    ASSERT_TRUE(EnterLabelValue(d, label, labelbox::Left, "3", kElevationView, 0.3048).ok);
    EXPECT_NEAR(label.X1, 3 / 0.3048, 1e-4);
    EXPECT_EQ(ShowLabelBox(d, label, labelbox::Left, kElevationView, 0.3048), N("3.00"));
    const EntryResult bad = EnterLabelValue(d, label, labelbox::Top, "top", kElevationView, 1);
    EXPECT_EQ(bad.message, UIText(548));
    EXPECT_FLOAT_EQ(label.Y2, 10);
    EXPECT_EQ(EnterLabelValue(d, label, labelbox::Top, "top", kPlanView, 1).message, UIText(547));
    // Done: the quote escaped, the corner from the text's size, the switch.
    FinishTextLabel(label, "Gate \"A\"", true, {100, 20}, 0.1, kElevationView);
    EXPECT_EQ(label.Text, "Gate ''A''");
    EXPECT_NEAR(label.X2, label.X1 + 10, 1e-4);
    EXPECT_FLOAT_EQ(label.Y1, 8);
    EXPECT_EQ(label.ShowAtAllAngles, -1);
}

// ---- Paste Special

class PasteSpecialTest : public EditorDialogsTest {};
INSTANTIATE_TEST_SUITE_P(Separators, PasteSpecialTest, ::testing::Values(false, true));

TEST_P(PasteSpecialTest, TotalsAndSpacings) {
    PasteSpecialState d;
    LoadPasteSpecial(d, 0.3048, 0);
    // Metric: 10 m shown as 10.0, kept as about 32.81 ft.
    EXPECT_EQ(ShowPasteBox(d, 3, 0.3048), N("10.0"));
    EXPECT_NEAR(d.Spacings[0], 32.8084, 1e-3);
    for (int i = 0; i < 6; ++i)
        ShowPasteBox(d, i, 1);
    EXPECT_FALSE(EnterPasteTotal(d, 0, "0").ok);
    EXPECT_FALSE(EnterPasteTotal(d, 0, "101").ok);
    EXPECT_EQ(EnterPasteTotal(d, 0, "many").message, UIText(528));
    EXPECT_EQ(d.Totals[0], 1);
    ASSERT_TRUE(EnterPasteTotal(d, 1, N("2.5")).ok);
    EXPECT_EQ(d.Totals[1], 2); // half to even
    EXPECT_EQ(ShowPasteBox(d, 1, 1), "2");
    ASSERT_TRUE(EnterPasteTotal(d, 2, N("3.5")).ok);
    EXPECT_EQ(d.Totals[2], 4);
    ASSERT_TRUE(EnterPasteSpacing(d, 0, N("2.5"), 1).ok);
    EXPECT_DOUBLE_EQ(d.Spacings[0], 2.5);
    EXPECT_FALSE(EnterPasteSpacing(d, 0, "far", 1).ok);
    for (int k = 0; k < 120; ++k)
        SpinPasteTotal(d, 0, 1);
    EXPECT_EQ(d.Totals[0], 100);
    for (int k = 0; k < 120; ++k)
        SpinPasteTotal(d, 0, -1);
    EXPECT_EQ(d.Totals[0], 1);
    d.Spacings[1] = 0.5;
    SpinPasteSpacing(d, 1, -1, 1);
    EXPECT_DOUBLE_EQ(d.Spacings[1], -0.5); // below zero: the copies run the other way
}

TEST_P(PasteSpecialTest, BatchInOrderAndItsUndo) {
    EditorModel model{siteObjects(), {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    SiteObjectsState& site = siteObjects();
    SiteObject s = Obj(sitetype::Surface, 0, 0, 0, 1, 0, 0);
    s.X3 = 1, s.Z3 = 1, s.X4 = 0, s.Z4 = 1, s.Y3 = 2, s.Y4 = 3;
    s.Tilt = 4, s.DashedOrLattice = 1, s.GroupNumber = 5, s.Selected = -1;
    s.ImageFileTop = "roof.png";
    AddSiteObject(site, s);
    EditorState& e = editor();
    e.CopiedSiteObject = s;
    e.HaveCopiedObject = true;
    PasteSpecialState d;
    // No current object: the buffer is all a batch needs.
    LoadPasteSpecial(d, 1, 0);
    d.Totals = {3, 2, 1};
    d.Spacings = {10, 5, 0};
    const PasteBatchResult r = MakePasteCopies(d, site, e);
    ASSERT_TRUE(r.made);
    EXPECT_EQ(r.count, 6);
    EXPECT_EQ(e.UndoPasteCount, 6);
    EXPECT_EQ(e.UndoAction, undokind::PasteBatch);
    ASSERT_EQ(site.ObjectCount(), 7);
    const float xs[] = {0, 10, 20, 0, 10, 20}, ys[] = {0, 0, 0, 5, 5, 5};
    for (int i = 0; i < 6; ++i) {
        const SiteObject& c = site.at(2 + i);
        EXPECT_FLOAT_EQ(c.X1, xs[i]);
        EXPECT_FLOAT_EQ(c.Y1, ys[i]);
        EXPECT_FLOAT_EQ(c.X3, 1 + xs[i]); // corners 3 and 4 come along
        EXPECT_FLOAT_EQ(c.Y4, 3 + ys[i]);
        EXPECT_FLOAT_EQ(c.Tilt, 4);
        EXPECT_EQ(c.DashedOrLattice, 1);
        EXPECT_EQ(c.ImageFileTop, "roof.png");
        EXPECT_EQ(c.GroupNumber, 0);
        EXPECT_EQ(c.Selected, 0);
    }
    model.undo(e.UndoAction);
    EXPECT_EQ(site.ObjectCount(), 1);
    EXPECT_FLOAT_EQ(site.at(1).X3, 1);
}

TEST_P(PasteSpecialTest, DimensionKeepsItsDepthAndAFullSiteSaysHowManyFit) {
    SiteObjectsState& site = siteObjects();
    EditorState& e = editor();
    e.CopiedSiteObject = Obj(sitetype::XDimensionPlan, 0, 1001, 0, 10, 1001, 100);
    e.HaveCopiedObject = true;
    PasteSpecialState d;
    LoadPasteSpecial(d, 1, 0);
    d.Totals = {1, 2, 2};
    ASSERT_TRUE(MakePasteCopies(d, site, e).made);
    for (std::int32_t i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(site.at(i).Y1, 1001);
    EXPECT_FLOAT_EQ(site.at(3).Z1, 10);
    // A batch past the list's end makes nothing and says how many fit.
    site.SiteObjects.resize(static_cast<std::size_t>(kMaxEditorObjects) - 8);
    site.NextSiteObject = kMaxEditorObjects - 9;
    e.UndoAction = undokind::None;
    d.Totals = {100, 100, 1};
    const PasteBatchResult r = MakePasteCopies(d, site, e);
    EXPECT_FALSE(r.made);
    EXPECT_NE(r.message.find("10 more copies fit"), std::string::npos) << r.message;
    EXPECT_EQ(site.ObjectCount(), kMaxEditorObjects - 10);
    EXPECT_EQ(e.UndoAction, undokind::None);
    // Nothing copied: nothing to paste.
    e.HaveCopiedObject = false;
    d.Totals = {1, 1, 1};
    EXPECT_FALSE(MakePasteCopies(d, site, e).made);
}

} // namespace
} // namespace veltrano
