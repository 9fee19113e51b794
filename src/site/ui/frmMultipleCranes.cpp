#include "site/ui/frmMultipleCranes.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "library/crane_library_session.h"
#include "liftview/adjust_tool_setup.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/site_cranes.h"
#include "text/ui_text.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace veltrano {

namespace {

QPointer<frmMultipleCranes> g_bar;
bool g_shown = false;

QColor ToQColor(std::int32_t c) {
    return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// The mark's picture: a blue circle, crossed in red while the mark is off.
QPixmap MarkPicture(bool on) {
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawEllipse(QRectF(3, 3, 16, 16));
    if (!on) {
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(2, 2, 20, 20);
        p.drawLine(20, 2, 2, 20);
    }
    return pm;
}

} // namespace

frmMultipleCranes* frmMultipleCranes::Shown() {
    return g_bar.data();
}

bool frmMultipleCranes::IsShown() {
    return g_shown;
}

bool frmMultipleCranes::PrepareToShow(QWidget* owner) {
    if (!g_bar) g_bar = new frmMultipleCranes(owner);
    frmMultipleCranes* bar = g_bar.data();
    if (owner) {
        const QPoint at = owner->geometry().topLeft();
        bar->move(at.x() + 1800 / 15, at.y() + 1080 / 15);
    }
    bar->FillList();
    g_shown = true;
    bar->ShowMark();
    bar->cmdRemoveCrane->setEnabled(scene().CraneCount > 1);
    bar->show();
    bar->raise();
    return true;
}

void frmMultipleCranes::NextCrane() {
    frmMultipleCranes* bar = g_bar.data();
    if (!bar) return;
    const std::int16_t next = NextCraneNumber(scene().CurrentCrane, scene().CraneCount);
    bar->ChooseCrane(next - 1);
}

frmMultipleCranes::frmMultipleCranes(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmMultipleCranes");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(UIText(1681)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    // A thin bar of its own size at its own place over the lift view: the
    // user does not size it.
    row->setSizeConstraint(QLayout::SetFixedSize);
    chkShowLetter = new QCheckBox(this);
    chkShowLetter->setObjectName("chkShowLetter");
    chkShowLetter->setChecked(prefs().ShowCraneLetter);
    connect(chkShowLetter, &QCheckBox::toggled, this, &frmMultipleCranes::chkShowLetter_Click);
    lblCrane = new QLabel(this);
    lblCrane->setObjectName("lblCrane");
    QFont f = lblCrane->font();
    f.setBold(true);
    f.setPointSize(12);
    lblCrane->setFont(f);
    lblCrane->setMinimumWidth(24);
    lblCrane->setAlignment(Qt::AlignCenter);
    lstCranes = new QComboBox(this);
    lstCranes->setObjectName("lstCranes");
    lstCranes->setMinimumWidth(260);
    connect(lstCranes, &QComboBox::activated, this, &frmMultipleCranes::ChooseCrane);
    Picture1 = new QToolButton(this);
    Picture1->setObjectName("Picture1");
    Picture1->setIconSize(QSize(22, 22));
    connect(Picture1, &QToolButton::clicked, this, &frmMultipleCranes::Picture1_Click);
    cmdAddCrane = new QPushButton(QString::fromStdString(UIText(1682)), this);
    cmdAddCrane->setObjectName("cmdAddCrane");
    connect(cmdAddCrane, &QPushButton::clicked, this, &frmMultipleCranes::cmdAddCrane_Click);
    cmdRemoveCrane = new QPushButton(QString::fromStdString(UIText(1683)), this);
    cmdRemoveCrane->setObjectName("cmdRemoveCrane");
    connect(cmdRemoveCrane, &QPushButton::clicked, this, &frmMultipleCranes::cmdRemoveCrane_Click);
    row->addWidget(chkShowLetter);
    row->addWidget(lblCrane);
    row->addWidget(lstCranes, 1);
    row->addWidget(Picture1);
    row->addWidget(cmdAddCrane);
    row->addWidget(cmdRemoveCrane);
    setFocusPolicy(Qt::StrongFocus);
}

void frmMultipleCranes::FillList() {
    filling_ = true;
    lstCranes->clear();
    SceneState& s = scene();
    KeepCurrentCraneInRange(s);
    for (int i = 1; i <= s.CraneCount; ++i) {
        std::string text = IsValidCraneIndex(i)
                               ? s.CranesOnSite[static_cast<std::size_t>(i)].CurrentCraneDescription
                               : std::string();
        if (text.empty()) text = "(" + UIText(1681) + " " + CraneLetter(i) + ")";
        lstCranes->addItem(QString::fromStdString(CraneLetter(i) + "  " + text));
    }
    filling_ = false;
    // The list is filled after a crane was removed, and as the bar opens
    // after the crane road, which may have added or replaced one: the
    // windows that show the cranes on the site (the clearance panel, a column
    // per crane) hear of it.
    liftProject().Changes.Announce(ProjectPart::Cranes);
    // The list choice makes the current crane's values current again.
    ChooseCrane(s.CurrentCrane - 1);
}

void frmMultipleCranes::ChooseCrane(int index) {
    if (filling_) return;
    SceneState& s = scene();
    const int crane = index + 1;
    if (!IsValidCraneIndex(crane) || crane > s.CraneCount) return;
    s.CurrentCrane = static_cast<std::int16_t>(crane);
    SelectCrane(crane);
    // The tool steps the new current crane within its own configuration.
    SetBoomLengthLimits(liftProject().SelectedCrane(), craneData());
    lstCranes->setCurrentIndex(index);
    // The value-adjust tool shows the new current crane's values; the
    // capacity strip follows with the redraw.
    if (frmInputIT::IsLoaded()) frmInputIT::ShowInterface();
    // Another crane is current: the windows that show the current crane (the
    // arc window, its arcs) hear of it.
    liftProject().Changes.Announce(ProjectPart::CurrentCrane);
    Refresh();
    RedrawLiftView();
}

void frmMultipleCranes::Refresh() {
    const std::int32_t colour = IsLatticeType(craneChoice().CraneTypeCode)
                                    ? prefs().LatticeCraneColor
                                    : prefs().TelescopicCraneColor;
    lblCrane->setText(QString::fromStdString(CraneLetter(scene().CurrentCrane)));
    QPalette pal = lblCrane->palette();
    pal.setColor(QPalette::WindowText, ToQColor(colour).darker(110));
    lblCrane->setPalette(pal);
    cmdRemoveCrane->setEnabled(scene().CraneCount > 1);
}

void frmMultipleCranes::ShowMark() {
    Picture1->setIcon(QIcon(MarkPicture(scene().HighlightCurrentCrane)));
}

void frmMultipleCranes::RedrawLiftView() {
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().RedrawLiftView();
}

void frmMultipleCranes::cmdAddCrane_Click() {
    const Status st = AddCraneSlot();
    if (!st) {
        MsgBox(st.error().description, mb::Exclamation);
        return;
    }
    craneRoad().AddingCraneToSite = true;
    cmdRemoveCrane->setEnabled(scene().CraneCount > 1);
    // The crane library gives the new slot its crane.
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().LDmnuGotoCraneSpec->trigger();
}

void frmMultipleCranes::cmdRemoveCrane_Click() {
    const Status st = RemoveCurrentCrane(liftProject().Cranes, liftProject().Site);
    if (!st) {
        MsgBox(st.error().description, mb::Exclamation);
        return;
    }
    FillList();
}

void frmMultipleCranes::Picture1_Click() {
    scene().HighlightCurrentCrane = !scene().HighlightCurrentCrane;
    ShowMark();
    RedrawLiftView();
}

void frmMultipleCranes::chkShowLetter_Click(bool on) {
    prefs().ShowCraneLetter = on;
    RedrawLiftView();
}

void frmMultipleCranes::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_A) {
        NextCrane();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmMultipleCranes::closeEvent(QCloseEvent* e) {
    g_shown = false;
    QDialog::closeEvent(e);
}

} // namespace veltrano
