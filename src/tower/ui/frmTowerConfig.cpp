/*
 * Runs the window in which a tower crane's base, jib length and mast-section counts are picked,
 * with the hook height worked out again after a choice. Form_Load fills the controls from the
 * current crane choice and the selected crane's data; picks are handed on through ChooseTowerBase,
 * ChooseTowerJib and ApplyTowerHeight, with UpdateTowerHeight as their common step. g_loaded
 * registers at most one window, and filling_ keeps the box handlers quiet while code fills the
 * boxes. Continue checks the counts and goes on to the chart picker; Cancel and the close box lead
 * back to the crane library.
 */
#include "tower/ui/frmTowerConfig.h"

#include "app/ui/forms.h"
#include "app/user_info.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "library/ui/frmCraneSpec.h"
#include "library/ui/list_state_icons.h"
#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "tower/tower_config.h"
#include "tower/tower_files.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrano {

namespace {

// The registered window. A QPointer turns null by itself when its widget is destroyed, so Loaded()
// cannot return a dangling pointer.
QPointer<frmTowerConfig> g_loaded;

constexpr const char* kTitleStyle =
    "background-color: rgb(0,0,128); color: white; border: 1px solid black;";
constexpr const char* kValueStyle =
    "background-color: palette(base); color: palette(text); border: 1px solid black;";

// Design sizes in twips; the layouts take them as the controls' least sizes
// and let a longer caption widen its control.
constexpr int kTitleWidth = 3750, kHeaderWidth = 5385, kLineHeight = 255;
constexpr int kFrameSide = 3135, kBoxWidth = 2655, kBoxHeight = 315, kPictureHeight = 1935;
constexpr int kJibWidth = 1515, kJibListHeight = 2595;
constexpr int kCountLabelWidth = 1455, kCountWidth = 1215;
constexpr int kHookWidth = 1995, kButtonWidth = 1290, kButtonHeight = 495;
constexpr int kDesignWidth = 8880, kDesignHeight = 6780;

// Twips to whole pixels across, rounded down: at 15 twips a pixel kTitleWidth 3750 gives 250. The
// lower bound of 1 keeps a TwipsPerPixelX of 0 from dividing by zero.
int Px(int twips) {
    return twips / std::max<int>(1, app().TwipsPerPixelX);
}
int Py(int twips) {
    return twips / std::max<int>(1, app().TwipsPerPixelY);
}
// The caption from the loaded texts, or the English wording given here when that slot is empty, so
// a missing text never leaves a blank button or title.
QString Slot(int slot, const char* english) {
    const std::string& t = UIText(slot);
    return ToQ(t.empty() ? std::string(english) : t);
}

} // namespace

frmTowerConfig* frmTowerConfig::Loaded() {
    return g_loaded.data();
}

// Opens the window for a crane the library has just loaded. An open window is filled again even
// for the same file, which drops the counts entered before; a new one needs no extra call because
// its constructor runs Form_Load.
frmTowerConfig* frmTowerConfig::OpenFromLibrary(QWidget* craneLibrary) {
    frmTowerConfig* w = g_loaded.data();
    if (w) {
        w->craneLibrary_ = craneLibrary;
        // The library loaded a crane afresh: its lists start afresh too.
        w->Form_Load();
    } else {
        w = new frmTowerConfig(craneLibrary);
    }
    w->show();
    w->raise();
    // Set only after Form_Load has run: until then CurrentForm still names the window before this
    // one, and Form_Load places this window over it.
    forms().CurrentForm = w;
    return w;
}

// Brings the window back without losing what was entered: it is filled again only when the current
// configuration differs from loadedFor_. The names are compared in lower case, so a difference in
// letter case alone does not put the counts back to 0.
bool frmTowerConfig::Show() {
    frmTowerConfig* w = g_loaded.data();
    if (!w) {
        w = new frmTowerConfig(nullptr);
    } else if (ToLowerAscii(w->loadedFor_) != ToLowerAscii(craneChoice().CurrentCraneFile)) {
        // Made for another configuration: its bases and sections are not
        // this crane's.
        w->Form_Load();
    }
    w->setEnabled(true);
    w->show();
    w->raise();
    forms().CurrentForm = w;
    return true;
}

frmTowerConfig::frmTowerConfig(QWidget* craneLibrary) : craneLibrary_(craneLibrary) {
    setObjectName("frmTowerConfig");
    // Closing destroys the window, so a later opening builds a new one and nothing entered
    // survives in the controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    g_loaded = this;
    // The controls must exist before Form_Load, which writes to nearly all of them without
    // checking for null.
    BuildControls();
    Form_Load();
}

frmTowerConfig::~frmTowerConfig() {
    // CurrentForm is cleared so that the next Form_Load does not ask a destroyed window for its
    // place.
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
    // Deletion on close comes later than the close itself, so another window may have registered
    // by now; only this window's own entry is taken out.
    if (g_loaded == this) g_loaded = nullptr;
}

void frmTowerConfig::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    // Makes the labels of this window. Plain text keeps a crane name containing "<" or "&lt;" from
    // being read as markup.
    auto label = [](QWidget* parent, const char* name, const char* style) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        if (style) l->setStyleSheet(style);
        return l;
    };
    lblCraneHeader = label(central, "lblCraneHeader", kTitleStyle);
    lblCraneName = label(central, "lblCraneName", kValueStyle);
    lblHeader = label(central, "lblHeader", kTitleStyle);

    fmTowerBase = new QFrame(central);
    fmTowerBase->setObjectName("fmTowerBase");
    fmTowerBase->setFrameShape(QFrame::Box);
    lblTowerBase = label(fmTowerBase, "lblTowerBase", kTitleStyle);
    lblTowerBase->setWordWrap(true);
    cboBase = new QComboBox(fmTowerBase);
    cboBase->setObjectName("cboBase");
    picBase = new QLabel(fmTowerBase);
    picBase->setObjectName("picBase");
    picBase->setFrameShape(QFrame::Box);
    picBase->setAutoFillBackground(true);
    // The signal also fires when code clears or fills the box. filling_ holds those back, and
    // ListTowerBases calls cboBase_Click itself once the list is complete.
    connect(cboBase, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!filling_) cboBase_Click();
    });

    lblJibLength = label(central, "lblJibLength", kTitleStyle);
    lblJibLengthUnits = label(central, "lblJibLengthUnits", kTitleStyle);
    lblSelectedJibLength = label(central, "lblSelectedJibLength", kValueStyle);
    lblSelectedJibLength->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lvwJibLength = new QListWidget(central);
    lvwJibLength->setObjectName("lvwJibLength");
    lvwJibLength->setIconSize(QSize(16, 16));
    lvwJibLength->setSelectionMode(QAbstractItemView::SingleSelection);
    // itemClicked comes from the user's mouse only. The setCurrentItem calls in this class do not
    // raise it, so the handler can set the current item without calling itself again.
    connect(lvwJibLength, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lvwJibLength_ItemClick(item); });

    fmTowerSections = new QFrame(central);
    fmTowerSections->setObjectName("fmTowerSections");
    fmTowerSections->setFrameShape(QFrame::Box);
    lblTowerSections = label(fmTowerSections, "lblTowerSections", kTitleStyle);
    lblTowerSections->setWordWrap(true);
    QStringList counts;
    for (int n = 0; n <= 30; ++n)
        counts << QString::number(n);
    for (int i = 0; i < 7; ++i) {
        lblNumSections[i] = label(fmTowerSections, "lblNumSections", nullptr);
        lblNumSections[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblNumSections[i]->setAttribute(Qt::WA_TranslucentBackground);
        lblNumSections[i]->setMinimumSize(Px(kCountLabelWidth), Py(kLineHeight));
        auto* c = new QComboBox(fmTowerSections);
        c->setObjectName("cboNumSections");
        c->setProperty("index", i);
        c->setEditable(true);
        // Filled before the signals below are connected: adding the first entry already changes
        // index and text, and UpdateTowerHeight reads all seven boxes, of which the later ones do
        // not exist yet.
        c->addItems(counts);
        c->setMinimumSize(Px(kCountWidth), Py(kBoxHeight));
        // Any row's count changes the tower's height.
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) cboNumSections_Change();
        });
        // The box is editable, so a count can be typed that matches no listed entry, such as 45
        // when the list ends at 30. The index signal alone would miss it; the text signal brings
        // it to the height as well.
        connect(c, &QComboBox::editTextChanged, this, [this] {
            if (!filling_) cboNumSections_Change();
        });
        cboNumSections[i] = c;
    }

    lblHookHeightLabel = label(central, "lblHookHeightLabel", kTitleStyle);
    lblHookHeight = label(central, "lblHookHeight", kValueStyle);
    cmdOK = new QPushButton(central);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton(central);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    ArrangeControls(central);
}

// The arrangement: the crane's title and name and the request centred at the
// top; the base frame, the jib column and the sections frame side by side,
// the jib column centred and each frame centred in the room beside it; the
// hook height centred under the jib list a tenth of the way down the room
// left, and Continue and Cancel below it, centred on 0.4 and 0.6 of the
// width. The room of a window larger than its design goes into the gaps.
void frmTowerConfig::ArrangeControls(QWidget* central) {
    const int line = Py(kLineHeight);
    for (QLabel* l : {lblCraneHeader, lblCraneName, lblHeader, lblJibLength, lblJibLengthUnits,
                      lblSelectedJibLength, lblHookHeightLabel, lblHookHeight})
        l->setMinimumHeight(line);
    lblCraneHeader->setMinimumWidth(Px(kTitleWidth));
    lblHeader->setMinimumWidth(Px(kHeaderWidth));
    lblTowerBase->setMinimumHeight(line);
    lblTowerSections->setMinimumHeight(line);
    cboBase->setMinimumSize(Px(kBoxWidth), Py(kBoxHeight));
    // The picture keeps its design size: the base drawing is fitted to it.
    picBase->setFixedSize(Px(kBoxWidth), Py(kPictureHeight));
    lblJibLength->setMinimumWidth(Px(kJibWidth));
    lvwJibLength->setFixedHeight(Py(kJibListHeight));
    lblHookHeightLabel->setMinimumWidth(Px(kHookWidth));
    for (QPushButton* b : {cmdOK, cmdCancel})
        b->setMinimumSize(Px(kButtonWidth), Py(kButtonHeight));
    fmTowerBase->setMinimumSize(Px(kFrameSide), Py(kFrameSide));
    fmTowerSections->setMinimumSize(Px(kFrameSide), Py(kFrameSide));

    // A column of controls as wide as its widest, centred in its row.
    auto centred = [](std::initializer_list<QWidget*> widgets, int spacing) {
        // Equal stretches left and right of the column take the spare width in halves, which
        // centres it. Widgets in one column share the width of the widest, so the crane's title
        // and name form one block.
        auto* column = new QVBoxLayout;
        column->setSpacing(spacing);
        for (QWidget* w : widgets)
            column->addWidget(w);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addLayout(column);
        row->addStretch(1);
        return row;
    };

    // Each frame: its title bar across the top, its controls under it.
    auto* base = new QVBoxLayout(fmTowerBase);
    base->setContentsMargins(1, 1, 1, Px(120));
    base->setSpacing(0);
    base->addWidget(lblTowerBase);
    auto* baseRows = new QVBoxLayout;
    baseRows->setContentsMargins(Px(240), Py(225), Px(240), 0);
    baseRows->setSpacing(Py(165));
    baseRows->addWidget(cboBase);
    baseRows->addWidget(picBase, 0, Qt::AlignHCenter);
    base->addLayout(baseRows);
    base->addStretch(1);

    auto* sections = new QVBoxLayout(fmTowerSections);
    sections->setContentsMargins(1, 1, 1, Px(120));
    sections->setSpacing(0);
    sections->addWidget(lblTowerSections);
    auto* rows = new QGridLayout;
    rows->setContentsMargins(Px(120), Py(195), Px(120), 0);
    rows->setHorizontalSpacing(Px(225));
    rows->setVerticalSpacing(Py(45));
    for (int i = 0; i < 7; ++i) {
        rows->addWidget(lblNumSections[i], i, 0);
        rows->addWidget(cboNumSections[i], i, 1);
    }
    // Spare width goes to the captions' column; being right-aligned, they stay next to their
    // boxes.
    rows->setColumnStretch(0, 1);
    sections->addLayout(rows);
    sections->addStretch(1);

    auto* jib = new QVBoxLayout;
    jib->setSpacing(0);
    jib->addWidget(lblJibLength);
    jib->addWidget(lblJibLengthUnits);
    jib->addWidget(lblSelectedJibLength);
    jib->addSpacing(Py(45));
    jib->addWidget(lvwJibLength);

    auto* middle = new QGridLayout;
    middle->setHorizontalSpacing(0);
    middle->addWidget(fmTowerBase, 0, 1, Qt::AlignTop);
    middle->addLayout(jib, 0, 3, Qt::AlignTop);
    middle->addWidget(fmTowerSections, 0, 5, Qt::AlignTop);
    // Columns 1, 3 and 5 hold the controls and the even ones are gaps that share the spare width
    // equally. The two inner gaps also have a least width, 23 pixels at 15 twips a pixel, so the
    // frames never touch the jib column.
    for (int c : {0, 2, 4, 6})
        middle->setColumnStretch(c, 1);
    middle->setColumnMinimumWidth(2, Px(345));
    middle->setColumnMinimumWidth(4, Px(345));

    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(0);
    buttons->addWidget(cmdOK, 0, 1);
    buttons->addWidget(cmdCancel, 0, 3);
    // The outer gaps take four tenths of the spare width each and the one between the buttons two
    // tenths, though at least 1110 twips, 74 pixels at 15 twips a pixel.
    buttons->setColumnStretch(0, 4);
    buttons->setColumnStretch(2, 2);
    buttons->setColumnStretch(4, 4);
    buttons->setColumnMinimumWidth(2, Px(1110));

    auto* page = new QVBoxLayout(central);
    page->setContentsMargins(0, Py(360), 0, Py(120));
    page->setSpacing(0);
    page->addLayout(centred({lblCraneHeader, lblCraneName}, 0));
    page->addSpacing(Py(240));
    page->addLayout(centred({lblHeader}, 0));
    page->addSpacing(Py(345));
    page->addLayout(middle);
    page->addSpacing(Py(225));
    // The three stretches, 10, 18 and 72, add up to 100 and can be read as percentages of the
    // spare height: with 200 pixels to spare, 20 go above the hook height, 36 between it and the
    // buttons and 144 below them.
    page->addStretch(10);
    page->addLayout(centred({lblHookHeightLabel, lblHookHeight}, 0));
    page->addSpacing(Py(225));
    page->addStretch(18);
    page->addLayout(buttons);
    page->addStretch(72);
}

// ---- the load sequence -----------------------------------------------------------

void frmTowerConfig::Form_Load() {
    // The window takes the main window's size, given in twips, but never less than the design
    // size. A width or height of 0 or below counts as not known and gives the design value.
    const int w = app().MainWindowWidth > 0 ? Px(app().MainWindowWidth) : Px(kDesignWidth);
    const int h = app().MainWindowHeight > 0 ? Py(app().MainWindowHeight) : Py(kDesignHeight);
    setFixedSize(std::max(w, Px(kDesignWidth)), std::max(h, Py(kDesignHeight)));
    // Laid over the window the user comes from, if that is still visible. On a reload CurrentForm
    // can be this window itself, which then stays where it is.
    if (QWidget* over = forms().CurrentForm; over && over != this && over->isVisible())
        move(over->frameGeometry().topLeft());
    const CraneChoice& choice = craneChoice();
    setWindowTitle(Slot(214, "Crane Configuration Menu: ") + ToQ(prefs().OwnerName));
    lblCraneHeader->setText(Slot(215, "Selected Crane"));
    lblCraneName->setText(ToQ(NormalizeCraneName(choice.CurrentCraneDescription)));
    lblHeader->setText(Slot(216, "Please configure the crane using the following options:"));
    lblTowerBase->setText(ToQ(ProgramText(ProgramTextId::TowerBase)));
    lblTowerSections->setText(ToQ(ProgramText(ProgramTextId::MastSections)));
    // A tower crane's jib is its working boom, not the fixed jib of a mobile crane.
    lblJibLength->setText(ToQ(ProgramText(ProgramTextId::TowerJib)));
    const bool metric = prefs().MetricUnits != 0;
    lblJibLengthUnits->setText(metric ? Slot(229, "Length (m)") : Slot(228, "Length (ft)"));
    lblHookHeightLabel->setText(metric ? Slot(571, "Hook Height (m)")
                                       : Slot(570, "Hook Height (ft)"));
    cmdOK->setText(Slot(163, "Continue"));
    cmdCancel->setText(Slot(162, "Cancel"));
    lblSelectedJibLength->clear();
    lblHookHeight->clear();

    // From here the order matters. loadedFor_ is what Show() compares later, and bases_ must be
    // filled before ListTowerBases reads it. That call chooses the standard base, after which the
    // section rows and jib lengths are taken from the selected crane's data.
    loadedFor_ = choice.CurrentCraneFile;
    bases_ = ListTowerBaseFiles(choice.CurrentCraneFile);
    ListTowerBases();
    ShowTowerSections();
    ListTowerJibLengths();
    // Needed for a crane without jib lengths too: ListTowerJibLengths then returns before it
    // reaches an item click, which would have updated the height.
    UpdateTowerHeight();
    // Measures captions and list entries, so it has to follow the steps that fill them.
    EvenFrameWidths();
    // Applies the new widths at once instead of waiting for the next layout event.
    if (layout()) layout()->activate();
}

// The two frames as wide as the wider of them, so the jib column between
// them stays in the middle of the window; the jib list as wide as its
// captions or its longest length, at least its design width.
void frmTowerConfig::EvenFrameWidths() {
    // The longest entry alone is not enough room: the list's frame on both sides and a vertical
    // scroll bar are added, so the bar does not cover the numbers.
    int list = std::max(Px(kJibWidth), lvwJibLength->sizeHintForColumn(0) +
                                           2 * lvwJibLength->frameWidth() +
                                           style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (QLabel* l : {lblJibLength, lblJibLengthUnits, lblSelectedJibLength})
        list = std::max(list, l->sizeHint().width());
    lvwJibLength->setFixedWidth(list);
    fmTowerBase->setMinimumWidth(Px(kFrameSide));
    fmTowerSections->setMinimumWidth(Px(kFrameSide));
    // Both frames get the larger of the two wishes: with 211 and 260 pixels both become 260.
    const int w = std::max(fmTowerBase->sizeHint().width(), fmTowerSections->sizeHint().width());
    fmTowerBase->setMinimumWidth(w);
    fmTowerSections->setMinimumWidth(w);
}

// Fills the base box, with the crane's subtitle standing for the standard base, number 0. Hidden
// bases are left out, so a row is not a base number; the number travels as item data. With bases 1
// to 3 and base 2 hidden, rows 0, 1 and 2 carry 0, 1 and 3.
void frmTowerConfig::ListTowerBases() {
    const TowerBaseList& t = bases_;
    filling_ = true;
    cboBase->clear();
    cboBase->addItem(ToQ(selectedCraneData().CraneSubtitle), 0);
    for (int n = 1; n <= t.Count; ++n)
        if (t.HiddenFlags[static_cast<std::size_t>(n)] == 0)
            cboBase->addItem(ToQ(t.Descriptions[static_cast<std::size_t>(n)]), n);
    cboBase->setCurrentIndex(0);
    filling_ = false;
    // Called by hand because the signal was held back, so choice, height and picture match the
    // first row.
    cboBase_Click();
}

// Passes the row's base number on, then refreshes height and picture even if the base could not be
// applied. An empty box has no item data and reads as 0, the standard base.
void frmTowerConfig::cboBase_Click() {
    const int n = cboBase->currentData().toInt();
    if (Status st = ChooseTowerBase(n); !st) {
        // The loader has told the user what it could not read.
    }
    UpdateTowerHeight();
    ShowBasePicture(n);
}

// Draws the base's picture centred on white. A smaller picture keeps its size; a larger one is
// reduced in proportion until it fits. The base number 0 asks for the standard base's picture.
void frmTowerConfig::ShowBasePicture(int baseNumber) {
    const std::string name = TowerBasePictureName(craneChoice().CurrentCraneFile, baseNumber);
    const auto path = name.empty() ? std::nullopt : DataFilePath(name);
    QPalette pal = picBase->palette();
    QImage image;
    if (path) image.load(QString::fromStdString(path->string()));
    if (!path || image.isNull()) {
        // No picture, or one that cannot be read: an empty box.
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        picBase->setPalette(pal);
        picBase->clear();
        return;
    }
    pal.setColor(QPalette::Window, Qt::white);
    picBase->setPalette(pal);
    // The inner area without the frame line. It is already right during the constructor's load,
    // before any layout has run, because picBase has a fixed size.
    const int SW = picBase->contentsRect().width(), SH = picBase->contentsRect().height();
    const double W = image.width(), H = image.height();
    QRectF at;
    if (W <= SW && H <= SH) {
        at = QRectF((SW - W) / 2, (SH - H) / 2, W, H);
    } else {
        // The smaller ratio decides, so neither side sticks out. In an area of 175 by 127 a
        // picture of 350 by 127 gives rw 0.5 and rh 1: it is drawn 175 wide and 63.5 high,
        // starting 31.75 from the top.
        const double rw = SW / W, rh = SH / H;
        if (rw >= rh)
            at = QRectF((SW - W * rh) / 2, 0, W * rh, H * rh);
        else
            at = QRectF(0, (SH - H * rw) / 2, W * rw, H * rw);
    }
    QPixmap canvas(SW, SH);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at, image);
    // Painting has to be finished before the pixmap is handed to the label, which shares its data.
    p.end();
    picBase->setPixmap(canvas);
}

// Shows one row per section length, at most seven, with its count at 0. All rows are hidden first,
// so a crane with three lengths does not keep the rows of one that had five.
void frmTowerConfig::ShowTowerSections() {
    const std::vector<float>& lengths = selectedCraneData().TowerSectionLengths;
    filling_ = true;
    for (int i = 0; i < 7; ++i) {
        lblNumSections[i]->hide();
        cboNumSections[i]->hide();
    }
    for (std::size_t i = 0; i < lengths.size() && i < 7; ++i) {
        lblNumSections[i]->setText(
            ToQ(FillText(ProgramText(ProgramTextId::SectionsOfLength),
                         {FormatTowerLength(lengths[i], true, false, prefs().MetricUnits != 0)})));
        lblNumSections[i]->show();
        cboNumSections[i]->setCurrentIndex(0);
        // The text is set along with the index because the sum is taken from the text, not from
        // the chosen entry.
        cboNumSections[i]->setEditText("0");
        cboNumSections[i]->show();
    }
    filling_ = false;
    UpdateTowerHeight();
}

void frmTowerConfig::cboNumSections_Change() {
    UpdateTowerHeight();
}

// Sums the seven count texts, in row order, marks a row that cannot be used and gives the total to
// the selected crane. TowerHeight keeps what ApplyTowerHeight returns, and that is the hook height
// shown.
void frmTowerConfig::UpdateTowerHeight() {
    std::vector<std::string> texts;
    for (int i = 0; i < 7; ++i)
        texts.push_back(FromQ(cboNumSections[i]->currentText()));
    const TowerSectionTotal total =
        SumTowerSections(SelectedCraneRecord(), texts, prefs().MetricUnits != 0);
    // The rows are styled afresh on each pass, so the tint disappears as soon as a count is
    // corrected. A negative BadRow matches no row and clears them all.
    for (std::size_t i = 0; i < 7; ++i)
        cboNumSections[i]->setStyleSheet(static_cast<int>(i) == total.BadRow
                                             ? "QComboBox { background-color: rgb(255,220,220); }"
                                             : QString());
    TowerHeight = ApplyTowerHeight(SelectedCraneRecord(), total.Total);
    lblHookHeight->setText(
        ToQ(FormatTowerLength(TowerHeight, true, false, prefs().MetricUnits != 0)));
}

// Lists the jib lengths from entry 1 on; entry 0 is not offered. Each item carries its index in
// JibLengthList, which is what ChooseTowerJib is given.
void frmTowerConfig::ListTowerJibLengths() {
    const std::vector<float>& jibs = selectedCraneData().JibLengthList;
    lvwJibLength->clear();
    for (std::size_t i = 1; i < jibs.size(); ++i) {
        std::string text = FormatTowerLength(jibs[i], false, false, prefs().MetricUnits != 0);
        auto* item = new QListWidgetItem(ListStateIcon(false), ToQ(text));
        item->setData(Qt::UserRole, static_cast<int>(i));
        lvwJibLength->addItem(item);
    }
    // With nothing to choose, no jib is set and the selected length stays blank, as Form_Load left
    // it.
    if (lvwJibLength->count() == 0) return;
    QListWidgetItem* last = lvwJibLength->item(lvwJibLength->count() - 1);
    lvwJibLength->setCurrentItem(last);
    // Making an item current raises no click, so the handler is called directly to choose the last
    // length of the list.
    lvwJibLength_ItemClick(last);
}

void frmTowerConfig::lvwJibLength_ItemClick(QListWidgetItem* item) {
    if (!item) return;
    // Must come before ShowSelectedJibLength, which reads the list's current item and not this
    // argument.
    lvwJibLength->setCurrentItem(item);
    ShowSelectedJibLength();
    (void)ChooseTowerJib(SelectedCraneRecord(), item->data(Qt::UserRole).toInt());
    for (int i = 0; i < lvwJibLength->count(); ++i)
        lvwJibLength->item(i)->setIcon(ListStateIcon(false));
    item->setIcon(ListStateIcon(true));
    // Comes after ChooseTowerJib, so the height is worked out on the crane record with the new
    // jib.
    UpdateTowerHeight();
}

void frmTowerConfig::ShowSelectedJibLength() {
    QListWidgetItem* item = lvwJibLength->currentItem();
    if (!item) return;
    // Reads the number back from the item's text, so the label repeats the length as listed, in
    // the unit shown there. Text that is no number counts as 0.
    const auto shown = ReadLocaleNumber(FromQ(item->text()));
    lblSelectedJibLength->setText(ToQ(FormatTowerLength(static_cast<float>(shown.value_or(0.0)),
                                                        true, true, prefs().MetricUnits != 0)));
}

// ---- leaving ------------------------------------------------------------------------

void frmTowerConfig::cmdOK_Click() {
    // Brings the crane up to date with the boxes once more. The sum is then taken again because
    // the row and message of a bad count are not kept by UpdateTowerHeight.
    UpdateTowerHeight();
    std::vector<std::string> texts;
    for (int i = 0; i < 7; ++i)
        texts.push_back(FromQ(cboNumSections[i]->currentText()));
    const TowerSectionTotal total =
        SumTowerSections(SelectedCraneRecord(), texts, prefs().MetricUnits != 0);
    if (total.BadRow >= 0) {
        MsgBox(total.Message, mb::OKOnly + mb::Exclamation, UIText(1142));
        // BadRow is known to be 0 or more here, so the conversion to an index is valid. The window
        // stays open with the cursor in the row to correct.
        cboNumSections[static_cast<std::size_t>(total.BadRow)]->setFocus();
        return;
    }
    // Goes on only when the tower could be completed; otherwise the reason is shown and the
    // choices stay in the window. The same holds when the data folder is not at hand: the chart
    // picker is opened last, after all checks.
    if (Status st = ContinueTowerConfiguration(craneData()); !st) {
        MsgBox(st.error().description, mb::OKOnly, UIText(1142));
        return;
    }
    if (!CraneDataFolderAtHand()) return;
    GoOnToChartPicker(this, ChartPickFor::TowerConfiguration);
}

void frmTowerConfig::cmdCancel_Click() {
    // Takes no more input while the library window is brought up. The pointer passed next is null
    // if Show() created this window.
    setEnabled(false);
    ShowCraneLibraryWindow(craneLibrary_.data());
    Unload();
}

// Closes without running Cancel, since closingByCode_ tells closeEvent that the caller has dealt
// with the rest. The entry in g_loaded goes first, because the object itself lives a little longer
// than the close.
void frmTowerConfig::Unload() {
    closingByCode_ = true;
    if (g_loaded == this) g_loaded = nullptr;
    close();
}

void frmTowerConfig::closeEvent(QCloseEvent* event) {
    if (!closingByCode_) {
        // Closing from the control menu or the close box is Cancel.
        closingByCode_ = true;
        // The flag is set before this call because Cancel ends in Unload, which calls close()
        // again; without it a nested close event could start Cancel a second time.
        cmdCancel_Click();
    }
    if (g_loaded == this) g_loaded = nullptr;
    event->accept();
}

} // namespace veltrano
