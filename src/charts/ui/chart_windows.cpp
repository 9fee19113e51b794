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
#include "library/ui/frmParams.h"
#include "liftview/capacity_road.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/lift_canvas.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "scene/scene_hooks.h"
#include "search/search_state.h"
#include "settings/app_state.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

namespace veltrano {

namespace {

template <typename Handler>
void Rewire(frmLiftDisplay& w, const std::string& item, Handler handler) {
    QAction* a = w.Item(item);
    if (!a) return;
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    QObject::connect(a, &QAction::triggered, &w, handler);
}

} // namespace

void ShowCurrentCapacity(frmLiftDisplay& w) {
    // A configuration rated from its parameters has them set first; the
    // strip only opens once a chart file can rate the lift.
    if (ConfigurationNeedsParametersFirst()) {
        frmParams::ShowFor(&w);
        if (w.Picture1) w.Picture1->setFocus();
        return;
    }
    app().CallerForm = "frmSelectCharts";
    sceneServices().CheckCapacity = [] { frmCapacity::RunCheck(); };
    frmCapacity::Open(&w, [&w] { w.RedrawLiftView(); });
    w.picCapacity->hide();
    liftView().QuickButtonState = 56;
    if (w.Picture1) w.Picture1->setFocus();
}

void ShowOutriggerLoads(frmLiftDisplay& w) {
    if (attachedJib().AttachedJibOn) {
        MsgBox(SlotText(1365, "Kestrand Veltrano can't display outrigger pad loads when using an "
                              "attached jib."),
               mb::OKOnly);
        return;
    }
    if (FindCurrentOutriggerTable().Path.empty()) {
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
    liftView().ReturnedFromLiftView = 1;
    if (liftView().DisplayIdle != 1) return;
    if (!CraneDataFolderAtHand()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CraneData& cd = selectedCraneData();
    if (cd.ChartBoomLengths.size() > 1 && craneChoice().Configurations.ChartFileList.size() > 1 &&
        !searchState().SearchResultsAvailable) {
        if (IsChartBoomLength(craneChoice().BoomLength)) {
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
    if (QAction* go = w.Item("LDmnuGotoCraneConfig")) go->trigger();
}

void ConnectChartWindows(frmLiftDisplay& w) {
    Rewire(w, "LDmnuCurrentCapacityCurrent", [&w] { ShowCurrentCapacity(w); });
    QObject::disconnect(w.cmdCheckCapacity, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.cmdCheckCapacity, &QPushButton::clicked, &w,
                     [&w] { ShowCurrentCapacity(w); });
    Rewire(w, "LDmnuOutriggers", [&w] { ShowOutriggerLoads(w); });
    Rewire(w, "LDmnuLoadChart", [&w] { ShowAnotherLoadChart(w); });
    Rewire(w, "LDmnuLoadChartCurrent", [] {
        if (IsNonBinChart()) return;
        OpenLoadChartViewer("frmLiftDisplay", craneChoice().CurrentChartFile);
    });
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
