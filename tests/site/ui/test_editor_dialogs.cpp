// The editor's property dialogs and Paste Special offscreen: typed entries
// taken and refused through the dialog port, Apply, OK and Cancel, the colour
// and font dialogs and their Cancel, the label's Done after a refusal, the
// batch in metres, and the pictures of each dialog.
#include "geometry/view_state.h"
#include "platform/qt/qt_dialog_port.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_state.h"
#include "site/editor/ui/editor_entry_boxes.h"
#include "site/editor/ui/frmDJDimensionProperties.h"
#include "site/editor/ui/frmDJObjectProperties.h"
#include "site/editor/ui/frmDJPasteSpecial.h"
#include "site/editor/ui/frmDJTextLabel.h"
#include "support/test_env.h"
#include "support/ui/message_box_answers.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace veltrano;

namespace {

// Each object gets the same colour (64, 64, 128) and Arial 12. A test that looks for another
// colour or font afterwards therefore shows that the dialog wrote it, and one that still finds
// Arial shows that it did not. Corners 3 and 4 stay at their defaults, so a surface has to fill
// them in itself.
SiteObject Obj(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = 64, o.Green = 64, o.Blue = 128;
    o.FontName = "Arial", o.FontSize = 12;
    return o;
}

// Replaces the whole entry from code. In Qt, setText sends neither textEdited nor editingFinished,
// and the focus does not move, so the entry is judged only when the test then calls a button
// handler or Check.
void Type(QLineEdit* box, const QString& text) {
    box->setText(text);
}

// Looks through the whole record of the scripted dialog port, not just its last message. A text
// already shown earlier in the same test would also count, so ask for each slot where it is first
// expected.
bool Shown(test::TestEnv& env, int slot) {
    for (const auto& s : env.dialogs().shown)
        if (s.kind == "msgbox" && s.prompt == UIText(slot)) return true;
    return false;
}

} // namespace

// Qt Test runs every test on this one object, with init before and cleanup after each, so no site
// object, preference or font answer should be carried from one test to the next. Site objects are
// numbered from 1 in the order they are added.
class EditorDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // Borrowed: init hands ownership over to setPrintFontPort and keeps this pointer so that tests
    // can queue font answers. It is set anew before each test.
    ScriptedPrintFontPort* fonts = nullptr;
    // Counted by the callback given to the first object dialog; the other dialogs get an empty
    // callback or none.
    int redraws = 0;

private slots:
    void init() {
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        view().ViewMode = kElevationView;
        // The text label test relies on this scale: 100 drawing units are 5 ft.
        view().DrawingScale = 0.05;
        auto port = std::make_unique<ScriptedPrintFontPort>();
        // Taken before the move below, which leaves `port` empty.
        fonts = port.get();
        setPrintFontPort(std::move(port));
        redraws = 0;
    }
    void cleanup() {
        setPrintFontPort(nullptr);
        env.reset();
    }

    void objectDialogBoxApplyCancelAndRefusal() {
        AddSiteObject(Obj(sitetype::Box, 0, 0, 0, 10, 5, 4));
        frmDJObjectProperties d(siteObjects(), 1, [this] { ++redraws; });
        d.show();
        // The height, Y2 - Y1 = 5 - 0.
        QCOMPARE(d.Text1->text(), QString("5.00"));
        QVERIFY(d.cmdImages->isVisible());
        QVERIFY(d.Text9->isVisible());
        test::SaveScreen(d, "editor", "dialog_object_box.png");
        Type(d.Text1, "3");
        d.cmdApply_Click();
        // The base stays at 0, so a height of 3 puts the top at 3.
        QCOMPARE(siteObjects().at(1).Y2, 3.0f);
        QCOMPARE(redraws, 1);
        // Cancel after Apply keeps what Apply wrote.
        Type(d.Text1, "8");
        d.cmdCancel_Click();
        QCOMPARE(siteObjects().at(1).Y2, 3.0f);
        QCOMPARE(d.result(), int(QDialog::Rejected));

        // A second dialog on the same object, which now has the height 3 that Apply wrote. The
        // empty callback must be accepted too.
        frmDJObjectProperties e(siteObjects(), 1, {});
        e.show();
        Type(e.Text3, "ten");
        e.cmdOK_Click();
        QVERIFY(Shown(*env, 544));
        QVERIFY(e.result() != QDialog::Accepted); // stays open on the box
        QCOMPARE(siteObjects().at(1).X1, 0.0f);
        // Grey chosen in the colour dialog is stored exactly; a cancelled
        // colour dialog keeps it.
        env->dialogs().answerText(std::to_string(128 + 128 * 256 + 128 * 65536));
        // The answer has to be queued before the click, because the handler asks for it at once.
        // Red is the low byte: 128 + 128 * 256 + 128 * 65536 gives 128 for all three parts.
        e.picColor_Click();
        env->dialogs().answerText(std::nullopt);
        e.picColor_Click();
        Type(e.Text3, "2");
        e.cmdOK_Click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        const SiteObject& o = siteObjects().at(1);
        QCOMPARE(o.X1, 2.0f);
        // A new X moves the box and does not stretch it: X1 goes from 0 to 2 and X2 from 10 to 12,
        // so the width stays 10.
        QCOMPARE(o.X2, 12.0f);
        QCOMPARE(o.Red, std::int16_t(128));
        QCOMPARE(o.Green, std::int16_t(128));
        QCOMPARE(o.Blue, std::int16_t(128));
    }

    // A refused entry left by a click on OK: its box (a real one, with its
    // own loop) comes once the click is over, once, closed with Return or
    // with Escape; the dialog stays open with the old value.
    void aRefusedEntryLeftByAClickIsToldOnceAfterTheClick() {
        AddSiteObject(Obj(sitetype::Box, 0, 0, 0, 10, 5, 4));
        // Takes the place of the scripted port, so this test reads what was said from
        // MessageBoxAnswers and not from env->dialogs().
        setDialogPort(std::make_unique<QtDialogPort>());
        for (const Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
            frmDJObjectProperties d(siteObjects(), 1, {});
            d.show();
            d.activateWindow();
            // The entry box can only hold, and then lose, the keyboard focus in an active window,
            // and that loss is what this test is about.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            d.Text3->setFocus(Qt::MouseFocusReason);
            d.Text3->selectAll();
            QTest::keyClicks(d.Text3, "ten");
            // Must exist before the click: a real message box runs its own loop and waits there
            // until a key closes it.
            test::MessageBoxAnswers answers(close);
            const QStringList& told = answers.Told();
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            // The box comes after mouseClick has returned, so the count is polled while events
            // run; a plain compare here could still see 0.
            QTRY_COMPARE(told.size(), 1);
            QTest::qWait(50); // no second box comes
            QCOMPARE(told.size(), 1);
            QCOMPARE(told[0], QString::fromStdString(UIText(544)));
            QVERIFY(d.isVisible());
            QVERIFY(d.result() != QDialog::Accepted);
            // The value is still 0, so the second pass, with Escape, starts from the same object.
            QCOMPARE(siteObjects().at(1).X1, 0.0f);
        }
    }

    void objectDialogLineWedgeAndSurface() {
        AddSiteObject(Obj(12, 0, 0, 0, 10, 5, 0));
        SiteObject s = Obj(sitetype::Surface, 0, 0, 4, 0, 5, 4);
        // The four corners go round a level rectangle at Z = 4, 10 ft along X and 5 ft along Y.
        s.X3 = 10, s.Y3 = 5, s.Z3 = 4, s.X4 = 10, s.Y4 = 0, s.Z4 = 4;
        AddSiteObject(s);
        AddSiteObject(Obj(sitetype::Wedge, 0, 0, 0, 6, 3, 2));
        {
            frmDJObjectProperties d(siteObjects(), 1, {});
            d.show();
            QVERIFY(d.Option1[6]->isChecked());
            QVERIFY(d.chkDashedLine->isVisible());
            QCOMPARE(d.chkDashedLine->text(), QString::fromStdString(UIText(1370)));
            QCOMPARE(d.lblOutline->text(), QString::fromStdString(UIText(973)));
            QVERIFY(!d.cmdImages->isVisible());
            test::SaveScreen(d, "editor", "dialog_object_line.png");
            d.cmdOK_Click();
            // OK with nothing edited must not turn the line into another type.
            QCOMPARE(siteObjects().at(1).TypeCode, std::int16_t(12));
        }
        {
            frmDJObjectProperties d(siteObjects(), 2, {});
            d.show();
            QVERIFY(d.Frame1->isVisible());
            QVERIFY(!d.Text1->isEnabled());
            QVERIFY(!d.Text9->isVisible());
            QCOMPARE(d.Text8[6]->text(), QString("10.00"));
            test::SaveScreen(d, "editor", "dialog_object_surface.png");
            // Back to a box: the bounding box of the corners.
            d.Option1[1]->click();
            QVERIFY(!d.Frame1->isVisible());
            d.cmdOK_Click();
            const SiteObject& b = siteObjects().at(2);
            QCOMPARE(b.TypeCode, sitetype::Box);
            QCOMPARE(b.X2, 10.0f);
            // The surface was level, so its bounding box has no depth: both Z values are 4.
            QCOMPARE(b.Z1, 4.0f);
            QCOMPARE(b.Z2, 4.0f);
        }
        {
            frmDJObjectProperties d(siteObjects(), 3, {});
            d.show();
            QVERIFY(!d.Text9->isVisible()); // a wedge has no tilt
            QCOMPARE(d.chkDashedLine->text(), QString::fromStdString(UIText(1573)));
            // The same check box serves two types: its caption changes with the type, and for a
            // wedge it sets WedgeFlip.
            d.chkDashedLine->setChecked(true);
            d.cmdOK_Click();
            QCOMPARE(siteObjects().at(3).WedgeFlip, std::int16_t(1));
        }
    }

    void dimensionDialogRowsFontAndCancel() {
        AddSiteObject(Obj(sitetype::XDimensionPlan, 2, 1001, 0, 12, 1001, 150));
        AddSiteObject(Obj(sitetype::YDimension, 0, 0, 1001, 150, 10, 1001));
        {
            frmDJDimensionProperties d(siteObjects(), 1, {});
            d.show();
            // Measured along X: 12 - 2 = 10.
            QCOMPARE(d.Text7->text(), QString("10.00"));
            QVERIFY(!d.Text1->isVisible());
            QVERIFY(d.Text6->isVisible());
            QCOMPARE(d.Label1[10]->text(), QString::fromStdString(UIText(1056) + ":"));
            test::SaveScreen(d, "editor", "dialog_dimension_27.png");
            // A chosen font is not kept by Cancel.
            fonts->dialogAnswers = {FontSpec{"Serif", 14, true, false}};
            d.cmdSetFont_Click();
            Type(d.Text10, "40");
            d.cmdCancel_Click();
            QCOMPARE(QString::fromStdString(siteObjects().at(1).FontName), QString("Arial"));
            // Neither the chosen font nor the typed 40 reaches the object until OK or Apply.
            QCOMPARE(siteObjects().at(1).GapStart, std::int16_t(0));
        }
        {
            // Set before the dialog is built, so that it opens in metres. The site itself stays in
            // feet.
            prefs().MetricUnits = 1;
            prefs().LengthFactor = 0.3048;
            frmDJDimensionProperties d(siteObjects(), 2, {});
            d.show();
            QVERIFY(d.Text1->isVisible());
            QVERIFY(!d.Text5->isVisible());
            // 10 ft * 0.3048 = 3.048 m, shown with two decimals.
            QCOMPARE(d.Text7->text(), QString("3.05"));
            QCOMPARE(d.Label1[10]->text(), QString::fromStdString(UIText(1057) + ":"));
            test::SaveScreen(d, "editor", "dialog_dimension_29.png");
            Type(d.Text2, "1");
            // Check is called directly because text set from code never leaves the box as a user's
            // entry would.
            QVERIFY(d.boxes->Check(d.Text2));
            Type(d.Text9, "40000");
            // CenterLine is a 16-bit field whose largest value is 32767, so 40000 has to be
            // refused and not wrapped round.
            QVERIFY(!d.boxes->Check(d.Text9));
            QVERIFY(Shown(*env, 1059));
            Type(d.Text9, "40");
            fonts->dialogAnswers.push_back(FontSpec{"Serif", 14, true, false});
            d.cmdSetFont_Click();
            d.cmdOK_Click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            const SiteObject& y = siteObjects().at(2);
            // 1 m typed is 1 / 0.3048 = 3.2808 ft stored.
            QVERIFY(std::fabs(y.Y1 - 3.2808f) < 1e-3f);
            QCOMPARE(y.CenterLine, std::int16_t(40));
            QCOMPARE(QString::fromStdString(y.FontName), QString("Serif"));
        }
    }

    void textLabelDoneStaysOnARefusal() {
        SiteObject label = Obj(sitetype::TextLabel, 1, 8, 250, 21, 10, 250);
        label.Text = "North";
        AddSiteObject(label);
        // Stands in for measuring the font: 100 drawing units for each character and 200 for the
        // height, so the expected width does not depend on the fonts installed.
        frmDJTextLabel d(siteObjects(), 1, [](const SiteObject& o) {
            return std::pair<double, double>(o.Text.size() * 100.0, 200.0);
        });
        d.show();
        QCOMPARE(d.Text2->text(), QString("1.00"));
        QCOMPARE(d.Text3->text(), QString("10.00"));
        test::SaveScreen(d, "editor", "dialog_text_label.png");
        // A cancelled font dialog says nothing.
        fonts->dialogAnswers = {std::nullopt};
        d.cmdSetFont_Click();
        QVERIFY(env->dialogs().shown.empty());
        Type(d.Text1, "Gate \"B\"");
        Type(d.Text2, "left");
        d.cmdDone_Click();
        QVERIFY(Shown(*env, 544));
        QVERIFY(d.result() != QDialog::Accepted);
        // The new text was valid, but one refused entry holds back the whole label.
        QCOMPARE(QString::fromStdString(siteObjects().at(1).Text), QString("North"));
        Type(d.Text2, "4");
        Type(d.Text4, "90");
        d.chkAllAngles->setChecked(true);
        d.cmdDone_Click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const SiteObject& o = siteObjects().at(1);
        // Each double quote is stored as two single quotes, so the 8 characters typed become 10.
        QCOMPARE(QString::fromStdString(o.Text), QString("Gate ''B''"));
        QCOMPARE(o.X1, 4.0f);
        // An entry of 90 is stored as 89.9.
        QCOMPARE(o.Tilt, 89.9f);
        // The width comes from the stored text: 10 characters * 100 units * 0.05 = 50 ft, so X2 =
        // 54. Measuring the 8 typed characters would give 44.
        QVERIFY(std::fabs(o.X2 - (4 + 10 * 100 * 0.05f)) < 1e-3f);
        QCOMPARE(o.ShowAtAllAngles, std::int16_t(-1));
    }

    void pasteSpecialInMetres() {
        prefs().MetricUnits = 1;
        prefs().LengthFactor = 0.3048;
        // The box starts at the origin, so the position of a copy is also its offset.
        AddSiteObject(Obj(sitetype::Box, 0, 0, 0, 3, 3, 3));
        EditorState& e = editor();
        // No Copy command runs here, so the copied object and the selection are put into the
        // editor state by hand before the dialog opens.
        e.CopiedSiteObject = siteObjects().at(1);
        e.HaveCopiedObject = true;
        e.SelectedObject = 1;
        frmDJPasteSpecial d(siteObjects());
        d.show();
        QCOMPARE(d.Text2[0]->text(), QString("10.0"));
        QCOMPARE(d.Label2[0]->text(), QString::fromStdString(UIText(525)));
        test::SaveScreen(d, "editor", "dialog_paste_special_metres.png");
        Type(d.Text1[0], "101");
        d.cmdMakeCopies_Click();
        QVERIFY(d.result() != QDialog::Accepted);
        // 101 copies are refused as a whole; no part of the batch is added.
        QCOMPARE(siteObjects().ObjectCount(), 1);
        Type(d.Text1[0], "3");
        Type(d.Text1[1], "2");
        d.UpDown[2]->up->click();
        d.UpDown[2]->down->click();
        d.UpDown[2]->down->click(); // held at 1
        QCOMPARE(d.Text1[2]->text(), QString("1"));
        Type(d.Text2[0], "3");
        Type(d.Text2[1], "1.5");
        d.cmdMakeCopies_Click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The batch is 3 * 2 * 1 = 6 new objects beside the original.
        QCOMPARE(siteObjects().ObjectCount(), 7);
        QVERIFY(std::fabs(siteObjects().at(3).X1 - 3 / 0.3048f) < 1e-3f);
        // The copies run along X first: objects 2 to 4 are one row, with object 3 at 3 m (9.84 ft)
        // and object 4 at 6 m (19.69 ft). Object 5 begins the next row, 1.5 m (4.92 ft) up in Y.
        QVERIFY(std::fabs(siteObjects().at(4).X1 - 6 / 0.3048f) < 1e-3f);
        QVERIFY(std::fabs(siteObjects().at(5).Y1 - 1.5 / 0.3048f) < 1e-3f);
        // Undo has to take back the six copies and leave the original.
        QCOMPARE(e.UndoPasteCount, 6);
        QVERIFY(e.UndoEnabled);
    }
};

// Supplies main with a QApplication, which the dialogs need, and runs the private slots as tests.
// The .moc include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(EditorDialogsTest)
#include "test_editor_dialogs.moc"
