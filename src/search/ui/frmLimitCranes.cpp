// Before any Qt header: the text table has a member named like a Qt keyword.
#include "app/ui/palette_colours.h"
#include "text/ui_text.h"

#include "search/ui/frmLimitCranes.h"

#include "app/ui/twips.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/job_spec.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"
#include "settings/program_values.h"
#include "text/language_keys.h"
#include "text/ui/text_widgets.h"
#include "util/text_edit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace veltrano {

namespace {

// Builds a modal dialog that lists the cranes of the job's class with tick boxes and turns the
// user's ticks into the crane list a search runs on. The constructor makes the widgets, lays them
// out, connects them and then loads the data, so each step relies on the one before. Rows of the
// list and entries of cranes_ share one order, which lets the ticks be matched to cranes by index.
// Chart kinds to ignore are stored as soon as a box is toggled, while the crane list is stored on
// Continue. Code that sets boxes itself raises settingBoxes_, so the toggle handlers stay quiet.
// Every height change ends in SetHeight.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Design tops of the nine Ignore boxes in twips, in ascending order. Only the differences between
// neighbours are used, to find the gaps in ArrangeControls.
constexpr int kIgnoreTops[9] = {300, 540, 1020, 1290, 1500, 1740, 1980, 2400, 2640};

// A frame without a shape, coloured through its palette, which shows only because
// autoFillBackground is on. The layout gives it its one pixel of height later.
QFrame* Separator(QWidget* parent, bool dark) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::NoFrame);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, dark ? parent->palette().color(QPalette::Mid)
                                      : parent->palette().color(QPalette::Light));
    f->setPalette(p);
    return f;
}

} // namespace

frmLimitCranes::frmLimitCranes(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setObjectName("frmLimitCranes");
    setModal(true);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg2 = new QLabel(this);
    lblMsg2->setObjectName("lblMsg2");
    lblMsg2->setStyleSheet("color: " + CssColour(LinkColour()) + ";");
    lblMsg2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the dialog watches the label's mouse events in eventFilter.
    lblMsg2->installEventFilter(this);
    Line2 = new QFrame(this);
    Line2->setObjectName("Line2");
    Line2->setStyleSheet("background: blue;");
    Line2->setCursor(Qt::PointingHandCursor);
    lstDoCrane = new QListWidget(this);
    lstDoCrane->setObjectName("lstDoCrane");
    cmdSelectAll = new QPushButton(this);
    cmdSelectAll->setObjectName("cmdSelectAll");
    chkAdvanced = new QPushButton(this);
    chkAdvanced->setObjectName("chkAdvanced");
    chkAdvanced->setCheckable(true);
    cmdContinue = new QPushButton(this);
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setDefault(true);
    AddLanguageKeys(this);
    for (int k = 0; k < 4; ++k) {
        // Even indexes are dark and odd ones light; ArrangeControls pairs them as 0 with 1 and 2
        // with 3.
        Line1[static_cast<std::size_t>(k)] = Separator(this, k % 2 == 0);
        Line1[static_cast<std::size_t>(k)]->setObjectName(QString("Line1_%1").arg(k));
    }
    fmIgnore = new QGroupBox(this);
    fmIgnore->setObjectName("fmIgnore");
    ignoreBoxes = new QButtonGroup(this);
    // The group serves to give each box its index in one signal; left exclusive, it would allow a
    // single tick at a time.
    ignoreBoxes->setExclusive(false);
    for (int k = 0; k < 9; ++k) {
        auto* box = new QCheckBox(fmIgnore);
        box->setObjectName(QString("chkIgnore_%1").arg(k));
        chkIgnore[static_cast<std::size_t>(k)] = box;
        ignoreBoxes->addButton(box, k);
    }
    connect(ignoreBoxes, &QButtonGroup::idToggled, this, &frmLimitCranes::ToggleIgnore);
    lblIgnored = new QLabel(this);
    lblIgnored->setObjectName("lblIgnored");

    // Needs all the widgets above to exist, since it puts each of them into the layout.
    ArrangeControls();

    connect(cmdSelectAll, &QPushButton::clicked, this, [this] { cmdSelectAll_Click(); });
    connect(chkAdvanced, &QPushButton::clicked, this, [this] { chkAdvanced_Click(); });
    connect(cmdContinue, &QPushButton::clicked, this, [this] { cmdContinue_Click(); });
    connect(lstDoCrane, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Ticks set by code must not count as the user's: the methods that set them choose the
        // button's caption themselves.
        if (settingBoxes_) return;
        // The Select button offers what a click on it would change.
        if (const bool none = SelectNoneAfterTick(Ticks(), selectNone_); none != selectNone_) {
            selectNone_ = none;
            cmdSelectAll->setText(Q(UIText(selectNone_ ? 976 : 975)));
        }
        // The tip names the row just changed and adds a text for its new state.
        lstDoCrane->setToolTip(item->text() +
                               Q(UIText(item->checkState() == Qt::Checked ? 898 : 899)));
    });
    // A click on a row's text toggles its tick once, as one on its box does.
    connect(lstDoCrane, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QPoint at = lstDoCrane->viewport()->mapFromGlobal(QCursor::pos());
        const QRect row = lstDoCrane->visualItemRect(item);
        // The tick box sits at the row's left end; the list toggles it itself.
        if (row.contains(at) && at.x() - row.x() < row.height() + 4) return;
        // Setting the state raises itemChanged, so the Select button and the tip follow as they do
        // for a click on the box.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Runs last, within the constructor: a message it shows therefore appears before the caller
    // has the dialog.
    Form_Load();
}

// Restores the Advanced section, fills the list and then sizes the window, in that order, because
// FitToContents measures the rows that open_config adds.
void frmLimitCranes::Form_Load() {
    SearchState& s = liftProject().Search;
    SetHeight();
    if (s.SearchAdvancedMode) {
        chkAdvanced->setChecked(true);
        // setChecked does not raise clicked, so the handler is called by hand to tick the Ignore
        // boxes from the stored flags.
        chkAdvanced_Click();
    }
    fmIgnore->setVisible(chkAdvanced->isChecked());
    SetLimitCranesCaptions();
    open_config();
    FitToContents();
    // Pre-ticks: the finder's selection, else the previous search.
    const PreTicks pre =
        PreTickCranes(cranes_, s.OptimalCraneSelection, programValues().search.SearchCraneList);
    settingBoxes_ = true;
    for (int r = 0; r < lstDoCrane->count(); ++r)
        lstDoCrane->item(r)->setCheckState(pre.Ticked[static_cast<std::size_t>(r)] ? Qt::Checked
                                                                                   : Qt::Unchecked);
    settingBoxes_ = false;
    selectNone_ = pre.SelectNone;
    cmdSelectAll->setText(Q(UIText(selectNone_ ? 976 : 975)));
    UpdateIgnoredNote();
    if (lstDoCrane->count() == 0) {
        MsgBox(UIText(jobSpec().CraneClass == craneclass::Telescopic ? 992 : 993), mb::Information,
               UIText(994));
        // Tells the caller that there is nothing to choose from; the dialog itself stays
        // constructed.
        show_cancel = true;
    } else {
        show_cancel = false;
    }
}

// Refills the list and the shared crane tables together, leaving each row unticked. Calling it
// again drops the ticks, since the rows are made anew.
void frmLimitCranes::open_config() {
    const FilterListing listing = ListFilterCranes(texts().UILanguage, jobSpec().CraneClass);
    cranes_ = listing.Cranes;
    auto& cd = craneData();
    // The shared tables count from 1, with slot 0 left empty: three cranes take four slots, and
    // list row 0 matches slot 1.
    cd.CraneListFiles.assign(cranes_.size() + 1, std::string());
    cd.CraneListDescriptions.assign(cranes_.size() + 1, std::string());
    lstDoCrane->clear();
    // Making an item checkable and setting its state both raise itemChanged, which would run the
    // tick handler for half-filled rows.
    settingBoxes_ = true;
    for (std::size_t n = 0; n < cranes_.size(); ++n) {
        auto* item = new QListWidgetItem(Q(cranes_[n].Description), lstDoCrane);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        cd.CraneListFiles[n + 1] = cranes_[n].ConfigFile;
        cd.CraneListDescriptions[n + 1] = cranes_[n].Description;
    }
    settingBoxes_ = false;
    // A failed listing is reported after the list holds whatever cranes did come back.
    if (listing.ListFailed) MsgBox(UIText(205), mb::OKOnly, app().AppTitle);
}

// The prompt, the link under it at the right, the list, a separator, the
// three buttons, a separator and the Ignore section. The list and the
// section follow the window's width; the window's height is fixed by what
// it shows.
void frmLimitCranes::ArrangeControls() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, TwY(120), 0, TwY(60));
    page->setSpacing(0);
    auto* prompt = new QHBoxLayout;
    prompt->setContentsMargins(TwX(60), 0, TwX(120), 0);
    prompt->addWidget(lblMsg);
    prompt->addStretch(1);
    page->addLayout(prompt);
    auto* link = new QVBoxLayout;
    link->setSpacing(TwY(15));
    link->addWidget(lblMsg2);
    Line2->setFixedHeight(1);
    link->addWidget(Line2);
    auto* linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(TwX(120), 0, TwX(120), 0);
    linkRow->addStretch(1);
    linkRow->addLayout(link);
    page->addLayout(linkRow);
    page->addSpacing(TwY(120));
    auto* list = new QHBoxLayout;
    list->setContentsMargins(TwX(120), 0, TwX(255), 0);
    list->addWidget(lstDoCrane);
    page->addLayout(list);
    // Adds a dark line directly above a light one, with space before and after the pair. The
    // arguments are indexes into Line1.
    auto separator = [&](int dark, int light) {
        page->addSpacing(TwY(105));
        for (int k : {dark, light}) {
            Line1[static_cast<std::size_t>(k)]->setFixedHeight(1);
            page->addWidget(Line1[static_cast<std::size_t>(k)]);
        }
        page->addSpacing(TwY(90));
    };
    separator(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(TwX(90), 0, TwX(135), 0);
    buttons->setSpacing(TwX(105));
    for (QPushButton* b : {cmdSelectAll, chkAdvanced, cmdContinue}) {
        b->setMinimumSize(TwX(1515), TwY(495));
        buttons->addWidget(b);
        // Stretches between the buttons, but not after the last, keep the first at the left edge
        // and the last at the right when the window widens.
        if (b != cmdContinue) buttons->addStretch(1);
    }
    page->addLayout(buttons);
    auto* note = new QHBoxLayout;
    note->setContentsMargins(TwX(120), TwY(60), TwX(120), 0);
    note->addWidget(lblIgnored);
    page->addLayout(note);
    separator(2, 3);
    // The Ignore boxes in their groups, with the design's wider gaps
    // between them.
    auto* boxes = new QVBoxLayout(fmIgnore);
    boxes->setContentsMargins(TwX(780), TwY(300) - TwY(240), TwX(180), TwY(120));
    boxes->setSpacing(0);
    for (int k = 0; k < 9; ++k) {
        // A box is 240 twips high, so the gap is the distance between two tops less 240. From 540
        // to 1020 that leaves 240 twips; from 1290 to 1500 it gives -30, which is held at 0.
        if (k > 0) boxes->addSpacing(std::max(0, TwY(kIgnoreTops[k] - kIgnoreTops[k - 1] - 240)));
        chkIgnore[static_cast<std::size_t>(k)]->setMinimumHeight(TwY(240));
        boxes->addWidget(chkIgnore[static_cast<std::size_t>(k)]);
    }
    auto* section = new QHBoxLayout;
    section->setContentsMargins(TwX(120), 0, TwX(255), 0);
    section->addWidget(fmIgnore);
    page->addLayout(section);
    page->addStretch(1);
    // Gives the list its fixed height while listExtra_ is still 0, so the first SetHeight measures
    // the designed form.
    PlaceBelowList();
}

void frmLimitCranes::PlaceBelowList() {
    lstDoCrane->setFixedHeight(TwY(kListHeight) + listExtra_);
}

// Works out the width from the longest name and listExtra_ from the number of rows, then lets
// PlaceBelowList and SetHeight apply them.
void frmLimitCranes::FitToContents() {
    const QScreen* screen = parentWidget() && parentWidget()->screen()
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Wide enough for the longest name, whole, beside its tick box and a
    // scroll bar; never wider than the screen.
    const QFontMetrics fm(lstDoCrane->font());
    int longest = 0;
    for (int r = 0; r < lstDoCrane->count(); ++r)
        longest = std::max(longest, fm.horizontalAdvance(lstDoCrane->item(r)->text()));
    const QStyle* st = lstDoCrane->style();
    const int listWidth = longest + st->pixelMetric(QStyle::PM_IndicatorWidth) +
                          st->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * lstDoCrane->frameWidth() + 16;
    // The wanted width stops at nine tenths of the screen, but the minimum width wins over that.
    // On a screen with 1000 pixels of room, a need of 1200 becomes 900.
    const int w =
        std::max(TwX(kFilterMinWidth), std::min(listWidth + TwX(375), room.width() * 9 / 10));
    // Tall enough for every crane where the screen has room (with the
    // Advanced section open the window still fits), never fewer rows than
    // the six of the first design.
    const int design = TwY(kListHeight);
    int row = lstDoCrane->count() > 0 ? lstDoCrane->sizeHintForRow(0) : 0;
    // An empty list has no row to measure, so the font's height stands in.
    if (row <= 0) row = fm.height() + 4;
    const int wanted = row * lstDoCrane->count() + 2 * lstDoCrane->frameWidth() + 2;
    // The outer max keeps this at or above the designed height even on a low screen; std::clamp
    // below requires its upper bound not to be under its lower one.
    const int most =
        std::max(design, room.height() * 85 / 100 - TwY(kFilterAdvancedHeight) + design);
    // At 15 twips a pixel the design is 109 pixels. Ten rows of 18 with a frame of 1 want 184, so
    // the list grows by 75 if the screen allows it.
    listExtra_ = std::clamp(wanted, design, most) - design;
    resize(w, height());
    // The list must have its new height before SetHeight asks the layout for its minimum.
    PlaceBelowList();
    SetHeight();
}

// Serves both loading and a language switch, so it takes the Select caption from selectNone_ and
// leaves ticks and flags alone.
void frmLimitCranes::SetLimitCranesCaptions() {
    lblMsg->setText(Q(UIText(891)));
    lblMsg->adjustSize();
    setWindowTitle(Q(UIText(892)));
    cmdContinue->setText(Q(UIText(163)));
    cmdSelectAll->setText(Q(UIText(selectNone_ ? 976 : 975)));
    lblMsg2->setText(Q(StripAmpersand(UIText(1547))));
    lblMsg2->adjustSize();
    chkAdvanced->setText(Q(UIText(962)));
    fmIgnore->setTitle(Q(UIText(1322)));
    for (int k = 0; k < 9; ++k)
        chkIgnore[static_cast<std::size_t>(k)]->setText(Q(UIText(1323 + k)));
    // Ends in SetHeight, which gives longer captions the room they need.
    UpdateIgnoredNote();
}

// Shows the parts that belong to the current form, then fixes the height to what they take. The
// user can still change the width.
void frmLimitCranes::SetHeight() {
    fmIgnore->setVisible(chkAdvanced->isChecked());
    const int n = IgnoredKindCount(programValues().search.IgnoreChartFlags);
    // Flags stay in force while the section is closed: the note says so.
    lblIgnored->setVisible(!chkAdvanced->isChecked() && n > 0);
    // The layout must take in the parts just shown or hidden before its minimum size is read.
    layout()->activate();
    const int designed =
        TwY(chkAdvanced->isChecked() ? kFilterAdvancedHeight : kFilterCompactHeight) +
        (lblIgnored->isVisibleTo(this) ? TwY(260) : 0) + listExtra_;
    const int h = std::max(designed, layout()->totalMinimumSize().height());
    setMinimumSize(std::max(TwX(kFilterMinWidth), layout()->totalMinimumSize().width()), h);
    // Equal minimum and maximum heights stop the user from dragging the height.
    setMaximumSize(QWIDGETSIZE_MAX, h);
    resize(std::max(width(), minimumWidth()), h);
}

// With no kinds ignored the text reads 0, but SetHeight then hides the label.
void frmLimitCranes::UpdateIgnoredNote() {
    const int n = IgnoredKindCount(programValues().search.IgnoreChartFlags);
    lblIgnored->setText(n == 1 ? QString("1 kind of load chart is ignored (Advanced).")
                               : QString("%1 kinds of load chart are ignored (Advanced).").arg(n));
    SetHeight();
}

std::vector<bool> frmLimitCranes::Ticks() const {
    std::vector<bool> t;
    for (int r = 0; r < lstDoCrane->count(); ++r)
        t.push_back(lstDoCrane->item(r)->checkState() == Qt::Checked);
    return t;
}

void frmLimitCranes::cmdSelectAll_Click() {
    // The button does what its caption says: it ticks every row unless it currently offers Select
    // None, and afterwards offers the opposite.
    const bool all = !selectNone_;
    settingBoxes_ = true;
    for (int r = 0; r < lstDoCrane->count(); ++r)
        lstDoCrane->item(r)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    settingBoxes_ = false;
    selectNone_ = all;
    cmdSelectAll->setText(Q(UIText(all ? 976 : 975)));
    // The tip spoke of a single row and would be out of date after all of them were set.
    lstDoCrane->setToolTip(QString());
}

// Expects the button's checked state to have changed already, as it has when clicked arrives.
// Closing the section leaves the flags as they are.
void frmLimitCranes::chkAdvanced_Click() {
    SearchState& s = liftProject().Search;
    if (chkAdvanced->isChecked()) {
        SetHeight();
        const auto flags = programValues().search.IgnoreChartFlags;
        // Without this guard each setChecked would enter ToggleIgnore and write to the flags being
        // shown.
        settingBoxes_ = true;
        for (int k = 0; k < 9; ++k)
            chkIgnore[static_cast<std::size_t>(k)]->setChecked(flags[static_cast<std::size_t>(k)]);
        settingBoxes_ = false;
        s.SearchAdvancedMode = true;
    } else {
        SetHeight();
        s.SearchAdvancedMode = false;
    }
    fmIgnore->setVisible(chkAdvanced->isChecked());
    UpdateIgnoredNote();
    // The window's height has changed, so its place beside the parent is worked out again.
    if (auto* js = parentWidget()) PlaceBy(*js);
}

void frmLimitCranes::ToggleIgnore(int index) {
    if (settingBoxes_) return;
    auto& flags = programValues().search.IgnoreChartFlags;
    // The signal comes after the box has changed, so its earlier state is read from the stored
    // flags. If box 3 was clear and is now ticked, b[3] is false and the new true is passed
    // separately.
    const auto boxes = ClickIgnoreBox(
        [&] {
            std::array<bool, 9> b{};
            for (int k = 0; k < 9; ++k)
                b[static_cast<std::size_t>(k)] =
                    k == index ? flags[static_cast<std::size_t>(k)]
                               : chkIgnore[static_cast<std::size_t>(k)]->isChecked();
            return b;
        }(),
        index, chkIgnore[static_cast<std::size_t>(index)]->isChecked());
    flags = boxes;
    // The result may differ from the boxes on screen, so all nine are set from it; the guard keeps
    // that from starting another round.
    settingBoxes_ = true;
    for (int k = 0; k < 9; ++k)
        chkIgnore[static_cast<std::size_t>(k)]->setChecked(boxes[static_cast<std::size_t>(k)]);
    settingBoxes_ = false;
}

void frmLimitCranes::cmdContinue_Click() {
    auto& list = programValues().search.SearchCraneList;
    const auto ticks = Ticks();
    // An empty list passes this check, so Continue still closes a filter that has no cranes.
    if (!ticks.empty() && !AnyTicked(ticks)) {
        // Nothing to search: said, and the filter stays open for a choice.
        MsgBox(UIText(1141), mb::OKOnly | mb::Exclamation, UIText(892));
        lstDoCrane->setFocus();
        return;
    }
    list = ContinueCraneList(cranes_, ticks);
    if (AsksBeforeSearchingAll(ticks) &&
        MsgBox(JoinBrokenSentences(UIText(977)), mb::OKCancel | mb::Exclamation, std::string()) ==
            mb::Cancel)
        return;
    // Set before closing, so that a close event does not mark an accepted filter as cancelled.
    closingFromCode_ = true;
    accept();
}

// Leaves as a cancel, with OptimalCranesAsked telling the caller why. Both flags are set before
// the dialog ends.
void frmLimitCranes::lblMsg2_Click() {
    Cancelled = true;
    OptimalCranesAsked = true;
    closingFromCode_ = true;
    QDialog::reject();
}

void frmLimitCranes::PlaceBy(const QWidget& js) {
    // Without a stored scale, 15 twips a pixel is used, which also avoids dividing by zero below.
    const int tpx = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    const int tpy = app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15;
    const QRect f = js.frameGeometry();
    // The placing rules work in twips, so pixels are multiplied on the way in and divided on the
    // way out: a top of 200 pixels goes in as 3000.
    const int top = FilterTop(f.top() * tpy, f.height() * tpy, height() * tpy,
                              chkAdvanced->isChecked(), GetDesignScreenWidth());
    QPoint at(FilterLeft(f.left() * tpx) / tpx, top / tpy);
    // A filter grown to its cranes stays on the screen, its frame with it
    // (before the first show the frame is not known yet: room is left).
    if (const QScreen* screen = js.screen()) {
        const QRect room = screen->availableGeometry();
        const int fw = std::max(frameGeometry().width() - width(), 16);
        const int fh = std::max(frameGeometry().height() - height(), 40);
        // QRect's right is the last pixel inside, hence the 1. With 1920 pixels of room from 0, a
        // width of 600 and a frame of 16, x is at most 1304. The outer max wins for a window too
        // large to fit, keeping its left edge in view.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - width() - fw)));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - height() - fh)));
    }
    move(at);
}

void frmLimitCranes::closeEvent(QCloseEvent* event) {
    if (!closingFromCode_) Cancelled = true;
    QDialog::closeEvent(event);
}

void frmLimitCranes::reject() {
    // Escape and the close box cancel the search.
    Cancelled = true;
    QDialog::reject();
}

// A language switch re-captions the window at once.
void frmLimitCranes::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) SetLimitCranesCaptions();
}

bool frmLimitCranes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMsg2 && event->type() == QEvent::MouseButtonRelease) {
        // Returning true ends the event here, so the label does not handle the release as well.
        lblMsg2_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace veltrano
