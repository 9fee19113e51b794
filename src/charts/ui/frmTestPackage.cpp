#include "charts/ui/frmTestPackage.h"

#include "app/ui/forms.h"
#include "app/ui/twips.h"
#include "charts/package_test_log.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_pose.h"
#include "library/crane_library_model.h"
#include "library/crane_library_session.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "util/number_format.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrano {

namespace {

frmTestPackage* g_window = nullptr;

std::string Plain(float v) {
    return FormatNumber(v, "0.####");
}

void Events() {
    QApplication::processEvents();
}

} // namespace

frmTestPackage& frmTestPackage::Instance() {
    if (!g_window) g_window = new frmTestPackage();
    return *g_window;
}

bool frmTestPackage::IsLoaded() {
    return g_window != nullptr;
}

frmTestPackage::frmTestPackage() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("frmTestPackage");
    setWindowTitle("Test Package");
    setAttribute(Qt::WA_DeleteOnClose);
    // The three verdict buttons in a row, the step under test, and the
    // notes with their Ok, shown only while a note is written.
    auto verdict = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setMinimumSize(TwX(1455), TwY(555));
        return b;
    };
    cmdPass = verdict("cmdPass", "Pass");
    cmdPass->setDefault(true);
    cmdFail = verdict("cmdFail", "Fail");
    cmdNotes = verdict("cmdNotes", "Notes");
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setMinimumSize(TwX(4605), TwY(285));
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName("txtNotes");
    txtNotes->setMinimumSize(TwX(4605), TwY(1935));
    cmdOk = new QPushButton("Ok", this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setMinimumSize(TwX(765), TwY(345));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(TwX(135));
    buttons->addWidget(cmdPass);
    buttons->addWidget(cmdFail);
    buttons->addWidget(cmdNotes);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(TwX(150), TwY(120), TwX(150), TwY(120));
    column->setSpacing(TwY(105));
    column->addLayout(buttons);
    column->addWidget(lblStatus);
    column->addWidget(txtNotes);
    column->addWidget(cmdOk, 0, Qt::AlignRight);
    column->setSizeConstraint(QLayout::SetFixedSize);
    ShowNotes(false);
    tmrTimer = new QTimer(this);
    tmrTimer->setInterval(1000);
    connect(cmdPass, &QPushButton::clicked, this, [this] { cmdPass_Click(); });
    connect(cmdFail, &QPushButton::clicked, this, [this] { cmdFail_Click(); });
    connect(cmdNotes, &QPushButton::clicked, this, [this] { cmdNotes_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(tmrTimer, &QTimer::timeout, this, [this] { tmrTimer_Timer(); });
    connect(this, &QObject::destroyed, [] { g_window = nullptr; });
}

void frmTestPackage::ShowNotes(bool shown) {
    txtNotes->setVisible(shown);
    cmdOk->setVisible(shown);
    cmdOk->setDefault(shown);
    cmdPass->setDefault(!shown);
    layout()->activate();
}

void frmTestPackage::Start() {
    frmTestPackage& w = Instance();
    w.ShowOver(w.Library());
    w.Log("Starting: " + prefs().OwnerName);
    w.CurrentCraneNumber = 0;
    w.CurrentTestNumber = -1;
    w.FailuresLogged = 0;
    w.RunComplete = false;
    w.RunPackageTestStep();
}

frmCraneSpec* frmTestPackage::Library() const {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lib = qobject_cast<frmCraneSpec*>(top)) return lib;
    return nullptr;
}

std::vector<int> frmTestPackage::LibraryCranes() const {
    std::vector<int> out;
    const auto& tree = craneSpec().Tree1;
    // A tower crane's road runs through the tower configuration window, which
    // this walk of the crane configuration window does not drive.
    for (int i = 1; i <= tree.Count(); ++i)
        if (IsCraneKey(tree.node(i).Key) && tree.node(i).Image != "tower") out.push_back(i);
    return out;
}

void frmTestPackage::ShowOver(QWidget* window, bool tall) {
    // Kept on top of the window under test rather than owned by it: the
    // windows of the crane road are unloaded while the run goes on.
    const QPoint origin = window ? window->pos() : QPoint();
    ShowNotes(tall);
    move(origin + QPoint(TwX(100), TwY(100)));
    show();
    raise();
}

void frmTestPackage::ChangeTestLabelTo(const std::string& text) {
    SetPlainCaption(lblStatus, text);
    Events();
}

void frmTestPackage::Log(const std::string& line) {
    if (Status st = AppendPackageTestLog(line); !st)
        MsgBox("The package test log " + PackageTestLogPath() +
                   " cannot be written: " + st.error().description,
               mb::OKOnly);
}

void frmTestPackage::CannotAdvance(const std::string& reason) {
    MsgBox(reason, mb::OKOnly);
    Log(PackageTestVerdictLine("FAIL", CurrentTestNumber,
                               FromQ(lblStatus->text()) + " - " + reason));
    ++FailuresLogged;
    ChangeTestLabelTo(reason + " (" + CraneName + ")");
    // The later steps of this crane need the window that did not open.
    CurrentTestNumber = 11;
    cmdPass->setFocus();
}

void frmTestPackage::RunPackageTestStep() {
    ++CurrentTestNumber;
    RunStep(CurrentTestNumber);
}

void frmTestPackage::ChooseItem(int list, int item) {
    if (!config_) return;
    QListWidget* lvw = config_->List(list);
    if (item < 0 || item >= lvw->count()) return;
    lvw->setCurrentRow(item);
    config_->ItemClick(list, item);
    Events();
}

bool frmTestPackage::ChooseLargestValid(int list) {
    if (!config_) return false;
    const int n = config_->List(list)->count();
    for (int i = n - 1; i >= 0; --i) {
        ChooseItem(list, i);
        if (!config_) return false;
        if (config_->Matcher().Lists[list].Items[i].SmallIcon == kIconMarked) return true;
    }
    MsgBox("No Valid Choices Found", mb::OKOnly);
    return false;
}

void frmTestPackage::ContinueToChartPicker(const std::string& label, bool firstJib) {
    if (!config_) {
        CannotAdvance("Cannot Advance");
        return;
    }
    if (firstJib && config_->lvwJibLength->isVisible()) ChooseItem(1, 0);
    if (firstJib && config_ && config_->lvwJibOffset->isVisible()) ChooseItem(2, 0);
    if (!config_ || !config_->Command1->isEnabled()) {
        CannotAdvance("Cannot Advance");
        return;
    }
    config_->Command1->click();
    Events();
    frmSelectCharts* picker = frmSelectCharts::Loaded();
    if (!picker) {
        CannotAdvance("Cannot Advance");
        return;
    }
    picker->Grid1->setCurrentIndex(picker->Grid1Rows->index(0, 0));
    picker->Grid1_Click();
    ShowOver(picker);
    ChangeTestLabelTo(label);
    cmdPass->setFocus();
}

void frmTestPackage::ContinueToLiftView(const std::string& label) {
    frmSelectCharts* picker = frmSelectCharts::Loaded();
    if (!picker || !picker->Command2->isEnabled()) {
        CannotAdvance("Cannot Advance");
        return;
    }
    picker->Command2->click();
    Events();
    if (!frmLiftDisplay::IsLoaded() || !frmLiftDisplay::Instance().isVisible()) {
        CannotAdvance("Cannot Advance");
        return;
    }
    frmLiftDisplay& lift = frmLiftDisplay::Instance();
    ShowOver(&lift);
    ChangeTestLabelTo(label);
    if (prefs().AutoFitToPage == 1) lift.LDmnuFitToPage->trigger();
    cmdPass->setFocus();
}

void frmTestPackage::OpenConfigurationFromLiftView() {
    // What the lift view's Goto > Crane Configuration does.
    liftProject().LiftView.ConfigOpenedFromLiftView = true;
    frmLiftDisplay::HideAll();
    config_ = new frmCraneConfig(Library());
    config_->show();
    forms().CurrentForm = config_;
    Events();
}

void frmTestPackage::RunStep(int step) {
    switch (step) {
    case 0:
        ChangeTestLabelTo("Crane Specification");
        return;
    case 1: {
        frmCraneSpec* library = Library();
        const std::vector<int> cranes = LibraryCranes();
        if (!library || CurrentCraneNumber >= static_cast<int>(cranes.size())) {
            CannotAdvance("No crane to test in the crane library");
            CurrentTestNumber = 12;
            RunComplete = true;
            return;
        }
        const int node = cranes[static_cast<std::size_t>(CurrentCraneNumber)];
        library->Tree1_NodeClick(node);
        CraneName = craneSpec().Tree1.node(node).Text;
        Log("Testing: " + CraneName);
        library->Command1_Click();
        Events();
        config_ = qobject_cast<frmCraneConfig*>(library->NextWindowShown.data());
        if (!config_ || !config_->isVisible()) {
            config_ = nullptr;
            CannotAdvance("The crane configuration window did not open");
            return;
        }
        if (config_->lvwTowerLength->isVisible()) ChooseItem(3, 0);
        ChooseItem(0, 0);
        ShowOver(config_);
        ChangeTestLabelTo("Crane Configuration (Main Boom)");
        return;
    }
    case 2:
        ContinueToChartPicker("Select Charts (Main Boom)", true);
        return;
    case 3:
        ContinueToLiftView("Lift Display (Elevation)");
        return;
    case 4:
        if (IsLatticeType(craneChoice().CraneTypeCode)) {
            RunPackageTestStep();
            return;
        }
        ChangeTestLabelTo("Lift Display (BCM)");
        tmrTimer->start();
        return;
    case 5: {
        ChangeTestLabelTo("Lift Display (Plan)");
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        lift.actToPlan->trigger();
        Events();
        if (prefs().AutoFitToPage == 1) lift.LDmnuFitToPage->trigger();
        cmdPass->setFocus();
        return;
    }
    case 6: {
        frmLiftDisplay::Instance().actToElevation->trigger();
        Events();
        OpenConfigurationFromLiftView();
        ConfigurationMatcher& m = config_->Matcher();
        for (int k = 0; k < 3; ++k)
            m.SetCheckValue(k, false);
        config_->Refresh();
        if (!config_->lvwJibLength->isVisible()) {
            cmdPass_Click();
            return;
        }
        ChooseItem(1, 0);
        if (!config_) return;
        if (config_->lblSelected[1]->text().toFloat() == 0) {
            if (config_->lvwJibLength->count() < 2) {
                cmdPass_Click();
                return;
            }
            ChooseItem(1, 1);
        }
        bool valid = true;
        if (config_ && config_->lvwTowerLength->isVisible()) valid = ChooseLargestValid(3) && valid;
        if (config_) valid = ChooseLargestValid(0) && valid;
        if (config_ && config_->lvwJibOffset->isVisible()) valid = ChooseLargestValid(2) && valid;
        if (!config_) return;
        ShowOver(config_);
        ChangeTestLabelTo("Crane Configuration (Jibs)");
        if (!valid) {
            Log(PackageTestVerdictLine("FAIL", CurrentTestNumber,
                                       "Crane Configuration (Jibs) - No Valid Choices Found"));
            ++FailuresLogged;
        }
        cmdPass->setFocus();
        return;
    }
    case 7:
        ContinueToChartPicker("Select Charts (Jibs)", false);
        return;
    case 8:
        ContinueToLiftView("Lift Display (Shortest Jib)");
        return;
    case 9:
        if (!IsLatticeType(craneChoice().CraneTypeCode)) {
            RunPackageTestStep();
            return;
        }
        ChangeTestLabelTo("Lift Display (Gantry)");
        pose().BoomAngle = craneChoice().BoomAngleMin;
        frmLiftDisplay::Instance().RedrawLiftView();
        tmrTimer->start();
        return;
    case 10:
        ChangeTestLabelTo("Min/Max Boom Angle: " + Plain(craneChoice().BoomAngleMin) + " / " +
                          Plain(craneChoice().BoomAngleMax));
        cmdPass->setFocus();
        return;
    case 11:
        if (!IsLuffingJibType(craneChoice().CraneTypeCode)) {
            RunPackageTestStep();
            return;
        }
        ChangeTestLabelTo("Min/Max Luffing Offset: " + Plain(craneChoice().LuffingOffsetMin) +
                          " / " + Plain(craneChoice().LuffingOffsetMax));
        cmdPass->setFocus();
        return;
    case 12: {
        // What the lift view's Goto > Crane Specification does.
        if (config_) config_->Unload();
        if (frmSelectCharts* picker = frmSelectCharts::Loaded()) picker->close();
        if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::HideAll();
        frmCraneSpec* library = Library();
        if (library) {
            library->show();
            forms().CurrentForm = library;
        }
        const std::vector<int> cranes = LibraryCranes();
        if (CurrentCraneNumber + 1 < static_cast<int>(cranes.size())) {
            ++CurrentCraneNumber;
            CurrentTestNumber = 0;
            ShowOver(library);
            if (library)
                library->Tree1_NodeClick(cranes[static_cast<std::size_t>(CurrentCraneNumber)]);
            ChangeTestLabelTo("Testing Complete for " + CraneName);
            cmdPass->setFocus();
        } else {
            Log("Testing Complete: " + prefs().OwnerName);
            RunComplete = true;
            ChangeTestLabelTo(FailuresLogged == 0
                                  ? "Testing Complete"
                                  : "Testing Complete: " + std::to_string(FailuresLogged) +
                                        " step(s) failed to advance");
        }
        return;
    }
    default:
        return;
    }
}

void frmTestPackage::cmdPass_Click() {
    Log(PackageTestVerdictLine("PASS", CurrentTestNumber, FromQ(lblStatus->text())));
    RunPackageTestStep();
}

void frmTestPackage::cmdFail_Click() {
    Log(PackageTestVerdictLine("FAIL", CurrentTestNumber, FromQ(lblStatus->text())));
    RunPackageTestStep();
}

void frmTestPackage::cmdNotes_Click() {
    ShowNotes(true);
    txtNotes->setFocus();
    Log(PackageTestVerdictLine("NOTE", CurrentTestNumber, FromQ(lblStatus->text())));
}

void frmTestPackage::cmdOk_Click() {
    ShowNotes(false);
    Log((CurrentTestNumber == 0 ? std::string() : std::string(6, ' ')) +
        FromQ(txtNotes->toPlainText()));
    RunPackageTestStep();
}

void frmTestPackage::tmrTimer_Timer() {
    auto& cd = selectedCraneData();
    if (CurrentTestNumber == 4) {
        tmrTimer->setInterval(400);
        const auto& lengths = cd.ChartBoomLengths;
        if (lengths.size() < 2 || craneChoice().BoomLength >= lengths.back()) {
            tmrTimer->stop();
            cmdPass->setFocus();
            return;
        }
        for (std::size_t i = 1; i < lengths.size(); ++i)
            if (lengths[i] > craneChoice().BoomLength) {
                craneChoice().BoomLength = lengths[i];
                break;
            }
        SetWorkingBoomLength(craneChoice().BoomLength);
        frmLiftDisplay::Instance().RedrawLiftView();
        Events();
    } else if (CurrentTestNumber == 9) {
        tmrTimer->setInterval(300);
        float& angle = pose().BoomAngle;
        if (angle < craneChoice().BoomAngleMax) {
            angle = std::min(angle + 2.0f, craneChoice().BoomAngleMax);
            frmLiftDisplay::Instance().RedrawLiftView();
            Events();
        } else {
            tmrTimer->stop();
            cmdPass->setFocus();
        }
    }
}

} // namespace veltrano
