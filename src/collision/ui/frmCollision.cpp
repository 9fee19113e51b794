/*
 * Builds and runs the tool window that shows the measured clearances in one column per crane and
 * lets the user change the check's clearance, colours, sounds and display switches. Show keeps a
 * single panel in g_panel and binds it to a project, whose signals drive the refresh: changed
 * cranes lead to ShowControls, changed results to ShowClearances. ShowControls lays out what
 * depends on the number of cranes and has FillSlots map the cranes from firstCrane_ onwards to the
 * visible columns. The click handlers write to the program's values or to the crane records and
 * then ask the lift view to redraw, and the figures of that check come back through the signals.
 */
#include "collision/ui/frmCollision.h"
#include "app/ui/palette_colours.h"

#include "app/help_files.h"
#include "app/ui/window_layout.h"
#include "collision/clearance_texts.h"
#include "collision/collision_check.h"
#include "cranedata/crane_types.h"
#include "liftview/lift_view_options.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "project/ui/project_signals.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"
#include "text/language_keys.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {

// Points at the open panel without owning it: Qt deletes the panel after a close or together with
// its owner. Both closeEvent and the destructor clear the pointer, so that it does not outlive the
// window.
frmCollision* g_panel = nullptr;

constexpr int kTwipsPerPixel = 15;

// The division drops any remainder: 255 twips give 17 pixels, and so would 260.
int Px(int twips) {
    return twips / kTwipsPerPixel;
}

// The columns of a row frame's grid: the row label, the crane columns from
// the seventh at the left to the first at the right, then the colour box.
constexpr int kLabelColumn = 0;
constexpr int kColourColumn = kMaxVisibleColumns + 1;
// The slots run against the grid: with seven columns slot 1 is grid column 7, beside the colour
// box, and slot 7 is grid column 1, beside the row label.
int GridColumn(int slot) {
    return 1 + kMaxVisibleColumns - slot;
}

QString Q(int slot) {
    return ToQ(UIText(slot));
}

QString ColourSheet(std::int32_t c) {
    return QString("background-color: rgb(%1,%2,%3); border: 1px solid #404040;")
        .arg(RedOf(c))
        .arg(GreenOf(c))
        .arg(BlueOf(c));
}

bool Metric() {
    return prefs().MetricUnits != 0;
}

CollisionValues& Values() {
    return programValues().collision;
}

// The clearance colours in the order of their swatches (lblColor).
std::array<std::int32_t*, 6> ClearanceColours() {
    // The index is shared with lblColor, because eventFilter finds a clicked swatch and its colour
    // with one and the same number. The pointers lead into the program's values, so a picked
    // colour is stored by writing through them. SetBoxColours lists the same six in the same order
    // and has to change along with this list.
    CollisionValues& c = Values();
    return {&c.CraneObjectLineColor, &c.LoadObjectLineColor,  &c.BoomLoadLineColor,
            &c.CollidingPartColor,   &c.CollidingObjectColor, &c.CraneCraneLineColor};
}

QLabel* MakeLabel(QWidget* parent, const QString& name, bool value) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text keeps a name that contains angle brackets from being read as markup.
    l->setTextFormat(Qt::PlainText);
    if (value) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setStyleSheet(ValueBoxColours() + " border: 1px solid #707070;");
        MarkNoToolTip(l);
    }
    return l;
}

// A frame of rows: each row a row label, the crane columns and a colour
// box on one grid, so that the frames nested in it line their columns up
// with its own. A row whose controls are all hidden takes no room.
QGridLayout* MakeFrame(QWidget* parent, const char* name, QWidget*& frame) {
    frame = new QWidget(parent);
    frame->setObjectName(name);
    // Giving the frame to the constructor installs the grid as its layout, which SizeColumns
    // relies on when it casts layout() back to a grid.
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    // The room between the columns is part of each column's width: a frame
    // nested across every column would otherwise keep that room for the
    // columns hidden with fewer cranes.
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    return grid;
}

// The row labels take the title-bar colours of the system.
void RowLabelColours(QLabel* l) {
    const QPalette p = QApplication::palette();
    l->setStyleSheet(QString("background-color: %1; color: %2; padding-left: 2px;")
                         .arg(p.color(QPalette::Highlight).name())
                         .arg(p.color(QPalette::HighlightedText).name()));
}

std::int32_t CraneColour(const LiftProject& p, int crane) {
    const Crane* r = p.CraneAt(crane);
    // Without a crane record the answer is 0, which is black.
    if (!r) return 0;
    std::int16_t code = r->CraneTypeCode;
    return IsLatticeType(code) ? r->LatticeCraneColor : r->TelescopicCraneColor;
}

std::string Description(const LiftProject& p, int crane) {
    const Crane* r = p.CraneAt(crane);
    return r ? r->CurrentCraneDescription : std::string();
}

bool SelectedCraneHasLoad(LiftProject& p) {
    return p.SelectedCrane().Load.LoadAttached != 0;
}

// The sound switch, the three sound files and the crane-to-crane switch,
// read into the program's values as the panel opens.
void LoadClearancePanelSettings() {
    WarningSoundState& w = warningSounds();
    // Taken before LoadSoundSettings runs, so that ReadPanelSwitch is handed the value in force
    // before the load, whatever the load leaves in the switch.
    const bool soundsBefore = w.WarningSoundsOn;
    // The three files, each defaulting to the program folder's own.
    LoadSoundSettings(warningSounds());
    w.WarningSoundsOn = ReadPanelSwitch(kSoundsKey, "SoundsEnabled", soundsBefore);
    CollisionValues& c = Values();
    c.LinesToAllCranesOn =
        ReadPanelSwitch(kCollisionsKey, "LinesToAllCranes", c.LinesToAllCranesOn);
}

} // namespace

frmCollision* frmCollision::Current() {
    return g_panel;
}

bool frmCollision::Show(QWidget* owner, LiftProject& project) {
    // The first call makes the panel and loads it; later calls reuse it and bind it anew only for
    // another project. g_panel is set before Load, so Current() already answers while Load has its
    // message box open.
    if (!g_panel) {
        g_panel = new frmCollision(owner, project);
        g_panel->Load();
    } else if (&g_panel->Project() != &project) {
        g_panel->SetProject(project);
    }
    g_panel->show();
    // Placed again once shown: the window manager's frame makes it taller.
    if (QWidget* owner = g_panel->parentWidget()) PlaceBesideLiftCanvas(g_panel, owner);
    g_panel->raise();
    return true;
}

void frmCollision::CloseIfShown() {
    if (g_panel) g_panel->close();
}

frmCollision::frmCollision(QWidget* owner, LiftProject& project)
    : QWidget(owner, Qt::Tool), project_(&project) {
    setObjectName("frmCollision");
    // A close ends in deletion, so the next Show builds a new panel and reads the settings again.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order counts: BuildMenus adds to the menu bar made by BuildControls, and the loop below
    // finds only widgets that already exist.
    BuildControls();
    BuildMenus();
    // The window sees the keys before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    SetProject(project);
}

void frmCollision::SetProject(LiftProject& project) {
    // No signals object yet means that the constructor is calling. ShowControls is then left to
    // Load, which sets the captions and the settings first.
    const bool rebound = signals_ != nullptr;
    // Deleting the old object also drops its connections, so the former project no longer
    // refreshes this panel.
    delete signals_;
    project_ = &project;
    signals_ = new ProjectSignals(project, this);
    // A column per crane: the panel follows the cranes on the site, and
    // shows each check's figures as the lift view's redraw measures them.
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        if (part == ProjectPart::Cranes) ShowControls();
        if (part == ProjectPart::Clearances) ShowClearances();
    });
    if (rebound) ShowControls();
}

// Deleted with its owner (the lift view unloaded) as well as when closed:
// the check then stops reaching it.
frmCollision::~frmCollision() {
    // A closed panel is deleted a little later, and a new one may have been opened in between. The
    // test keeps the old panel's end from clearing the new panel's pointer and its shown flag.
    if (g_panel == this) {
        g_panel = nullptr;
        Values().ClearancePanelShown = false;
    }
}

void frmCollision::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // A fixed tool window: as large as what it shows, so the rows that fold
    // away with one crane and the notes take their room only when shown.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    menu = new QMenuBar(this);
    menu->setObjectName("menu");
    outer->setMenuBar(menu);
    auto* body = new QWidget(this);
    body->setObjectName("body");
    outer->addWidget(body);

    // The left block: the clearance box's title, the clearance and the
    // colliding-part and colliding-object colours, the On/Off button.
    lblColClearance = MakeLabel(body, "lblColClearance", false);
    lblColClearance->setAlignment(Qt::AlignCenter);
    lblClearance = MakeLabel(body, "lblClearance", true);
    lblClearance->setCursor(Qt::PointingHandCursor);
    lblColor[3] = MakeLabel(body, "lblColor_3", false);
    lblColor[4] = MakeLabel(body, "lblColor_4", false);
    chkCollisions = new QPushButton(body);
    chkCollisions->setObjectName("chkCollisions");
    chkCollisions->setCheckable(true);
    chkCollisions->setMinimumSize(Px(1155), Px(375));
    connect(chkCollisions, &QPushButton::clicked, this, [this] { chkCollisions_Click(); });
    lblColDet = MakeLabel(body, "lblColDet", false);
    lblColDet->hide();
    AddLanguageKeys(this);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(lblColClearance);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(3);
    boxes->addWidget(lblClearance);
    boxes->addWidget(lblColor[3]);
    boxes->addWidget(lblColor[4]);
    boxes->setAlignment(Qt::AlignHCenter);
    left->addLayout(boxes);
    left->addWidget(chkCollisions, 0, Qt::AlignHCenter);
    left->addWidget(lblColDet);
    left->addStretch(1);

    // The right block: the row frames nested in one another, the crane
    // letters above the rows.
    QGridLayout* entire = MakeFrame(body, "fmEntireInterface", fmEntireInterface);
    QGridLayout* multi = MakeFrame(fmEntireInterface, "fmMultiCranes", fmMultiCranes);
    QGridLayout* noLoad = MakeFrame(fmMultiCranes, "fmNoLoad", fmNoLoad);
    QGridLayout* single = MakeFrame(fmNoLoad, "fmSingleCrane", fmSingleCrane);
    struct Row {
        QWidget* frame;
        QGridLayout* grid;
        int row;
        int labelIndex;
        int colour;
    };
    // The numbers are the row within the frame's own grid, the lblDist index and the lblColor
    // index, with -1 for no colour box. The indices do not follow the screen: from top to bottom
    // the labels are 1, 2, 3, 0 and 4. Colours 3 and 4 are missing here because the left block has
    // them.
    const Row rows[] = {{fmEntireInterface, entire, 1, 1, 1},
                        {fmMultiCranes, multi, 0, 2, 2},
                        {fmNoLoad, noLoad, 0, 3, 5},
                        {fmSingleCrane, single, 0, 0, 0},
                        {fmSingleCrane, single, 1, 4, -1}};
    for (const Row& r : rows) {
        QLabel* l = MakeLabel(r.frame, QString("lblDist_%1").arg(r.labelIndex), false);
        RowLabelColours(l);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblDist[static_cast<std::size_t>(r.labelIndex)] = l;
        r.grid->addWidget(l, r.row, kLabelColumn);
        if (r.colour >= 0) {
            QLabel* c = MakeLabel(r.frame, QString("lblColor_%1").arg(r.colour), false);
            lblColor[static_cast<std::size_t>(r.colour)] = c;
            r.grid->addWidget(c, r.row, kColourColumn);
        }
    }
    boomJibOnlyBoxes = new QButtonGroup(this);
    // Several cranes may be limited to boom and jib at the same time, so checking one box must not
    // clear another.
    boomJibOnlyBoxes->setExclusive(false);
    // Slots count from 1 and index the control arrays directly; entry 0 of these arrays stays
    // unused.
    for (int i = 1; i <= kMaxVisibleColumns; ++i) {
        const int column = GridColumn(i);
        auto* letter = MakeLabel(fmEntireInterface, QString("lblCrane_%1").arg(i), false);
        letter->setAlignment(Qt::AlignCenter);
        QFont f = letter->font();
        f.setBold(true);
        f.setPointSizeF(9.75);
        letter->setFont(f);
        MarkNoToolTip(letter);
        entire->addWidget(letter, 0, column);
        lblCrane[static_cast<std::size_t>(i)] = letter;
        const auto si = static_cast<std::size_t>(i);
        lblDistLoadToObj[si] =
            MakeLabel(fmEntireInterface, QString("lblDistLoadToObj_%1").arg(i), true);
        entire->addWidget(lblDistLoadToObj[si], 1, column);
        lblDistBoomToLoad[si] =
            MakeLabel(fmMultiCranes, QString("lblDistBoomToLoad_%1").arg(i), true);
        multi->addWidget(lblDistBoomToLoad[si], 0, column);
        lblDistCraneToCrane[si] =
            MakeLabel(fmNoLoad, QString("lblDistCraneToCrane_%1").arg(i), true);
        noLoad->addWidget(lblDistCraneToCrane[si], 0, column);
        lblDistCraneToObj[si] =
            MakeLabel(fmSingleCrane, QString("lblDistCraneToObj_%1").arg(i), true);
        single->addWidget(lblDistCraneToObj[si], 0, column);
        auto* box = new QCheckBox(fmSingleCrane);
        box->setObjectName(QString("chkBoomJibOnly_%1").arg(i));
        // The button's id is the slot, not the crane, since the crane behind a box changes with
        // scrolling. ToggleBoomJibOnly turns the slot into a crane number.
        boomJibOnlyBoxes->addButton(box, i);
        single->addWidget(box, 1, column, Qt::AlignCenter);
        chkBoomJibOnly[si] = box;
    }
    // idClicked comes from the user's clicks and not from setChecked, so FillSlots can set the
    // boxes without calling the handler.
    connect(boomJibOnlyBoxes, &QButtonGroup::idClicked, this, &frmCollision::ToggleBoomJibOnly);
    // Past seven cranes: the further columns come in from the left.
    scrCraneColumns = new QScrollBar(Qt::Horizontal, fmSingleCrane);
    scrCraneColumns->setObjectName("scrCraneColumns");
    // The smallest value lies at the right end, like crane 1, because the columns run from right
    // to left.
    scrCraneColumns->setInvertedAppearance(true);
    scrCraneColumns->hide();
    single->addWidget(scrCraneColumns, 2, GridColumn(kMaxVisibleColumns), 1, kMaxVisibleColumns);
    connect(scrCraneColumns, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar counts from 0 and the cranes from 1: a value of 2 puts crane 3 into slot 1. The
        // columns stay where they are and only their contents change.
        firstCrane_ = 1 + v;
        FillSlots();
    });
    // An inner frame spans its outer grid from the label column to the colour column. With equal
    // column widths in each grid, which SizeColumns sets, the figures then line up through the
    // nested frames.
    noLoad->addWidget(fmSingleCrane, 1, 0, 1, kColourColumn + 1);
    multi->addWidget(fmNoLoad, 1, 0, 1, kColourColumn + 1);
    entire->addWidget(fmMultiCranes, 2, 0, 1, kColourColumn + 1);

    // Below both blocks: what the check left out, when it left anything.
    lblNotes = new QLabel(body);
    lblNotes->setObjectName("lblNotes");
    lblNotes->setTextFormat(Qt::PlainText);
    lblNotes->setWordWrap(true);
    lblNotes->setStyleSheet("color: " + CssColour(ReadableColour(QColor(0x7a, 0x30, 0x00))) + ";");
    // As wide as the blocks above, never widening the window.
    lblNotes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    MarkNoToolTip(lblNotes);
    lblNotes->hide();

    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(Px(45));
    blocks->addLayout(left);
    blocks->addWidget(fmEntireInterface, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 6, 3);
    column->setSpacing(3);
    column->addLayout(blocks);
    column->addWidget(lblNotes);
    // A first sizing while the row labels are still empty; SetCollisionCaptions sizes again when
    // their texts are in.
    SizeControls();

    // The constructor installs the filter on these widgets once more. Qt keeps a filter object
    // only once per widget, so a click still arrives a single time.
    lblClearance->installEventFilter(this);
    for (QLabel* c : lblColor) {
        c->setCursor(Qt::PointingHandCursor);
        c->installEventFilter(this);
    }
    watch_ = new QTimer(this);
    watch_->setInterval(500);
    // A crane added or removed while the panel is open: laid out again.
    connect(watch_, &QTimer::timeout, this, [this] {
        if (project_->Cranes.CraneCount != craneColumns_) ShowControls();
    });
    watch_->start();
}

// The sizes the contents ask for: every figure column as wide as the
// widest figure or note it can show, the row labels as wide as the longest of
// them in the language shown, so that they all end at the leftmost column.
void frmCollision::SizeControls() {
    const QFontMetrics fm(font());
    const int rowHeight = std::max(Px(255), fm.height() + 4);
    int figure = Px(615);
    // Both units are measured, whichever is in use, so the columns stay wide enough when the unit
    // preference changes. The texts for a check that was not made or failed stand in the same
    // boxes and are measured below.
    for (const std::string& unit : {UIText(1012), UIText(1013)})
        figure = std::max(figure, fm.horizontalAdvance(ToQ("8888.8 " + unit)) + 8);
    for (const std::string& t : {NotCheckedText(), FailedText()})
        figure = std::max(figure, fm.horizontalAdvance(ToQ(t)) + 8);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kMaxVisibleColumns); ++i) {
        for (QLabel* l : {lblDistLoadToObj[i], lblDistBoomToLoad[i], lblDistCraneToCrane[i],
                          lblDistCraneToObj[i]})
            l->setFixedSize(figure, rowHeight);
        lblCrane[i]->setFixedSize(figure,
                                  std::max(rowHeight, QFontMetrics(lblCrane[i]->font()).height()));
    }
    int box = Px(615);
    for (const std::string& unit : {UIText(1012), UIText(1013)})
        box = std::max(box, fm.horizontalAdvance(ToQ("888.888 " + unit)) + 8);
    lblClearance->setFixedSize(box, rowHeight);
    for (QLabel* c : lblColor)
        c->setFixedSize(Px(525), rowHeight);
    // The boom row's label names the jib while the jib is the closer.
    int label = 0;
    // sizeHint follows the text and not the fixed size of an earlier run, so the labels can also
    // become narrower in a language with shorter texts.
    for (QLabel* l : lblDist)
        label = std::max(label, l->sizeHint().width());
    // The label is given both of its captions in turn just to be measured, and then gets back the
    // text it showed.
    const QString shown = lblDist[2]->text();
    for (int slot : {1179, 1180}) {
        lblDist[2]->setText(Q(slot));
        label = std::max(label, lblDist[2]->sizeHint().width());
    }
    lblDist[2]->setText(shown);
    for (QLabel* l : lblDist)
        l->setFixedSize(label, rowHeight);
    // Kept for SizeColumns, which ShowControls also calls when the number of cranes changes,
    // without measuring the texts again.
    labelWidth_ = label;
    figureWidth_ = figure;
    SizeColumns();
}

// Every frame's columns as wide as their controls and the room after them;
// the crane columns past the cranes shown take none, so the row labels end
// at the leftmost column shown.
void frmCollision::SizeColumns() {
    constexpr int kGap = 2;
    // With three cranes and seven columns, slots 1 to 3 get the figure width and slots 4 to 7 get
    // zero. More cranes than columns give every slot its width, and the scroll bar does the rest.
    const int shown = std::min(craneColumns_, kMaxVisibleColumns);
    for (QWidget* f : {fmEntireInterface, fmMultiCranes, fmNoLoad, fmSingleCrane}) {
        auto* grid = static_cast<QGridLayout*>(f->layout());
        grid->setColumnMinimumWidth(kLabelColumn, labelWidth_ + kGap);
        for (int slot = 1; slot <= kMaxVisibleColumns; ++slot)
            grid->setColumnMinimumWidth(GridColumn(slot), slot <= shown ? figureWidth_ + kGap : 0);
        grid->setColumnMinimumWidth(kColourColumn, Px(525));
    }
}

// Lays the frames out from the innermost outwards, so that the window's
// size and every control's place follow what is shown at once.
void frmCollision::Relayout() {
    for (QWidget* f : {fmSingleCrane, fmNoLoad, fmMultiCranes, fmEntireInterface})
        f->layout()->activate();
    findChild<QWidget*>("body")->layout()->activate();
    layout()->activate();
}

void frmCollision::BuildMenus() {
    // The menus and items are made without texts; SetCollisionCaptions fills them in, so that a
    // change of language needs no new menu.
    options_ = menu->addMenu(QString());
    options_->setObjectName("CDmnuOptions");
    QMenu* sounds = options_->addMenu(QString());
    sounds->setObjectName("CDmnuOptionsSound");
    CDmnuOptionsSound = sounds->menuAction();
    // The sound switch belongs to the whole program and may have changed since the menu was last
    // open, so the check mark is read afresh each time.
    connect(sounds, &QMenu::aboutToShow, this,
            [this] { CDmnuSoundsEnabled->setChecked(warningSounds().WarningSoundsOn); });
    // The order of these calls is the order in the menu. The check marks set here and later by
    // setChecked do not run f, which is tied to triggered.
    auto add = [this](QMenu* m, const char* name, std::function<void()> f, bool checkable = false) {
        QAction* a = m->addAction(QString());
        a->setObjectName(name);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, std::move(f));
        return a;
    };
    CDmnuSoundsEnabled = add(
        sounds, "CDmnuSoundsEnabled",
        [this] {
            ToggleWarningSounds(warningSounds());
            // Qt has already flipped the mark by the time triggered arrives. Setting it from the
            // switch keeps the two the same, whatever the toggle made of it.
            CDmnuSoundsEnabled->setChecked(warningSounds().WarningSoundsOn);
        },
        true);
    CDmnuSoundCollision = add(sounds, "CDmnuSoundCollision",
                              [] { ChooseSoundFile(warningSounds(), WarningSound::Collision); });
    CDmnuSoundCapacity = add(sounds, "CDmnuSoundCapacity",
                             [] { ChooseSoundFile(warningSounds(), WarningSound::Capacity); });
    CDmnuSoundLoadRadius = add(sounds, "CDmnuSoundLoadRadius",
                               [] { ChooseSoundFile(warningSounds(), WarningSound::LoadRadius); });
    options_->addSeparator();
    // linesEnd_ and textEnd_ mark the places before which ShowControls inserts the items for
    // single cranes, so these two actions must exist as long as the menu does.
    linesEnd_ = CDmnuShowAllLines =
        add(options_, "CDmnuShowAllLines", [this] { ShowAllLines(true); });
    CDmnuHideAllLines = add(options_, "CDmnuHideAllLines", [this] { ShowAllLines(false); });
    options_->addSeparator();
    textEnd_ = CDmnuShowAllText = add(options_, "CDmnuShowAllText", [this] { ShowAllText(true); });
    CDmnuHideAllText = add(options_, "CDmnuHideAllText", [this] { ShowAllText(false); });
    options_->addSeparator();
    CDmnuShowAllCraneLines = add(
        options_, "CDmnuShowAllCraneLines", [this] { CDmnuShowAllCraneLines_Click(); }, true);
    options_->addSeparator();
    CDmnuExit = add(options_, "CDmnuExit", [this] { close(); });
    QMenu* help = menu->addMenu(QString());
    help->setObjectName("CDmnuCollisionHelp");
    CDmnuCollisionHelp = help->menuAction();
    CDmnuCapacityHelpContents = add(help, "CDmnuCapacityHelpContents", [] { ShowHelpTopic(1914); });
    CDmnuCollisionHelpOnLine = add(help, "CDmnuCollisionHelpOnLine", [] { ShowHelpTopic(1985); });
}

QAction* frmCollision::LinesItem(int crane) const {
    // craneItems_ is indexed by crane number, with entry 0 unused. A number outside the list gives
    // null, which the callers test for.
    return crane >= 1 && static_cast<std::size_t>(crane) < craneItems_.size()
               ? craneItems_[static_cast<std::size_t>(crane)].lines
               : nullptr;
}

QAction* frmCollision::TextItem(int crane) const {
    return crane >= 1 && static_cast<std::size_t>(crane) < craneItems_.size()
               ? craneItems_[static_cast<std::size_t>(crane)].text
               : nullptr;
}

void frmCollision::SetCollisionCaptions() {
    setWindowTitle(Q(1174));
    lblColClearance->setText(Q(1175));
    // In the order of the lblDist indices, not of the rows on the screen: the second text, 1178,
    // belongs to the topmost row.
    const int dist[5] = {1177, 1178, 1179, 1565, 1185};
    for (int k = 0; k < 5; ++k)
        lblDist[static_cast<std::size_t>(k)]->setText(Q(dist[k]));
    lblColDet->setText(Q(1184));
    for (int i = 1; i <= kMaxVisibleColumns; ++i)
        chkBoomJibOnly[static_cast<std::size_t>(i)]->setToolTip(Q(1185));
    chkCollisions->setText(Q(Values().CollisionCheckOn ? 1186 : 1187));
    const int tips[5] = {1191, 1192, 1193, 1194, 1195};
    for (int k = 0; k < 5; ++k)
        lblColor[static_cast<std::size_t>(k)]->setToolTip(Q(tips[k]));
    lblColor[5]->setToolTip(Q(1565));
    options_->setTitle(Q(49));
    CDmnuOptionsSound->setText(Q(1250));
    CDmnuSoundsEnabled->setText(Q(1251));
    CDmnuSoundCollision->setText(Q(1252));
    CDmnuSoundCapacity->setText(Q(1253));
    CDmnuSoundLoadRadius->setText(Q(1254));
    CDmnuShowAllLines->setText(Q(1559));
    CDmnuShowAllText->setText(Q(1560));
    CDmnuHideAllLines->setText(Q(1561));
    CDmnuHideAllText->setText(Q(1562));
    CDmnuShowAllCraneLines->setText(Q(1569));
    CDmnuExit->setText(Q(32));
    CDmnuCollisionHelp->setText(Q(81));
    CDmnuCapacityHelpContents->setText(Q(110));
    CDmnuCollisionHelpOnLine->setText(Q(1255));
    // This puts dashes in the figure boxes and the boom caption back in its row. The sizing has to
    // come after the texts, since it measures them.
    UpdateDistances(0);
    SizeControls();
    SetLabelToolTips(this);
}

void frmCollision::Load() {
    // While this is set RedrawLiftView returns at once, so loading ends in one redraw instead of
    // several.
    PanelLoading = true;
    // Needed before the captions, whose UpdateDistances and SizeColumns already work with the
    // number of columns. A project without cranes still gets one column.
    craneColumns_ = std::max<int>(1, project_->Cranes.CraneCount);
    SetCollisionCaptions();
    for (QLabel* l : lblDist)
        l->setToolTip(l->text());
    Values().ClearancePanelShown = true;
    // The saved switches must be read before the check marks are set from them.
    LoadClearancePanelSettings();
    CDmnuSoundsEnabled->setChecked(warningSounds().WarningSoundsOn);
    CDmnuShowAllCraneLines->setChecked(Values().LinesToAllCranesOn);
    ShowControls();
    // At the top right of the lift view's canvas, as wide as its layout makes
    // it, not over the lift view's quick buttons or its other windows there.
    if (QWidget* owner = parentWidget()) {
        const QRect g = owner->frameGeometry();
        PlaceBesideLiftCanvas(this, owner);
        // The panel is not shown yet, so its place is tested with a fixed height of 148 pixels. A
        // window found there moves 111 pixels right and 146 down from the owner's top left corner.
        const QRect mine(frameGeometry().topLeft(), QSize(this->width(), Px(2220)));
        const QPoint away = g.topLeft() + QPoint(Px(1665), Px(2190));
        if (frmInputIT::Current() && frmInputIT::Current()->frameGeometry().intersects(mine))
            frmInputIT::Current()->move(away);
        if (frmPanView::Current() && frmPanView::Current()->frameGeometry().intersects(mine))
            frmPanView::Current()->move(away);
    }
    UpdateDistances(0);
    // The message only informs the user; the check stays on without a load.
    if (Values().CollisionCheckOn && !SelectedCraneHasLoad(*project_))
        MsgBox(UIText(1160), mb::OKOnly);
    SetLabelToolTips(this);
    PanelLoading = false;
    RedrawLiftView();
}

void frmCollision::ShowControls() {
    ++layouts_;
    const int n = std::max<int>(1, project_->Cranes.CraneCount);
    // Stored before the controls are touched: narrowing the scroll range below can change the
    // bar's value, which runs FillSlots at once, and that must already see the new number.
    craneColumns_ = n;
    const ClearancePanelLayout l = LayoutClearancePanel(n);
    chkCollisions->setChecked(Values().CollisionCheckOn);
    chkCollisions->setText(Q(Values().CollisionCheckOn ? 1186 : 1187));
    lblColDet->hide();
    for (QAction* all : {CDmnuShowAllLines, CDmnuShowAllText, CDmnuHideAllLines, CDmnuHideAllText})
        all->setVisible(l.AllItems);
    // With one crane the crane letters and the crane-to-crane row fold away:
    // the rows read load to object, boom or jib to load, crane to object,
    // boom and jib only.
    lblDist[3]->setVisible(l.CraneToCraneRow);
    lblColor[5]->setVisible(l.CraneToCraneRow);
    scrCraneColumns->setVisible(l.Scrolls);
    // Nine cranes with seven columns give the range 0 to 2, so crane 1, 2 or 3 can stand in slot
    // 1. Up to seven cranes give 0 to 0.
    scrCraneColumns->setRange(0, std::max(0, n - kMaxVisibleColumns));
    scrCraneColumns->setPageStep(kMaxVisibleColumns);
    // After cranes were removed the first column may lie past the new end of the range and is
    // pulled back.
    if (firstCrane_ > 1 + scrCraneColumns->maximum()) firstCrane_ = 1 + scrCraneColumns->maximum();
    if (firstCrane_ < 1) firstCrane_ = 1;

    // Per-crane menu items: one per crane, before Show All Lines / Text.
    for (std::size_t i = static_cast<std::size_t>(n) + 1; i < craneItems_.size(); ++i) {
        delete craneItems_[i].lines;
        delete craneItems_[i].text;
    }
    craneItems_.resize(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        CraneItems& items = craneItems_[static_cast<std::size_t>(i)];
        // An entry that has its actions keeps them and gets only new texts and marks, so the
        // signals are connected once per crane.
        if (!items.lines) {
            items.crane = i;
            items.lines = new QAction(options_);
            items.lines->setObjectName(QString("CDmnuLines_%1").arg(i));
            items.lines->setCheckable(true);
            options_->insertAction(linesEnd_, items.lines);
            items.text = new QAction(options_);
            items.text->setObjectName(QString("CDmnuText_%1").arg(i));
            items.text->setCheckable(true);
            options_->insertAction(textEnd_, items.text);
            connect(items.lines, &QAction::triggered, this,
                    [this, items] { ToggleCraneLines(items); });
            connect(items.text, &QAction::triggered, this,
                    [this, items] { ToggleCraneText(items); });
        }
        const Crane* r = project_->CraneAt(i);
        // A crane number without a record counts as showing both its lines and its texts.
        const bool lines = r ? r->ShowClearanceLines : true;
        const bool text = r ? r->ShowClearanceText : true;
        if (n == 1) {
            items.lines->setText(Q(1189));
            items.text->setText(Q(1190));
        } else {
            items.lines->setText(ToQ(UIText(1563) + Description(*project_, i)));
            items.text->setText(ToQ(UIText(1564) + Description(*project_, i)));
        }
        items.lines->setChecked(lines);
        items.text->setChecked(text);
        // A crane's text goes with its lines, so its item can be chosen only while the lines are
        // shown.
        items.text->setEnabled(lines);
    }
    SetBoxColours();
    // ShowNotes comes last because it ends in Relayout with or without notes, so the window takes
    // its size from the columns and visibility settled before it.
    SizeColumns();
    FillSlots();
    ShowNotes();
}

void frmCollision::SetBoxColours() {
    const CollisionValues& c = Values();
    const std::int32_t colours[6] = {c.CraneObjectLineColor, c.LoadObjectLineColor,
                                     c.BoomLoadLineColor,    c.CollidingPartColor,
                                     c.CollidingObjectColor, c.CraneCraneLineColor};
    for (int k = 0; k < 6; ++k)
        lblColor[static_cast<std::size_t>(k)]->setStyleSheet(ColourSheet(colours[k]));
}

int frmCollision::CraneInSlot(int slot) const {
    // With crane 3 in slot 1, slot 2 holds crane 4. The answer is 0 for a slot outside the columns
    // or past the last crane, and FillSlots hides such a slot.
    const int crane = firstCrane_ + slot - 1;
    if (slot < 1 || slot > kMaxVisibleColumns || crane > craneColumns_) return 0;
    return crane;
}

void frmCollision::FillSlots() {
    const bool several = craneColumns_ > 1;
    for (int j = 1; j <= kMaxVisibleColumns; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        const int crane = CraneInSlot(j);
        const bool shown = crane > 0;
        for (QWidget* w : {static_cast<QWidget*>(lblDistLoadToObj[sj]),
                           static_cast<QWidget*>(lblDistBoomToLoad[sj]),
                           static_cast<QWidget*>(lblDistCraneToCrane[sj]),
                           static_cast<QWidget*>(lblDistCraneToObj[sj]),
                           static_cast<QWidget*>(chkBoomJibOnly[sj])})
            w->setVisible(shown);
        lblCrane[sj]->setVisible(shown && several);
        // Overrides what the loop above has just set: with one crane there is no other to measure
        // against, so this figure stays hidden although its slot is in use.
        lblDistCraneToCrane[sj]->setVisible(shown && several);
        if (!shown) continue;
        lblCrane[sj]->setText(ToQ(CraneColumnName(crane)));
        const std::int32_t c = CraneColour(*project_, crane);
        // The crane's own colour, darkened or lightened where it would not
        // read on the window (the sample cranes' pure red).
        lblCrane[sj]->setStyleSheet(
            "color: " + CssColour(ReadableColour(QColor(RedOf(c), GreenOf(c), BlueOf(c)))) + ";");
        const QString tip = ToQ(Description(*project_, crane));
        for (QWidget* w :
             {static_cast<QWidget*>(lblCrane[sj]), static_cast<QWidget*>(chkBoomJibOnly[sj])})
            w->setToolTip(tip);
        // The box belongs to the slot, so its mark has to be taken again from the crane now
        // standing there.
        const Crane* r = project_->CraneAt(crane);
        chkBoomJibOnly[sj]->setChecked(r && r->BoomJibOnly);
        // These figures come from the stored results, so scrolling to another crane shows its last
        // check without running a new one.
        UpdateDistances(crane);
        if (several)
            UpdateCraneDistances(crane, project_->Clearances.Results.Crane(crane).CraneToCrane);
    }
}

void frmCollision::UpdateDistances(int crane) {
    const bool metric = Metric();
    // The clearance box is refreshed by every call, also for a crane that is scrolled out of
    // sight.
    SetPlainCaption(lblClearance, ClearanceBoxText(Values().CollisionClearance, metric));
    // Zero or less means no single crane: the visible slots go back to dashes and the boom row to
    // its boom caption.
    if (crane <= 0) {
        for (int j = 1; j <= kMaxVisibleColumns; ++j) {
            const auto sj = static_cast<std::size_t>(j);
            for (QLabel* l : {lblDistLoadToObj[sj], lblDistBoomToLoad[sj], lblDistCraneToCrane[sj],
                              lblDistCraneToObj[sj]}) {
                l->setText("-");
                l->setToolTip(ToQ(Description(*project_, CraneInSlot(j))));
            }
        }
        lblDist[2]->setText(Q(1179));
        return;
    }
    // The reverse of CraneInSlot: with crane 3 in slot 1, crane 5 stands in slot 3. A crane out of
    // sight is passed over here and gets its figures from FillSlots when it scrolls in. The
    // crane-to-crane figure is left to UpdateCraneDistances.
    const int slot = crane - firstCrane_ + 1;
    if (slot < 1 || slot > kMaxVisibleColumns || crane > craneColumns_) return;
    const auto s = static_cast<std::size_t>(slot);
    const ClearanceColumnTexts t =
        ColumnTexts(project_->Clearances.Results.Crane(crane), Values().CollisionCheckOn, metric);
    const QString name = ToQ(Description(*project_, crane));
    auto set = [&](QLabel* l, const std::string& text, const std::string& why) {
        l->setText(ToQ(text));
        // The tool tip names the crane and, when the figure has a reason to give, adds it on a
        // second line.
        l->setToolTip(why.empty() ? name : name + "\n" + ToQ(why));
    };
    set(lblDistCraneToObj[s], t.CraneToObject, t.CraneToObjectWhy);
    set(lblDistLoadToObj[s], t.LoadToObject, t.LoadToObjectWhy);
    set(lblDistBoomToLoad[s], t.BoomToLoad, t.BoomToLoadWhy);
    lblDist[2]->setText(Q(t.BoomRowIsJib ? 1180 : 1179));
    update();
}

void frmCollision::ShowClearances() {
    const ClearanceResults& res = project_->Clearances.Results;
    if (Values().ClearancePanelShown) {
        // Entry 0 is not a crane, so five entries mean cranes 1 to 4. The size becomes an int
        // before the subtraction: an empty list then gives -1 and the loops do not run, where an
        // unsigned size would wrap round.
        const int n = static_cast<int>(res.Cranes.size()) - 1;
        for (int i = 1; i <= n; ++i)
            UpdateDistances(i);
        // When the check did not compare the cranes with one another, the crane-to-crane boxes
        // keep what they show.
        if (res.CranesCompared)
            for (int k = 1; k <= n; ++k)
                UpdateCraneDistances(k, res.Crane(k).CraneToCrane);
    }
    // The results may belong to another number of cranes than the one laid out. ShowControls then
    // lays out again and fills the slots from the same results.
    if (project_->Cranes.CraneCount != craneColumns_) ShowControls();
    ShowNotes();
}

void frmCollision::UpdateCraneDistances(int crane, float distance) {
    const int slot = crane - firstCrane_ + 1;
    if (slot < 1 || slot > kMaxVisibleColumns || crane > craneColumns_) return;
    // Works on a copy, so the given distance goes through the same wording as the other figures
    // without changing the stored result.
    CraneClearanceResult r = project_->Clearances.Results.Crane(crane);
    r.CraneToCrane = distance;
    const ClearanceColumnTexts t = ColumnTexts(r, Values().CollisionCheckOn, Metric());
    QLabel* l = lblDistCraneToCrane[static_cast<std::size_t>(slot)];
    l->setText(ToQ(t.CraneToCrane));
    const QString name = ToQ(Description(*project_, crane));
    l->setToolTip(t.CraneToCraneWhy.empty() ? name : name + "\n" + ToQ(t.CraneToCraneWhy));
}

void frmCollision::ShowNotes() {
    const auto& notes = project_->Clearances.Results.Notes;
    // With the check off, notes left from an earlier run are hidden as well. Relayout runs here
    // too, so that the window gives their room back.
    if (!Values().CollisionCheckOn || notes.empty()) {
        lblNotes->hide();
        lblNotes->clear();
        Relayout();
        return;
    }
    // Five notes show as three lines and a fourth that says two more were left out. The tool tip
    // has all five.
    constexpr std::size_t kShown = 3;
    QString text;
    for (std::size_t k = 0; k < notes.size() && k < kShown; ++k)
        text += (k ? "\n" : "") + ToQ(notes[k]);
    if (notes.size() > kShown)
        text += "\n... " + ToQ(FillText(ProgramText(ProgramTextId::FinderMoreLeftOff),
                                        {std::to_string(notes.size() - kShown)}));
    QString all;
    for (const std::string& n : notes)
        all += (all.isEmpty() ? "" : "\n") + ToQ(n);
    lblNotes->setText(text);
    lblNotes->setToolTip(all);
    // The notes break into lines at the blocks' width.
    QWidget* body = findChild<QWidget*>("body");
    // Item 0 is the layout with the two blocks, which BuildControls adds to the body first; it has
    // to stay first. The label asks for no width of its own, so the height of the wrapped text is
    // worked out from the width of the blocks.
    const int width = body->layout()->itemAt(0)->sizeHint().width();
    lblNotes->setFixedHeight(lblNotes->heightForWidth(width) + 2);
    lblNotes->show();
    Relayout();
}

void frmCollision::RedrawLiftView() {
    // Handlers may call this at any time: nothing happens while the panel loads or when there is
    // no lift view.
    if (PanelLoading || !frmLiftDisplay::IsLoaded()) return;
    frmLiftDisplay::Instance().RedrawLiftView();
}

// ---- handlers ---------------------------------------------------------------

void frmCollision::chkCollisions_Click() {
    CollisionValues& c = Values();
    // The button has already changed its state when clicked arrives, so this reads the new state.
    if (chkCollisions->isChecked()) {
        chkCollisions->setText(Q(1186));
        // The check is switched on after the message whether or not the crane has a load.
        if (!SelectedCraneHasLoad(*project_)) MsgBox(UIText(1160), mb::OKOnly);
        c.CollisionCheckOn = true;
        if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().RedrawLiftView();
    } else {
        chkCollisions->setText(Q(1187));
        // Cleared before the redraw, so that the redraw already runs with the check off. The
        // dashes come after it and replace any figures it may still have sent to the panel.
        c.CollisionCheckOn = false;
        RedrawLiftView();
        UpdateDistances(0);
        for (int j = 1; j <= kMaxVisibleColumns; ++j)
            lblDistCraneToCrane[static_cast<std::size_t>(j)]->setText("-");
        ShowNotes();
    }
}

void frmCollision::lblClearance_Click() {
    const bool metric = Metric();
    const std::string unit = UIText(metric ? 1013 : 1012);
    // The clearance is stored in feet. The factor turns it into the unit shown in the prompt, and
    // ReadClearanceEntry brings the answer back to feet.
    const double f = ClearanceUnitFactor(metric);
    const std::string initial =
        ShortestClearanceText(static_cast<double>(Values().CollisionClearance) * f);
    const auto answer = InputBox(UIText(1176) + "(" + unit + ")", UIText(1174), initial);
    // Cancelling and an empty answer both leave the clearance as it is.
    if (!answer || answer->empty()) return;
    const ClearanceEntry e = ReadClearanceEntry(*answer, metric, Values().CollisionClearance);
    // Without a value in feet the entry was refused, and the message says why; the old clearance
    // stays in force.
    if (!e.feet) {
        MsgBox(e.message, mb::OKOnly + mb::Exclamation, UIText(1174));
        return;
    }
    Values().CollisionClearance = *e.feet;
    // The old figures were judged by the former clearance, so they give way to dashes until the
    // redraw brings new ones.
    UpdateDistances(0);
    RedrawLiftView();
}

void frmCollision::PickClearanceColour(const QLabel& swatch, std::int32_t& colour) {
    const auto chosen = dialogs().PickColor(FromQ(swatch.toolTip()), colour);
    // Only the low 24 bits are kept, the three colour bytes: 0xFF102030 is stored as 0x102030. A
    // cancelled choice leaves the colour alone.
    if (chosen) colour = *chosen & 0xFFFFFF;
    SetBoxColours();
    RedrawLiftView();
}

void frmCollision::ToggleBoomJibOnly(int slot) {
    const int crane = CraneInSlot(slot);
    Crane* r = project_->CraneAt(crane);
    if (!r) return;
    r->BoomJibOnly = chkBoomJibOnly[static_cast<std::size_t>(slot)]->isChecked();
    // The project's selected crane carries this flag as well, so it is set there too when the box
    // belongs to that crane.
    if (crane == project_->Cranes.CurrentCrane)
        project_->SelectedCrane().BoomJibOnly = r->BoomJibOnly;
    RedrawLiftView();
}

void frmCollision::ToggleCraneLines(const CraneItems& items) {
    Crane* r = project_->CraneAt(items.crane);
    if (!r) return;
    // The item's mark has already flipped when triggered arrives, so it is the new setting.
    r->ShowClearanceLines = items.lines->isChecked();
    items.text->setEnabled(r->ShowClearanceLines);
    RedrawLiftView();
}

void frmCollision::ToggleCraneText(const CraneItems& items) {
    Crane* r = project_->CraneAt(items.crane);
    if (!r) return;
    r->ShowClearanceText = items.text->isChecked();
    RedrawLiftView();
}

void frmCollision::ShowAllLines(bool show) {
    for (int i = 1; i <= craneColumns_; ++i) {
        if (Crane* r = project_->CraneAt(i)) r->ShowClearanceLines = show;
        // setChecked does not send triggered, so the handlers for single cranes do not run and the
        // lift view is redrawn once, after the loop.
        if (QAction* a = LinesItem(i)) a->setChecked(show);
        if (QAction* a = TextItem(i)) a->setEnabled(show);
    }
    RedrawLiftView();
}

void frmCollision::ShowAllText(bool show) {
    for (int i = 1; i <= craneColumns_; ++i) {
        // The text setting of a crane changes even while its lines are hidden; it takes effect in
        // the menu as a mark on a disabled item.
        if (Crane* r = project_->CraneAt(i)) r->ShowClearanceText = show;
        if (QAction* a = TextItem(i)) a->setChecked(show);
    }
    RedrawLiftView();
}

void frmCollision::CDmnuShowAllCraneLines_Click() {
    // A reference, so the flip changes the program's value itself. It is saved under the same key
    // and name that LoadClearancePanelSettings reads when the panel next opens.
    bool& on = Values().LinesToAllCranesOn;
    on = !on;
    WritePanelSwitch(kCollisionsKey, "LinesToAllCranes", on);
    CDmnuShowAllCraneLines->setChecked(on);
    RedrawLiftView();
}

// ---- keys, clicks and closing ------------------------------------------------

bool frmCollision::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == lblClearance) {
            lblClearance_Click();
            // The click is used up here: labels have no click signal of their own, which is why
            // the filter watches them.
            return true;
        }
        const std::array<std::int32_t*, 6> colours = ClearanceColours();
        for (std::size_t k = 0; k < colours.size(); ++k)
            if (watched == lblColor[k]) {
                PickClearanceColour(*lblColor[k], *colours[k]);
                return true;
            }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // With several cranes the A key goes to the panel's own handler, whichever control has the
        // focus, and that control does not see it. With one crane the key passes on as usual.
        if (k->key() == Qt::Key_A && project_->Cranes.CraneCount > 1) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmCollision::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Qt sends this event when a translator is installed or removed, so the captions change while
    // the panel stays open.
    if (e->type() == QEvent::LanguageChange) SetCollisionCaptions();
}

void frmCollision::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_A && project_->Cranes.CraneCount > 1 && frmLiftDisplay::IsLoaded()) {
        frmLiftDisplay::Instance().NextCrane();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmCollision::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The window has the fixed size of its layout, so this also runs when rows fold away or notes
    // appear, and the old size tells how far the panel has grown or shrunk.
    KeepBesideLiftCanvasAfterResize(this, parentWidget(), e->oldSize());
}

void frmCollision::closeEvent(QCloseEvent* e) {
    Values().ClearancePanelShown = false;
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().GiveBackQuickButtons();
    // Cleared here and not left to the destructor, because the deletion follows only after the
    // close. A Show in between must build a new panel instead of raising this one.
    if (g_panel == this) g_panel = nullptr;
    e->accept();
}

} // namespace veltrano
