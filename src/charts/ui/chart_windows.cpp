#include "charts/ui/chart_windows.h"

#include "app/ui/forms.h"
#include "app/user_info.h"
#include "charts/chart_picker.h"
#include "charts/chart_table.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmLoadChart.h"
#include "charts/ui/frmOutrigger.h"
#include "charts/ui/frmSelectCharts.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/chart_lists.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "cranedata/wizard_records.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "library/ui/frmParams.h"
#include "liftview/capacity_road.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrano {

namespace {

// The boom tip and the hook of the current crane on the lift canvas, in
// canvas units (Y up).
std::array<QPointF, 2> TipAndHookOnCanvas() {
    const ViewState& v = view();
    const CranePose& p = pose();
    const double a = DegToRad(static_cast<double>(p.SwingAngle + p.CarrierAngle));
    const double x = p.LoadRadius * std::cos(a) + p.CranePositionX;
    const double z = p.LoadRadius * std::sin(a) + p.CranePositionZ;
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double px = (x * std::cos(r) + z * std::sin(r)) / v.DrawingScale + v.ViewOriginX;
    if (v.ViewMode != kElevationView) {
        const double pz = (x * std::sin(r) - z * std::cos(r)) / v.DrawingScale + v.ViewOriginZ;
        return {QPointF(px, pz), QPointF(px, pz)};
    }
    return {QPointF(px, p.TipHeight / v.DrawingScale + v.ViewOriginY),
            QPointF(px, craneChoice().HookHeight / v.DrawingScale + v.ViewOriginY)};
}

// Where the crane stands on the lift canvas, in canvas units: its slewing
// centre on the ground in elevation, in plan its centre.
QPointF BaseOnCanvas() {
    const ViewState& v = view();
    const CranePose& p = pose();
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double x = p.CranePositionX, z = p.CranePositionZ;
    const double px = (x * std::cos(r) + z * std::sin(r)) / v.DrawingScale + v.ViewOriginX;
    if (v.ViewMode != kElevationView)
        return {px, (x * std::sin(r) - z * std::cos(r)) / v.DrawingScale + v.ViewOriginZ};
    return {px, v.ViewOriginY};
}

// The strip sits at the top right of the lift canvas; where that hides the
// boom tip or the hook, the drawing moves down or left (whichever is the
// shorter way) until both stand clear of it, but never so far that the
// crane's base leaves the canvas.
void KeepTipClearOfStrip(frmLiftDisplay& w, const QWidget& strip) {
    LiftCanvas* c = w.Picture1;
    if (!c || !(view().DrawingScale > 0)) return;
    const QRect cover = strip.frameGeometry().adjusted(-8, -8, 8, 8);
    int down = 0, left = 0;
    for (const QPointF& at : TipAndHookOnCanvas()) {
        const QPoint g = c->mapToGlobal(c->PixelAt(at.x(), at.y()).toPoint());
        if (!cover.contains(g)) continue;
        down = std::max(down, cover.bottom() + 1 - g.y());
        left = std::max(left, g.x() - cover.left() + 1);
    }
    if (down == 0 && left == 0) return;
    const QPointF b = BaseOnCanvas();
    const QPointF base = c->PixelAt(b.x(), b.y());
    constexpr int kRoom = 20; // pixels of the base that stay inside
    const bool downKeepsBase = base.y() + down <= c->height() - kRoom;
    const bool leftKeepsBase = base.x() - left >= kRoom;
    const QPointF origin = c->UnitsAt(QPointF(0, 0));
    const QPointF step = c->UnitsAt(QPointF(1, 1));
    const double unitsPerPixel = std::abs(step.x() - origin.x());
    if (downKeepsBase && (down <= left || !leftKeepsBase))
        MoveViewDown(view(), static_cast<float>(down * unitsPerPixel));
    else if (leftKeepsBase)
        MoveViewLeft(view(), static_cast<float>(left * unitsPerPixel));
    else
        return;
    w.RedrawLiftView();
}

} // namespace

void ShowCurrentCapacity(frmLiftDisplay& w) {
    // A configuration rated from its parameters has them set first; the
    // strip only opens once a chart file can rate the lift.
    if (ConfigurationNeedsParametersFirst({craneChoice(), craneData(), app().DontUseData})) {
        frmParams::ShowFor(&w);
        if (w.Picture1) w.Picture1->setFocus();
        return;
    }
    app().CallerForm = "frmSelectCharts";
    sceneServices().CheckCapacity = [] { frmCapacity::RunCheck(); };
    frmCapacity& strip = frmCapacity::Open(&w, w.ViewState(), [&w] { w.RedrawLiftView(); });
    KeepTipClearOfStrip(w, strip);
    // Once more when the window manager has framed the strip (taller then).
    QPointer<frmLiftDisplay> view(&w);
    QPointer<frmCapacity> placed(&strip);
    QTimer::singleShot(200, &w, [view, placed] {
        if (view && placed && placed->isVisible()) KeepTipClearOfStrip(*view, *placed);
    });
    // The strip stands under the quick buttons, which stay: Check
    // Collisions is what the planner may want next.
    if (w.Picture1) w.Picture1->setFocus();
}

void ShowOutriggerLoads(frmLiftDisplay& w) {
    if (attachedJib().AttachedJibOn) {
        MsgBox(SlotText(1365, "Kestrand Veltrano can't display outrigger pad loads when using an "
                              "attached jib."),
               mb::OKOnly);
        return;
    }
    if (FindCurrentOutriggerTable(SelectedCraneRecord(),
                                  PadLoadSettingsOf(prefs(), craneData(), app()))
            .Path.empty()) {
        MsgBox(SlotText(1261, "No outrigger pad load files are currently available for this "
                              "crane. ") +
                   "\r\n\r\n" +
                   SlotText(1653, "Also make sure that your Outrigger Directory is set to the "
                                  "correct location by choosing 'Set Outrigger Directory' in the "
                                  "'View' menu."),
               mb::OKOnly);
        return;
    }
    sceneServices().UpdateOutriggerLoads = [] { frmOutrigger::RunUpdate(); };
    frmOutrigger::Open(&w, liftProject(), [&w] { w.RedrawLiftView(); });
}

void ShowAnotherLoadChart(frmLiftDisplay& w) {
    liftProject().LiftView.ReturnedFromLiftView = 1;
    if (!w.DisplayIdle()) return;
    if (!CraneDataFolderAtHand()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CraneData& cd = selectedCraneData();
    if (cd.ChartBoomLengths.size() > 1 && craneChoice().Configurations.ChartFileList.size() > 1 &&
        !liftProject().Search.SearchResultsAvailable) {
        if (IsChartBoomLength(selectedCraneData(), craneChoice().BoomLength)) {
            ListConfigurationCharts(craneChoice().Configurations.ChartFileList);
            auto* picker = new frmSelectCharts(&w, ChartPickFor::LiftView);
            picker->show();
            frmLiftDisplay::HideAll();
            forms().CurrentForm = picker;
            QApplication::restoreOverrideCursor();
            return;
        }
        QApplication::restoreOverrideCursor();
        MsgBox(SlotText(929, "The current boom length specified does not appear in any of the "
                             "load charts (you may be scoping between two valid boom lengths).  "
                             "Please choose the boom length desired using the Crane "
                             "Configuration menu."),
               mb::Information, SlotText(930, "Invalid Boom Length"));
    } else {
        QApplication::restoreOverrideCursor();
    }
    // No chart to offer: the road to the crane configuration.
    w.LDmnuGotoCraneConfig->trigger();
}

void OpenLoadChartViewer(const std::string& caller, const std::string& chart) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    app().CallerForm = caller;
    frmLoadChart& viewer = frmLoadChart::Show(chart);
    if (caller == "frmLiftDisplay" || caller == "frmOutrigger") {
        frmLiftDisplay::HideAll();
    } else {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &viewer && w->objectName() == QString::fromStdString(caller)) w->hide();
    }
    forms().CurrentForm = &viewer;
    QApplication::restoreOverrideCursor();
}

} // namespace veltrano
