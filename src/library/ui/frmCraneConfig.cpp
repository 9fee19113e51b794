/*
 * Connects the configuration matcher's model to four list widgets and their headings, value labels
 * and check boxes. The constructor builds the controls and menus, then Form_Load prepares the
 * crane's records, lets the matcher build its lists and copies them to the screen with Refresh.
 * Clicks, keys and ticks go through Match, which runs one pick at a time and refreshes afterwards.
 * An index k stands for the same list in matcher_.Lists, lvw_, lblSelected and chkSelected. Unload
 * and the close box both end in closeEvent, which decides whether the crane library is shown
 * again.
 */
#include "library/ui/frmCraneConfig.h"

#include "app/user_info.h"
#include "cranedata/crane_choice.h"
#include "library/ui/frmCraneSpec.h"
#include "library/ui/list_state_icons.h"

#include "app/help_files.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/window_layout.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_messages.h"
#include "cranedata/wizard_records.h"
#include "files/job_files.h"
#include "library/config_window.h"
#include "library/crane_library_session.h"
#include "liftview/lift_view_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrano {

namespace {

// The one loaded window. The pointer turns null when the window is destroyed, but Unload and
// closeEvent clear it earlier, because a closed window lives on until its deferred deletion and
// Loaded must not hand it out.
QPointer<frmCraneConfig> g_loaded;

constexpr const char* kBandStyle = "background-color: rgb(0,0,128); color: white;";
constexpr const char* kValueStyle = "background-color: palette(base); color: palette(text);";

QString Q(int slot) {
    return ToQ(UIText(slot));
}

QWidget* TopLevelNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

} // namespace

frmCraneConfig* frmCraneConfig::Loaded() {
    return g_loaded.data();
}

frmCraneConfig::frmCraneConfig(QWidget* craneLibrary) : craneLibrary_(craneLibrary) {
    setObjectName("frmCraneConfig");
    // Closing deletes the window, so it has to be created with new and not kept by a plain pointer
    // after Unload.
    setAttribute(Qt::WA_DeleteOnClose);
    // The earlier window goes first. Its Unload clears g_loaded only while that still points at
    // itself, and the assignment below then registers the new one.
    if (g_loaded && g_loaded != this) g_loaded->Unload();
    g_loaded = this;
    BuildControls();
    BuildMenus();
    // Comes last, because it writes captions, items and enabled states into the controls and
    // actions made by the two calls above.
    Form_Load();
}

frmCraneConfig::~frmCraneConfig() {
    // Keeps the shared form pointer from dangling. When another window has already taken over as
    // current form, it is left alone.
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
}

void frmCraneConfig::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->setAutoFillBackground(true);
    QPalette pal = central->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    central->setPalette(pal);
    const auto band = [central](const char* name, bool white) {
        auto* l = new QLabel(central);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        // Plain text keeps a "<" in a crane's name or a heading from being read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(white ? kValueStyle : kBandStyle);
        return l;
    };
    Label1 = band("Label1", false);
    Label1->setFrameShape(QFrame::Box);
    label2 = band("label2", true);
    label2->setFrameShape(QFrame::Box);
    Label3 = band("Label3", false);
    Label3->setFrameShape(QFrame::Box);
    // Each list has two heading labels, k and k + 5: list 0 uses 0 and 5, list 3 uses 3 and 8.
    // Index 4 belongs to no list and its pointer stays null, so loops over Label4 must skip it.
    for (int k : {0, 1, 2, 3, 5, 6, 7, 8}) {
        Label4[k] = band("Label4", false);
        Label4[k]->setWordWrap(true);
    }
    // The order fixes the index of each list: 0 boom, 1 jib, 2 jib offset, 3 tower. The named
    // pointers, the tool tips and the configlist constants rely on it.
    const char* listNames[4] = {"lvwBoomLength", "lvwJibLength", "lvwJibOffset", "lvwTowerLength"};
    selectedBoxes = new QButtonGroup(this);
    selectedBoxes->setExclusive(false);
    for (int k = 0; k < 4; ++k) {
        lblSelected[k] = band("lblSelected", true);
        lblSelected[k]->setFrameShape(QFrame::Box);
        MarkNoToolTip(lblSelected[k]);
        lvw_[k] = new QListWidget(central);
        lvw_[k]->setObjectName(listNames[k]);
        lvw_[k]->setIconSize(QSize(16, 16));
        lvw_[k]->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(lvw_[k], &QListWidget::itemClicked, this,
                [this, k](QListWidgetItem* item) { ItemClick(k, lvw_[k]->row(item)); });
        // Keys pressed in a list pass through eventFilter first, which turns them into picks.
        lvw_[k]->installEventFilter(this);
        chkSelected[k] = new QCheckBox(central);
        chkSelected[k]->setObjectName("chkSelected");
        chkSelected[k]->setStyleSheet("color: white;");
        selectedBoxes->addButton(chkSelected[k], k);
    }
    // idClicked reports the user's clicks only and carries the index given to addButton, so
    // ToggleSelected receives the list's k.
    connect(selectedBoxes, &QButtonGroup::idClicked, this, &frmCraneConfig::ToggleSelected);
    lvwBoomLength = lvw_[0];
    lvwJibLength = lvw_[1];
    lvwJibOffset = lvw_[2];
    lvwTowerLength = lvw_[3];
    Command1 = new QPushButton(central);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(central);
    Command2->setObjectName("Command2");
    connect(Command1, &QPushButton::clicked, this, [this] { Next(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Previous(); });
    ReturnPressesFocusedButtons(this);
    AddLanguageKeys(this);

    // A column centred in the window: the heading, the crane's description
    // and the instruction, at least 400 pixels wide and wider where a text
    // needs it; under them the lists side by side, each centred on its
    // division of the width (PlaceLists); below them Continue and Cancel, a
    // third and two thirds across. The lists take the height there is.
    for (QLabel* l : {Label1, label2, Label3}) {
        l->setMinimumSize(400, 17);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    for (QPushButton* b : {Command1, Command2})
        b->setMinimumSize(126, 33);
    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(0, 20, 0, 0);
    page->setSpacing(0);
    page->addWidget(Label1, 0, Qt::AlignHCenter);
    page->addWidget(label2, 0, Qt::AlignHCenter);
    page->addSpacing(31);
    page->addWidget(Label3, 0, Qt::AlignHCenter);
    page->addSpacing(17);
    lists_ = new QGridLayout;
    lists_->setSpacing(0);
    // The stretch of 6 stands against two stretches of 1 below, so most of the extra height of a
    // taller window goes to the lists.
    page->addLayout(lists_, 6);
    page->addStretch(1);
    page->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addStretch(1);
    page->addLayout(buttons);
    page->addStretch(1);
    page->addSpacing(20);

    // The window repaints in the middle of an evaluation; a click or key
    // made meanwhile waits for its end.
    matcher_.ProcessPendingEvents = [] {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // While Form_Load is matching, the widgets are still empty, as Refresh fills them afterwards.
    // item() then returns null and the call does nothing; Refresh scrolls to ScrolledTo later.
    matcher_.ScrollItemIntoView = [this](int k, int item) {
        if (auto* it = lvw_[k]->item(item)) lvw_[k]->scrollToItem(it);
    };
}

void frmCraneConfig::BuildMenus() {
    // Menus and actions are created without text. SetCraneConfigCaptions supplies it, at loading
    // and again when the language changes.
    config_file = menuBar()->addMenu(QString());
    config_file->setObjectName("config_file");
    config_exit = config_file->addAction(QString());
    config_goto_menu = menuBar()->addMenu(QString());
    config_goto_menu->setObjectName("config_goto_menu");
    config_next_menu = config_goto_menu->addAction(QString());
    config_previous_menu = config_goto_menu->addAction(QString());
    config_main_menu = config_goto_menu->addAction(QString());
    config_help = menuBar()->addMenu(QString());
    config_help->setObjectName("config_help");
    config_help_contents = config_help->addAction(QString());
    config_help_with_config = config_help->addAction(QString());
    connect(config_exit, &QAction::triggered, this, [this] { ExitProgramCommand(); });
    connect(config_next_menu, &QAction::triggered, this, [this] { Next(); });
    connect(config_previous_menu, &QAction::triggered, this, [this] { Previous(); });
    connect(config_main_menu, &QAction::triggered, this, [this] { MainMenu(); });
    connect(config_help_contents, &QAction::triggered, this, [this] { HelpContents(); });
    connect(config_help_with_config, &QAction::triggered, this, [this] { HelpWithConfig(); });
}

// ---- opening ---------------------------------------------------------------

void frmCraneConfig::Form_Load() {
    app().ErrorReported = false;
    matcher_.WorkOn(craneChoice(), selectedCraneData(), prefs(), programValues().search);
    // Restored at the end of this method. The branches below all run through to that point; an
    // early return added between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    matcher_.ListMaxValidItem.fill(ConfigurationMatcher::kNone);
    for (auto& list : matcher_.Lists)
        list.PickedValue.reset();
    ConfigKind = 0;
    SetCraneConfigCaptions();
    Command1->setEnabled(false);
    config_next_menu->setEnabled(false);

    // The main window's size is kept in twips and turned into pixels here, with 640 x 480 as the
    // least. At 15 twips per pixel, 12000 x 9000 twips give 800 x 600. The inner max keeps a twips
    // value of 0 from dividing by zero.
    const QSize design(
        std::max(640, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX)),
        std::max(480, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY)));
    resize(design);
    // All four lists, with the tower leftmost. This order holds when the crane type is unknown or
    // its kind is 0; otherwise ListsShownByKind replaces it.
    std::vector<int> shown = {configlist::Tower, configlist::Boom, configlist::Jib,
                              configlist::JibOffset};

    // For an unknown type the branches look for the cause in order: the data folder is gone, the
    // crane's file is not in it, or the file is there but its type is not known. In these cases no
    // records are prepared and the matcher builds no lists.
    bool known = IsKnownCraneType(craneChoice().CraneTypeCode);
    if (!known && DataFolderGoneTold()) {
        // The folder is what is missing, not a crane type.
    } else if (!known && !FindPathNoCase(craneData().DataDir, craneChoice().CurrentCraneFile)) {
        ShowDataMessage(InvalidCraneFileMessage(craneChoice().CurrentCraneFile),
                        "The file " + craneChoice().CurrentCraneFile +
                            " is not in the crane data folder.");
    } else if (!known) {
        MsgBox(
            OutdatedCraneFileMessage(craneChoice().CurrentCraneFile, craneChoice().CraneTypeCode),
            mb::OKOnly);
    } else {
        const LiftViewValues& lv = liftProject().LiftView;
        PrepareConfigurationRecords({.NewCraneChosen = lv.NewCraneChosen == 1,
                                     .ConvertingOldProject = craneRoad().ConvertingOldProject,
                                     .FromLiftView = lv.ConfigOpenedFromLiftView},
                                    SelectedCraneFileParts(), prefs(), craneData(),
                                    app().NoErrorTrapping);
        ConfigKind = ConfigKindOfCrane(craneChoice(), selectedCraneData());
        if (ConfigKind != 0) {
            const auto preset = PresetLabelValues(ConfigKind, craneChoice(), selectedCraneData(),
                                                  prefs().LengthFactor);
            // A list without a preset value has its label cleared, so each of the four labels is
            // set one way or the other.
            for (int k = 0; k < 4; ++k) {
                if (preset[k])
                    matcher_.SetLabel(k, *preset[k]);
                else
                    matcher_.ClearLabel(k);
            }
            // Kinds 1 and 5 do without the tower list, kind 4 without jib offset and tower, kind 6
            // without jib offset. This also sets the matcher's Visible flags, so it stands before
            // the matching below.
            if (ConfigKind == 1 || ConfigKind == 5) HideTowerLengthList();
            if (ConfigKind == 4) {
                HideJibOffsetList();
                HideTowerLengthList();
            }
            if (ConfigKind == 6) HideJibOffsetList();
            // Must agree with the lists hidden above: PlaceLists gives a place only to the lists
            // named here, and a visible list left out would stand outside the layout.
            shown = ListsShownByKind(ConfigKind);
        }
        // The matcher fills the lists, preselects the current boom length
        // and chooses the lists that offer a single value.
        matcher_.BuildLists();
        matcher_.PreselectBoomLength();
        matcher_.FindMatches(ConfigurationMatcher::kNone, 0, true);
    }
    // Lists the kind hides stay hidden whatever the records carry.
    Refresh();
    // Follows the captions and Refresh because it ends by measuring the texts to set the column
    // widths.
    PlaceLists(shown);
    QApplication::restoreOverrideCursor();
    SetLabelToolTips(this);
}

void frmCraneConfig::changeEvent(QEvent* event) {
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        SetCraneConfigCaptions();
    }
}

void frmCraneConfig::Form_Activate() {
    // Each time the window becomes active, earlier search results stop counting as available.
    liftProject().Search.SearchResultsAvailable = false;
}

// Switches a whole column, the list with its check box, two headings and value label, together
// with the matcher's own flag, so that the model and the screen agree on which lists exist.
void frmCraneConfig::SetListVisible(int k, bool visible) {
    matcher_.Lists[k].Visible = visible;
    lvw_[k]->setVisible(visible);
    chkSelected[k]->setVisible(visible);
    Label4[k]->setVisible(visible);
    Label4[k + 5]->setVisible(visible);
    lblSelected[k]->setVisible(visible);
}

void frmCraneConfig::HideJibOffsetList() {
    SetListVisible(configlist::JibOffset, false);
}

void frmCraneConfig::HideTowerLengthList() {
    SetListVisible(configlist::Tower, false);
}

void frmCraneConfig::ShowTowerAndOffsetLists() {
    SetListVisible(configlist::Tower, true);
    SetListVisible(configlist::JibOffset, true);
}

void frmCraneConfig::PlaceLists(const std::vector<int>& shown) {
    // n lists centred on the points i x width / (n + 1): the row is cut into
    // 2(n + 1) equal cells and list i spans the two cells either side of its
    // point. The empty row of spacers keeps the cells equal.
    const int n = static_cast<int>(shown.size());
    // Adds to the grid without clearing it, so the method is run once per window, from Form_Load.
    for (int c = 0; c < 2 * (n + 1); ++c) {
        lists_->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, c);
        lists_->setColumnStretch(c, 1);
    }
    for (int i = 0; i < n; ++i) {
        const int k = shown[i];
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(Label4[k]);
        column->addWidget(Label4[k + 5]);
        column->addWidget(lblSelected[k]);
        column->addWidget(lvw_[k], 1);
        column->addSpacing(10);
        auto* box = new QHBoxLayout;
        box->addSpacing(kCheckIndent);
        box->addWidget(chkSelected[k]);
        box->addStretch(1);
        column->addLayout(box);
        auto* centred = new QHBoxLayout;
        centred->addStretch(1);
        centred->addLayout(column);
        centred->addStretch(1);
        // With four lists there are ten columns. The first list spans columns 1 and 2, whose
        // shared edge lies at 2/10, a fifth of the width; the last spans 7 and 8, centred at 8/10.
        lists_->addLayout(centred, 0, 2 * i + 1, 1, 2);
    }
    // The row of lists takes the height; the spacers' row gets none.
    lists_->setRowStretch(0, 1);
    FitListWidths();
}

void frmCraneConfig::FitListWidths() {
    // 100 pixels, or what the check box under the list or the longest word
    // of a heading needs, so that no caption is cut in any language.
    for (int k = 0; k < 4; ++k) {
        // A check box caption does not wrap, so its full width counts: a box 110 pixels wide needs
        // 14 + 110 = 124, and the whole column becomes 124 wide. Headings wrap at spaces, so their
        // longest word is enough, with 6 pixels to spare.
        int width = 100;
        width = std::max(width, kCheckIndent + chkSelected[k]->sizeHint().width());
        for (QLabel* l : {Label4[k], Label4[k + 5], lblSelected[k]}) {
            const QFontMetrics fm(l->font());
            for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
                width = std::max(width, fm.horizontalAdvance(word) + 6);
        }
        for (QWidget* w : {static_cast<QWidget*>(Label4[k]), static_cast<QWidget*>(Label4[k + 5]),
                           static_cast<QWidget*>(lblSelected[k]), static_cast<QWidget*>(lvw_[k])})
            w->setFixedWidth(width);
        lvw_[k]->setMinimumHeight(142);
    }
}

// ---- showing the model -------------------------------------------------------

void frmCraneConfig::Refresh() {
    // Marks changes made by the program, so that ToggleSelected does not take them for the user's.
    refreshing_ = true;
    for (int k = 0; k < 4; ++k) {
        const ConfigValueList& list = matcher_.Lists[k];
        QListWidget* lvw = lvw_[k];
        // Items are recreated only when their number has changed. Otherwise they are updated in
        // place below, which keeps the user's highlight and scroll position.
        if (lvw->count() != static_cast<int>(list.Items.size())) {
            lvw->clear();
            for (const auto& item : list.Items)
                lvw->addItem(new QListWidgetItem(ListStateIcon(item.SmallIcon == kIconMarked),
                                                 ToQ(item.Text)));
        }
        for (int i = 0; i < lvw->count(); ++i) {
            QListWidgetItem* it = lvw->item(i);
            it->setText(ToQ(list.Items[i].Text));
            it->setIcon(ListStateIcon(list.Items[i].SmallIcon == kIconMarked));
            it->setData(Qt::UserRole, list.Items[i].SmallIcon);
        }
        // An index outside the list, such as a negative one, leaves the scroll position as it is.
        if (list.ScrolledTo >= 0 && list.ScrolledTo < lvw->count())
            lvw->scrollToItem(lvw->item(list.ScrolledTo));
        // Lasts to the end of this pass of the loop, so setting the tick sends no signal.
        const QSignalBlocker block(chkSelected[k]);
        chkSelected[k]->setChecked(list.Checked);
        SetPlainCaption(lblSelected[k], list.Label);
        // Without a tip from the matcher, the one set by SetCraneConfigCaptions stays.
        if (!list.ToolTip.empty()) lvw->setToolTip(ToQ(list.ToolTip));
    }
    Command1->setEnabled(matcher_.NextEnabled);
    config_next_menu->setEnabled(matcher_.NextEnabled);
    refreshing_ = false;
}

void frmCraneConfig::ItemClick(int k, int item) {
    // k and item are captured by value because Match may run the pick later, after this call has
    // returned.
    Match([this, k, item] { matcher_.ItemClick(k, item); });
}

void frmCraneConfig::Match(const std::function<void()>& pick) {
    // A pick that reaches the window while the matcher is still evaluating
    // the last one (through the events it lets through) waits for it to end:
    // the matcher's lists are not changed under it.
    if (matching_ > 0) {
        // The pick is copied into the timer's function and tried again from the event loop, as
        // often as needed until the matcher is free. With this window as context, it is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, this, [this, pick] { Match(pick); });
        return;
    }
    // Stays raised through both the pick and Refresh, so an event let through by the matcher can
    // neither start a second pick nor delete the window.
    ++matching_;
    pick();
    Refresh();
    // A deletion that event() held back is requested again once the pick is over. deleteLater
    // leaves the object alive until control returns to the event loop.
    if (--matching_ == 0 && deleteAfterMatching_) {
        deleteAfterMatching_ = false;
        deleteLater();
    }
}

bool frmCraneConfig::event(QEvent* event) {
    // Returning true uses up the deletion request and the window lives on; Match repeats the
    // request later. Otherwise matcher_, a member of this window, could be destroyed while one of
    // its methods is still running.
    if (event->type() == QEvent::DeferredDelete && matching_ > 0) {
        deleteAfterMatching_ = true;
        return true;
    }
    return QMainWindow::event(event);
}

// A key that moves a list's highlight (the arrows, Page Up and Down, Home,
// End) picks the item it lands on, as a click on it does; Return, Enter and
// Space pick the highlighted item.
bool frmCraneConfig::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    for (int k = 0; k < 4; ++k) {
        if (watched != lvw_[k]) continue;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool pickKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             key->key() == Qt::Key_Space;
        // With Ctrl or Alt held, these keys are left to the list like other keys. Without them the
        // key is used up here even if no row is highlighted.
        if (pickKey && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (lvw_[k]->currentRow() >= 0) ItemClick(k, lvw_[k]->currentRow());
            return true;
        }
        // The list is given the key by a direct call to event(), which does not pass through this
        // filter again. The cast is needed because event() is public in QObject but protected in
        // the list class.
        const int before = lvw_[k]->currentRow();
        // The list moves its highlight first; the pick follows it.
        static_cast<QObject*>(lvw_[k])->event(event);
        const int after = lvw_[k]->currentRow();
        // Down from row 2 lands on row 3 and picks it; End on the last row moves nothing and picks
        // nothing.
        if (after >= 0 && after != before) ItemClick(k, after);
        // The list has already handled the key, so passing it on would handle it twice.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmCraneConfig::ToggleSelected(int k) {
    if (refreshing_) return;
    Match([this, k] { matcher_.chkSelected_UserClick(k); });
}

// ---- captions ----------------------------------------------------------------

void frmCraneConfig::SetCraneConfigCaptions() {
    setWindowTitle(Q(214) + ToQ(prefs().OwnerName));
    SetPlainCaption(Label1, UIText(215));
    SetPlainCaption(Label3, UIText(216));
    Command1->setText(Q(163));
    config_goto_menu->setTitle(Q(34));
    config_main_menu->setText(Q(35));
    config_file->setTitle(Q(17));
    config_next_menu->setText(Q(124));
    config_previous_menu->setText(Q(122));
    config_exit->setText(Q(33));
    config_help->setTitle(Q(81));
    config_help_contents->setText(Q(110));
    config_help_with_config->setText(Q(113));
    Command2->setText(Q(162));
    label2->setToolTip(Q(251));
    lblSelected[0]->setToolTip(Q(252));
    lblSelected[3]->setToolTip(Q(253));
    lblSelected[1]->setToolTip(Q(254));
    lblSelected[2]->setToolTip(Q(255));
    lvwBoomLength->setToolTip(Q(256));
    lvwTowerLength->setToolTip(Q(257));
    lvwJibLength->setToolTip(Q(258));
    lvwJibOffset->setToolTip(Q(259));
    chkSelected[0]->setToolTip(Q(260));
    chkSelected[3]->setToolTip(Q(261));
    chkSelected[1]->setToolTip(Q(262));
    chkSelected[2]->setToolTip(Q(263));
    Command1->setToolTip(Q(264));
    // The same text as the Previous menu command, without the ampersand, which marks a shortcut in
    // a menu but would show as a character in a tool tip.
    Command2->setToolTip(ToQ(StripAmpersand(UIText(122))));
    const auto& cd = selectedCraneData();
    // An unknown crane type has no kind to take headings from, so only the general captions above
    // are set.
    if (!IsKnownCraneType(craneChoice().CraneTypeCode)) return;
    // Worked out afresh because the member ConfigKind is still 0 when Form_Load first calls this
    // method.
    const int kind = ConfigKindOfCrane(craneChoice(), cd);
    for (const auto& h : ListHeadings(kind, prefs().MetricUnits == 1))
        SetPlainCaption(Label4[h.index], h.text);
    for (const auto& c : CheckBoxCaptions(kind))
        chkSelected[c.index]->setText(ToQ(c.text));
    // The description of the current choice comes first; the title in the crane data stands in
    // when it is empty.
    SetPlainCaption(label2, NormalizeCraneName(craneChoice().CurrentCraneDescription.empty()
                                                   ? cd.CraneTitle
                                                   : craneChoice().CurrentCraneDescription));
    // New captions can have longer words, so the columns are measured again.
    FitListWidths();
    SetLabelToolTips(this);
}

// ---- commands ----------------------------------------------------------------

void frmCraneConfig::Next() {
    // The charts of a crane data folder that has gone cannot be listed.
    if (!CraneDataFolderAtHand()) return;
    // An error is told to the user and does not hold up the rest; the chart picker opens either
    // way.
    if (Status st = CompleteConfigurationParameters(selectedCraneData(), craneChoice()); !st)
        MsgBox(st.error().description, mb::OKOnly);
    PrepareChartPicker(craneChoice(), craneData(), programValues().search.ConfigValidation);
    GoOnToChartPicker(this, ChartPickFor::CraneConfiguration);
}

void frmCraneConfig::Previous() {
    // Keeps further clicks and keys from this window while it is being left.
    setEnabled(false);
    // craneLibrary_ turns null if the library window has been destroyed, and that null is passed
    // on. Unload then marks the close as the program's own, so closeEvent does not show the
    // library a second time, except during a build-all run.
    ShowCraneLibraryWindow(craneLibrary_.data());
    Unload();
}

void frmCraneConfig::MainMenu() {
    setEnabled(false);
    // If there is no main menu window, this one simply closes.
    if (QWidget* menu = TopLevelNamed("frmMainMenu")) {
        CenterOverCurrentForm(menu);
        menu->show();
        // Set before Unload, so the destructor finds another window as the current form and leaves
        // it in place.
        forms().CurrentForm = menu;
    }
    Unload();
}

void frmCraneConfig::ExitProgramCommand() {
    veltrano::ExitProgram(true);
}

void frmCraneConfig::HelpContents() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowHelpTopic(1914);
    QApplication::restoreOverrideCursor();
}

void frmCraneConfig::HelpWithConfig() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ShowHelpTopic(1926);
    QApplication::restoreOverrideCursor();
}

void frmCraneConfig::Unload() {
    // Must be set before close(), which calls closeEvent at once; otherwise the close would be
    // taken for the user's and bring back the crane library.
    closingByCode_ = true;
    if (g_loaded == this) g_loaded = nullptr;
    close();
}

void frmCraneConfig::closeEvent(QCloseEvent* event) {
    // The close box, and the library's build-all run, go back to the library.
    if (!closingByCode_ || craneSpec().building_all_wizards) {
        // Set before the library is shown, so that a further close arriving during that call does
        // not run this branch again outside a build-all run.
        closingByCode_ = true;
        ShowCraneLibraryWindow(craneLibrary_.data());
    }
    // The close box does not pass through Unload, so the window is taken off the record here as
    // well. The test leaves a newer window's entry alone.
    if (g_loaded == this) g_loaded = nullptr;
    event->accept();
}

} // namespace veltrano
