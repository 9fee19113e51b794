// The job specification window's input boxes, the input-selection panel and
// the picking of the sketch.
#include "app/ui/after_this_event.h"
#include "app/ui/palette_colours.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/load_geometry.h"
#include "jobspec/obstruction_list.h"
#include "jobspec/sketch_picking.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/frmJobspec2.h"
#include "jobspec/ui/frmJobSpec_common.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "wizard/wizard_steps.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <utility>

namespace veltrano {

namespace {

// The sketch dimension a click on an input takes up (0 none).
constexpr std::array<std::int16_t, 13> kInputDimension{0, 20, 30, 5, 6, 7, 8, 9, 12, 3, 1, 2, 13};

// The input a picked sketch dimension leads to (-1: none).
int InputOfDimension(int dimension) {
    // Several dimensions can share one input: 9, 10 and 11 all give input 7. This mirrors
    // kInputDimension except for 13, which gives -1 here, so both callers deal with 13 to 17
    // before they ask.
    switch (dimension) {
    case 1:
        return 10;
    case 2:
        return 11;
    case 3:
        return 9;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    case 8:
        return 6;
    case 9:
    case 10:
    case 11:
        return 7;
    case 12:
        return 8;
    default:
        break;
    }
    // Each obstruction has its own dimension, ten numbers for heights and ten for depths. All of
    // them lead to the same two boxes, so 20 and 27 both give input 1; the row itself is worked
    // out in Picture1_MouseDown.
    if (dimension >= 20 && dimension <= 29) return 1;
    if (dimension >= 30 && dimension <= 39) return 2;
    return -1;
}

// The tool tip the sketch shows over a dimension: the caption of its input,
// or the clearance option's name.
std::string DimensionToolTip(const frmJobSpec& w, int dimension) {
    switch (dimension) {
    case 13:
        return StripAmpersand(UIText(1223));
    case 14:
        return StripAmpersand(UIText(1222));
    case 15:
        return StripAmpersand(UIText(1221));
    case 16:
        return StripAmpersand(UIText(1224));
    case 17:
        return StripAmpersand(UIText(1669));
    default:
        break;
    }
    // The clearances have no entry box, so their names come from the menu texts above; anything
    // else borrows its input's label, and an unknown dimension gives an empty tip.
    const int input = InputOfDimension(dimension);
    if (input < 0) return {};
    return FromQ(w.Label1[input]->text());
}

} // namespace

// Drives the entry boxes from their raw events: focus in opens the selection panel, focus out
// applies the entry, a click takes the box up. Except for Enter, box events return false, so the
// line edit still does its own work with them.
bool frmJobSpec::eventFilter(QObject* watched, QEvent* event) {
    for (const JobEntryBox& entry : entries_) {
        if (watched != entry.box) continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            txtObstruct_GotFocus(entry);
            break;
        case QEvent::FocusOut: {
            // The focus leaving for a menu (Alt+F, a click on a menu title)
            // comes from inside the menu bar's own handling: an entry that
            // asks a question is applied once the menu bar is done, its
            // menu closed while the question is up and opened again after.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool toMenu = reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason;
            if (toMenu && EntryAsksFirst(entry)) {
                // The entry is applied after this event, when the window may already be gone. The
                // lambda therefore holds a guarded pointer and the input's number, and looks the
                // box up again through Entry.
                AfterThisEvent([self = QPointer<frmJobSpec>(this), input = entry.input] {
                    if (self) self->txtObstruct_LostFocus(self->Entry(input));
                });
                break;
            }
            InsideInputHandler inside;
            txtObstruct_LostFocus(entry);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The zero timer lets the line edit finish with the mouse press first; otherwise the
            // press would place the caret and undo the selectAll in EditObstruction. The pointer
            // stays good because entries_ belongs to the window, and the timer is dropped if the
            // window is destroyed.
            QTimer::singleShot(0, this, [this, e = &entry] { EditObstruction(*e); });
            break;
        case QEvent::KeyPress:
            if (auto* k = static_cast<QKeyEvent*>(event);
                k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                InsideInputHandler inside;
                // Enter does not apply the entry itself. Moving the focus to the search button
                // sends the box a focus out, and that applies it.
                Command1->setFocus(Qt::OtherFocusReason);
                CurrentInput = -1;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == Command1) {
        if (event->type() == QEvent::FocusIn) {
            // The sketch can be picked while the search button holds the focus, which is why
            // finished edits send the focus there.
            windowState_.PickingActive = true;
            picSelect->hide();
        }
        if (event->type() == QEvent::FocusOut) windowState_.PickingActive = false;
    } else if (watched == Label1[9] && event->type() == QEvent::Resize) {
        PlaceSetupDistanceTick();
    } else if (watched == Label5 && event->type() == QEvent::MouseButtonPress) {
        if (Job().SketchView == 1)
            JSmnuPlan_Click();
        else
            JSmnuElevation_Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Keeps the tool tip of the panel's OK button in step with the text as it is typed, showing the
// value in its display format. It changes nothing in the job.
void frmJobSpec::ShowInputSelection(const JobEntryBox& entry) {
    const std::string text = FromQ(entry.box->text());
    const auto value = ReadEntryNumber(text);
    const bool metric = prefs().MetricUnits != 0;
    auto tip = [&](int slot, const std::string& shown) {
        cmdSelectOk->setToolTip(ToQ(UIText(slot) + ": " + shown));
    };
    switch (entry.input) {
    case 0: {
        // An empty count is shown as 10 and a text that is no number becomes -1, which leaves the
        // tip alone. Others are rounded and held to 0 to 10: "3.6" shows 4 and "14" shows 10.
        double n = TrimBlanks(text).empty() ? 10.0 : value.value_or(-1.0);
        if (n < 0.0) return;
        tip(425, FormatNumber(std::clamp(std::round(n), 0.0, 10.0), "#0"));
        return;
    }
    case 1:
    case 2:
        cmdSelectOk->setToolTip({});
        return;
    case 8:
        if (TrimBlanks(text).empty() || !value) return;
        tip(437, FormatNumber(*value, metric ? "##0.0#" : "###,##0"));
        return;
    case 7:
        // Unless the load is a cylinder, the text is shown as it stands, without being read as one
        // number.
        if (Job().LoadType != loadtype::Cylinder) {
            cmdSelectOk->setToolTip(ToQ(UIText(627) + ": " + text));
            return;
        }
        break;
    default:
        break;
    }
    // Indexed by input. The zeros belong to inputs 1 and 2, which have returned above and never
    // reach the lookup.
    static const std::array<int, 13> textSlots{425, 0,   0,    428,  431,  434, 624,
                                               627, 437, 1083, 1088, 1089, 1169};
    if (!value) return; // a text that is no number leaves the tip as it was
    tip(textSlots[static_cast<std::size_t>(entry.input)], FormatNumber(*value, "##0.0#"));
}

void frmJobSpec::SetOptionalColour(const JobEntryBox& entry) {
    // Optional inputs stand out grey while they hold nothing.
    const auto value = ReadEntryNumber(FromQ(entry.box->text()));
    // Zero counts as empty, so "0" and "0.0" are grey just like a text that is no number.
    const bool set = value && *value != 0.0;
    entry.box->setStyleSheet(set ? ValueBoxColours()
                                 : "color: palette(text); background: " +
                                       CssColour(FaceColour(QColor(212, 208, 200))) + ";");
}

// Runs on focus by mouse, keyboard or code. It only prepares the box and the sketch; highlighting
// the dimension or opening the list editor is left to EditObstruction.
void frmJobSpec::txtObstruct_GotFocus(const JobEntryBox& entry) {
    auto& j = Job();
    auto& w = windowState_;
    w.PickingActive = false;
    Picture1->unsetCursor();
    const bool list = ((entry.input == 1 || entry.input == 2) && j.NumObstructions >= 2) ||
                      (entry.input == 7 && j.LoadType == loadtype::Box);
    if (list) {
        // Edited in the obstruction list editor, never in the box.
        picSelect->hide();
    } else {
        QLineEdit* box = entry.box;
        // The spacer reserves the box's room inside the panel. A layout does not notice a changed
        // spacer by itself, so it must be invalidated before adjustSize, or the panel would keep
        // the size of the previous box.
        selectRoom_->changeSize(box->width() + 1, box->height(), QSizePolicy::Fixed,
                                QSizePolicy::Fixed);
        picSelect->layout()->invalidate();
        picSelect->adjustSize();
        picSelect->move(box->x() - 3, box->y() - 4);
        picSelect->show();
        // The order matters: the panel is raised over the other controls, then the box over the
        // panel, which would otherwise cover it.
        picSelect->raise();
        box->raise();
        box->selectAll();
        ShowInputSelection(entry);
    }
    // Some inputs are edited in one view only: 0, 1, 5 and 6 bring back the elevation (view 1), 4
    // brings up the plan (view 2). The other inputs leave the view as it is.
    if ((entry.input == 0 || entry.input == 1 || entry.input == 5 || entry.input == 6) &&
        j.SketchView == 2)
        JSmnuElevation_Click();
    else if (entry.input == 4 && j.SketchView == 1)
        JSmnuPlan_Click();
}

// Blocks until the editor is closed, so callers can read the edited job straight after it. While
// it is open, the editor can redraw the sketch through the callback.
void frmJobSpec::OpenObstructionList(std::int16_t mode) {
    // A row picked in the sketch is chosen as the editor opens, once.
    frmJobspec2 editor(this, project_, mode, std::exchange(pickedObstructionRow_, 0),
                       windowState_.SelectedDimension, [this] { RedrawSketch(); });
    editor.exec();
}

// Takes up an input after a click on its box or on its dimension in the sketch. Depending on the
// input and the job, it highlights the dimension and selects the text, or opens the list editor
// and then brings the values that depend on the list up to date.
void frmJobSpec::EditObstruction(const JobEntryBox& entry) {
    auto& j = Job();
    auto& w = windowState_;
    ShowInputSelection(entry);
    const bool several = j.NumObstructions >= 2;
    if (entry.input == 0) {
        // Only the first click selects the whole text, so a second click in the same box can place
        // the caret.
        if (CurrentInput != entry.input) {
            CurrentInput = entry.input;
            entry.box->selectAll();
        }
        return;
    }
    if ((entry.input == 1 || entry.input == 2) && !several) {
        w.SelectedDimension = kInputDimension[entry.input];
        RedrawSketch();
        return;
    }
    if (entry.input == 1 || entry.input == 2) {
        // The highlight is cleared before the editor opens, since OpenObstructionList hands it the
        // selected dimension.
        w.SelectedDimension = 0;
        RedrawSketch();
        CurrentInput = entry.input;
        OpenObstructionList(entry.input == 1 ? obstructionedit::Heights : obstructionedit::Depths);
        // The editor announced what it stored; what follows is a step of its own.
        JobStep step(*this);
        w.SelectedDimension = 0;
        Command1->setFocus(Qt::OtherFocusReason);
        CurrentInput = -1;
        {
            QSignalBlocker block(entry.box);
            txtObstruct[1]->setText(ToQ(LengthBoxText(GreatestObstructionHeight(j))));
            txtObstruct[2]->setText(ToQ(LengthBoxText(j.ObstructionX[1])));
        }
        const auto& cv = w.ClassValues;
        // After the depths were edited, the setup distance must exceed the boom clearance plus the
        // boom foot offset. If not, it becomes that sum plus 1 in stored units: clearance 3,
        // offset 4 and distance 6 give 8. The box is rewritten too, because the next applied entry
        // reads all the boxes.
        if (entry.input == 2 && j.BoomClearance + cv.BoomFootOffset >= j.SetupDistance) {
            MsgBox(UIText(1099), mb::Exclamation);
            j.SetupDistance = j.BoomClearance + cv.BoomFootOffset + 1.0f;
            txtObstruct[9]->setText(ToQ(ShowSetupDistanceText(j)));
        }
        step.Redraw();
        return;
    }
    if (entry.input == 7 && j.LoadType != loadtype::Cylinder) {
        CurrentInput = entry.input;
        OpenObstructionList(obstructionedit::LoadSize);
        JobStep step(*this);
        // The radius is kept as half the load's length whatever its shape, so a box 12 long gives
        // 6. A load that is neither cylinder nor box takes its length from the rigging.
        if (j.LoadType == loadtype::Box) {
            j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
            SetBoxLoadDimensionCaption();
        } else {
            j.LoadCylinderRadius = GetRiggedLoadLength(Project().Rigging, false) / 2.0f;
            SetComplexLoadDimensionCaption();
        }
        w.SelectedDimension = 0;
        Command1->setFocus(Qt::OtherFocusReason);
        CurrentInput = -1;
        step.Redraw();
        return;
    }
    // A further click in the box already taken up stops here, which keeps the caret and selection
    // and saves a redraw.
    if (CurrentInput == entry.input) return;
    w.SelectedDimension = kInputDimension[entry.input];
    RedrawSketch();
    CurrentInput = entry.input;
    entry.box->selectAll();
}

// Runs for changes made by code as well as typing, unless the box's signals are blocked. Inputs 4,
// 10 and 11 are the optional ones that turn grey.
void frmJobSpec::txtObstruct_Change(const JobEntryBox& entry) {
    ShowInputSelection(entry);
    if (entry.input == 4 || entry.input == 10 || entry.input == 11) SetOptionalColour(entry);
}

// Turns the setup distance into the load radius of a job without obstructions. Both values go
// through their boxes, because ApplyInput takes its input from the box texts; each box must be
// written before its ApplyInput.
void frmJobSpec::AskForLoadRadius() {
    auto& j = Job();
    const std::string unit = JobSpecUnit();
    // The present distance is offered in display units: a stored 40 with a length factor of 0.3048
    // shows as 12.19.
    auto answer = InputBox(
        UIText(1374) + " " + unit, UIText(1394),
        FormatNumber(static_cast<double>(j.SetupDistance) * prefs().LengthFactor, "##0.0#"));
    {
        QSignalBlocker block(txtObstruct[9]);
        txtObstruct[9]->setText(ToQ(answer.value_or("")));
    }
    ApplyInput(jobinput::SetupDistance);
    chkUseActualSetupDist->setChecked(true);
    j.ExactSetupDistance = true;
    SetLoadRadiusCaption(true);
    {
        QSignalBlocker block(txtObstruct[5]);
        txtObstruct[5]->setText(prefs().MetricUnits ? "1" : "5");
    }
    ApplyInput(jobinput::LoadElevation);
    picSelect->hide();
}

// Applies one entry, though the calculation is handed the texts of all the boxes. The step is
// opened before the calculation so that it notes the job unchanged and its Redraw can tell whether
// anything differs.
bool frmJobSpec::ApplyInput(int index) {
    JobStep step(*this);
    const InputOutcome out = UpdateCalculations(
        index, CurrentBoxes(), Job(), Project().SelectedCrane(), windowState_, Project().Rigging);
    app().ErrorReported = out.error.has_value();
    ApplyBoxes(out.boxes);
    RefreshJobSpecInputs();
    step.Redraw();
    // The error comes last, so the boxes and the sketch already show the outcome while the message
    // is up.
    if (out.error) TellUser(out.error->description, mb::Exclamation);
    return out.changed && !out.error;
}

// Shows an outcome that was computed elsewhere. Unlike ApplyInput it opens no step, so it redraws
// the sketch directly and announces nothing itself.
void frmJobSpec::ApplyOutcome(const InputOutcome& out) {
    ApplyBoxes(out.boxes);
    RefreshJobSpecInputs();
    RedrawSketch();
    if (out.error) TellUser(out.error->description, mb::Exclamation);
}

bool frmJobSpec::EntryAsksFirst(const JobEntryBox& entry) const {
    const std::string text = FromQ(entry.box->text());
    if (entry.input == jobinput::NumObstructions) {
        const auto n = ReadEntryNumber(text);
        // This test must stay the same as the one in txtObstruct_LostFocus, or a question could
        // come up inside the menu bar's handling. Both round first, so "0.4" counts as no
        // obstructions.
        return n && std::round(*n) == 0.0 && !windowState_.NoObstructionMode;
    }
    if (entry.input == jobinput::LoadWeight)
        return LoadWeightEntryChanges(text, Project().SelectedCrane(), Project().Rigging) &&
               Project().Rigging.UseRiggingWeights;
    return false;
}

void frmJobSpec::txtObstruct_LostFocus(const JobEntryBox& entry) {
    auto& j = Job();
    auto& w = windowState_;
    if (CurrentInput == entry.input) CurrentInput = -1;
    // The text is read before anything else, since asking for the load radius applies other inputs
    // and rewrites this box as well.
    const std::string text = FromQ(entry.box->text());
    if (entry.input == jobinput::NumObstructions) {
        if (auto n = ReadEntryNumber(text)) {
            const double whole = std::round(*n);
            if (whole != 0.0) {
                SetLoadRadiusCaption(false);
            } else if (!w.NoObstructionMode) {
                // The job loses its obstructions: its setup distance becomes
                // the load radius. Asked only on the change, never when
                // tabbing through a job that has none already.
                AskForLoadRadius();
                // Applying the radius rewrote the boxes; the count still to apply is the entry.
                QSignalBlocker block(entry.box);
                entry.box->setText(ToQ(text));
            }
        }
    }
    if (entry.input == jobinput::LoadWeight &&
        ConfirmLoadWeightEntry(text, Project().SelectedCrane(), w, Project().Rigging))
        picSelect->hide();
    // Cleared before the entry is applied, so that the redraw it brings already drops the
    // highlight.
    w.SelectedDimension = 0;
    // A load elevation the user typed here stands until a building height
    // or the boom clearance changes; the lift wizard keeps it.
    if (ApplyInput(entry.input) && entry.input == jobinput::LoadElevation)
        NoteTypedLoadElevation(j);
}

// Applies nothing itself: as with Enter, an entry still being edited is applied when its box loses
// the focus.
void frmJobSpec::cmdSelectOk_Click() {
    Command1->setFocus(Qt::OtherFocusReason);
    CurrentInput = -1;
}

void frmJobSpec::ToggleShownDimension(int index) {
    auto& w = windowState_;
    w.ShowDim[index] = chkShowDim[index]->isChecked();
    // Ticks set while the window is being set up are stored, but do not redraw the sketch each
    // time.
    if (w.FormSettingUp) return;
    RedrawSketch();
    // Clicking a tick can take the focus from the search button, which ends picking; this turns it
    // on again.
    w.PickingActive = true;
}

void frmJobSpec::Picture1_MouseMove(QPointF sketch) {
    auto& w = windowState_;
    if (!w.PickingActive) {
        if (!Picture1->toolTip().isEmpty()) Picture1->setToolTip({});
        return;
    }
    const std::int16_t before = w.SelectedDimension;
    // The hit test uses what the last paint drew, so it matches what the user sees.
    w.SelectedDimension = SketchDimensionAt(Picture1->Drawn, Job(), sketch.x(), sketch.y());
    const QString tip = ToQ(DimensionToolTip(*this, w.SelectedDimension));
    if (tip != Picture1->toolTip()) Picture1->setToolTip(tip);
    // Mouse moves come in quick succession; the sketch is redrawn only when the pointer reaches
    // another dimension or leaves one.
    if (w.SelectedDimension == before) return;
    RedrawSketch();
    if (w.SelectedDimension)
        Picture1->setCursor(Qt::PointingHandCursor);
    else
        Picture1->unsetCursor();
}

// Acts on the dimension that the last mouse move selected; the press brings no position of its
// own.
void frmJobSpec::Picture1_MouseDown() {
    auto& w = windowState_;
    if (!w.PickingActive || w.SelectedDimension <= 0) return;
    Picture1->unsetCursor();
    const int d = w.SelectedDimension;
    switch (d) {
    case 13:
        JSmnuBoomClearance_Click();
        return;
    case 14:
        JSmnuRearClearance_Click();
        return;
    case 15:
        JSmnuCeilingClearance_Click();
        return;
    case 16:
        JSmnuMattingDistance_Click();
        return;
    case 17:
        JSmnuPedestalHeight_Click();
        return;
    case 10:
    case 11:
        EditObstruction(Entry(jobinput::LoadDimension));
        return;
    default:
        break;
    }
    const int input = InputOfDimension(d);
    if (input < 0) return;
    const bool several = Job().NumObstructions >= 2;
    if (d >= 20 && d <= 29 && several) {
        // Dimension 20 is row 1 and 29 is row 10; for the depths, 30 is row 1. The row is set
        // before EditObstruction, which opens the editor that uses it up.
        pickedObstructionRow_ = d - 19;
        EditObstruction(Entry(jobinput::ObstructionHeight));
        return;
    }
    if (d >= 30 && d <= 39 && several) {
        pickedObstructionRow_ = d - 29;
        EditObstruction(Entry(jobinput::ObstructionDepth));
        return;
    }
    // The focus comes first: it shows the panel, switches the view if needed and ends picking.
    // EditObstruction then highlights the dimension.
    txtObstruct[input]->setFocus(Qt::MouseFocusReason);
    EditObstruction(Entry(input));
}

} // namespace veltrano
