/*
 * Runs the tool window that lists the lift arcs of the project's current crane and edits the
 * chosen one. The combo box index picks the arc, Chosen() turns it into a pointer, and
 * UpdateDisplay copies that arc's fields into the labels. A click on a label reaches its handler
 * through eventFilter, and EditValue then asks for a value, stores it in the arc, refreshes the
 * labels and redraws the lift view. One window exists at a time, held in g_window. While it is
 * open, a scene hook calls FollowCrane so that the chosen arc can follow the crane, and closing
 * the window removes the hook.
 */
#include "site/ui/frmLiftArc.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_extent.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/lift_arc_angles.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "project/ui/project_signals.h"
#include "scene/crane_type_registry.h"
#include "scene/current_crane_geometry.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "site/lift_arc_edits.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace veltrano {

namespace {

// The window deletes itself on closing, and a QPointer then turns null by itself, so the tests of
// g_window stay valid.
QPointer<frmLiftArc> g_window;

// Null when the project has no current crane, which callers must test. The vector belongs to the
// crane, so the pointer must not be kept across a change of crane.
std::vector<LiftArc>* CurrentArcs(LiftProject& p) {
    Crane* current = p.CurrentCrane();
    return current ? &current->LiftArcs : nullptr;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Seven significant digits are about what a float holds: 0.1f widened to double is 0.100000001...,
// and it shows as 0.1.
std::string Number(double v) {
    QString t = QString::number(v, 'g', 7);
    return t.toStdString();
}

} // namespace

frmLiftArc* frmLiftArc::Shown() {
    return g_window.data();
}

bool frmLiftArc::Show(QWidget* owner, LiftProject& project) {
    if (!g_window) {
        g_window = new frmLiftArc(owner, project);
        if (owner) {
            const QRect r = owner->geometry();
            // The window is not laid out yet, so its height comes from the size hint. With the
            // owner's bottom at 1000 and a hint of 300, the top lands at 660.
            g_window->move(r.left() + 10, r.bottom() - g_window->sizeHint().height() - 40);
        }
    } else if (&g_window->Project() != &project) {
        // An open window is reused and only pointed at the other project. SetProject does not
        // refresh the controls, which the UpdateDisplay(true) below does.
        g_window->SetProject(project);
    }
    // While the window is open the scene update lets the selected arc follow
    // the current crane (the automatic box ticked).
    sceneServices().AutoSetLiftArcAngles = [](SceneState& cranes, std::int16_t crane) {
        // The hook captures nothing and looks the window up at each call, so it does nothing once
        // the window is gone, even if closeEvent never ran.
        if (g_window) g_window->FollowCrane(cranes, crane);
    };
    g_window->UpdateDisplay(true);
    g_window->show();
    g_window->raise();
    return true;
}

void frmLiftArc::Unload() {
    // Goes through close() so that closeEvent takes the scene hook out before the window is
    // deleted.
    if (g_window) g_window->close();
}

frmLiftArc::frmLiftArc(QWidget* owner, LiftProject& project)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      project_(&project) {
    setObjectName("frmLiftArc");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q(UIText(1684)));
    auto* g = new QGridLayout(this);
    // Its foot stands on the lift view's foot, so it keeps the size its
    // controls need.
    g->setSizeConstraint(QLayout::SetFixedSize);
    auto caption = [&](int slot, int row, int col) {
        auto* l = new QLabel(Q(UIText(slot)), this);
        g->addWidget(l, row, col);
    };
    auto value = [&](const char* name, int row, int col) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(90);
        l->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal. The filter hands the mouse events of these labels to
        // eventFilter, which calls the matching handler.
        l->installEventFilter(this);
        g->addWidget(l, row, col);
        return l;
    };
    caption(1685, 0, 0);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    g->addWidget(Combo1, 0, 1, 1, 3);
    // The activated signal comes only from a choice by the user. A setCurrentIndex in code does
    // not raise it, so UpdateDisplay can refill the box without calling itself, but code that
    // moves the index must refresh the labels afterwards.
    connect(Combo1, &QComboBox::activated, this, [this](int) { UpdateDisplay(false); });
    // Each value right of its caption, two a row.
    const struct {
        int caption;
        // The address of the member pointer, so the loop below can create each label and store it
        // in its member.
        QLabel** into;
        const char* name;
        int row, col;
    } values[] = {
        {1686, &lblAng1, "lblAng1", 1, 1},     {1687, &lblAng2, "lblAng2", 1, 3},
        {1689, &lblRadius, "lblRadius", 2, 1}, {1691, &lblLineWidth, "lblLineWidth", 2, 3},
        {1688, &lblText, "lblText", 3, 1},     {1690, &lblTextPos1, "lblTextPos1", 3, 3},
        {1688, &lblText2, "lblText2", 4, 1},   {1690, &lblTextPos2, "lblTextPos2", 4, 3},
        {1692, &picColor, "picColor", 5, 1}};
    for (const auto& v : values) {
        // The caption goes in the column to the left, so values may stand in columns 1 and 3 but
        // never in 0.
        caption(v.caption, v.row, v.col - 1);
        *v.into = value(v.name, v.row, v.col);
    }
    picColor->setAutoFillBackground(true);
    Check1 = new QCheckBox(Q(UIText(1697)), this);
    Check1->setObjectName("Check1");
    g->addWidget(Check1, 5, 2, 1, 2);
    connect(Check1, &QCheckBox::toggled, this, [this] {
        // A tick by the user redraws the lift view. Code that clears the box sets guard_ around
        // the change, so that no redraw starts halfway through its work.
        if (!guard_) Redraw();
    });
    cmdAction = new QPushButton(Q(UIText(1696)), this);
    cmdRemoveArc = new QPushButton(Q(UIText(1695)), this);
    cmdSetAsCwtRadius = new QPushButton(Q(UIText(1693)), this);
    cmdSetAsMaxRadius = new QPushButton(Q(UIText(1694)), this);
    cmdDone = new QPushButton(Q(UIText(159)), this);
    cmdAction->setObjectName("cmdAction");
    cmdRemoveArc->setObjectName("cmdRemoveArc");
    cmdSetAsCwtRadius->setObjectName("cmdSetAsCwtRadius");
    cmdSetAsMaxRadius->setObjectName("cmdSetAsMaxRadius");
    cmdDone->setObjectName("cmdDone");
    g->addWidget(cmdAction, 6, 0);
    g->addWidget(cmdRemoveArc, 6, 1);
    g->addWidget(cmdSetAsCwtRadius, 6, 2);
    g->addWidget(cmdSetAsMaxRadius, 6, 3);
    g->addWidget(cmdDone, 7, 3);
    connect(cmdAction, &QPushButton::clicked, this, &frmLiftArc::cmdAction_Click);
    connect(cmdRemoveArc, &QPushButton::clicked, this, &frmLiftArc::cmdRemoveArc_Click);
    connect(cmdSetAsCwtRadius, &QPushButton::clicked, this, &frmLiftArc::cmdSetAsCwtRadius_Click);
    connect(cmdSetAsMaxRadius, &QPushButton::clicked, this, &frmLiftArc::cmdSetAsMaxRadius_Click);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::close);
    // The labels UpdateDisplay empties when no arc is chosen. picColor is left out because it
    // shows a background colour and not a text.
    values_ = {lblAng1,  lblAng2,     lblRadius,   lblText,
               lblText2, lblTextPos1, lblTextPos2, lblLineWidth};
    // Comes after the controls are made, because the signal connected there leads to
    // UpdateDisplay, which uses them.
    SetProject(project);
}

void frmLiftArc::SetProject(LiftProject& project) {
    // Deleting the old ProjectSignals also ends its connection, so a change in the former project
    // no longer refreshes this window.
    delete signals_;
    project_ = &project;
    signals_ = new ProjectSignals(project, this);
    // The arcs are the current crane's: another current crane, its arcs.
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        if (part == ProjectPart::CurrentCrane) UpdateDisplay(true);
    });
}

void frmLiftArc::FollowCrane(SceneState& cranes, std::int16_t crane) {
    // The arcs followed are this window's project's: another project drawn
    // leaves them alone.
    if (!Check1->isChecked() || &cranes != &project_->Cranes) return;
    // The labels are refreshed only when the call reports true. This runs from within the scene
    // update, and no Redraw is asked for here.
    if (AutoSetLiftArcAngles(project_->Cranes, project_->SelectedCrane(), crane, selectedArc_))
        UpdateDisplay(false);
}

// Null when there is no crane, no choice, or an index past the end of the arcs. The pointer leads
// into the crane's vector, so it holds only until an arc is added or removed.
LiftArc* frmLiftArc::Chosen() {
    std::vector<LiftArc>* arcs = CurrentArcs(*project_);
    const int k = Combo1->currentIndex();
    if (!arcs || k < 0 || static_cast<std::size_t>(k) >= arcs->size()) return nullptr;
    return &(*arcs)[static_cast<std::size_t>(k)];
}

// With `refill` the combo box is rebuilt from the arcs, and without it only the item texts are
// renewed. A count that differs from the arcs, or a missing crane, forces a rebuild, so the
// indices always match the vector before Chosen() uses them.
void frmLiftArc::UpdateDisplay(bool refill) {
    if (refill) ++refills_;
    std::vector<LiftArc>* arcs = CurrentArcs(*project_);
    // Must be read before clear(), which sets the index to -1.
    const int keep = Combo1->currentIndex();
    if (refill || !arcs || Combo1->count() != int(arcs ? arcs->size() : 0)) {
        Combo1->clear();
        if (arcs)
            for (const LiftArc& a : *arcs)
                Combo1->addItem(Q(a.Text));
        // Keeps the former place as far as the list allows. With the last of three arcs removed,
        // index 2 becomes 1. With no earlier choice, -1 becomes 0, and an empty list gives -1.
        Combo1->setCurrentIndex(
            Combo1->count() > 0 ? std::max(0, std::min(keep, Combo1->count() - 1)) : -1);
    } else {
        for (int i = 0; i < Combo1->count(); ++i)
            Combo1->setItemText(i, Q((*arcs)[static_cast<std::size_t>(i)].Text));
    }
    // FollowCrane passes this index on, so it has to be renewed on each path that changes the
    // choice. It is -1 when there is no arc.
    selectedArc_ = Combo1->currentIndex();
    const LiftArc* a = Chosen();
    cmdRemoveArc->setEnabled(a != nullptr);
    cmdSetAsCwtRadius->setEnabled(a != nullptr);
    // Only a tower crane has a jib reach; the current crane may have changed
    // since the last refresh.
    cmdSetAsMaxRadius->setEnabled(a != nullptr &&
                                  CraneTraitsOf(project_->SelectedCrane().CraneTypeCode).Tower);
    if (!a) {
        // Without an arc the fields are emptied and the automatic box is cleared, since there is
        // nothing to follow the crane.
        for (QLabel* l : values_)
            l->clear();
        picColor->setStyleSheet("background: white;");
        guard_ = true;
        Check1->setChecked(false);
        guard_ = false;
        return;
    }
    lblAng1->setText(Q(Number(a->StartAngle)) + QString::fromUtf8("\u00B0"));
    lblAng2->setText(Q(Number(a->EndAngle)) + QString::fromUtf8("\u00B0"));
    lblRadius->setText(Q(FormatLength(a->Radius)));
    lblText->setText(Q(a->Text));
    lblText2->setText(Q(a->SecondText));
    lblTextPos1->setText(Q(Number(a->TextPercent)));
    // The second text position is an offset beyond the arc, in the display unit.
    lblTextPos2->setText(Q(FormatLength(a->TextOffset)));
    lblLineWidth->setText(QString::number(a->LineWidth));
    // Red is in the lowest byte, then green, then blue: 33023 is 128 x 256 + 255 and shows as
    // rgb(255,128,0).
    const int c = a->Colour;
    picColor->setStyleSheet(QString("background: rgb(%1,%2,%3);")
                                .arg(c & 255)
                                .arg((c >> 8) & 255)
                                .arg((c >> 16) & 255));
}

void frmLiftArc::Redraw() {
    // The test comes first so that Instance() is used only for a lift display that is loaded. The
    // edit itself is already in the arc.
    if (frmLiftDisplay::IsLoaded()) frmLiftDisplay::Instance().RedrawLiftView();
}

// Appends an arc made from the current crane's load radius, swing, carrier angle and hook height,
// and chooses it.
void frmLiftArc::cmdAction_Click() {
    std::vector<LiftArc>* arcs = CurrentArcs(*project_);
    if (!arcs) return;
    const CranePose& p = project_->SelectedCrane();
    arcs->push_back(NewLiftArc(p.LoadRadius, p.SwingAngle, p.CarrierAngle,
                               project_->SelectedCrane().HookHeight));
    // The refill keeps the former choice. With the first of two arcs chosen, it stays at 0 until
    // the next line moves it to the new arc at 2, and the second refresh then fills the labels and
    // selectedArc_ from that one.
    UpdateDisplay(true);
    Combo1->setCurrentIndex(int(arcs->size()) - 1);
    UpdateDisplay(false);
    Redraw();
}

void frmLiftArc::cmdRemoveArc_Click() {
    std::vector<LiftArc>* arcs = CurrentArcs(*project_);
    // When RemoveLiftArc refuses the index, neither the window nor the drawing is touched.
    if (!arcs || !RemoveLiftArc(*arcs, Combo1->currentIndex())) return;
    // The next arc slides into the freed place: after removing index 1 of three, index 1 shows
    // what was the third arc.
    UpdateDisplay(true);
    Redraw();
}

void frmLiftArc::cmdSetAsCwtRadius_Click() {
    LiftArc* a = Chosen();
    if (!a) return;
    // A ticked box would let FollowCrane hand this arc to AutoSetLiftArcAngles at a later scene
    // update, over the values set here. guard_ keeps the untick from redrawing before the arc is
    // changed.
    guard_ = true;
    Check1->setChecked(false);
    guard_ = false;
    std::string file = project_->SelectedCrane().CurrentCraneFile;
    float room = 9999, base = 0;
    std::int16_t mode = 0;
    // Only the returned radius counts here. `room`, `mode` and `base` are needed for the call and
    // are not read afterwards.
    const float r = ComputeCraneExtent(ExtentUse::TailSwing, file, room, mode, base, true);
    // A radius that is not finite or not above zero leaves the arc as it was.
    if (!std::isfinite(r) || r <= 0) {
        MsgBox(ProgramText(ProgramTextId::TailSwingUnknown), mb::Exclamation);
        return;
    }
    SetArcAsCounterweight(*a, r, project_->SelectedCrane().SwingAngle,
                          project_->SelectedCrane().CarrierAngle);
    // The number of arcs has not changed, so the index is still valid after the refill.
    const int k = Combo1->currentIndex();
    UpdateDisplay(true);
    Combo1->setCurrentIndex(k);
    UpdateDisplay(false);
    Redraw();
}

void frmLiftArc::cmdSetAsMaxRadius_Click() {
    LiftArc* a = Chosen();
    if (!a) return;
    // Only a tower crane has a jib reach: any other crane would get a radius
    // of 0 over the arc's own.
    if (!CraneTraitsOf(project_->SelectedCrane().CraneTypeCode).Tower) {
        MsgBox(ProgramText(ProgramTextId::MaxRadiusNeedsTower), mb::Exclamation);
        // The crane can have changed while the button was still enabled. The refresh disables it
        // for the crane that is current now.
        UpdateDisplay(false);
        return;
    }
    guard_ = true;
    Check1->setChecked(false);
    guard_ = false;
    // The reach is read from the current crane's own pose.
    const Status posed = ComputeCraneGeometry();
    // The tower state is read only if the geometry was computed. A failed computation and an
    // unknown reach both end as an empty value and share the message below.
    const std::optional<float> r =
        posed ? TowerJibReach(project_->SelectedCrane().Model.state.Tower,
                              project_->SelectedCrane().LuffingJibLength, view().DrawingScale)
              : std::nullopt;
    if (!r) {
        MsgBox(ProgramText(ProgramTextId::JibReachUnknown), mb::Exclamation);
        return;
    }
    SetArcAsMaxRadius(*a, *r);
    const int k = Combo1->currentIndex();
    UpdateDisplay(true);
    Combo1->setCurrentIndex(k);
    UpdateDisplay(false);
    Redraw();
}

void frmLiftArc::picColor_Click() {
    LiftArc* a = Chosen();
    if (!a) return;
    const std::optional<std::int32_t> chosen = dialogs().PickColor(UIText(1692), a->Colour);
    if (!chosen) return; // Cancel keeps the colour
    // Stored as the dialog returns it, in the same byte order that UpdateDisplay takes apart for
    // the swatch.
    a->Colour = *chosen;
    UpdateDisplay(false);
    Redraw();
}

namespace {

using Answer = const std::string&;
using Typed = std::optional<double>;

// Refuses text that gave no number as well as NaN and infinity. The test for a value has to come
// before the dereference.
bool Finite(Typed n) {
    return n && std::isfinite(*n);
}

bool Metric() {
    // Only the value 1 means metric. Any other value gives the other unit, both in the prompts and
    // when a length is read.
    return prefs().MetricUnits == 1;
}

std::string UnitText() {
    return UIText(Metric() ? 167 : 166);
}

} // namespace

// The common path of the label editors: offer the shown text, ask, let entry.store write to the
// arc, then refresh and redraw. `store` gets the answer both as typed and as a number, which is
// empty when the text is not one, and it decides itself whether to accept. A refused entry changes
// nothing, and the refresh shows the old value again.
void frmLiftArc::EditValue(const ValueEntry& entry) {
    LiftArc* a = Chosen();
    if (!a) return;
    QString initial = entry.label->text();
    if (entry.endsInSign) {
        // The shown text may end in a degree or unit sign. The last character is cut only when the
        // text does not already read as a plain number, so a value without a sign keeps its last
        // digit.
        const std::optional<double> plain = ReadEntryNumber(initial.toStdString());
        if (!plain) initial.chop(1);
    }
    const auto answer = InputBox(entry.prompt, entry.title, initial.toStdString());
    // Cancel and an empty answer both keep the old value, for the captions too.
    if (answer && !answer->empty()) entry.store(*a, *answer, ReadEntryNumber(*answer));
    UpdateDisplay(false);
    Redraw();
}

void frmLiftArc::lblAng1_Click() {
    EditValue(
        {lblAng1, "Enter angle (\u00B0):", "Start Angle", true, [](LiftArc& a, Answer, Typed n) {
             // Stored in degrees as typed, without bringing it into one turn: 400 stays 400.
             if (Finite(n)) a.StartAngle = float(*n);
         }});
}

void frmLiftArc::lblAng2_Click() {
    EditValue(
        {lblAng2, "Enter angle (\u00B0):", "End Angle", true, [](LiftArc& a, Answer, Typed n) {
             if (Finite(n)) a.EndAngle = float(*n);
         }});
}

void frmLiftArc::lblRadius_Click() {
    EditValue({lblRadius, "Enter arc radius " + UnitText() + ":", "Radius", true,
               [](LiftArc& a, Answer answer, Typed) {
                   // Takes the text and not the parsed number, because ArcRadiusFromEntry reads it
                   // in the unit in use. An entry it cannot turn into a radius leaves the arc
                   // alone.
                   if (auto r = ArcRadiusFromEntry(answer, Metric())) SetArcRadius(a, *r);
               }});
}

void frmLiftArc::lblText_Click() {
    EditValue({lblText, "Enter Text Caption:", "Text Caption", false,
               [](LiftArc& a, Answer answer, Typed) { a.Text = answer; }});
}

void frmLiftArc::lblText2_Click() {
    EditValue({lblText2, "Enter Text Caption:", "Text Caption", false,
               [](LiftArc& a, Answer answer, Typed) { a.SecondText = answer; }});
}

void frmLiftArc::lblTextPos1_Click() {
    EditValue({lblTextPos1, "Enter Text Position:", "Text Position", false,
               [](LiftArc& a, Answer, Typed n) {
                   if (Finite(n)) a.TextPercent = float(*n);
               }});
}

void frmLiftArc::lblTextPos2_Click() {
    EditValue({lblTextPos2, "Enter text offset " + UnitText() + ":", "Text Position", true,
               [](LiftArc& a, Answer answer, Typed) {
                   // Read in the same way as the radius, but written straight to the field and not
                   // through SetArcRadius.
                   if (auto r = ArcRadiusFromEntry(answer, Metric())) a.TextOffset = *r;
               }});
}

void frmLiftArc::lblLineWidth_Click() {
    EditValue(
        {lblLineWidth, "Enter Line Width:", "Line Width", false, [](LiftArc& a, Answer, Typed n) {
             // The range is tested before rounding, so 100.4 is refused and not rounded to 100,
             // and the result always fits the 16-bit field.
             if (Finite(n) && *n >= 0 && *n <= 100)
                 a.LineWidth = static_cast<std::int16_t>(RoundHalfEven(*n));
         }});
}

// Reacts to the release of any mouse button over a watched label and returns true, so the event
// goes no further. A label that is to be editable needs both the filter installed in the
// constructor and an entry here.
bool frmLiftArc::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == picColor) {
            picColor_Click();
            return true;
        }
        const std::pair<const QLabel*, void (frmLiftArc::*)()> clicks[] = {
            {lblAng1, &frmLiftArc::lblAng1_Click},
            {lblAng2, &frmLiftArc::lblAng2_Click},
            {lblRadius, &frmLiftArc::lblRadius_Click},
            {lblText, &frmLiftArc::lblText_Click},
            {lblText2, &frmLiftArc::lblText2_Click},
            {lblTextPos1, &frmLiftArc::lblTextPos1_Click},
            {lblTextPos2, &frmLiftArc::lblTextPos2_Click},
            {lblLineWidth, &frmLiftArc::lblLineWidth_Click}};
        for (const auto& [label, click] : clicks)
            if (watched == label) {
                (this->*click)();
                return true;
            }
    }
    return QDialog::eventFilter(watched, e);
}

void frmLiftArc::closeEvent(QCloseEvent* e) {
    // WA_DeleteOnClose deletes the window only after this handler, so the hook is taken out here.
    // Left in, it could still reach the closed window until the deletion.
    sceneServices().AutoSetLiftArcAngles = nullptr;
    QDialog::closeEvent(e);
}

} // namespace veltrano
