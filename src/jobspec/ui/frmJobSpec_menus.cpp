// The job specification window's menus: files, print, the sketch's view and
// scale, the clearance and crane-base values, the search settings, the load
// shape, and the ways out of the window.
#include "app/help_files.h"
#include "app/preferences.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/printer_dialog.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/crane_class.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/load_geometry.h"
#include "jobspec/rigged_load_model.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/frmJobSpec_common.h"
#include "liftview/lift_view_state.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigged/rigged_load_import.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "search/crane_search.h"
#include "search/search_filter.h"
#include "search/search_results.h"
#include "search/search_state.h"
#include "search/ui/frmLimitCranes.h"
#include "search/ui/frmProgress.h"
#include "search/ui/frmResults.h"
#include "search/ui/search_run.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/value_prompts.h"
#include "site/default_jobsite.h"
#include "site/job_files_state.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "update/outside_programs.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "wizard/lift_wizard.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/frmLwcResults.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <filesystem>

namespace veltrano {

namespace {

// The handlers below write their choices under these subkeys as the choices are made; whole
// numbers are passed with a last argument of 4. The boom clearance and the graphical search tick
// go under kJobSpecDefaultsKey instead.
const char* kRangesKey = "Software\\Veltrano\\Ranges";
const char* kProgramKey = "Software\\Veltrano";
const char* kDigitsKey = "Software\\Veltrano\\Dimensions";

// The name serves both as the first text and as the object name, so the item can still be found by
// name after its text is replaced. Qt flips a checkable item's tick before it emits triggered, and
// no action group is set up here, so the handlers must set the ticks of a one-of-several set
// themselves.
QAction* Checkable(QMenu* menu, const char* name) {
    QAction* a = menu->addAction(name);
    a->setObjectName(name);
    a->setCheckable(true);
    return a;
}

QAction* Item(QMenu* menu, const char* name) {
    QAction* a = menu->addAction(name);
    a->setObjectName(name);
    return a;
}

// Loading and saving share this request, so both start in the project folder with the last file
// that was read or written successfully.
FileDialogRequest JobSpecFileRequest(const std::string& title) {
    FileDialogRequest r;
    r.title = title;
    r.filter = "Job Specs (*.spc)|*.spc";
    r.initialFolder = prefs().ProjectDir;
    r.initialName = jobFiles().LastJobSpecFile;
    return r;
}

} // namespace

// Adds the menus and stores their items in the window's members, so it must run once: a second
// call would add a second set and leave the members pointing at the newer one. The connections
// name this window as context and end with it.
void frmJobSpec::BuildMenus() {
    auto* bar = menuBar();
    JSmnuFile = bar->addMenu("Menu_File");
    JSmnuLoadJobSpecs = Item(JSmnuFile, "JSmnuLoadJobSpecs");
    JSmnuSaveJobSpecs = Item(JSmnuFile, "JSmnuSaveJobSpecs");
    JSmnuImportLoadFromSlingwise = Item(JSmnuFile, "JSmnuImportLoadFromSlingwise");
    JSmnuPrint = JSmnuFile->addMenu("JSmnuPrint");
    JSmnuPrintScreen = Item(JSmnuPrint, "JSmnuPrintScreen");
    JSmnuPrintSetup = Item(JSmnuPrint, "JSmnuPrintSetup");
    JSmnuFile->addSeparator();
    JSmnuExit = Item(JSmnuFile, "JSmnuExit");
    connect(JSmnuLoadJobSpecs, &QAction::triggered, this, &frmJobSpec::JSmnuLoadJobSpecs_Click);
    connect(JSmnuSaveJobSpecs, &QAction::triggered, this, &frmJobSpec::JSmnuSaveJobSpecs_Click);
    connect(JSmnuImportLoadFromSlingwise, &QAction::triggered, this,
            &frmJobSpec::JSmnuImportLoadFromSlingwise_Click);
    connect(JSmnuPrintScreen, &QAction::triggered, this, &frmJobSpec::JSmnuPrintScreen_Click);
    connect(JSmnuPrintSetup, &QAction::triggered, this, [] { ShowPrinterDialog(); });
    connect(JSmnuExit, &QAction::triggered, this, &frmJobSpec::JSmnuExit_Click);
    // The name is compared exactly, and nothing here enables the submenu again; that is enough
    // because the operating system stays the same while the program runs.
    connect(JSmnuFile, &QMenu::aboutToShow, this, [this] {
        const auto& os = app().OperatingSystem;
        if (os == "Windows 2000" || os == "Windows XP") JSmnuPrint->setEnabled(false);
    });

    JSmnuGoto = bar->addMenu("Menu_Goto");
    JSmnuMain = Item(JSmnuGoto, "JSmnuMain");
    JSmnuCraneSpec = Item(JSmnuGoto, "JSmnuCraneSpec");
    connect(JSmnuMain, &QAction::triggered, this, &frmJobSpec::JSmnuMain_Click);
    connect(JSmnuCraneSpec, &QAction::triggered, this, &frmJobSpec::JSmnuCraneSpec_Click);
    // Opening this menu already ends an edit in progress, which is why JSmnuMain_Click and
    // JSmnuCraneSpec_Click do not call cmdSelectOk_Click themselves.
    connect(JSmnuGoto, &QMenu::aboutToShow, this, &frmJobSpec::cmdSelectOk_Click);

    JSmnuOptions = bar->addMenu("Menu_Options");
    JSmnuScale = JSmnuOptions->addMenu("JSmnuScale");
    // Items are named from 1 but indexed from 0, so JSmnuScale1 takes value 0. The index is
    // captured by value because k changes with each pass, and the scale itself is looked up at the
    // click, not when the menu is built.
    for (int k = 0; k < 4; ++k) {
        const std::string name = "JSmnuScale" + std::to_string(k + 1);
        JSmnuScaleN[k] = Checkable(JSmnuScale, name.c_str());
        connect(JSmnuScaleN[k], &QAction::triggered, this,
                [this, k] { ZoomToScale(JobSpecScaleValues()[static_cast<std::size_t>(k)]); });
    }
    JSmnuScaleCustom = Checkable(JSmnuScale, "JSmnuScaleCustom");
    connect(JSmnuScaleCustom, &QAction::triggered, this, &frmJobSpec::JSmnuScaleCustom_Click);
    JSmnuView = JSmnuOptions->addMenu("JSmnuView");
    JSmnuElevation = Checkable(JSmnuView, "JSmnuElevation");
    JSmnuPlan = Checkable(JSmnuView, "JSmnuPlan");
    connect(JSmnuElevation, &QAction::triggered, this, &frmJobSpec::JSmnuElevation_Click);
    connect(JSmnuPlan, &QAction::triggered, this, &frmJobSpec::JSmnuPlan_Click);

    JSmnuResults = JSmnuOptions->addMenu("JSmnuResults");
    JSmnuResultsOnePerChart = Checkable(JSmnuResults, "JSmnuResultsOnePerChart");
    JSmnuResultsOnePerConfig = Checkable(JSmnuResults, "JSmnuResultsOnePerConfig");
    JSmnuResultsOptimizeRearClearance =
        Checkable(JSmnuResults, "JSmnuResultsOptimizeRearClearance");
    JSmnuResultsRestrictToPercentage = Item(JSmnuResults, "JSmnuResultsRestrictToPercentage");
    // Grouping 1 is one result per chart and 2 is one per configuration. Both ticks are set from
    // g, so clicking the item that is already ticked leaves it ticked. The slots below copy this
    // lambda, since the local one is gone once BuildMenus returns.
    auto grouping = [this](std::int16_t g) {
        programValues().search.ResultGrouping = g;
        JSmnuResultsOnePerChart->setChecked(g == 1);
        JSmnuResultsOnePerConfig->setChecked(g == 2);
        AppRegistry().SetKeyValue(kProgramKey, "ShowOneConfigPerChart", std::int32_t(g), 4);
    };
    connect(JSmnuResultsOnePerChart, &QAction::triggered, this, [grouping] { grouping(1); });
    connect(JSmnuResultsOnePerConfig, &QAction::triggered, this, [grouping] { grouping(2); });
    // This choice is kept in the job, and no registry value is written here. Command1_Click copies
    // it into the settings of the search it starts.
    connect(JSmnuResultsOptimizeRearClearance, &QAction::triggered, this, [this](bool on) {
        Job().OptimizeRearClearance = on;
        JSmnuResultsOptimizeRearClearance->setChecked(on);
    });
    connect(JSmnuResultsRestrictToPercentage, &QAction::triggered, this,
            &frmJobSpec::JSmnuResultsRestrictToPercentage_Click);

    JSmnuRanges = JSmnuOptions->addMenu("JSmnuRanges");
    JSmnuRangesLimits = Checkable(JSmnuRanges, "JSmnuRangesLimits");
    JSmnuRangesIncrement = Checkable(JSmnuRanges, "JSmnuRangesIncrement");
    // CheckOnlyLimits is 1 for the limits alone and 2 for stepping by an increment;
    // JSmnuRangesIncrement_Click sets the 2.
    connect(JSmnuRangesLimits, &QAction::triggered, this, [this] {
        programValues().search.CheckOnlyLimits = 1;
        SetRangesCaption();
        AppRegistry().SetKeyValue(kRangesKey, "CheckOnlyLimits", std::int32_t(1), 4);
    });
    connect(JSmnuRangesIncrement, &QAction::triggered, this,
            &frmJobSpec::JSmnuRangesIncrement_Click);

    JSmnuLoadGeometry = JSmnuOptions->addMenu("JSmnuLoadGeometry");
    JSmnuLoadCylinder = Checkable(JSmnuLoadGeometry, "JSmnuLoadCylinder");
    JSmnuLoadBox = Checkable(JSmnuLoadGeometry, "JSmnuLoadBox");
    JSmnuLoadCustom = Checkable(JSmnuLoadGeometry, "JSmnuLoadCustom");
    JSmnuLoadGeometry->addSeparator();
    JSmnuRotate90 = Checkable(JSmnuLoadGeometry, "JSmnuRotate90");
    JSmnu_KeepLowerSlingsStraight = Checkable(JSmnuLoadGeometry, "JSmnu_KeepLowerSlingsStraight");
    connect(JSmnuLoadCylinder, &QAction::triggered, this, &frmJobSpec::JSmnuLoadCylinder_Click);
    connect(JSmnuLoadBox, &QAction::triggered, this, &frmJobSpec::JSmnuLoadBox_Click);
    connect(JSmnuLoadCustom, &QAction::triggered, this, &frmJobSpec::JSmnuLoadCustom_Click);
    connect(JSmnuRotate90, &QAction::triggered, this, &frmJobSpec::JSmnuRotate90_Click);
    // The rigged load has to be built again for the new sling setting. If that fails, the flag
    // goes back to !on, which is the old value because the tick was set from the flag when the
    // Options menu opened. The tick is then set from the flag, so it shows what was kept.
    connect(JSmnu_KeepLowerSlingsStraight, &QAction::triggered, this, [this](bool on) {
        auto& r = Project().Rigging;
        r.KeepLowerSlingsStraight = on;
        if (Status s = BuildRiggedLoad(r, false); !s) {
            r.KeepLowerSlingsStraight = !on;
            MsgBox(s.error().description, mb::Exclamation);
        }
        JSmnu_KeepLowerSlingsStraight->setChecked(r.KeepLowerSlingsStraight);
        RefreshJobSpecInputs();
        RedrawSketch();
    });

    JSmnuDimensions = JSmnuOptions->addMenu("JSmnuDimensions");
    JSmnuZeroSigDigits = Checkable(JSmnuDimensions, "JSmnuZeroSigDigits");
    JSmnuOneSigDigit = Checkable(JSmnuDimensions, "JSmnuOneSigDigit");
    JSmnuTwoSigDigits = Checkable(JSmnuDimensions, "JSmnuTwoSigDigits");
    // The choice for zero digits is held as -1, not 0, both in the preferences and in the
    // registry. Code that reads DimensionDigits must expect -1, 1 or 2 from this menu.
    auto digits = [this](int d) {
        prefs().DimensionDigits = d;
        JSmnuZeroSigDigits->setChecked(d == -1);
        JSmnuOneSigDigit->setChecked(d == 1);
        JSmnuTwoSigDigits->setChecked(d == 2);
        AppRegistry().SetKeyValue(kDigitsKey, "Digits", std::int32_t(d), 4);
    };
    connect(JSmnuZeroSigDigits, &QAction::triggered, this, [digits] { digits(-1); });
    connect(JSmnuOneSigDigit, &QAction::triggered, this, [digits] { digits(1); });
    connect(JSmnuTwoSigDigits, &QAction::triggered, this, [digits] { digits(2); });

    JSmnuCraneType = JSmnuOptions->addMenu("JSmnuCraneType");
    JSmnuTelescopic = Checkable(JSmnuCraneType, "JSmnuTelescopic");
    JSmnuLattice = Checkable(JSmnuCraneType, "JSmnuLattice");
    JSmnuTelescopic->setChecked(true);
    // False means that the menu leaves the crane type option buttons as they are; the two ticks
    // are set in SetCraneDefault from the outcome it gets back.
    connect(JSmnuTelescopic, &QAction::triggered, this,
            [this] { SetCraneDefault("telescopic", false); });
    connect(JSmnuLattice, &QAction::triggered, this, [this] { SetCraneDefault("lattice", false); });

    JSmnuShowGraphicalSearch = Checkable(JSmnuOptions, "JSmnuShowGraphicalSearch");
    // Stored as 2 for on and 1 for off, so a plain test for nonzero would read both as on.
    // Command1_Click looks at the tick itself, not at the registry.
    connect(JSmnuShowGraphicalSearch, &QAction::triggered, this, [](bool on) {
        AppRegistry().SetKeyValue(kJobSpecDefaultsKey, "ShowGraphicalSearch",
                                  std::int32_t(on ? 2 : 1), 4);
    });
    JSmnuOptions->addSeparator();
    JSmnuBoomClearance = Item(JSmnuOptions, "JSmnuBoomClearance");
    JSmnuRearClearance = Item(JSmnuOptions, "JSmnuRearClearance");
    JSmnuCeilingClearance = Item(JSmnuOptions, "JSmnuCeilingClearance");
    JSmnuPedestalHeight = Item(JSmnuOptions, "JSmnuPedestalHeight");
    JSmnuMattingDistance = Item(JSmnuOptions, "JSmnuMattingDistance");
    JSmnuBuildingWidths = Item(JSmnuOptions, "JSmnuBuildingWidths");
    connect(JSmnuBoomClearance, &QAction::triggered, this, &frmJobSpec::JSmnuBoomClearance_Click);
    connect(JSmnuRearClearance, &QAction::triggered, this, &frmJobSpec::JSmnuRearClearance_Click);
    connect(JSmnuCeilingClearance, &QAction::triggered, this,
            &frmJobSpec::JSmnuCeilingClearance_Click);
    connect(JSmnuPedestalHeight, &QAction::triggered, this, &frmJobSpec::JSmnuPedestalHeight_Click);
    connect(JSmnuMattingDistance, &QAction::triggered, this,
            &frmJobSpec::JSmnuMattingDistance_Click);
    connect(JSmnuBuildingWidths, &QAction::triggered, this, &frmJobSpec::JSmnuBuildingWidths_Click);
    JSmnuOptions->addSeparator();
    JS_mnuOptimalCranes = Item(JSmnuOptions, "JS_mnuOptimalCranes");
    JS_mnuBeginCraneSelection = Item(JSmnuOptions, "JS_mnuBeginCraneSelection");
    connect(JS_mnuOptimalCranes, &QAction::triggered, this, &frmJobSpec::JS_mnuOptimalCranes_Click);
    connect(JS_mnuBeginCraneSelection, &QAction::triggered, this, &frmJobSpec::Command1_Click);
    // The load type and the rigging can change while the menu is closed, so the enabled states and
    // ticks are worked out at each opening. Keeping the lower slings straight needs a custom load
    // with at least one spreader bar; rotating needs just the custom load.
    connect(JSmnuOptions, &QMenu::aboutToShow, this, [this] {
        SetOptionsMenuCaptions();
        const auto& j = Job();
        const auto& r = Project().Rigging;
        JSmnuRotate90->setEnabled(j.LoadType == loadtype::Custom);
        JSmnu_KeepLowerSlingsStraight->setEnabled(j.LoadType == loadtype::Custom &&
                                                  r.NumSpreaderBars > 0);
        JSmnuRotate90->setChecked(r.LoadRotated90);
        JSmnu_KeepLowerSlingsStraight->setChecked(r.KeepLowerSlingsStraight);
        // SearchChartPercentage is a fraction, so 0.85 is shown as 85.
        // JSmnuResultsRestrictToPercentage_Click builds the same caption after a change, and the
        // two must stay alike.
        JSmnuResultsRestrictToPercentage->setText(ToQ(
            UIText(1531) +
            WithPercent(FormatNumber(programValues().search.SearchChartPercentage * 100.0, "0")) +
            ")"));
    });

    JSmnuHelp = bar->addMenu("Menu_Help");
    JSmnuHelpContents = Item(JSmnuHelp, "JSmnuHelpContents");
    JSmnuHelpOnLine = Item(JSmnuHelp, "JSmnuHelpOnLine");
    connect(JSmnuHelpContents, &QAction::triggered, this, [] { ShowHelpTopic(kHelpContents); });
    connect(JSmnuHelpOnLine, &QAction::triggered, this, [] { ShowHelpTopic(1921); });
}

// ---- view and scale ------------------------------------------------------------

void frmJobSpec::JSmnuElevation_Click() {
    // The step object is made before the job is touched, and its Redraw is called after the last
    // change. The other handlers that use a JobStep keep this order.
    JobStep step(*this);
    // SketchView is 1 for the elevation and 2 for the plan. It is stored before SetTicks and the
    // redraw, so both run with the new view in place.
    Job().SketchView = 1;
    Label5->setToolTip(ToQ(UIText(381)));
    SetTicks();
    step.Redraw();
}

void frmJobSpec::JSmnuPlan_Click() {
    JobStep step(*this);
    Job().SketchView = 2;
    Label5->setToolTip(ToQ(UIText(380)));
    SetTicks();
    step.Redraw();
}

// Sets a preset scale and the ticks that go with it. The values of JobSpecScaleValues and the
// items of JSmnuScaleN are matched by position, so a further preset needs a further menu item too.
void frmJobSpec::ZoomToScale(float scale) {
    JobStep step(*this);
    Job().SketchScale = scale;
    const auto scales = JobSpecScaleValues();
    // The comparison is exact: a scale that is merely close to a preset leaves the preset items
    // unticked.
    for (std::size_t k = 0; k < scales.size(); ++k)
        JSmnuScaleN[k]->setChecked(scales[k] == scale);
    JSmnuScaleCustom->setChecked(false);
    step.Redraw();
}

// The user does not type SketchScale but a width, which is a constant divided by it. With a scale
// of 50 the box shows 6000 / 50 = 120 in feet, or 1828.8 / 50 = 36.58 in metric; typing 60 feet
// gives a scale of 100.
void frmJobSpec::JSmnuScaleCustom_Click() {
    JobStep step(*this);
    auto& j = Job();
    const bool metric = prefs().MetricUnits != 0;
    // 1828.8 is 6000 times 0.3048, so the same real width gives the same scale in either unit.
    const double width = metric ? 1828.8 : 6000.0;
    app().ErrorReported = false;
    auto answer = InputBox(UIText(metric ? 422 : 421), UIText(423),
                           FormatNumber(width / j.SketchScale, "##0.0#"));
    // Cancel and an emptied box both become an empty text. They end in the last branch, which
    // leaves the scale alone and has the ticks set again, since Qt has already flipped the one on
    // the custom item.
    const std::string text = TrimBlanks(answer.value_or(""));
    // The message puts the error number between two texts; a type mismatch has its own closing
    // text, and the other numbers share one.
    auto error = [](int number) {
        MsgBox(UIText(418) + std::to_string(number) +
                   UIText(number == errnum::TypeMismatch ? 419 : 420),
               mb::OKOnly);
        app().ErrorReported = true;
    };
    const TypedNumber typed = ReadTypedNumber(text, UIText(423));
    if (!typed.refusal.empty()) {
        MsgBox(typed.refusal, mb::Exclamation);
        app().ErrorReported = true;
        SetTicks();
    } else if (!text.empty()) {
        // The order of the tests matters: the value must exist before it is read, and zero must be
        // caught before it is divided by. The last test limits the scale to 1,000,000, so a width
        // of 0.005 feet, which would give 1,200,000, is refused.
        auto n = typed.value;
        if (!n || !std::isfinite(*n))
            error(errnum::TypeMismatch);
        else if (*n == 0.0)
            error(11); // division by zero
        else if (*n < 0.0 || width / *n > 1.0e6)
            error(errnum::Overflow);
        else
            j.SketchScale = width / *n;
        for (auto* a : JSmnuScaleN)
            a->setChecked(false);
        JSmnuScaleCustom->setChecked(true);
    } else {
        SetTicks();
    }
    step.Redraw();
}

// ---- value dialogs ---------------------------------------------------------------

void frmJobSpec::ValueDialog(float& value, int titleSlot, int promptSlot) {
    // Edits one length of the job in place. The value is held in feet but shown and typed in the
    // user's unit: in metric, 10 feet is offered as 3.048, and an entry of 3 is stored as 3 /
    // 0.3048, about 9.84 feet. Cancel or a refused entry leaves the value as it was.
    const bool metric = prefs().MetricUnits != 0;
    const double f = metric ? 0.3048 : 1.0;
    // The menu item's caption, without its accelerator mark.
    const std::string title = MenuCaptionAsTitle(UIText(titleSlot));
    auto answer = InputBox(UIText(promptSlot) + " " + JobSpecUnit() + ":", title,
                           EntryNumberText(static_cast<double>(value) * f));
    if (answer) {
        const std::string text = TrimBlanks(*answer);
        const TypedNumber typed = ReadTypedNumber(text, title);
        if (!typed.refusal.empty()) MsgBox(typed.refusal, mb::Exclamation);
        auto n = typed.value;
        // NaN would fail both range tests below and so reach the assignment; this check keeps it,
        // and infinities, out of the job. Zero and the largest length itself are accepted.
        if (n && std::isfinite(*n)) {
            const double feet = *n / f;
            // The same sense the input boxes ask of a length: a clearance or
            // height below zero, or past any lift, is told and not taken.
            const std::string name = StripAmpersand(UIText(titleSlot));
            const std::string entry = text + " " + JobSpecUnit();
            if (feet < 0.0)
                MsgBox(FillText(ProgramText(ProgramTextId::EntryBelowZero), {name, entry}),
                       mb::Exclamation);
            else if (feet > kLargestLengthFeet)
                MsgBox(FillText(ProgramText(ProgramTextId::EntryTooLarge),
                                {name, entry,
                                 FormatNumber(kLargestLengthFeet * f, "###,###,##0") + " " +
                                     JobSpecUnit()}),
                       mb::Exclamation);
            else
                value = static_cast<float>(feet);
        }
    }
    // This runs on each way through the dialog, after Cancel as well, so the callers need not
    // refresh the captions themselves.
    SetOptionsMenuCaptions();
}

void frmJobSpec::JSmnuBoomClearance_Click() {
    JobStep step(*this);
    auto& j = Job();
    ValueDialog(j.BoomClearance, 1223, 1092);
    // The clearance is stored as text and in feet, whatever unit the user works in. After a Cancel
    // the unchanged value is simply written again.
    AppRegistry().SetKeyValue(kJobSpecDefaultsKey, "Clearance", FormatShortest(j.BoomClearance), 1);
    {
        // Box 12 shows this same clearance in the user's unit. Its signals are blocked so that
        // setting the text does not pass for a typed entry; the block ends with the inner scope,
        // before the redraw.
        QSignalBlocker block(txtObstruct[12]);
        txtObstruct[12]->setText(
            ToQ(FormatNumber(j.BoomClearance * prefs().LengthFactor, "##0.0#")));
    }
    step.Redraw();
}

void frmJobSpec::JSmnuRearClearance_Click() {
    JobStep step(*this);
    // Unlike the boom clearance, this value and the four set by the handlers after it are not
    // written to the registry here.
    ValueDialog(Job().RearClearance, 1222, 1091);
    step.Redraw();
}

void frmJobSpec::JSmnuCeilingClearance_Click() {
    JobStep step(*this);
    ValueDialog(Job().CeilingClearance, 1221, 1090);
    step.Redraw();
}

void frmJobSpec::JSmnuPedestalHeight_Click() {
    JobStep step(*this);
    // A height of 0 counts as not given: Command1_Click then asks for one if the search would need
    // a base height.
    ValueDialog(Job().PedestalHeight, 1669, 1671);
    step.Redraw();
}

void frmJobSpec::JSmnuMattingDistance_Click() {
    JobStep step(*this);
    ValueDialog(Job().MattingDistance, 1224, 1093);
    step.Redraw();
}

void frmJobSpec::JSmnuBuildingWidths_Click() {
    JobStep step(*this);
    ValueDialog(Job().BuildingWidths, 1225, 1094);
    step.Redraw();
}

// ---- search settings ------------------------------------------------------------

void frmJobSpec::JSmnuResultsRestrictToPercentage_Click() {
    // Changes a program setting and not the job, so no JobStep is made and the sketch is not
    // redrawn. Cancel, an empty entry and a refused entry each return before the setting is
    // touched.
    auto& s = programValues().search;
    auto answer =
        InputBox(UIText(1528), UIText(1529), FormatNumber(s.SearchChartPercentage * 100.0, "0"));
    const std::string text = TrimBlanks(answer.value_or(""));
    if (text.empty()) return;
    const TypedNumber typed = ReadTypedNumber(text, UIText(1529));
    if (!typed.refusal.empty()) {
        MsgBox(typed.refusal, mb::Exclamation, UIText(1402));
        return;
    }
    auto n = typed.value;
    if (!n || !std::isfinite(*n)) {
        MsgBox(UIText(1404), mb::OKOnly, UIText(1402));
        return;
    }
    // The range is above 0 up to and including 100.
    if (!(*n > 0.0 && *n <= 100.0)) {
        MsgBox(UIText(1530), mb::OKOnly, UIText(1402));
        return;
    }
    // The fraction is rounded to two decimals by way of text, so that it agrees with the whole
    // percentage in the caption: 72.4 becomes 0.724, then 0.72, and is shown as 72. The fixed
    // separators keep the text independent of the user's number format. If the text could not be
    // read back, the unrounded fraction would be used.
    s.SearchChartPercentage = static_cast<float>(
        ParseNumber(FormatNumber(*n / 100.0, "0.00", NumberLocale{".", ","})).value_or(*n / 100.0));
    JSmnuResultsRestrictToPercentage->setText(
        ToQ(UIText(1531) + WithPercent(FormatNumber(s.SearchChartPercentage * 100.0, "0")) + ")"));
}

void frmJobSpec::JSmnuRangesIncrement_Click() {
    auto& s = programValues().search;
    // Choosing this item switches to stepping even if the box is cancelled or left empty; the
    // increment then stays what it was.
    auto answer = InputBox(UIText(1028), UIText(1027), EntryNumberText(s.OffsetIncrement));
    const std::string text = TrimBlanks(answer.value_or(""));
    if (!text.empty()) {
        const TypedNumber typed = ReadTypedNumber(text, UIText(1027));
        if (!typed.refusal.empty()) MsgBox(typed.refusal, mb::Exclamation);
        auto n = typed.value;
        // An entry that is no number keeps the increment, as the value dialogs do.
        if (n && std::isfinite(*n))
            s.OffsetIncrement = static_cast<float>(std::clamp(*n, 1.0, 25.0));
    }
    s.CheckOnlyLimits = 2;
    SetRangesCaption();
    auto& reg = AppRegistry();
    // The registry takes a whole number, with halves going to the even neighbour: 2.5 is written
    // as 2 and 3.5 as 4, while the setting in memory keeps its fraction.
    reg.SetKeyValue(kRangesKey, "OffsetIncrement", std::int32_t(RoundHalfEven(s.OffsetIncrement)),
                    4);
    reg.SetKeyValue(kRangesKey, "CheckOnlyLimits", std::int32_t(2), 4);
}

// ---- load geometry ----------------------------------------------------------------

void frmJobSpec::JSmnuLoadCylinder_Click() {
    JobStep step(*this);
    // The switch changes the job and the rigging and gives back the dimension texts for the input
    // boxes. The ticks, inputs and captions are refreshed after it, and the redraw comes last. The
    // box, custom and import handlers follow the same sequence.
    ApplyLoadDimensionTexts(SwitchLoadToCylinder(Job(), Project().Rigging));
    SetLoadGeometryTicks();
    RefreshJobSpecInputs();
    SetJobSpecCaptions();
    step.Redraw();
}

void frmJobSpec::JSmnuLoadBox_Click() {
    JobStep step(*this);
    ApplyLoadDimensionTexts(SwitchLoadToBox(Job(), Project().Rigging));
    SetLoadGeometryTicks();
    RefreshJobSpecInputs();
    SetJobSpecCaptions();
    step.Redraw();
}

void frmJobSpec::JSmnuLoadCustom_Click() {
    // Tested before a JobStep is made, so a click that cannot be carried out starts no step.
    if (Project().Rigging.RiggedLoadDimensions.empty()) {
        // A rigged load is made by the rigging import; none is defined.
        SetLoadGeometryTicks();
        // The message joins two menu captions with " > " to name a menu path, so it follows the
        // language of the menus.
        MsgBox(
            FillText(ProgramText(ProgramTextId::NoRiggedLoad),
                     {MenuCaptionAsTitle(UIText(17)) + " > " + MenuCaptionAsTitle(UIText(1372))}),
            mb::Information);
        return;
    }
    JobStep step(*this);
    ApplyLoadDimensionTexts(SwitchLoadToCustom(Job(), Project().Rigging));
    SetLoadGeometryTicks();
    RefreshJobSpecInputs();
    SetJobSpecCaptions();
    step.Redraw();
}

void frmJobSpec::JSmnuRotate90_Click() {
    // The new state is taken from the rigging and not from the tick, which Qt has flipped by now.
    // The tick is then set from the same value, so the two agree.
    const bool rotated = !Project().Rigging.LoadRotated90;
    ApplyLoadDimensionTexts(RotateRiggedLoad90(Project().Rigging, rotated));
    JSmnuRotate90->setChecked(rotated);
    RedrawSketch();
}

// ---- files and print ----------------------------------------------------------------

void frmJobSpec::SelectCraneClassFromJob() {
    // The class is copied first because a click runs the option's handler, which may change the
    // job. Option 0 is telescopic and option 1 is lattice. If the option already matches the job,
    // or the job has another class, nothing is clicked.
    const auto cls = Job().CraneClass;
    if (optCraneType[1]->isChecked() && cls == craneclass::Telescopic)
        optCraneType[0]->click();
    else if (optCraneType[0]->isChecked() && cls == craneclass::Lattice)
        optCraneType[1]->click();
}

void frmJobSpec::JSmnuLoadJobSpecs_Click() {
    auto chosen = dialogs().OpenFileName(JobSpecFileRequest(MenuCaptionAsTitle(UIText(154))));
    // A cancelled dialog returns before a JobStep exists and before the job is touched.
    if (!chosen || chosen->empty()) return;
    JobStep step(*this);
    if (Status s = ReadJobSpecFile(*chosen, Job(), Project().SelectedCrane(), Project().Rigging);
        !s) {
        MsgBox(s.error().description, mb::Exclamation);
        return;
    }
    // Remembered after a successful read, so a file that could not be read is not offered the next
    // time.
    jobFiles().LastJobSpecFile = *chosen;
    windowState_.NoObstructionMode = false;
    SetJobSpecCaptions();
    RefreshJobSpecInputs();
    SetTicks();
    SetLoadGeometryTicks();
    // The file's crane class is applied through its option, as a click on it does.
    SelectCraneClassFromJob();
    step.Redraw();
}

void frmJobSpec::JSmnuSaveJobSpecs_Click() {
    // A value still being typed is taken into the job first; otherwise the file would be written
    // without it. This happens even if the file dialog is then cancelled.
    cmdSelectOk_Click();
    auto chosen = dialogs().SaveFileName(JobSpecFileRequest(MenuCaptionAsTitle(UIText(153))));
    if (!chosen || chosen->empty()) return;
    std::string path = *chosen;
    // The ending is added to a name that has none: "lift" becomes "lift.spc". A name such as
    // "lift.v2" already counts as having one and is kept as typed.
    if (std::filesystem::path(path).extension().empty()) path += ".spc";
    if (Status s = WriteJobSpecFile(path, Job(), Project().SelectedCrane(), Project().Rigging);
        !s) {
        MsgBox(s.error().description, mb::Exclamation);
        return;
    }
    jobFiles().LastJobSpecFile = path;
}

void frmJobSpec::JSmnuPrintScreen_Click() {
    // The screen-capture program is started only from the path set up for it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is taken off before a possible message, so the box does not open under it.
    // Qt stacks override cursors, so each one set needs its own restore.
    Status s = StartOutsideProgram(OutsideProgram::ScreenCapture, {});
    QApplication::restoreOverrideCursor();
    if (!s) MsgBox(s.error().description, mb::Exclamation);
    activateWindow();
}

// ---- ways out -------------------------------------------------------------------

void frmJobSpec::Command1_Click() {
    // One search at a time: the window is disabled while one runs.
    if (CraneSearchRun::Current()) return;
    // Prepares a search and hands it over: the counts are cleared, the data and the load weight
    // are checked, the user picks the cranes, a missing base height is asked for, and then the
    // request is started. A return before the last step means that no search runs.
    SearchState& s = Project().Search;
    save_defaults();
    s.DiscardCounts.fill(0);
    // The smallest excess starts at a high value, so that a lower one found by the search can
    // replace it.
    s.DiscardMinExcess.fill(999.0f);
    s.SearchCancelled = false;
    // End an edit in progress first, so the search sees every entry.
    cmdSelectOk_Click();
    // No crane can be searched in a crane data folder that has gone.
    if (!CraneDataFolderAtHand()) return;
    app().CallerForm = "frmJobSpec";
    RebuildCraneIndex(craneData(), IndexRebuildNotice());
    // Written as "not above zero" so that a weight that is not a number is refused along with zero
    // and negative ones.
    if (!(GrossLoadWeightLiftedBy(Project().SelectedCrane(), Project().Rigging) > 0)) {
        MsgBox(ProgramText(ProgramTextId::JobSpecLoadWeightNotAboveZero), mb::Exclamation);
        return;
    }
    frmLimitCranes filter(this);
    // The dialog can decide while it is being built that it is not to be shown, so the flag is
    // read before exec.
    if (filter.show_cancel) return;
    filter.PlaceBy(*this);
    user_cancelled = false;
    filter.exec();
    // Asking for the optimal cranes also closes the dialog as cancelled, so that wish is looked at
    // inside this branch. The finder then opens in place of the search.
    if (filter.Cancelled) {
        user_cancelled = true;
        if (filter.OptimalCranesAsked) JS_mnuOptimalCranes_Click();
        return;
    }
    if (NothingToSearch(programValues().search.SearchCraneList)) return;

    // Built after the filter has closed, so that it takes the search settings as the user left
    // them.
    SearchJob job = CurrentSearchJob({jobSpec(), SelectedCraneRecord(), Project().Rigging,
                                      programValues().search, craneData(), view().JobsiteRotation});
    // The search rates the cranes against the job this window edits, lifting
    // the selected crane's load.
    job.Job = JobLiftedBy(Job(), Project().SelectedCrane(), Project().Rigging);
    job.Settings.OptimizeRearClearance = Job().OptimizeRearClearance;
    // The tip position is the one held by the sketch's drawing, so the search depends on the
    // sketch having been drawn for the present job.
    const RequiredTip& tip = Picture1->Drawn.tip;
    job.RiggedLoad =
        CurrentRiggedLoadSketchInputs(Job(), Project().Rigging, {tip.JobTipX, tip.JobTipZ});
    // The base height is asked once, before the search, when a chart needs it.
    if (!(Job().PedestalHeight > 0)) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const BaseChartCounts bases = CountBaseChartKinds(job);
        QApplication::restoreOverrideCursor();
        if (bases.Pedestal + bases.Tower > 0) {
            // An empty box: left empty (or 0), no base height is given and
            // the results say which charts were left out for it.
            const float h =
                InputValueWithUnits(Job().PedestalHeight, bases.Pedestal == 0, ZeroShown::AsBlank);
            // The job was copied into the request's data above, so the height must be set in both
            // places: in the window's job to keep it, and in the copy for this search to use it.
            if (h > 0) Job().PedestalHeight = job.Job.PedestalHeight = h;
        }
    }
    CraneSearchRequest request;
    request.Owner = this;
    request.Project = &Project();
    request.Job = std::move(job);
    request.Graphical = JSmnuShowGraphicalSearch->isChecked();
    // The callback holds the project by reference and does not capture this window, so the project
    // must outlive the run. A cancelled search leaves pose, view and window as they were.
    // Otherwise the angles are reset before the results open, and the unload is asked for if Show
    // reports success.
    request.Finished = [&project = Project()](const SearchOutcome& outcome) {
        if (outcome.Status == SearchStatus::Cancelled) return;
        pose().CarrierAngle = 180;
        view().JobsiteRotation = 0;
        if (frmResults::Show(project)) UnloadOnceNoBoxWaits();
    };
    // The outcome comes back through Finished, so nothing that depends on it may be placed after
    // this call.
    StartCraneSearch(std::move(request));
}

void frmJobSpec::cmdGoToCraneSpec_Click() {
    // One wizard at a time: an open step comes to the front.
    if (QWidget* open = CurrentWizardWindow();
        open && open->isVisible() &&
        (qobject_cast<LiftWizardStep*>(open) || qobject_cast<frmLiftWizard1*>(open))) {
        // raise brings the window to the top and activateWindow gives it the keyboard, so both are
        // needed.
        open->raise();
        open->activateWindow();
        return;
    }
    // End an edit in progress first, so the wizard starts from every entry.
    cmdSelectOk_Click();
    // Reached as well when the current wizard window is hidden or belongs to the optimal crane
    // finder; neither counts as an open step of this wizard.
    OpenLiftWizard(this);
}

void frmJobSpec::JS_mnuOptimalCranes_Click() {
    // One finder window at a time: an open one comes to the front.
    if (QWidget* open = CurrentWizardWindow();
        open && open->isVisible() &&
        (qobject_cast<frmLwcOptions*>(open) || qobject_cast<frmLwcResults*>(open))) {
        open->raise();
        open->activateWindow();
        return;
    }
    // End an edit in progress first, so the finder sees every entry.
    cmdSelectOk_Click();
    // Set before the options window opens, so that the window can tell from the start that it was
    // not reached through the wizard.
    liftWizardState().LwcOpenedDirectly = true;
    OpenLwcOptions(this);
}

void frmJobSpec::JSmnuImportLoadFromSlingwise_Click() {
    JobStep step(*this);
    // If the import gives no load, the load shape is not switched and nothing is redrawn.
    if (!ImportRiggedLoadForJobSpec(Project().Rigging)) return;
    ApplyLoadDimensionTexts(SwitchLoadToCustom(Job(), Project().Rigging));
    SetLoadGeometryTicks();
    RefreshJobSpecInputs();
    SetJobSpecCaptions();
    step.Redraw();
}

void frmJobSpec::JSmnuMain_Click() {
    auto& menu = MainMenu();
    // The main menu is shown before this window is asked to unload. By default Qt ends the program
    // when its last visible window closes, so the order matters.
    menu.show();
    forms().CurrentForm = &menu;
    UnloadOnceNoBoxWaits();
}

void frmJobSpec::JSmnuCraneSpec_Click() {
    RedrawSketch();
    // Lets the redrawn sketch reach the screen before the question box opens over it.
    QApplication::processEvents();
    const int answer = MsgBox(UIText(943), mb::YesNoCancel | mb::Question);
    // Cancel stays in this window. No goes on without building a site, and Yes builds one first.
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
        // The site around the lift; the lift view shows it from memory, so a
        // hand-over file that could not be written is only reported.
        const Status st =
            BuildDefaultJobsite(Project().SelectedCrane(), false,
                                Project().Search.CurrentSetupDistance, Project().LiftView.BaseKind,
                                Project().Cranes.LiftView.MattingThickness, Project().Rigging, true,
                                windowState_.ShowDim)
                .written;
        if (!st) MsgBox(st.error().description, mb::Exclamation);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MainMenu().Command3_Click();
    QApplication::restoreOverrideCursor();
    UnloadOnceNoBoxWaits();
}

void frmJobSpec::JSmnuExit_Click() {
    // The edit is ended before the settings are saved, and both happen before the exit question,
    // so the settings are written even if the user then stays.
    cmdSelectOk_Click();
    SaveSettings();
    // A Cancel in the exit question keeps the window open with its job.
    ExitProgram(true);
}

// Applies a crane type to the job and brings the ticks, the options and the setup distance box
// into line with it. The menu passes false for changeOption, which leaves the option buttons
// alone.
void frmJobSpec::SetCraneDefault(const std::string& cranetype, bool changeOption) {
    JobStep step(*this);
    auto& w = windowState_;
    // The flag is held at false while the change is made, since the function called below receives
    // this window state. Its old value is put back afterwards, so a call made during set-up does
    // not end the set-up early.
    const bool settingUp = w.FormSettingUp;
    w.FormSettingUp = false;
    // The namespace must be written out: inside the class the plain name would find this method
    // and not the free function.
    auto out = veltrano::SetCraneDefault(cranetype, changeOption, Job(), w, craneData().DataDir);
    JSmnuTelescopic->setChecked(out.telescopicTicked);
    JSmnuLattice->setChecked(out.latticeTicked);
    if (changeOption) {
        // Checking one option unchecks the other, and both would signal it, so both are blocked;
        // otherwise their handlers could run as if the user had clicked.
        QSignalBlocker b0(optCraneType[0]), b1(optCraneType[1]);
        optCraneType[Job().CraneClass == craneclass::Telescopic ? 0 : 1]->setChecked(true);
    }
    if (out.option.setupDistanceMoved)
        txtObstruct[jobinput::SetupDistance]->setText(ToQ(out.option.setupDistanceText));
    // A failed save is reported but not undone: the ticks, the option and the job keep the new
    // crane type.
    if (!out.saved) MsgBox(out.saved.error().description, mb::Exclamation);
    // A return added above this line would leave the flag at false, so the method must keep
    // running through to here.
    w.FormSettingUp = settingUp;
    step.Redraw();
}

} // namespace veltrano
