// The lift view's controls: the canvas, the inputs' toolbar and readouts on
// the left, the draw styles and quick buttons over the canvas and the chart
// line under it.
#include "app/ui/palette_colours.h"
#include "liftview/ui/frmLiftDisplay.h"

#include "liftview/ui/lift_canvas.h"
#include "liftview/ui/scene_progress_bar.h"
#include "print/ui/frmPrintPreview.h"
#include "text/ui/text_widgets.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>

namespace veltrano {

namespace {

const QString kPanelStyle = "background:#1f3a68; color:white;";

// A panel title in `points`, the style sheet's size winning over the font's.
void SetTitleStyle(QLabel* l, double points) {
    l->setStyleSheet(kPanelStyle +
                     QString(" border:1px solid #0d1d38; font-size:%1pt;").arg(points));
}

QLabel* TitleLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    SetTitleStyle(l, 8);
    return l;
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(
        "background:palette(base); color:palette(text); border:1px solid #6a7890; font-size:10pt;");
    MarkNoToolTip(l);
    return l;
}

// The toolbar's buttons in their places, two a row.
constexpr int kToolbarOrder[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 14};

} // namespace

void frmLiftDisplay::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("frmLiftDisplayClient");
    central->setStyleSheet("#frmLiftDisplayClient { background:" +
                           CssColour(FaceColour(QColor(0xd4, 0xd8, 0xde))) + "; }");
    setCentralWidget(central);
    BuildCanvas(central);
    BuildToolButtons(central);
    BuildReadouts(central);
    BuildQuickButtons(central);
    AddLanguageKeys(this);
    ArrangeControls(central);
    SetControlTabOrder();
}

// The canvas: the pointer's place in the readouts, a zoom box to print.
void frmLiftDisplay::BuildCanvas(QWidget* central) {
    Picture1 = new LiftCanvas(central);
    Picture1->onPointerMoved = [this](double x, double y) { PointerAt(x, y); };
    // A zoom box to print opens the preview beside the view.
    Picture1->onZoomBoxChosen = [this] {
        (void)frmPrintPreview::ShowModeless(this, Picture1->ZoomBox(), [this] {
            Picture1->EndZoomBoxPick();
            RedrawLiftView();
        });
    };
    Picture1->readouts = [this]() {
        auto read = [](QLabel* l) { return ReadLocaleNumber(FromQ(l->text())).value_or(0.0); };
        return std::pair<double, double>{read(Label1[7]), read(Label1[8])};
    };
}

// The inputs' toolbar under its title, and the draw styles with the drawing's
// progress.
void frmLiftDisplay::BuildToolButtons(QWidget* central) {
    Label5 = TitleLabel(central, "Label5");
    Label6 = TitleLabel(central, "Label6");
    for (QLabel* l : {Label5, Label6})
        l->setStyleSheet(kPanelStyle + " font-weight:bold; font-size:9.75pt;");

    BuildToolbarActions();
    for (int i = 0; i < 16; ++i) {
        if (i == 8) continue;
        auto* b = new QToolButton(central);
        b->setObjectName(QString("SSCommand1_%1").arg(i));
        b->setIconSize(QSize(30, 30));
        b->setAutoRaise(false);
        b->setDefaultAction(toolbarActions_[i]);
        SSCommand1[i] = b;
    }
    SSCommand1[7]->hide(); // tower cranes only

    PicViewMode = new QFrame(central);
    PicViewMode->setObjectName("PicViewMode");
    auto* modeRow = new QHBoxLayout(PicViewMode);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QToolButton(PicViewMode);
        c->setObjectName(QString("chkViewMode_%1").arg(i));
        c->setFixedSize(22, 20);
        c->setDefaultAction(drawStyleActions[i]);
        chkViewMode[i] = c;
        modeRow->addWidget(c);
    }
    modeRow->addSpacing(4);
    auto* picDrawProgress = new SceneProgressBar(PicViewMode);
    picDrawProgress->setFixedSize(100, 14);
    modeRow->addWidget(picDrawProgress);
}

// The four readouts under their titles, and the chart line.
void frmLiftDisplay::BuildReadouts(QWidget* central) {
    for (int i = 5; i <= 8; ++i) {
        Label0[i] = TitleLabel(central, ("Label0_" + std::to_string(i)).c_str());
        Label0[i]->setStyleSheet(kPanelStyle + " border:1px solid #0d1d38;");
        QFont titleFont = Label0[i]->font();
        titleFont.setPointSizeF(8.0);
        Label0[i]->setFont(titleFont);
        Label0[i]->setMinimumHeight(18);
        Label1[i] = ValueLabel(central, ("Label1_" + std::to_string(i)).c_str());
        Label1[i]->setMinimumHeight(24);
    }
    Label1[6]->setCursor(Qt::PointingHandCursor);
    Label1[6]->installEventFilter(this);

    CraneDesc = new QLabel(central);
    CraneDesc->setObjectName("CraneDesc");
    CraneDesc->setAlignment(Qt::AlignCenter);
    CraneDesc->setStyleSheet(ValueBoxColours() + " border:1px solid #6a7890; font-size:9pt;");
    // A long chart name never widens the window; it is shown whole on a click.
    CraneDesc->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    CraneDesc->setFixedHeight(24);
    MarkNoToolTip(CraneDesc);
    CraneDesc->installEventFilter(this);
}

// The quick buttons (the collision and capacity checks) and their arrows, and
// the 3-D button.
void frmLiftDisplay::BuildQuickButtons(QWidget* central) {
    picCapacity = new QFrame(central);
    picCapacity->setObjectName("picCapacity");
    picCapacity->setStyleSheet(
        "#picCapacity { background:" + CssColour(FaceColour(QColor(0xe8, 0xeb, 0xef))) +
        "; border:1px solid #8a96aa; }");
    cmdCheckCollision = new QPushButton(picCapacity);
    cmdCheckCollision->setObjectName("cmdCheckCollision");
    cmdCheckCapacity = new QPushButton(picCapacity);
    cmdCheckCapacity->setObjectName("cmdCheckCapacity");
    imgDown = new QToolButton(picCapacity);
    imgDown->setObjectName("imgDown");
    imgDown->setArrowType(Qt::DownArrow);
    imgDown->setFixedSize(16, 18);
    auto* quickRow = new QHBoxLayout(picCapacity);
    quickRow->setContentsMargins(3, 2, 3, 2);
    quickRow->setSpacing(2);
    for (QPushButton* b : {cmdCheckCollision, cmdCheckCapacity}) {
        b->setMinimumSize(117, 20);
        quickRow->addWidget(b);
    }
    quickRow->addWidget(imgDown);
    imgUp = new QToolButton(central);
    imgUp->setObjectName("imgUp");
    imgUp->setArrowType(Qt::UpArrow);
    imgUp->setFixedSize(12, 24);
    imgUp->hide();
    // The hide arrow leaves the show arrow at the end of the description
    // line, the way back to the quick buttons.
    connect(imgDown, &QToolButton::clicked, this, [this] {
        picCapacity->hide();
        imgUp->show();
        SetQuickButtonsHidden(true);
        LayoutControls();
    });
    connect(imgUp, &QToolButton::clicked, this, [this] {
        picCapacity->show();
        imgUp->hide();
        SetQuickButtonsHidden(false);
        LayoutControls();
    });

    picPDF = new QFrame(central);
    picPDF->setObjectName("picPDF");
    picPDF->hide();

    cmdView3D = new QPushButton(central);
    cmdView3D->setObjectName("cmdView3D");
    cmdView3D->setMinimumHeight(30);
}

void frmLiftDisplay::ArrangeControls(QWidget* central) {
    // The tools on the left: the inputs' toolbar in two columns, the 3-D
    // button and the four readouts; a longer title widens the column.
    constexpr int m = 6;
    constexpr int btn = 40;
    auto* tools = new QVBoxLayout;
    tools->setSpacing(m);
    tools->addWidget(Label5);
    auto* toolbar = new QGridLayout;
    toolbar->setSpacing(m);
    int slot = 0;
    for (int idx : kToolbarOrder) {
        const int row = slot / 2, col = slot % 2;
        // The load's set-down and pick-up share a place, as do the two view
        // switches and the boom length with the trolley radius: one shows.
        for (int shared : {idx, idx == 12 ? 13 : idx == 14 ? 15 : idx == 4 ? 7 : -1}) {
            if (shared < 0) continue;
            SSCommand1[shared]->setFixedSize(btn, btn);
            toolbar->addWidget(SSCommand1[shared], row, col);
        }
        ++slot;
    }
    tools->addLayout(toolbar);
    tools->addWidget(cmdView3D);
    tools->addSpacing(m);
    tools->addWidget(Label6);
    for (int i = 5; i <= 8; ++i) {
        auto* readout = new QVBoxLayout;
        readout->setSpacing(0);
        readout->addWidget(Label0[i]);
        readout->addWidget(Label1[i]);
        tools->addLayout(readout);
    }
    tools->addStretch(1);
    for (QLabel* l : {Label5, Label6})
        l->setMinimumHeight(20);

    // The canvas takes the room right of the tools, with the draw styles and
    // the quick buttons over it and the chart line under it.
    auto* top = new QHBoxLayout;
    top->setSpacing(m);
    top->addWidget(PicViewMode, 0, Qt::AlignVCenter);
    top->addStretch(1);
    top->addWidget(picCapacity, 0, Qt::AlignVCenter);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addWidget(CraneDesc, 1);
    bottom->addWidget(imgUp);
    auto* drawing = new QVBoxLayout;
    drawing->setSpacing(2);
    drawing->addLayout(top);
    drawing->addWidget(Picture1, 1);
    drawing->addSpacing(m - 2);
    drawing->addLayout(bottom);

    auto* whole = new QHBoxLayout(central);
    // The canvas starts where the tools' design column ends (98 pixels in),
    // as long as no caption widens the column.
    whole->setContentsMargins(m - 2, 2, m, m);
    whole->setSpacing(m - 1);
    whole->addLayout(tools);
    whole->addLayout(drawing, 1);
    Picture1->setMinimumSize(80, 60);
    // The drawing window follows the canvas's proportions (LiftCanvas::Window)
    // before the canvas draws at its new size.
    Picture1->installEventFilter(this);
}

void frmLiftDisplay::SetControlTabOrder() {
    // Tab order: the toolbar, the 3-D button, the readouts' load radius, the
    // draw styles and the quick buttons.
    QWidget* previous = nullptr;
    for (int idx : kToolbarOrder) {
        if (previous) setTabOrder(previous, SSCommand1[idx]);
        previous = SSCommand1[idx];
    }
    for (QWidget* next :
         std::initializer_list<QWidget*>{cmdView3D, chkViewMode[0], chkViewMode[1], chkViewMode[2],
                                         cmdCheckCollision, cmdCheckCapacity, imgDown, imgUp}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace veltrano
