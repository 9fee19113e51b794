// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/ui_text.h"

#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"

#include "text/program_texts.h"
#include "wizard/ui/frmLwcOptions.h"

#include "app/ui/fit_text.h"
#include "app/ui/twips.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/job_spec.h"
#include "platform/dialog_port.h"
#include "search/ui/frmProgress.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/ui/text_widgets.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "wizard/finder/summary_build.h"
#include "wizard/lift_wizard.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/frmLwcResults.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <thread>

namespace veltrano {

namespace {

const char* kLwcKey = "Software\\Veltrano\\LWC";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Reads a number kept under the LWC key. A value that is not a finite number comes back as 0, so
// the FromStore functions that take the result have to give 0 a meaning.
long long StoredNumber(const char* name) {
    auto v = AppRegistry().QueryValue(kLwcKey, name).ToNumber();
    if (!v || !std::isfinite(*v)) return 0;
    // The clamp comes before the rounding because llround has no defined result for a double
    // outside the range of long long; 3e12 comes back as 1000000000.
    return static_cast<long long>(std::llround(std::clamp(*v, -1e9, 1e9)));
}

void StoreNumber(const char* name, int value) {
    AppRegistry().SetKeyValue(kLwcKey, name, static_cast<std::int32_t>(value), 4);
}

// The program evaluates its own crane data folder; another program name
// (a test, a tool) asks for the folder.
bool EvaluatesDataFolder() {
    const std::string name = ToLowerAscii(FromQ(QCoreApplication::applicationName()));
    // rfind with position 0 tests the start of the name only: "veltrano_x" passes, "my-veltrano"
    // does not.
    return name.rfind("qrdx", 0) == 0 || name.rfind("veltrano", 0) == 0;
}

} // namespace

// What Next hands the worker thread and gets back.
struct LwcNextWork {
    // The window fills DataDir to CraneClass before the thread starts, the worker writes Listing
    // and Result, and the window reads those only after waiting for the thread. That order is what
    // lets the struct do without a lock.
    std::filesystem::path DataDir, Folder;
    LwcCriteria Criteria;
    float Load = 0;
    std::int16_t CraneClass = 0;
    SummaryListing Listing;
    FinderResult Result;
};

// Builds the widgets and their layout only. Captions, radii, stored percentages and the chosen
// option come from PrepareToShow, which has to run before the window is shown.
frmLwcOptions::frmLwcOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint) {
    setObjectName("frmLwcOptions");
    // The window frees itself once closed, so a pointer to it must not be used after close() has
    // taken effect.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    Beep = [] { QApplication::beep(); };
    // Tahoma 8.25.
    QFont base = WizardFont();
    base.setPointSizeF(8.25);
    setFont(base);

    auto label = [this](int k, QWidget* parent) {
        lblCaption[static_cast<std::size_t>(k)] = new QLabel(parent);
        lblCaption[static_cast<std::size_t>(k)]->setObjectName(QString("lblCaption_%1").arg(k));
    };
    label(0, this);
    QFont bold = lblCaption[0]->font();
    bold.setBold(true);
    lblCaption[0]->setFont(bold);

    fmSelection = new QGroupBox(this);
    fmSelection->setObjectName("fmSelection");
    selectionOptions = new QButtonGroup(this);
    // The button id equals the array index and the value of Criteria.LwcOption, so idClicked can
    // hand it straight to ChooseOptimalSelection.
    for (int k = 0; k < 4; ++k) {
        auto* o = new QRadioButton(fmSelection);
        o->setObjectName(QString("optOptimalSelection_%1").arg(k));
        o->installEventFilter(this);
        selectionOptions->addButton(o, k);
        optOptimalSelection[static_cast<std::size_t>(k)] = o;
    }
    // idClicked fires for the user's clicks but not for setChecked, which is why PrepareToShow
    // calls ChooseOptimalSelection itself.
    connect(selectionOptions, &QButtonGroup::idClicked, this,
            &frmLwcOptions::ChooseOptimalSelection);
    const QSize percent(TwX(765), TwY(315));
    // Both cmdMAXP buttons show and change the one LwcMaxPercent; the first stands beside option
    // 3, the second below option 2.
    cmdMAXP[0] = new DesignButton(percent, fmSelection);
    label(1, fmSelection);
    cmdAVGP = new DesignButton(percent, fmSelection);
    cmdAVGP->setObjectName("cmdAVGP");
    label(2, fmSelection);
    label(3, fmSelection);
    lblCaption[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdMAXP[1] = new DesignButton(percent, fmSelection);
    label(4, fmSelection);
    for (int k = 0; k < 2; ++k) {
        cmdMAXP[static_cast<std::size_t>(k)]->setObjectName(QString("cmdMAXP_%1").arg(k));
        cmdMAXP[static_cast<std::size_t>(k)]->installEventFilter(this);
        connect(cmdMAXP[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                [this] { cmdMAXP_Click(); });
    }
    cmdAVGP->installEventFilter(this);
    connect(cmdAVGP, &QPushButton::clicked, this, [this] { cmdAVGP_Click(); });

    label(5, this);
    label(6, this);
    for (int k = 0; k < 2; ++k) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString("txtValues_%1").arg(k));
        t->setFixedSize(TwX(1035), TwY(360));
        t->setAlignment(Qt::AlignCenter);
        txtValues[static_cast<std::size_t>(k)] = t;
    }
    floatingEntry = new frmInterface(this);
    floatingEntry->AttachInputs({txtValues[0], txtValues[1]});
    // With a callback set, CommitPending leaves ending the edit to it, so ValueEntered has to call
    // EndEdit or the edit would stay pending.
    floatingEntry->ValueEntered = [this](int index) { ValueEntered(index); };

    cmdBack = new DesignButton(QSize(TwX(1095), TwY(375)), this);
    cmdBack->setObjectName("cmdBack");
    // Push buttons in a QDialog are auto-default unless told otherwise; switched off, Enter
    // elsewhere in the window does not press them.
    cmdBack->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    cmdNext = new DesignButton(QSize(TwX(1095), TwY(375)), this);
    cmdNext->setObjectName("cmdNext");
    cmdNext->setAutoDefault(false);
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    for (auto* b : cmdMAXP)
        b->setAutoDefault(false);
    cmdAVGP->setAutoDefault(false);

    // The heading; the frame of the four ways to call a crane optimal, in
    // the order they stand (0, 3 with its percentage, 1, 2 with its
    // percentage, then the second percentage of 2); the two distances with
    // their captions; Back and Next at the bottom right.
    auto* ways = new QGridLayout(fmSelection);
    ways->setContentsMargins(TwX(60), TwY(90), TwX(90), TwY(90));
    ways->setHorizontalSpacing(TwX(105));
    ways->setVerticalSpacing(TwY(45));
    QRadioButton* const* o = optOptimalSelection.data();
    // Options 0 and 1 have no percentage, so they span all three columns; options 3 and 2 share
    // their rows with a button and a caption.
    ways->addWidget(o[0], 0, 0, 1, 3);
    ways->addWidget(o[3], 1, 0);
    ways->addWidget(cmdMAXP[0], 1, 1);
    ways->addWidget(lblCaption[1], 1, 2);
    ways->addWidget(o[1], 2, 0, 1, 3);
    ways->addWidget(o[2], 3, 0);
    ways->addWidget(cmdAVGP, 3, 1);
    ways->addWidget(lblCaption[2], 3, 2);
    ways->addWidget(lblCaption[3], 4, 0);
    ways->addWidget(cmdMAXP[1], 4, 1);
    ways->addWidget(lblCaption[4], 4, 2);
    ways->setColumnStretch(2, 1);
    auto* distances = new QGridLayout;
    distances->setHorizontalSpacing(TwX(45));
    distances->setVerticalSpacing(TwY(90));
    for (int k = 0; k < 2; ++k) {
        distances->addWidget(lblCaption[static_cast<std::size_t>(5 + k)], k, 0);
        distances->addWidget(txtValues[static_cast<std::size_t>(k)], k, 1);
    }
    // The floating box reaches over the room right of the inputs.
    distances->setColumnMinimumWidth(2, TwX(1665 - 1035));
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(distances);
    bottom->addStretch(1);
    bottom->addWidget(cmdBack, 0, Qt::AlignBottom);
    bottom->addSpacing(TwX(135));
    bottom->addWidget(cmdNext, 0, Qt::AlignBottom);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(360), TwY(240), TwX(105), TwY(120));
    root->setSpacing(TwY(75));
    root->addWidget(lblCaption[0]);
    auto* framed = new QHBoxLayout;
    framed->setContentsMargins(TwX(180), 0, TwX(360), 0);
    framed->addWidget(fmSelection);
    root->addLayout(framed, 1);
    root->addLayout(bottom);

    // Load.
    liftWizardState().ValueEntryIdle = true;
    setTabOrder(cmdNext, cmdBack);
}

// The thread is still set here only if the window is destroyed during an evaluation. The worker
// holds a raw pointer into work_, so it must end before the members are destroyed.
frmLwcOptions::~frmLwcOptions() {
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void frmLwcOptions::SetLwcOptionsCaptions() {
    setWindowTitle(Q(UIText(1471)));
    lblCaption[0]->setText(BreakIntoLines(Q(UIText(1472)), lblCaption[0]->font(), TwX(5955)));
    fmSelection->setTitle(Q(UIText(1473)));
    optOptimalSelection[0]->setText(Q(UIText(1474)));
    optOptimalSelection[3]->setText(Q(UIText(1475)));
    lblCaption[1]->setText(Q(UIText(1476)));
    optOptimalSelection[1]->setText(Q(UIText(1477)));
    optOptimalSelection[2]->setText(Q(UIText(1478)));
    lblCaption[2]->setText(Q(UIText(1479)));
    lblCaption[3]->setText(Q(UIText(1480)));
    lblCaption[4]->setText(Q(UIText(1481)));
    lblCaption[5]->setText(Q(UIText(1482)));
    lblCaption[6]->setText(Q(UIText(1483)));
    cmdBack->setText(Q(UIText(1400)));
    cmdNext->setText(Q(UIText(1399)));
}

void frmLwcOptions::SetPercentCaptions() {
    const auto& c = Finder.Criteria;
    for (auto* b : cmdMAXP)
        b->setText(QString::number(c.LwcMaxPercent) + " %");
    cmdAVGP->setText(QString::number(c.LwcAvgPercent) + " %");
}

// Fills the window from the job specification and the stored choices. The radii are proposed
// afresh on each call; the percentages and the option are the ones last stored.
void frmLwcOptions::PrepareToShow() {
    SetLwcOptionsCaptions();
    FitStepWindow(this, QSize(TwX(6840), TwY(4290)));
    PlaceAtCurrentWizardWindow(this, true);
    const JobSpecification& j = jobSpec();
    // The smallest radius proposed is the lift depth plus the setup distance, put in the user's
    // units by the formatting; Next turns the text back by dividing by LengthFactor.
    const std::string minText = FormatScaledValue(j.LiftDepth + j.SetupDistance);
    txtValues[0]->setText(Q(minText));
    // The largest radius, for a lift depth of 10 and a setup distance of 20: an exact setup
    // distance gives 30 again, a rear obstruction at 60 with a clearance of 5 gives 60 - 5 + 10 =
    // 65, and otherwise it is 10 + 20 + 50 = 80.
    if (j.ExactSetupDistance)
        txtValues[1]->setText(Q(minText));
    else if (j.RearObstructionDistance > 0)
        txtValues[1]->setText(
            Q(FormatScaledValue(j.RearObstructionDistance - j.RearClearance + j.LiftDepth)));
    else
        txtValues[1]->setText(Q(FormatScaledValue(j.LiftDepth + j.SetupDistance + 50)));
    auto& c = Finder.Criteria;
    c.LwcMaxPercent = LwcMaxPercentFromStore(StoredNumber("LwcPctMaxCap"));
    c.LwcAvgPercent = LwcAvgPercentFromStore(StoredNumber("LwcPctAvgCap"));
    SetPercentCaptions();
    // The store holds the option's index plus one, so index 2 is kept as 3, and a 0 from
    // StoredNumber cannot be mistaken for option 0. The result indexes the four radio buttons
    // directly and has to lie in 0 to 3.
    const int option = LwcOptionFromStore(StoredNumber("LwcOptionIndex"));
    if (!optOptimalSelection[static_cast<std::size_t>(option)]->isChecked()) {
        optOptimalSelection[static_cast<std::size_t>(option)]->setChecked(true);
        ChooseOptimalSelection(option);
    }
    // Next takes the focus because a text input that gains it opens a floating edit at once.
    cmdNext->setFocus();
}

// Ends a floating edit, whether it was committed by Enter, the OK button or a loss of focus.
// Nothing is passed to the criteria here, so the Apply flag of the commit is not looked at.
void frmLwcOptions::ValueEntered(int index) {
    QLineEdit* input = floatingEntry->Input(index);
    if (!input) return;
    const WizardCommit c =
        CommitWizardEntry(FromQ(input->text()), FromQ(floatingEntry->EditRestoreText()));
    // On a beep, c.Text is the text from the start of the edit: typing "abc" over "12" puts "12"
    // back.
    if (c.Beep) {
        input->setText(Q(c.Text));
        if (Beep) Beep();
    }
    // The edit must end before the focus moves below. The focus-out that setFocus causes then
    // finds nothing pending and does not commit a second time.
    floatingEntry->EndEdit();
    // The texts stay in the inputs until Next reads them. Enter and the OK
    // button leave the input: the window takes the focus.
    if (!CriteriaButtonPressed && input->hasFocus()) setFocus();
}

// The choice is stored at once rather than on Next, so it is remembered even if the user then goes
// back or closes the window.
void frmLwcOptions::ChooseOptimalSelection(int index) {
    Finder.Criteria.LwcOption = index;
    StoreNumber("LwcOptionIndex", index + 1);
    CriteriaButtonPressed = false;
}

// A cancelled box and an entry that is no number take the same path: a beep, and the old
// percentage stays. A number outside the accepted range is dropped without a beep.
void frmLwcOptions::cmdAVGP_Click() {
    auto& c = Finder.Criteria;
    const auto answer = InputBox(UIText(1507), UIText(1508), std::to_string(c.LwcAvgPercent));
    const auto n = answer ? ReadEntryNumber(*answer) : std::nullopt;
    if (!n) {
        if (Beep) Beep();
    } else if (LwcAvgPercentAccepted(*n)) {
        // The range is tested on the number as typed and the rounding follows; a half goes to the
        // even neighbour, so 82.5 becomes 82.
        c.LwcAvgPercent = static_cast<int>(RoundHalfEven(*n));
    }
    SetPercentCaptions();
    StoreNumber("LwcPctAvgCap", c.LwcAvgPercent);
    CriteriaButtonPressed = false;
}

// Works like cmdAVGP_Click, except that a refused number between 100 and 200, such as 120, is
// answered with a message. In each case the captions are redrawn and the value in force is stored
// again.
void frmLwcOptions::cmdMAXP_Click() {
    auto& c = Finder.Criteria;
    const auto answer = InputBox(UIText(1509), UIText(1510), std::to_string(c.LwcMaxPercent));
    const auto n = answer ? ReadEntryNumber(*answer) : std::nullopt;
    if (!n) {
        if (Beep) Beep();
    } else if (LwcMaxPercentAccepted(*n)) {
        c.LwcMaxPercent = static_cast<int>(RoundHalfEven(*n));
    } else if (*n > 100 && *n < 200) {
        // Above 100 % a crane would be optimal for a load its charts do not
        // rate: the maximum percentage stops at 100.
        MsgBox(ProgramText(ProgramTextId::FinderPercentAtMost100), mb::Exclamation);
    }
    SetPercentCaptions();
    StoreNumber("LwcPctMaxCap", c.LwcMaxPercent);
    CriteriaButtonPressed = false;
}

// Checks the entries, then hands the search to a worker thread and returns; FinishNext carries on
// when the thread ends. Each early return comes before NextRunning is set, so the window stays
// usable and the user can correct the entry.
void frmLwcOptions::cmdNext_Click() {
    if (NextRunning) return;
    // An open edit is settled before the texts are read, so a half-typed entry that is no number
    // is first replaced by the text it had.
    floatingEntry->CommitPending();
    // A length factor of zero or less counts as 1, which keeps the division below valid. With a
    // factor of 0.5 an entry of 30 becomes a radius of 60.
    const double factor = prefs().LengthFactor > 0 ? prefs().LengthFactor : 1.0;
    float radius[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const auto n = ReadEntryNumber(FromQ(txtValues[static_cast<std::size_t>(k)]->text()));
        if (!n) {
            MsgBox(UIText(k == 0 ? 1482 : 1483) + " " +
                       "needs a number: enter the load radius in the units shown.",
                   mb::Exclamation);
            // Giving the input the focus also reopens its floating edit with the text selected,
            // ready to be typed over.
            txtValues[static_cast<std::size_t>(k)]->setFocus();
            return;
        }
        radius[k] = static_cast<float>(*n / factor);
    }
    const RadiusRangeCheck range = CheckRadiusRange(radius[0], radius[1]);
    if (!range.Ok) {
        MsgBox(range.Message, mb::Exclamation);
        return;
    }
    // Written as a negated comparison so that a weight that is not a number is turned away
    // together with zero and negative ones.
    if (!(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging) > 0)) {
        MsgBox(ProgramText(ProgramTextId::FinderLoadWeightNotAboveZero), mb::Exclamation);
        return;
    }
    FinderRun& f = Finder;
    // The radii enter the criteria only after all the checks, so a refused entry leaves the
    // earlier ones in place.
    f.Criteria.LwcMinRadius = radius[0];
    f.Criteria.LwcMaxRadius = radius[1];
    for (int k = 0; k < 4; ++k)
        if (optOptimalSelection[static_cast<std::size_t>(k)]->isChecked()) f.Criteria.LwcOption = k;

    std::string folder = craneData().DataDir;
    if (!EvaluatesDataFolder()) {
        auto picked = dialogs().PickFolder({}, f.LwcDataFolder);
        folder = picked ? *picked : std::string();
    }
    // A cancelled folder choice ends here, before anything is disabled or started.
    if (folder.empty()) return;

    // From here until FinishNext clears it, this flag makes Next, Back, Escape and closing the
    // window do nothing. The disabled controls and the wait cursor below are likewise undone in
    // FinishNext.
    NextRunning = true;
    evaluated_ = false;
    cmdNext->setEnabled(false);
    cmdBack->setEnabled(false);
    fmSelection->setEnabled(false);
    for (auto* t : txtValues)
        t->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The worker gets copies of its inputs, so it reads neither the form's Finder nor the shared
    // project state while the window stays alive.
    work_ = std::make_unique<LwcNextWork>();
    work_->DataDir = craneData().DataDir;
    work_->Folder = folder;
    work_->Criteria = f.Criteria;
    work_->Load = GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging);
    work_->CraneClass = jobSpec().CraneClass;
    if (!HasSummaryMarker(work_->DataDir)) {
        progress_ = new frmProgress(this);
        progress_->num_files = -89;
        // Closing the progress window also deletes it, so FinishNext drops the pointer right after
        // close().
        progress_->setAttribute(Qt::WA_DeleteOnClose);
        progress_->show();
    }
    LwcNextWork* w = work_.get();
    // The lambda captures the work struct and not the form: widgets may be touched only from the
    // GUI thread.
    thread_ = QThread::create([w] {
        SummaryBuildOptions o;
        // hardware_concurrency may return 0 when the count is unknown; the clamp turns 0 into 1,
        // keeps 4 and cuts 16 to 8.
        o.Threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        w->Listing = PrepareCapacitySummaries(w->DataDir, w->Folder, o);
        w->Result = FindOptimalCranes(w->Listing.Summaries, w->DataDir.string(), w->CraneClass,
                                      w->Load, w->Criteria);
    });
    // With this window as context object the call is queued to the GUI thread, where FinishNext
    // may use widgets, and it is dropped if the window is gone.
    connect(thread_, &QThread::finished, this, [this] { FinishNext(); });
    thread_->start();
}

void frmLwcOptions::FinishNext() {
    // QThread emits finished from the thread itself, shortly before it has really ended. Deleting
    // a QThread that still runs aborts the program, hence the wait.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    QApplication::restoreOverrideCursor();
    if (progress_) {
        progress_->close();
        progress_ = nullptr;
    }
    FinderRun& f = Finder;
    f.LwcDataFolder = work_->Folder.string();
    // The listing and the result are moved out before work_ is released below; the problems are
    // needed for the message further down.
    f.LwcSummaryNames = std::move(work_->Listing.Summaries);
    f.Results = std::move(work_->Result);
    const std::vector<SummaryProblem> problems = std::move(work_->Listing.Problems);
    work_.reset();
    // The controls come back before the messages, but NextRunning is still set, so Next and Back
    // do nothing until the results window is up.
    cmdNext->setEnabled(true);
    cmdBack->setEnabled(true);
    fmSelection->setEnabled(true);
    for (auto* t : txtValues)
        t->setEnabled(true);
    evaluated_ = true;

    // What was passed over, said once.
    std::string note;
    if (!f.Results.MissingConfigs.empty()) {
        note += ProgramText(ProgramTextId::FinderConfigsMissing);
        for (std::size_t k = 0; k < f.Results.MissingConfigs.size() && k < 15; ++k)
            note += "\n  " + f.Results.MissingConfigs[k];
        // With 18 missing configurations, 15 are named and the closing line counts the other 3;
        // this keeps the message box to a readable height.
        if (f.Results.MissingConfigs.size() > 15)
            note += "\n  " + FillText(ProgramText(ProgramTextId::FinderMoreLeftOff),
                                      {std::to_string(f.Results.MissingConfigs.size() - 15)});
        note += "\n\n";
    }
    // Problems met while preparing the summaries and those met during the search go into one list,
    // so the limit of 10 applies to both together.
    std::vector<SummaryProblem> all = problems;
    all.insert(all.end(), f.Results.Unreadable.begin(), f.Results.Unreadable.end());
    if (!all.empty()) {
        note += ProgramText(ProgramTextId::FinderDataUnused);
        for (std::size_t k = 0; k < all.size() && k < 10; ++k)
            note += "\n  " + all[k].File + ": " + all[k].Description;
        if (all.size() > 10)
            note += "\n  " + FillText(ProgramText(ProgramTextId::FinderMoreLeftOff),
                                      {std::to_string(all.size() - 10)});
    }
    if (!note.empty()) MsgBox(note, mb::Exclamation);

    // This window is made the current one first and the results window only after its
    // PrepareToShow, so the new window is prepared while this one is still current.
    SetCurrentWizardWindow(WizardWindow::LwcOptions, this);
    // The results window gets the owner of this window as its parent, because a child of this
    // window would be deleted with it. Finder is moved from here on and must not be read again.
    auto* results = new frmLwcResults(parentWidget(), std::move(Finder));
    results->PrepareToShow();
    SetCurrentWizardWindow(WizardWindow::LwcResults, results);
    results->show();
    // The flag must be cleared before close(), since closeEvent refuses to close while it is set.
    NextRunning = false;
    close();
}

void frmLwcOptions::cmdBack_Click() {
    if (NextRunning) return;
    floatingEntry->CommitPending();
    auto& w = liftWizardState();
    SetCurrentWizardWindow(WizardWindow::LwcOptions, this);
    // The first two values and the last repeat the defaults of WizardContext; what comes from the
    // running wizard is step 10's back code and whether this window was opened directly.
    const WizardContext ctx{1, 2, w.back_button_form_code, w.LwcOpenedDirectly, true};
    const WizardMove move = NextWizardMove(WizardWindow::LwcOptions, WizardButton::Back, ctx);
    if (!OpenWizardStep(move.To, parentWidget())) {
        // Without the wizard's steps Back returns to the job specification.
        if (parentWidget()) parentWidget()->activateWindow();
    }
    close();
}

void frmLwcOptions::closeEvent(QCloseEvent* event) {
    // The evaluation runs on: the window closes once it has ended.
    if (NextRunning) {
        event->ignore();
        return;
    }
    // ValueEntryIdle is shared by all floating boxes. Left false, it would make the next window's
    // box take an edit for open and refuse to begin one on the same index. An edit still open here
    // is dropped without a commit.
    floatingEntry->picSelect->hide();
    liftWizardState().ValueEntryIdle = true;
    QDialog::closeEvent(event);
}

// Escape reaches a QDialog as reject and not as a close event, so the running evaluation has to be
// checked for here too. Inside a text input the floating box takes Escape first and only drops the
// edit.
void frmLwcOptions::reject() {
    if (NextRunning) return;
    QDialog::reject();
}

// Only notes the press and passes the event on, so the button still works. While the flag is set,
// ValueEntered does not pull the focus to the window; the click handlers clear it again.
bool frmLwcOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (auto* o : optOptimalSelection)
            if (watched == o) CriteriaButtonPressed = true;
        if (watched == cmdAVGP || watched == cmdMAXP[0] || watched == cmdMAXP[1])
            CriteriaButtonPressed = true;
    }
    return QDialog::eventFilter(watched, event);
}

// Creates, fills and shows the window. The pointer returned is not owned by the caller, as the
// window deletes itself on closing.
frmLwcOptions* OpenLwcOptions(QWidget* owner) {
    auto* w = new frmLwcOptions(owner);
    w->PrepareToShow();
    // Made current only after PrepareToShow, whose placement call goes by the wizard window that
    // was current until now.
    SetCurrentWizardWindow(WizardWindow::LwcOptions, w);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace veltrano
