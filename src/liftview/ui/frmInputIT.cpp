/*
 * Steps one quantity of the current crane by scroll bar, held arrows or typed value.
 * lv_.InputQuantity names the quantity, and SetUp fits the bar, the label and the tick box to it.
 * Arrows merely move a bar, so their steps take the same path as a drag: the bar's change handler
 * applies the step, rewrites the label and ends in RedrawAfterStep. Three flags tell the tool's
 * own work from the user's: SettingUp silences both bars, SkipNextChange swallows a correction of
 * the vertical bar, and stepping_ keeps project signals from fitting the tool again. One tool at a
 * time is reached through g_tool, until it closes.
 */
#include "liftview/ui/frmInputIT.h"

#include "app/ui/screen_fit.h"

#include "app/ui/forms.h"
#include "charts/capacity_check.h"
#include "charts/ui/frmOutrigger.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "geometry/crane_pose.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/exact_entry.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/tool_labels.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/sound_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "project/open_radius_search.h"
#include "project/project_scene.h"
#include "project/ui/project_signals.h"
#include "scene/crane_type_registry.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {

// Null while no tool is open. Both closeEvent and the destructor clear it, whichever comes first;
// hiding the tool leaves it set.
frmInputIT* g_tool = nullptr;

// A held arrow repeats ten times a second; the first step comes with the press itself.
constexpr int kRepeatMs = 100;
constexpr int kBarLargeChange = 10;

// Turns design sizes in twips into whole pixels, dropping the fraction: at 15 twips to the pixel,
// 765 gives 51 and 475 gives 31. A scale of zero or less is replaced by 15, which also rules out a
// division by zero.
int Px(int twips) {
    const int perPixel = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    return twips / perPixel;
}

// The face colour is passed in because it comes from the widget's palette; it also serves for a
// value outside the listed colours.
QColor SectionBackground(SectionColour c, const QColor& face) {
    switch (c) {
    case SectionColour::Green:
        return QColor(0, 255, 0);
    case SectionColour::Red:
        return QColor(255, 0, 0);
    case SectionColour::Yellow:
        return QColor(255, 255, 0);
    case SectionColour::ButtonFace:
    default:
        return face;
    }
}

void SetBackground(QLabel* label, const QColor& colour) {
    label->setStyleSheet(
        QString("QLabel { background-color: %1; border: 1px solid gray; }").arg(colour.name()));
}

// Marks the tool's own doing for as long as it lives.
struct StepGuard {
    explicit StepGuard(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~StepGuard() { flag_ = was_; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

private:
    bool& flag_;
    // The value found on entry is put back instead of false, because guards nest: RedrawAfterStep
    // takes one inside that of VScroll1_Change, and its end must leave the flag set for the rest
    // of the outer step.
    bool was_;
};

// Cell 10 counts only while the strip is shown; with the strip hidden the answer is false whatever
// colour the cell holds.
bool CapacityExceededOnStrip(const LiftViewState& lv) {
    return CapacityStripShown(lv) && capacityStrip().CellColours[10] == StripColour::Red;
}

} // namespace

// Builds the controls first, then the layouts that hold them. Relayout needs the finished layout
// and the title spacer, and SetProject comes last. The tool is placed and shown afterwards, by
// Load and SetUp.
frmInputIT::frmInputIT(QWidget* owner, LiftProject& project, LiftViewState& tool)
    : QDialog(owner, Qt::Tool), lv_(tool) {
    setObjectName("frmInputIT");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);

    lblInput = new QLabel(this);
    lblInput->setObjectName("lblInput");
    lblInput->setAlignment(Qt::AlignCenter);
    lblInput->setFrameShape(QFrame::Box);
    QFont big("MS Sans Serif", 12);
    big.setBold(true);
    lblInput->setFont(big);
    lblInput->installEventFilter(this);
    lblInput->setCursor(Qt::PointingHandCursor);

    cmdClose = new QPushButton(this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setPageStep(kBarLargeChange);
    VScroll1->setSingleStep(1);
    // valueChanged also fires when the tool itself sets the bar; the handler tells the cases apart
    // by its flags, so code that sets a bar silently must raise one or block the signal.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    // A starting range; SetBarEnds replaces it as soon as a quantity uses this bar.
    HScroll1->setRange(-500, 500);
    HScroll1->setPageStep(kBarLargeChange);
    HScroll1->setSingleStep(1);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    KeepStepsWithTheArrows(VScroll1);
    KeepStepsWithTheArrows(HScroll1);

    arrowButtons = new QButtonGroup(this);
    arrowButtons->setExclusive(false);
    auto arrow = [this](const char* name, Qt::ArrowType type, int code) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFocusPolicy(Qt::NoFocus);
        arrowButtons->addButton(b, code);
        return b;
    };
    // The codes carry meaning: 1 and 2 belong to the vertical bar, 3 and 4 to the horizontal one.
    // Arrow_MouseUp and Timer1_Timer pick the bar by testing for 2 or less, and ArrowTick receives
    // the code.
    arrow_dn_sm = arrow("arrow_dn_sm", Qt::DownArrow, 1);
    arrow_up_sm = arrow("arrow_up_sm", Qt::UpArrow, 2);
    arrow_lt_sm = arrow("arrow_lt_sm", Qt::LeftArrow, 3);
    arrow_rt_sm = arrow("arrow_rt_sm", Qt::RightArrow, 4);
    // Press and release are used instead of clicked, because the step starts with the press and
    // repeats until the release.
    connect(arrowButtons, &QButtonGroup::idPressed, this, &frmInputIT::Arrow_MouseDown);
    connect(arrowButtons, &QButtonGroup::buttonReleased, this, &frmInputIT::Arrow_MouseUp);

    chkSnap = new QCheckBox(this);
    chkSnap->setObjectName("chkSnap");
    chkSnap->setChecked(true);
    chkSnap->hide();
    chkSnap->setToolTip("Snaps Boom Length To Next Valid Length in Selected Load Chart");
    // Only the user's clicks run the box's handling; the set-up's ticking does not.
    connect(chkSnap, &QCheckBox::clicked, this, [this] { chkSnap_Click(); });

    lblRestriction = new QLabel(this);
    lblRestriction->setObjectName("lblRestriction");
    lblRestriction->setAlignment(Qt::AlignCenter);
    SetBackground(lblRestriction, QColor(255, 255, 0));
    lblRestriction->hide();

    // The section labels side by side in one row, as many as the boom has
    // sections; the row is as wide as they need.
    fmSections = new QWidget(this);
    fmSections->setObjectName("fmSections");
    auto* sections = new QHBoxLayout(fmSections);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSizeConstraint(QLayout::SetFixedSize);
    for (int k = 0; k < 6; ++k) {
        auto* l = new QLabel("100", fmSections);
        l->setObjectName(QString("lblSection_%1").arg(k));
        l->setAlignment(Qt::AlignCenter);
        l->hide();
        sections->addWidget(l);
        lblSection[static_cast<std::size_t>(k)] = l;
    }
    fmSections->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kRepeatMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    AddLanguageKeys(this);
    // The design sizes are least sizes: a longer caption widens its control.
    lblInput->setMinimumSize(Px(900), Px(360));
    cmdClose->setMinimumSize(Px(765), Px(330));
    VScroll1->setFixedWidth(Px(300));
    VScroll1->setMinimumHeight(Px(1155));
    HScroll1->setFixedHeight(Px(300));
    HScroll1->setMinimumWidth(Px(1410));
    for (QToolButton* b : {arrow_up_sm, arrow_dn_sm})
        b->setFixedSize(Px(285), Px(345));
    for (QToolButton* b : {arrow_lt_sm, arrow_rt_sm})
        b->setFixedSize(Px(465), Px(285));
    lblRestriction->setMinimumSize(Px(1560), Px(255));

    // The value with OK under it and the horizontal bar under them, the
    // vertical bar beside all three; each bar has its two big arrows over
    // its middle, so that the bar's own small arrows at its ends stay in
    // sight. Only one bar shows; the horizontal bar's row keeps its room, so
    // that the tool is as high with either bar.
    auto* bars = new QGridLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setHorizontalSpacing(Px(120));
    // The gap between value and OK: 540 less the top margin of 60 and the value's least height of
    // 360 leaves 120 twips, 8 pixels at 15 to the pixel.
    bars->setVerticalSpacing(Px(540 - 60 - 360));
    bars->addWidget(lblInput, 0, 0, Qt::AlignHCenter);
    bars->addWidget(cmdClose, 1, 0, Qt::AlignHCenter);
    // The horizontal bar's room stays in the layout when the bar is hidden.
    auto* barRoom = new QWidget(this);
    barRoom->setObjectName("fmHorizontalBar");
    barRoom->setFixedHeight(Px(300));
    HScroll1->setParent(barRoom);
    arrow_lt_sm->setParent(barRoom);
    arrow_rt_sm->setParent(barRoom);
    auto* horizontal = new QGridLayout(barRoom);
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->addWidget(HScroll1, 0, 0);
    auto* leftRight = new QHBoxLayout;
    leftRight->setSpacing(0);
    leftRight->addWidget(arrow_lt_sm);
    leftRight->addWidget(arrow_rt_sm);
    horizontal->addLayout(leftRight, 0, 0, Qt::AlignCenter);
    bars->addWidget(barRoom, 2, 0);
    // The tab order the controls were made in, the bar's room notwithstanding.
    setTabOrder(cmdClose, VScroll1);
    setTabOrder(VScroll1, HScroll1);
    setTabOrder(HScroll1, chkSnap);
    bars->addWidget(VScroll1, 0, 1, 3, 1);
    auto* upDown = new QVBoxLayout;
    upDown->setSpacing(0);
    upDown->addWidget(arrow_up_sm);
    upDown->addWidget(arrow_dn_sm);
    bars->addLayout(upDown, 0, 1, 3, 1, Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addLayout(bars);
    top->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Px(30), Px(60), Px(60), Px(60));
    column->setSpacing(Px(75));
    column->addLayout(top);
    column->addWidget(chkSnap);
    column->addWidget(fmSections, 0, Qt::AlignLeft);
    column->addWidget(lblRestriction);
    // Never narrower than its title.
    titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addItem(titleRoom_);
    column->setSizeConstraint(QLayout::SetFixedSize);
    Relayout();
    SetProject(project);
}

// Binds the tool to a project. The old signal object is deleted first, so changes of the former
// project no longer arrive; on the first call it is null and the delete does nothing. The project
// is held by pointer, so it must outlive the tool or be replaced by another call.
void frmInputIT::SetProject(LiftProject& project) {
    delete signals_;
    project_ = &project;
    // Forgets the crane shown, so that the comparison in OnProjectChanged cannot take the new
    // project's first change for one already on display.
    shownCrane_ = nullptr;
    signals_ = new ProjectSignals(project, this);
    connect(signals_, &ProjectSignals::changed, this,
            [this](ProjectPart part) { OnProjectChanged(part); });
}

// Fits the tool again when something outside it changes what the bar shows. The first four parts
// can do that; the next five return at once. There is no default, so a part added to the
// enumeration leads to a fitting until it is listed here.
void frmInputIT::OnProjectChanged(ProjectPart part) {
    switch (part) {
    case ProjectPart::Cranes:
    case ProjectPart::CurrentCrane:
    case ProjectPart::Pose:
    case ProjectPart::Chart:
        break;
    case ProjectPart::Site:
    case ProjectPart::Job:
    case ProjectPart::Clearances:
    case ProjectPart::Load:
    case ProjectPart::Rigging:
        return;
    }
    // Its own steps it shows already; a hidden tool is fitted again as it
    // is shown.
    if (stepping_ || SettingUp || !isVisible()) return;
    // The same crane with an equal bar needs no work, so a change announced under several parts is
    // fitted once and then stops here.
    if (&Target() == shownCrane_ && Describe(lv_.InputQuantity) == shownBar_) return;
    FitReadouts();
}

// Destroyed with its owner: nothing may point at it afterwards.
frmInputIT::~frmInputIT() {
    // After a normal close g_tool is already null or names a newer tool, and that tool's shown
    // mark must stay. This serves a tool destroyed along with its owner, without a close.
    if (g_tool == this) {
        g_tool = nullptr;
        lv_.InputToolShown = false;
    }
}

// Lets the tool take the size its contents ask for, with the title as its least width. Hidden,
// with a title needing 200 pixels and margins of 2 and 4, the spacer becomes 194; shown at a width
// of 230, it becomes 224.
void frmInputIT::Relayout() {
    const QMargins m = layout()->contentsMargins();
    int room = TitleBarWidth(windowTitle());
    // Shown, it only grows for a longer title, and stays where it is.
    if (isVisible()) room = std::max(room, width());
    titleRoom_->changeSize(room - m.left() - m.right(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Shown, it keeps its place as it grows or shrinks.
    const QPoint at = pos();
    layout()->invalidate();
    // Lays out at once instead of at the next event, so that any move this causes has happened
    // before the position is compared.
    layout()->activate();
    if (isVisible() && pos() != at) move(at);
}

void frmInputIT::SetLabel(const std::string& text) {
    SetPlainCaption(lblInput, text);
}

// ---- the crane stepped ---------------------------------------------------

Crane& frmInputIT::Target() {
    // Looked up at each call and not kept, so a step goes to the crane that is current at that
    // moment. Without a current crane the project's selected crane is used.
    if (Crane* current = project_->CurrentCrane()) return *current;
    return project_->SelectedCrane();
}

// Keeps the crane and bar now on display for the comparison in OnProjectChanged. It runs after
// each fitting and step; if left out, a later signal for the same state would fit the tool
// needlessly.
void frmInputIT::RememberShown() {
    shownCrane_ = &Target();
    shownBar_ = Describe(lv_.InputQuantity);
}

// The common end of a step: redraw, announce, remember. The announcement is made with stepping_
// set, so that OnProjectChanged returns early when the tool hears of its own change.
void frmInputIT::RedrawAfterStep() {
    StepGuard guard(stepping_);
    if (liftViewServices().RedrawLiftCanvas) liftViewServices().RedrawLiftCanvas();
    (void)AnnounceChangesSoFar(*project_);
    RememberShown();
}

void frmInputIT::TakeTrolleyRange() {
    TakeTrolleyRangeFromModel(Target());
}

QuantityBar frmInputIT::Describe(int quantity) {
    // The trolley's range comes from the model, so it is fetched before the bar is described; the
    // other quantities go straight to the description.
    if (quantity == kQuantityTrolley) TakeTrolleyRange();
    return DescribeQuantity(Target(), quantity, lv_.CarrierMode);
}

// ---- opening, set-up and closing ---------------------------------------

frmInputIT* frmInputIT::Current() {
    return g_tool;
}

bool frmInputIT::IsLoaded() {
    return g_tool != nullptr;
}

// Opens the tool, or brings the open one up to date. The first call creates and places it; a call
// with another project moves it over to that project's signals; with the same project it is fitted
// again where it stands.
void frmInputIT::ShowInterface(LiftProject& project) {
    if (!g_tool) {
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        g_tool = new frmInputIT(&lift, project, lift.ViewState());
        g_tool->Load();
    } else if (g_tool->project_ != &project) {
        g_tool->SetProject(project);
    }
    // Needed after Load as well, although Load has already set the tool up: until the tool is
    // visible or marked as shown, ShowSectionLabels returns without filling the labels, and this
    // second pass fills them.
    g_tool->SetUp();
}

void frmInputIT::ShowInterface() {
    if (g_tool) g_tool->SetUp();
}

void frmInputIT::Load() {
    QWidget* lift = frmLiftDisplay::Window();
    const QWidget* current = forms().CurrentForm ? forms().CurrentForm.data() : lift;
    if (lift) {
        // The default place is 49 pixels below the current form's top and, further on, 111 right
        // of the lift view's left edge, at 15 twips to the pixel.
        int top = (current ? current->y() : lift->y()) + Px(735);
        // On the smallest design screen the tool goes below the lift view's
        // other small windows.
        if (GetDesignScreenWidth() == 640) {
            if (lv_.CapacityWindowShown) top = lift->y() + Px(75 + 2115);
            // Tested second, so with both small windows open the outrigger's offset is the one
            // used: 215 pixels below the lift view's top instead of 146.
            if (frmOutrigger::IsOpen()) top = lift->y() + Px(75 + 2865 + 285);
        }
        // Beside the toolbar, over the canvas's left edge: the canvas may
        // start further right than on the design screen.
        int left = lift->x() + Px(1665);
        if (auto* canvas = lift->findChild<QWidget*>("Picture1")) {
            const QPoint corner = canvas->mapToGlobal(QPoint(0, 0));
            // The larger value wins, keeping the tool at least 4 pixels inside the canvas corner:
            // with the lift view at 0 and the canvas starting at 130, left becomes 134 and not
            // 111.
            left = std::max(left, corner.x() + 4);
            top = std::max(top, corner.y() + 4);
        }
        move(left, top);
    }
    ChooseDataColumnIfCapFile(true);
    app().ErrorReported = false;
    TranslateCaptions();
    // An open pan pad gives up its place to this tool. This comes after the default placing, which
    // it overrides.
    if (frmPanView* pad = frmPanView::Current()) {
        move(pad->pos());
        frmPanView::CloseIfShown();
    }
    lv_.InputToolShown = true;
}

// Ends in SetUp because the title, the value label and the box's texts depend on the quantity and
// are written there. The tool is therefore also shown and raised.
void frmInputIT::TranslateCaptions() {
    cmdClose->setText(ToQ(UIText(161)));
    chkSnap->setText(ToQ(UIText(590)));
    SetUp();
}

void frmInputIT::SetUp() {
    // Fitted before it is shown: Relayout takes a visible tool's width as its least width, while a
    // hidden one may still become narrower.
    FitReadouts();
    show();
    raise();
    lv_.InputToolShown = true;
}

// Brings the controls back to a common state, then lets SetUpQuantity hide or disable what its
// quantity does not use. Without the reset, the bar disabled for a fixed boom length would stay
// disabled for the next quantity. SettingUp is held throughout, so that placing the bar does not
// step the crane.
void frmInputIT::FitReadouts() {
    SettingUp = true;
    chkSnap->hide();
    lblRestriction->hide();
    VScroll1->setEnabled(true);
    arrow_up_sm->setEnabled(true);
    arrow_dn_sm->setEnabled(true);
    lblInput->setEnabled(true);
    fmSections->hide();

    SetUpQuantity(lv_.InputQuantity);
    SettingUp = false;
    ++setUps_;
    RememberShown();
}

void frmInputIT::SetUpQuantity(int q) {
    LiftViewState& lv = lv_;
    const QuantityBar bar = Describe(q);
    // A quantity that cannot be described leaves the title, the value and the bar's ends as they
    // were.
    if (!bar.valid) return;
    const ConfigurationValues& cfg = selectedCraneData().ConfigurationParameters;
    setWindowTitle(ToQ(UIText(bar.captionSlot)));
    SetLabel(QuantityLabel(bar, bar.value));
    const BarEnds ends = BarEndsOf(bar);
    const std::optional<int> start = EncodeBar(bar, bar.value);
    auto setEnds = [&](QScrollBar* s) {
        // An end beyond a scroll bar's range leaves that end as it was.
        const bool horizontal = s == HScroll1;
        const int oldMin = horizontal ? hMin_ : vMin_, oldMax = horizontal ? hMax_ : vMax_;
        SetBarEnds(s, ends.Min.value_or(oldMin), ends.Max.value_or(oldMax));
    };
    // Where the value has no bar position, the bar keeps the one it has.
    auto position = [&](QScrollBar* s) { return start.value_or(s->value()); };
    switch (q) {
    case kQuantityX:
    case kQuantityTrolley:
        setEnds(HScroll1);
        SetInputBars(true, position(HScroll1), false);
        lv.InputBarsActive = 1;
        break;
    case kQuantityZ:
    case kQuantityHookHeight:
        setEnds(VScroll1);
        SetInputBars(false, position(VScroll1), bar.direction == BarDirection::Reversed);
        lv.InputBarsActive = 1;
        break;
    case kQuantitySwing:
        chkSnap->show();
        chkSnap->setText(ToQ(UIText(1163)));
        chkSnap->setToolTip(ToQ(UIText(1163)));
        // For the swing the box stands for the carrier mode, so its tick comes from there;
        // chkSnap_Click writes it back.
        chkSnap->setChecked(lv.CarrierMode);
        settingBarsItself_ = true;
        setEnds(VScroll1);
        SetInputBars(false, position(VScroll1), false);
        if (!lv.CarrierMode) ShowWorkingAreaRestriction();
        settingBarsItself_ = false;
        lv.InputBarsActive = 1;
        break;
    case kQuantityBoomAngle: {
        // Where snapping is not offered, the box is unticked as well as hidden, because BarInput
        // reads the tick without asking whether the box is visible.
        const bool snapShown = cfg.L >= 1 && cfg.U < 1 && cfg.X < 1;
        if (snapShown) {
            chkSnap->show();
            chkSnap->setChecked(!Project().Cranes.LiftView.BoomAngleSnapOff);
            chkSnap->setText(ToQ(UIText(590)));
            chkSnap->setToolTip(ToQ(UIText(1126)));
        } else {
            chkSnap->setChecked(false);
        }
        setEnds(VScroll1);
        SetInputBars(false, position(VScroll1), true);
        lv.InputBarsActive = 1;
        // Read back from the bar instead of taken from the wanted position, because SetInputBars
        // may have held that to the ends or left the bar one unit away.
        LastVerticalValue = VScroll1->value();
        break;
    }
    case kQuantityBoomLength: {
        // The boom length can be stepped only where the chart has a list of lengths. Otherwise the
        // bar, its arrows and the entry by click are turned off, while the value stays readable.
        if (ChartHasBoomLengthList(SelectedCraneFileParts(), ProgramCraneFileSources(),
                                   SelectedCraneRecord().Load.LoadAttached != 0)) {
            chkSnap->show();
            chkSnap->setChecked(true);
            chkSnap->setText(ToQ(UIText(590)));
            chkSnap->setToolTip(ToQ(UIText(1125)));
        } else {
            VScroll1->setEnabled(false);
            arrow_up_sm->setEnabled(false);
            arrow_dn_sm->setEnabled(false);
            lblInput->setEnabled(false);
            chkSnap->setChecked(false);
        }
        const std::string bcm = BcmFileName(craneChoice(), selectedCraneData());
        const auto found = FindPathNoCase(craneData().DataDir, bcm);
        const bool bcmExists = found && EqualsNoCase(found->filename().string(), bcm);
        if (bcmExists) LayOutSectionLabels();
        setWindowTitle(ToQ(UIText(bar.captionSlot)));
        SetLabel(QuantityLabel(bar, bar.value));
        setEnds(VScroll1);
        SetInputBars(false, position(VScroll1), true);
        // With 0 here lblInput_Click returns before asking for a value, and BarInput reports the
        // bars as inactive to the rules that apply a step.
        lv.InputBarsActive = Target().BoomLengthAdjustable == 1 ? 1 : 0;
        LastVerticalValue = VScroll1->value();
        break;
    }
    case kQuantityOffset:
        if (cfg.X == 1) {
            VScroll1->setEnabled(false);
            arrow_up_sm->setEnabled(false);
            arrow_dn_sm->setEnabled(false);
            lblInput->setEnabled(false);
        }
        setEnds(VScroll1);
        SetInputBars(false, position(VScroll1), false);
        lv.InputBarsActive = Target().LuffingOffsetAdjustable == 1 ? 1 : 0;
        break;
    default:
        break;
    }
}

// A reversed bar shows its larger end at the top (or the left), but Qt's
// arrows and trough still step by value: the top arrow would take the value
// down and move the thumb away from it. On such a bar the arrows' and the
// trough's steps (and the arrow keys') go the other way, so each moves the
// thumb towards where it was clicked. The wheel moves the slider without a
// step action and already follows the inverted controls.
void frmInputIT::KeepStepsWithTheArrows(QScrollBar* bar) {
    connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        if (!bar->invertedAppearance()) return;
        // The slider position has taken the step (held at the ends); the
        // value has not, so the step is taken again from the value.
        const int v = bar->value();
        // Qt sends this signal before it copies the slider position into the value, so the
        // position set here decides the step. At value 40 with a page step of 10, an Add has
        // already moved the position to 50; it is set to 30, and the value follows.
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            bar->setSliderPosition(v - bar->singleStep());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            bar->setSliderPosition(v + bar->singleStep());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            bar->setSliderPosition(v - bar->pageStep());
            break;
        case QAbstractSlider::SliderPageStepSub:
            bar->setSliderPosition(v + bar->pageStep());
            break;
        default:
            break;
        }
    });
}

// Keeps the ends in their own order beside Qt's range, which must ascend: ends of 80 and 10 are
// stored as given, the range becomes 10 to 80, and the bar is inverted. setRange may move the
// value and so emit valueChanged, which is why SettingUp must be set around a call.
void frmInputIT::SetBarEnds(QScrollBar* bar, int vbMin, int vbMax) {
    if (bar == HScroll1) {
        hMin_ = vbMin;
        hMax_ = vbMax;
    } else {
        vMin_ = vbMin;
        vMax_ = vbMax;
    }
    // A reversed bar keeps its Min end (the larger number) at the top.
    bar->setInvertedAppearance(vbMin > vbMax);
    bar->setInvertedControls(vbMin > vbMax);
    bar->setRange(std::min(vbMin, vbMax), std::max(vbMin, vbMax));
}

// Shows one bar with its arrows, hides the other and places the thumb. SetBarEnds must come first,
// because the position is held to the stored ends.
void frmInputIT::SetInputBars(bool horizontal, int position, bool reversed) {
    (void)reversed; // the stored ends say which way the bar runs
    VScroll1->setVisible(!horizontal);
    arrow_up_sm->setVisible(!horizontal);
    arrow_dn_sm->setVisible(!horizontal);
    HScroll1->setVisible(horizontal);
    arrow_lt_sm->setVisible(horizontal);
    arrow_rt_sm->setVisible(horizontal);
    if (horizontal) {
        HScroll1->setValue(ClampToEnds(position, hMin_, hMax_));
        Relayout();
        return;
    }
    const int p = ClampToEnds(position, vMin_, vMax_);
    // A difference of one unit leaves the bar where it is.
    if (std::abs(p - VScroll1->value()) > 1) VScroll1->setValue(p);
    Relayout();
}

void frmInputIT::LayOutSectionLabels() {
    ShowSectionLabels();
    // Three sections get wider labels than more; five stands for any other
    // count.
    const int count = selectedCraneData().TeleSectionCount;
    // Counts of 3, 4 and 6 show that many labels; 5 shows five, and so does a count such as 0 or
    // 2.
    const int shown = count == 3 || count == 4 || count == 6 ? count : 5;
    const int height = std::max(Px(255), fontMetrics().height() + 2);
    for (int k = 0; k < 6; ++k) {
        QLabel* l = lblSection[static_cast<std::size_t>(k)];
        // At 15 twips to the pixel a label is at least 31 pixels wide for three sections and 23
        // otherwise, with gaps of 2 and 3 pixels.
        l->setMinimumSize(Px(count == 3 ? 475 : 345), height);
        l->setVisible(k < shown);
    }
    fmSections->layout()->setSpacing(Px(count == 3 ? 30 : 45));
    fmSections->show();
    Relayout();
}

// Goes through close(), so that closeEvent stops the repeat, clears the marks and arranges the
// deletion.
void frmInputIT::Unload() {
    if (!g_tool) return;
    g_tool->close();
}

// Hides without closing: g_tool and the shown mark in lv_ stay, and the next ShowInterface brings
// back the same tool without placing it anew.
void frmInputIT::HideIfShown() {
    if (g_tool) g_tool->hide();
}

// Stops the repeat first, so that a held arrow cannot step the crane after the close. Deletion is
// deferred because close() is also called from the tool's own handlers, which go on using it
// afterwards.
void frmInputIT::closeEvent(QCloseEvent* e) {
    Timer1->stop();
    lv_.InputToolShown = false;
    if (g_tool == this) {
        g_tool = nullptr;
        deleteLater();
    }
    if (QWidget* lift = parentWidget()) lift->activateWindow();
    e->accept();
}

void frmInputIT::changeEvent(QEvent* e) {
    // ActivationChange is sent on gaining and on losing activation; only the gain counts here.
    // Stopping the timer ends a repeat whose release went to another window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        QFont big("MS Sans Serif", 12);
        big.setBold(true);
        lblInput->setFont(big);
        Timer1->stop();
    }
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        TranslateCaptions();
    }
}

void frmInputIT::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_A && scene().CraneCount > 1) {
        // The next crane is chosen by the lift view's crane stepping; the
        // tool then opens again for it at its default place.
        LiftProject& project = *project_;
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        QKeyEvent forwarded(QEvent::KeyPress, Qt::Key_A, e->modifiers());
        QApplication::sendEvent(&lift, &forwarded);
        Unload();
        ShowInterface(project);
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmInputIT::cmdClose_Click() {
    close();
    if (liftViewServices().RedrawLiftCanvas) liftViewServices().RedrawLiftCanvas();
}

// ---- bar changes ---------------------------------------------------------

BarChangeInput frmInputIT::BarInput(const QScrollBar& bar, int barMin, int barMax) const {
    // Gathers the state a step depends on into one value, so that the functions applying it need
    // no widgets. The ends are the stored ones, which may run downwards, and not the bar's
    // ascending range.
    return {.position = bar.value(),
            .snapTicked = chkSnap->isChecked(),
            .lastVerticalValue = LastVerticalValue,
            .vbMin = barMin,
            .vbMax = barMax,
            .carrierMode = lv_.CarrierMode,
            .settingBarsItself = settingBarsItself_,
            .quantity = lv_.InputQuantity,
            .barsActive = lv_.InputBarsActive == 1,
            .boomAngleSnapOff = Project().Cranes.LiftView.BoomAngleSnapOff,
            .capacityStripShown = CapacityStripShown(lv_)};
}

// Applies a move of the vertical bar to the crane. The outcome says what to carry over: a label, a
// corrected bar position, a restriction to show or a further bar move. A step that was not applied
// leaves label and drawing alone.
void frmInputIT::VScroll1_Change() {
    if (SkipNextChange) {
        SkipNextChange = false;
        return;
    }
    if (SettingUp) return;
    // Made before the command and therefore destroyed after it, so anything announced as the
    // command ends still finds stepping_ set.
    StepGuard guard(stepping_);
    ProjectCommand command(*project_);
    const BarChangeInput in = BarInput(*VScroll1, vMin_, vMax_);
    const BarChangeOutcome out = ApplyVerticalBarChange(Target(), in, craneData());
    // Taken over even when the step itself is not applied, hence ahead of the return.
    if (out.chartMinimumRadius) lv_.ChartMinimumRadius = *out.chartMinimumRadius;
    if (!out.applied) return;
    if (!out.label.empty()) SetLabel(out.label);
    if (out.moveBar) {
        SkipNextChange = true;
        VScroll1->setValue(*out.moveBar);
        // Reset by hand because setValue emits nothing when the bar is already there; a flag left
        // set would swallow the user's next change.
        SkipNextChange = false;
    }
    // Read after the correction above, so the next change is compared with where the bar really
    // stands.
    if (out.lastVerticalValue) LastVerticalValue = VScroll1->value();
    if (out.showRestriction) ShowWorkingAreaRestriction();
    // Unlike the correction above, this move is not silenced: it runs the handler again as a step
    // of its own, nested in this one.
    if (out.replayBar) VScroll1->setValue(*out.replayBar);
    RedrawAfterStep();
}

void frmInputIT::HScroll1_Change() {
    if (SettingUp) return;
    StepGuard guard(stepping_);
    ProjectCommand command(*project_);
    const BarChangeInput in = BarInput(*HScroll1, hMin_, hMax_);
    // The trolley's limits are fetched again before the step is applied.
    if (in.quantity == kQuantityTrolley) TakeTrolleyRange();
    const BarChangeOutcome out =
        ApplyHorizontalBarChange(Target(), in, ProjectSceneUpdate(liftProject()));
    if (!out.applied) return;
    if (!out.label.empty()) SetLabel(out.label);
    RedrawAfterStep();
}

// ---- arrows, Snap and Carrier box --------------------------------------

void frmInputIT::Arrow_MouseDown(int code) {
    RepeatDirection = code;
    // The first step is taken at once; the timer brings the next one after 100 milliseconds, so a
    // short press makes a single step.
    Timer1_Timer();
    Timer1->start();
}

// A release ends the repeat its press began: the bar of that arrow takes the focus.
void frmInputIT::Arrow_MouseUp() {
    Timer1->stop();
    (RepeatDirection <= 2 ? static_cast<QWidget*>(VScroll1) : HScroll1)->setFocus();
}

// Moves the bar of the pressed arrow by one tick and leaves the rest to that bar's change handler.
// Codes outside 1 to 4 are ignored, and where ArrowTick gives no position the bar stays put.
void frmInputIT::Timer1_Timer() {
    const int code = RepeatDirection;
    if (code < 1 || code > 4) return;
    QScrollBar* bar = code <= 2 ? VScroll1 : HScroll1;
    const int vbMin = code <= 2 ? vMin_ : hMin_, vbMax = code <= 2 ? vMax_ : hMax_;
    if (const std::optional<int> next = ArrowTick(code, bar->value(), vbMin, vbMax))
        bar->setValue(*next);
}

// The box has a different meaning for each quantity. For the swing it switches the carrier mode
// and sets the tool up again; for the boom angle it opens or restores the angle limits. For the
// boom length nothing happens here: the tick is read at the next bar change.
void frmInputIT::chkSnap_Click() {
    LiftViewState& lv = lv_;
    if (lv.InputQuantity == kQuantitySwing) {
        lv.CarrierMode = chkSnap->isChecked();
        ShowInterface();
        return;
    }
    if (lv.InputQuantity != kQuantityBoomAngle) return;
    CraneData& d = selectedCraneData();
    Crane& crane = Target();
    CranePose& p = crane;
    CraneChoice& choice = crane;
    LiftViewValues& snap = Project().LiftView;
    if (!chkSnap->isChecked()) {
        if (!chkSnap->isVisible()) return;
        // The limits are put aside as whole degrees before 0 to 90 replaces them, halves going to
        // the even number: 20.4 and 78.5 are kept as 20 and 78, which is what ticking the box
        // brings back.
        snap.SavedBoomAngleMin = static_cast<float>(RoundHalfEven(choice.BoomAngleMin));
        snap.SavedBoomAngleMax = static_cast<float>(RoundHalfEven(choice.BoomAngleMax));
        choice.BoomAngleMin = 0;
        choice.BoomAngleMax = 90;
        Project().Cranes.LiftView.BoomAngleSnapOff = true;
    } else {
        Project().Cranes.LiftView.BoomAngleSnapOff = false;
        choice.BoomAngleMin = snap.SavedBoomAngleMin;
        choice.BoomAngleMax = snap.SavedBoomAngleMax;
        if (ChartHasAngleList(SelectedCraneFileParts(), ProgramCraneFileSources())) {
            const std::vector<float>& angles = d.ChartBoomAngles;
            // The angles are read from index 1 upwards, so the list needs at least two entries in
            // rising order. With 30 at index 1 and 75 at the end, 80 becomes 75, 25 becomes 30,
            // and 47 stays.
            if (p.BoomAngle > angles.back())
                p.BoomAngle = angles.back();
            else if (p.BoomAngle < angles[1])
                p.BoomAngle = angles[1];
        } else {
            // std::clamp requires its lower bound not to exceed the upper, so the limits are put
            // in order first.
            p.BoomAngle =
                std::clamp(p.BoomAngle, std::min(choice.BoomAngleMin, choice.BoomAngleMax),
                           std::max(choice.BoomAngleMin, choice.BoomAngleMax));
        }
    }
    // The bar set again from the new limits; the next bar change re-poses.
    const QuantityBar bar = Describe(kQuantityBoomAngle);
    const BarEnds ends = BarEndsOf(bar);
    // Keeps the new range and position from reaching VScroll1_Change as if the user had moved the
    // bar.
    SettingUp = true;
    SetBarEnds(VScroll1, ends.Min.value_or(vMin_), ends.Max.value_or(vMax_));
    SetInputBars(false, EncodeBar(bar, p.BoomAngle).value_or(VScroll1->value()), true);
    SettingUp = false;
    LastVerticalValue = VScroll1->value();
    RememberShown();
}

// ---- restriction and section labels ------------------------------------

void frmInputIT::ShowWorkingAreaRestriction() {
    const Crane& crane = Target();
    const std::optional<int> slot = WorkingAreaRestrictionSlot(
        selectedCraneData().WorkingArea, crane.CraneTypeCode, crane.SwingAngle);
    // Three outcomes: no slot leaves the label as it is, slot 0 hides it, and another slot shows
    // that text.
    if (!slot) return;
    if (*slot == 0) {
        lblRestriction->hide();
        Relayout();
        return;
    }
    lblRestriction->setText(ToQ(UIText(*slot)));
    lblRestriction->setToolTip(ToQ(UIText(*slot)));
    lblRestriction->show();
    Relayout();
}

void frmInputIT::ShowSectionLabels() {
    // Skips the work while the tool is neither marked as shown nor visible.
    if (!lv_.InputToolShown && !isVisible()) return;
    const SectionLabelsView v = SectionLabels(selectedCraneData(), CapacityExceededOnStrip(lv_));
    const QColor face = palette().color(QPalette::Button);
    for (std::size_t k = 0; k < 6; ++k) {
        lblSection[k]->setText(ToQ(v.Captions[k]));
        lblSection[k]->setToolTip(ToQ(v.ToolTips[k]));
        SetBackground(lblSection[k], SectionBackground(v.Colours[k], face));
    }
}

// ---- exact value entry -------------------------------------------------

bool frmInputIT::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lblInput && e->type() == QEvent::MouseButtonRelease) {
        // The filter sees the event before the label does, so the disabled state set for a fixed
        // quantity has to be tested here.
        if (lblInput->isEnabled()) lblInput_Click();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Asks for an exact value, holds it to what the quantity allows and writes it to the crane, past
// the bar's step size. A cancelled, blank or unreadable answer leaves the crane as it was.
void frmInputIT::lblInput_Click() {
    app().ErrorReported = false;
    const LiftViewState& lv = lv_;
    if (lv.InputBarsActive != 1) return;
    const int q = lv.InputQuantity;
    auto redraw = [] {
        if (liftViewServices().RedrawLiftCanvas) liftViewServices().RedrawLiftCanvas();
    };
    Crane& crane = Target();
    if (q == kQuantityTrolley) TakeTrolleyRange();
    const bool carrier = lv.CarrierMode;
    const std::optional<ExactEntryQuestion> question = ExactEntryQuestionFor(crane, q, carrier);
    if (!question) {
        redraw();
        return;
    }
    const std::optional<std::string> answer =
        InputBox(question->prompt, question->title, question->defaultText);
    if (!answer || TrimBlanks(*answer).empty() || app().ErrorReported) return;
    const Result<float> read = ReadExactEntry(TrimBlanks(*answer), question->title);
    if (!read) {
        MsgBox(read.error().description, mb::OKOnly);
        app().ErrorReported = true;
        return;
    }
    if (q == kQuantityTrolley) TakeTrolleyRange();
    // Guard and command begin after the box has closed, so no project command stays open while the
    // user types.
    StepGuard guard(stepping_);
    ProjectCommand command(*project_);
    const float v = HoldExactEntry(crane, q, *read, carrier);
    const float feet = ExactEntryInFeet(crane, q, v);
    if (q == kQuantityTrolley) {
        (void)FindAngleForRadius(feet, nullptr);
        // The bar goes to the step nearest the radius reached without
        // searching again for that step's radius: the radius the search
        // reached stands, the one Set Load Radius gives for the same entry.
        const QuantityBar bar = Describe(q);
        if (const std::optional<int> p = EncodeBar(bar, crane.LoadRadius)) {
            const QSignalBlocker quiet(HScroll1);
            HScroll1->setValue(*p);
        }
        // Shows the radius the crane reached, which need not equal the one typed.
        SetLabel(QuantityLabel(Describe(q), crane.LoadRadius));
        RedrawAfterStep();
        return;
    }
    // The bar to the nearest step first: a move applies the stepped value as
    // a change of the bar, and the exact value is written over it.
    const QuantityBar bar = Describe(q);
    if (const std::optional<int> p = EncodeBar(bar, feet)) {
        QScrollBar* s = bar.direction == BarDirection::Horizontal ? HScroll1 : VScroll1;
        // Runs the change handler, which puts the stepped value on the crane. If a bar stepped in
        // whole degrees, an entry of 45.3 would first give 45, and StoreExactValue would then
        // write 45.3; in the reverse order the step would overwrite the entry.
        s->setValue(*p);
    }
    SetLabel(StoreExactValue(crane, q, feet, carrier, &lv_));
    RedrawAfterStep();
}

// ---- services ----------------------------------------------------------

void frmInputIT::InstallServices() {
    // Fills in the hooks through which code without widgets redraws, beeps or closes this tool.
    // The hooks look their window up when called and do nothing if it is absent, so they may be
    // installed before a window exists.
    LiftViewServices& s = liftViewServices();
    s.RedrawLiftCanvas = [] {
        if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().DrawScene();
    };
    s.Beep = [] { SystemBeep(); };
    s.CloseInputTool = [] { frmInputIT::Unload(); };
    s.ShowSectionLabels = [] {
        if (g_tool && g_tool->lv_.InputToolShown) g_tool->ShowSectionLabels();
    };
    // The namespace is spelled out because inside this class the bare name would find the member
    // function instead of the free one.
    sceneServices().ShowSectionLabels = [] { veltrano::ShowSectionLabels(); };
}

} // namespace veltrano
