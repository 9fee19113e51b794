#include "liftview/ui/frmLiftDisplay.h"
#include "app/ui/palette_colours.h"

#include "app/ui/forms.h"
#include "app/ui/window_geometry.h"
#include "app/ui/window_layout.h"
#include "charts/ui/chart_windows.h"
#include "charts/ui/frmCapacity.h"
#include "charts/ui/frmOutrigger.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "geometry/view_state.h"
#include "library/crane_library_session.h"
#include "library/ui/frmParams.h"
#include "liftview/adjust_tool_setup.h"
#include "liftview/capacity_road.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "liftview/load_radius_search.h"
#include "liftview/ui/frmCustomScale.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmPanView.h"
#include "liftview/ui/lift_canvas.h"
#include "liftview/ui/scene_progress_bar.h"
#include "liftview/ui/toolbar_pictures.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "platform/picture_port.h"
#include "print/print_multiplier.h"
#include "print/print_setup.h"
#include "print/ui/frmPrintPreview.h"
#include "project/added_crane_place.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "project/project_scene.h"
#include "project/ui/project_signals.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/load_on_hook.h"
#include "scene/print_page.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"
#include "site/fit_to_page.h"
#include "site/print_zoom_box.h"
#include "site/ui/frmMultipleCranes.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_edit.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <initializer_list>
#include <memory>

namespace veltrano {

namespace {

frmLiftDisplay* g_window = nullptr;
// Whether the next lift view opens with the quick buttons hidden, as the last
// one closed with them.
bool g_quickButtonsHiddenNext = false;
// The state of the tools the next lift view starts from, as the last one
// left it.
LiftViewState g_nextViewState;

QString Q(int slot) {
    return ToQ(UIText(slot));
}

} // namespace

// ---- loading ------------------------------------------------------------

frmLiftDisplay& frmLiftDisplay::Instance() {
    if (!g_window) {
        g_window = new frmLiftDisplay();
        g_window->StartUp();
    }
    return *g_window;
}

bool frmLiftDisplay::IsLoaded() {
    return g_window != nullptr;
}

bool frmLiftDisplay::Idle() {
    return !g_window || g_window->DisplayIdle();
}

QWidget* frmLiftDisplay::Window() {
    return &Instance();
}

void frmLiftDisplay::UnloadLater() {
    CloseFromCode(false);
}

void frmLiftDisplay::Unload() {
    CloseFromCode(true);
}

void frmLiftDisplay::CloseFromCode(bool now) {
    if (!g_window) return;
    frmLiftDisplay* w = g_window;
    w->closingByCode_ = true;
    KeepWindowGeometry(*w);
    // The capacity strip and the clearance panel go with the lift view: the
    // quick buttons they hid come back in the next lift view.
    w->KeepQuickButtonsForNextView();
    frmCapacity::CloseIfShown();
    if (now) frmInputIT::Unload();
    frmPanView::CloseIfShown();
    frmCustomScale::CloseIfShown();
    if (now) w->close();
    w->KeepViewStateForNextView();
    g_window = nullptr;
    if (forms().CurrentForm == w) forms().CurrentForm = nullptr;
    if (now) {
        delete w;
        return;
    }
    w->hide();
    w->deleteLater();
}

frmLiftDisplay::frmLiftDisplay() : state_(g_nextViewState) {
    setObjectName("frmLiftDisplay");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    // The lift follows the project: whatever command changed a crane, the
    // site, the job or the rigging, the document says so and the lift is
    // drawn again.
    signals_ = new ProjectSignals(liftProject(), this);
    connect(signals_, &ProjectSignals::changed, this,
            [this](ProjectPart part) { FollowProject(part); });
}

frmLiftDisplay::~frmLiftDisplay() {
    // The value-adjust tool, which goes with its lift view, closes while the
    // state it writes as it goes is still there.
    if (frmInputIT* tool = frmInputIT::Current(); tool && tool->parentWidget() == this)
        frmInputIT::Unload();
    // What changed since the lift view was unloaded goes to the next one,
    // unless that one has started already.
    if (!g_window) KeepViewStateForNextView();
}

void frmLiftDisplay::KeepViewStateForNextView() {
    g_nextViewState = state_;
    g_nextViewState.InputToolShown = false;
}

void frmLiftDisplay::FollowProject(ProjectPart part) {
    // The lift follows what the document found changed; a part announced by
    // whoever changed it comes with its own redraw. The clearances and
    // support loads the drawing itself works out are in the drawing already.
    if (!liftProject().Changes.Announcing) return;
    if (part == ProjectPart::Clearances || drawingScene_ || !isVisible()) return;
    if (drawn_ && ChangedParts(*drawn_, liftProject()).empty()) return;
    RedrawLiftView();
}

// ---- menus --------------------------------------------------------------

QMenu* frmLiftDisplay::AddMenu(QMenu* parent, const char* name, int captionSlot) {
    QMenu* m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    captioned_.emplace_back(m->menuAction(), captionSlot);
    return m;
}

QAction* frmLiftDisplay::AddAction(QAction*& into, QMenu* menu, const char* name, int captionSlot) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    menu->addAction(a);
    captioned_.emplace_back(a, captionSlot);
    into = a;
    return a;
}

void frmLiftDisplay::BuildMenus() {
    using W = frmLiftDisplay;
    QMenu* file = AddMenu(nullptr, "LDmnuFile", 17);
    AddAction(LDmnuLoadProject, file, "LDmnuLoadProject", 29, &W::LoadProject);
    AddAction(LDmnuSaveProject, file, "LDmnuSaveProject", 30, &W::onSaveProject);
    AddAction(LDmnuSaveProjectWithJobSpecs, file, "LDmnuSaveProjectWithJobSpecs", 1398,
              &W::onSaveProjectWithJobSpecs);
    AddAction(LDmnuClearProject, file, "LDmnuClearProject", 31, &W::ClearProject);
    file->addSeparator();
    AddAction(LDmnuImportCadFile, file, "LDmnuImportCadFile", 1698, &W::onImportCadFile);
    AddAction(LDmnuLoadJobsite, file, "LDmnuLoadJobsite", 26, &W::LoadJobsite);
    AddAction(LDmnuSaveJobsite, file, "LDmnuSaveJobsite", 27, &W::onSaveJobsite);
    AddAction(LDmnuExportCadFile, file, "LDmnuExportCadFile", 1699, &W::onExportCadFile);
    AddAction(LDmnuClearJobsite, file, "LDmnuClearJobsite", 28, &W::ClearJobsite);
    file->addSeparator();
    AddAction(LDmnuImportFromSlingwise, file, "LDmnuImportFromSlingwise", 1372,
              &W::onImportRiggedLoad);
    AddAction(LDmnuImportCadLoad, file, "LDmnuImportCadLoad", 1700, &W::onImportCadLoad);
    file->addSeparator();
    AddAction(LDmnuFitToPage, file, "LDmnuFitToPage", 1533, &W::FitToPage);
    AddAction(LDmnuPrinterScale, file, "LDmnuPrinterScale", 1231, &W::ShowCustomScale);
    QMenu* print = AddMenu(file, "LDmnuPrint", 19);
    connect(print, &QMenu::aboutToShow, this, &W::PrintMenuOpening);
    AddAction(LDmnuPrintEntire, print, "LDmnuPrintEntire", 23, &W::PrintEntireDrawing);
    AddAction(LDmnuPrintZoom, print, "LDmnuPrintZoom", 24, &W::onPrintZoom);
    AddAction(LDmnuPrintScreen, print, "LDmnuPrintScreen", 20, &W::PrintScreen);
    print->addSeparator();
    AddAction(LDmnuPrintArea, print, "LDmnuPrintArea", 1138, &W::onPrintArea)->setCheckable(true);
    print->addSeparator();
    AddAction(LDmnuInfoBoxSetup, print, "LDmnuInfoBoxSetup", 89, &W::onInfoBoxSetup);
    AddAction(LDmnuPrintSetup, print, "LDmnuPrintSetup", 25, &W::onPrintSetup);
    AddAction(LDmnuFontSetup, print, "LDmnuFontSetup", 18, &W::onFontSetup);
    file->addSeparator();
    AddAction(LDmnuExit, file, "LDmnuExit", 33, &W::onExit);

    QMenu* edit = AddMenu(nullptr, "LDmnuEdit", 41);
    AddAction(LDmnuBaseLoadProps, edit, "LDmnuBaseLoadProps", 90, &W::onBaseLoadProps);
    AddAction(LDmnuInfoBox, edit, "LDmnuInfoBox", 89, &W::onInfoBoxSetup);
    AddAction(LDmnuEditJobsite, edit, "LDmnuEditJobsite", 48, &W::EditJobsite);

    QMenu* viewMenu = AddMenu(nullptr, "LDmnuView", 60);
    connect(viewMenu, &QMenu::aboutToShow, this, &W::ViewMenuOpening);
    // The 3-D, capacity and clearance buttons trigger the menu's actions.
    QAction* view3D = AddAction(LDmnu3DView, viewMenu, "LDmnu3DView", 1677, &W::onView3D);
    connect(cmdView3D, &QPushButton::clicked, view3D, &QAction::trigger);
    viewMenu->addSeparator();
    AddAction(LDmnuCurrentCraneSpecs, viewMenu, "LDmnuCurrentCraneSpecs", 85,
              &W::onCurrentCraneSpecs);
    QAction* capacity = AddAction(LDmnuCurrentCapacityCurrent, viewMenu,
                                  "LDmnuCurrentCapacityCurrent", 86, &W::onCurrentCapacity);
    connect(cmdCheckCapacity, &QPushButton::clicked, capacity, &QAction::trigger);
    AddAction(LDmnuLoadChartCurrent, viewMenu, "LDmnuLoadChartCurrent", 127,
              &W::onLoadChartCurrent);
    AddAction(LDmnuLoadChart, viewMenu, "LDmnuLoadChart", 126, &W::onLoadChart);
    viewMenu->addSeparator();
    AddAction(LDmnuOutriggers, viewMenu, "LDmnuOutriggers", 125, &W::onOutriggers);
    AddAction(LDmnuSetOutriggerDirectory, viewMenu, "LDmnuSetOutriggerDirectory", 1655,
              &W::onSetOutriggerDirectory);
    viewMenu->addSeparator();
    QAction* collision =
        AddAction(LDmnuCollision, viewMenu, "LDmnuCollision", 1238, &W::onCollision);
    connect(cmdCheckCollision, &QPushButton::clicked, collision, &QAction::trigger);
    viewMenu->addSeparator();
    AddAction(LDmnuRotateJobSite, viewMenu, "LDmnuRotateJobSite", 1234, &W::onRotateJobSite);
    AddAction(LDmnuResetJobSite, viewMenu, "LDmnuResetJobSite", 1236, &W::onResetJobSite);
    QAction* labels = AddAction(LDmnuViewTextDuringRotation, viewMenu,
                                "LDmnuViewTextDuringRotation", 1235, &W::onViewTextDuringRotation);
    labels->setCheckable(true);
    labels->setChecked(true);

    QMenu* go = AddMenu(nullptr, "LDmnuGoto", 34);
    AddAction(LDmnuGotoCraneConfig, go, "LDmnuGotoCraneConfig", 37, &W::GotoCraneConfig);
    AddAction(LDmnuGotoCraneSpec, go, "LDmnuGotoCraneSpec", 36, &W::GotoCraneSpec);
    AddAction(LDmnuGotoMain, go, "LDmnuGotoMain", 35, &W::GotoMainMenu);
    AddAction(LDmnuGotoJobSpec, go, "LDmnuGotoJobSpec", 38, &W::GotoJobSpec);
    AddAction(LDmnuGotoResults, go, "LDmnuGotoResults", 1171, &W::GotoResults);

    QMenu* opt = LDmnuOptions = AddMenu(nullptr, "LDmnuOptions", 49);
    connect(opt, &QMenu::aboutToShow, this, &W::OptionsMenuOpening);
    AddAction(LDmnuMultiCrane, opt, "LDmnuMultiCrane", 1580, &W::onMultiCrane);
    AddAction(LDmnuLiftArcs, opt, "LDmnuLiftArcs", 1581, &W::onLiftArcs);
    opt->addSeparator();
    QMenu* scale = AddMenu(opt, "LDmnuScale", 63);
    // The four fixed scales are captioned by the unit system in TranslateCaptions.
    QAction** fixedScales[] = {&LDmnuScale1, &LDmnuScale2, &LDmnuScale3, &LDmnuScale4};
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "LDmnuScale" + std::to_string(i);
        AddAction(*fixedScales[i - 1], scale, name.c_str(), 0, [this, i] {
            ZoomToScale(FixedGridScale(i, prefs().MetricUnits == 1));
        })->setCheckable(true);
    }
    AddAction(LDmnuScaleCustom, scale, "LDmnuScaleCustom", 80, &W::onScaleCustom)
        ->setCheckable(true);
    QMenu* ep = AddMenu(opt, "LDmnuElevOrPlan", 60);
    AddAction(LDmnuViewElev, ep, "LDmnuViewElev", 62, &W::onViewElevation)->setCheckable(true);
    AddAction(LDmnuViewPlan, ep, "LDmnuViewPlan", 61, &W::onViewPlan)->setCheckable(true);
    AddAction(LDmnuGrid, opt, "LDmnuGrid", 92, &W::onGrid)->setCheckable(true);
    QMenu* origin = AddMenu(opt, "LDmnuOrigin", 148);
    AddAction(LDmnuJobSite, origin, "LDmnuJobSite", 152, &W::onOriginAtJobSite)->setCheckable(true);
    AddAction(LDmnuCrane, origin, "LDmnuCrane", 151, &W::onOriginAtCrane)->setCheckable(true);
    QMenu* base = AddMenu(opt, "LDmnuBaseLoad", 95);
    AddAction(LDmnuShowBaseLoad, base, "LDmnuShowBaseLoad", 97, &W::onShowBaseLoad);
    AddAction(LDmnuHideBaseLoad, base, "LDmnuHideBaseLoad", 96, &W::onHideBaseLoad);
    QMenu* size = MMmnuWindowSize = AddMenu(opt, "MMmnuWindowSize", 129);
    AddAction(MMmnuWindowSizeFullScreen, size, "MMmnuWindowSizeFullScreen", 128,
              &W::onWindowSizeFullScreen);
    AddAction(MMmnuWindowSize640_480, size, "MMmnuWindowSize640_480", 0, &W::onWindowSize640)
        ->setText("640 x 480");
    AddAction(MMmnuWindowSize800_600, size, "MMmnuWindowSize800_600", 0, &W::onWindowSize800)
        ->setText("800 x 600");
    AddAction(MMmnuWindowSize1024_768, size, "MMmnuWindowSize1024_768", 0, &W::onWindowSize1024)
        ->setText("1024 x 768");
    QMenu* adv = AddMenu(opt, "LDmnuAdvanced", 982);
    connect(adv, &QMenu::aboutToShow, this, &W::AdvancedMenuOpening);
    QMenu* hook = AddMenu(adv, "LDmnuChangeHookType", 983);
    AddAction(LDmnuChangeHookTypeBall, hook, "LDmnuChangeHookTypeBall", 984, &W::onHookBall)
        ->setCheckable(true);
    AddAction(LDmnuChangeHookTypeBlock, hook, "LDmnuChangeHookTypeBlock", 985, &W::onHookBlock)
        ->setCheckable(true);
    AddAction(LDmnuChangeHookSize, adv, "LDmnuChangeHookSize", 986, &W::onHookSize);
    AddAction(LDmnuChangeCraneColor, adv, "LDmnuChangeCraneColor", 132,
              &W::LDmnuChangeCraneColor_Click);
    AddAction(LDmnuChangeGroundColor, adv, "LDmnuChangeGroundColor", 1303, &W::onGroundColor);
    QMenu* tips = AddMenu(adv, "LDmnuTipDims", 98);
    AddAction(LDmnuTipOffset, tips, "LDmnuTipOffset", 87, &W::onTipOffset);
    AddAction(LDmnuSheaveRadius, tips, "LDmnuSheaveRadius", 88, &W::onSheaveRadius);
    QMenu* res = AddMenu(adv, "LDmnuInputRes", 99);
    using R = ResolutionItem;
    static constexpr struct {
        const char* name;
        int captionSlot;
        ResolutionItem item;
    } kResolutions[] = {{"LDmnuXRes", 100, R::XPosition},
                        {"LDmnuZRes", 101, R::ZPosition},
                        {"LDmnuSwingRes", 103, R::SwingAngle},
                        {"LDmnuBoomAngRes", 102, R::BoomAngle},
                        {"LDmnuLuffOffsetRes", 104, R::LuffingOffset},
                        {"LDmnuHookRes", 105, R::HookHeight},
                        {"LDmnuBoomLenRes", 131, R::BoomLength}};
    for (std::size_t i = 0; i < std::size(kResolutions); ++i) {
        const ResolutionItem item = kResolutions[i].item;
        AddAction(resolutionItems_[i], res, kResolutions[i].name, kResolutions[i].captionSlot,
                  [this, item] { AskResolution(item); });
    }
    QMenu* sounds = LDmnuSounds = AddMenu(adv, "LDmnuSounds", 1250);
    AddAction(LDmnuSoundsEnabled, sounds, "LDmnuSoundsEnabled", 1251, &W::onSoundsEnabled)
        ->setCheckable(true);
    connect(sounds, &QMenu::aboutToShow, this,
            [this] { LDmnuSoundsEnabled->setChecked(warningSounds().WarningSoundsOn); });
    AddAction(LDmnuSoundCollision, sounds, "LDmnuSoundCollision", 1252, &W::onSoundCollision);
    AddAction(LDmnuSoundCapacity, sounds, "LDmnuSoundCapacity", 1253, &W::onSoundCapacity);
    AddAction(LDmnuSoundLoadRadius, sounds, "LDmnuSoundLoadRadius", 1254, &W::onSoundLoadRadius);
    AddAction(LDmnuPrintMultiplier, adv, "LDmnuPrintMultiplier", 0, &W::onPrintMultiplier);
    AddAction(LDmnuDrawCraneAtBoomTip, adv, "LDmnuDrawCraneAtBoomTip", 1170,
              &W::onDrawCraneAtBoomTip)
        ->setCheckable(true);
    AddAction(LDmnuDisableFitToPage, adv, "LDmnuDisableFitToPage", 1532, &W::onDisableFitToPage)
        ->setCheckable(true);
    AddAction(LDmnuDisableAutoSetLoadRadius, adv, "LDmnuDisableAutoSetLoadRadius", 1582,
              &W::onDisableAutoSetLoadRadius)
        ->setCheckable(true);
    opt->addSeparator();
    AddAction(LDmnuMattingDistance, opt, "LDmnuMattingDistance", 0, &W::onMattingDistance);
    AddAction(LDmnuMattingVisible, opt, "LDmnuMattingVisible", 0, &W::onMattingVisible)
        ->setCheckable(true);
    QAction* lattice = AddAction(LDmnuMattingIsLattice, opt, "LDmnuMattingIsLattice", 1579,
                                 &W::onMattingIsLattice);
    lattice->setCheckable(true);
    lattice->setEnabled(false);
    opt->addSeparator();
    AddAction(LDmnuConfigParams, opt, "LDmnuConfigParams", 1263, &W::onConfigParams)
        ->setVisible(false);
    AddAction(LDmnuAttachedJib, opt, "LDmnuAttachedJib", 1368, &W::onAttachedJib);
    AddAction(LDmnuShowLatticeLines, opt, "LDmnuShowLatticeLines", 1314, &W::onShowLatticeLines)
        ->setCheckable(true);
    AddAction(LDmnuSetLoadRadius, opt, "LDmnuSetLoadRadius", 1373, &W::onSetLoadRadius);

    QMenu* help = AddMenu(nullptr, "LDmnuHelp", 81);
    AddAction(LDmnuHelpContents, help, "LDmnuHelpContents", 110, &W::onHelpContents);
    AddAction(LDmnuHelpOnLine, help, "LDmnuHelpOnLine", 114, &W::onHelpOnLine);
    AddAction(LDmnuHelpFAQ, help, "LDmnuHelpFAQ", 1657, &W::onHelpFAQ);

    LDmnuDrawCraneAtBoomTip->setChecked(liftViewOptions().CraneAtBoomTip != 0);
}

// ---- the actions this file carries --------------------------------------

void frmLiftDisplay::onViewElevation() {
    ChangeViewElevation();
    RedrawLiftView();
}

void frmLiftDisplay::onViewPlan() {
    ChangeViewPlan();
    RedrawLiftView();
}

void frmLiftDisplay::onScaleCustom() {
    UpdateScaleChecks();
    ShowCustomScale();
}

void frmLiftDisplay::onGrid() {
    auto& g = programValues().view.GridOn;
    g = g == 1 ? 0 : 1;
    LDmnuGrid->setChecked(g == 1);
    RedrawLiftView();
}

void frmLiftDisplay::onPrintArea() {
    prefs().ShowPrintArea = !prefs().ShowPrintArea;
    LDmnuPrintArea->setChecked(prefs().ShowPrintArea);
    RedrawLiftView();
}

void frmLiftDisplay::onPrintZoom() {
    // A PDF can always be printed, as for the entire drawing.
    (void)PromptForPrintZoomBox(true);
    Picture1->StartZoomBoxPick();
    RedrawLiftView();
}

void frmLiftDisplay::onSetLoadRadius() {
    SetLoadRadiusFromDialog(liftProject().Cranes, sceneServices(),
                            ProjectSceneUpdate(liftProject()), prefs(), state_);
}

void frmLiftDisplay::onConfigParams() {
    frmParams::ShowFor(this);
}

void frmLiftDisplay::onCurrentCapacity() {
    ShowCurrentCapacity(*this);
}

void frmLiftDisplay::onOutriggers() {
    ShowOutriggerLoads(*this);
}

void frmLiftDisplay::onLoadChart() {
    ShowAnotherLoadChart(*this);
}

void frmLiftDisplay::onLoadChartCurrent() {
    if (IsNonBinChart()) return;
    OpenLoadChartViewer("frmLiftDisplay", craneChoice().CurrentChartFile);
}

void frmLiftDisplay::TranslateCaptions() {
    const bool metric = prefs().MetricUnits == 1;
    cmdCheckCollision->setText(Q(1158));
    cmdCheckCapacity->setText(
        Q(CapacityButtonCaptionSlot({craneChoice(), craneData(), app().DontUseData,
                                     app().DeveloperMode && texts().UILanguage == lang::English})));
    imgUp->setToolTip(Q(934));
    imgDown->setToolTip(Q(935));
    cmdView3D->setText(Q(1679));
    for (const auto& [action, slot] : captioned_)
        if (slot > 0) action->setText(Q(slot));
    const auto fixedScales = ScaleItems();
    for (int i = 1; i <= 4; ++i)
        fixedScales[i - 1]->setText(Q(metric ? 75 + i : 71 + i));
    const BaseCaptions base =
        BaseMenuCaptions(liftProject().LiftView, liftProject().Cranes.LiftView, metric);
    LDmnuMattingDistance->setText(ToQ(base.height));
    LDmnuMattingVisible->setText(ToQ(base.visible));
    LDmnuPrintMultiplier->setText(ToQ(PrintMultiplierCaption(printState())));
    QFont panel = Label5->font();
    panel.setFamily(texts().UILanguage == 3 ? "Arial" : "MS Sans Serif");
    Label5->setFont(panel);
    Label6->setFont(panel);
    SetPlainCaption(Label5, UIText(325));
    SetPlainCaption(Label6, UIText(326));
    static constexpr int kTips[16] = {371, 372, 373, 374, 375, 376, 377, 0,
                                      0,   382, 383, 384, 378, 379, 380, 381};
    for (int i = 0; i < 16; ++i)
        if (toolbarActions_[i]) toolbarActions_[i]->setToolTip(kTips[i] ? Q(kTips[i]) : QString());
    toolbarActions_[7]->setToolTip("Trolley Radius");
    SetPlainCaption(Label0[5], UIText(metric ? 316 : 315));
    SetPlainCaption(Label0[6], UIText(metric ? 406 : 405));
    SetPlainCaption(Label0[7], UIText(metric ? 320 : 319));
    if (view().ViewMode == kElevationView) {
        SetPlainCaption(Label0[8], UIText(metric ? 322 : 321));
        setWindowTitle(Q(313) + ToQ(prefs().OwnerName));
    } else {
        SetPlainCaption(Label0[8], UIText(metric ? 324 : 323));
        setWindowTitle(Q(314) + ToQ(prefs().OwnerName));
    }
    SetLabelToolTips(this);
}

// A language switch from another window re-captions this one at once.
void frmLiftDisplay::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    TranslateCaptions();
    if (isVisible()) DrawScene();
}

// ---- start-up and showing ---------------------------------------------

void frmLiftDisplay::StartUp() {
    frmInputIT::InstallServices();
    InstallLiftViewProgressPort(PicViewMode->findChild<SceneProgressBar*>("picDrawProgress"),
                                PicViewMode, [this](int style) {
                                    view().SiteDrawStyle = static_cast<std::int16_t>(style);
                                    SetViewModeCheckBox();
                                });
    // What the road into the lift view handed it, in the project it shows.
    LiftViewValues& handed = liftProject().LiftView;
    LDmnuChangeHookTypeBlock->setChecked(IsBlockHook(craneChoice().HookBlock));
    LDmnuChangeHookTypeBall->setChecked(!IsBlockHook(craneChoice().HookBlock));
    TranslateCaptions();
    CranePose& p = pose();
    const bool handOff = app().CallerForm == "frmResults" || app().CallerForm == "frmJobLoadSave" ||
                         handed.JobSpecHandOff != 0;
    // After the search results or the job specification's hand-over the job
    // site comes from the hand-off file, when this session wrote one.
    if ((app().CallerForm == "frmResults" || handed.JobSpecHandOff != 0) &&
        jobFiles().HandOffWritten) {
        jobFiles().JobFileKind = 1;
        (void)loadit(HandOffJobFilePath().string(),
                     app().CallerForm == "frmResults" ? SiteRigging::AsSet : SiteRigging::FromSite,
                     JobPartsOf(liftProject()), ProgramJobFileSettings());
    }
    // A crane being added to the site keeps the place the crane library
    // found for it clear of the others.
    if (app().CallerForm != "frmDrawJobsite" && !handOff && handed.NewCraneChosen == 1 &&
        handed.ReturnedFromLiftView == 0 && !craneRoad().AddingCraneToSite) {
        p.CranePositionX = -15;
        p.CranePositionZ = 0;
        p.CarrierAngle = 180;
        p.SwingAngle = 180;
    }
    if (craneRoad().AddingCraneToSite && handed.NewCraneChosen == 1) PlaceAddedCraneClear();
    // What the crane library, the results or the job specification left of
    // the current crane goes into its record before the view first poses it.
    StoreCraneState(scene().CurrentCrane);
    LDmnuGrid->setChecked(programValues().view.GridOn == 1);
    LDmnuConfigParams->setVisible(HasCcgFile(craneChoice().CurrentCraneFile));
    LDmnuJobSite->setChecked(programValues().view.OriginAtJobSite == 1);
    LDmnuCrane->setChecked(sceneWindowFlags().OriginAtCrane == 1);
    LoadSoundSettings(warningSounds());
    if (view().ViewMode == kElevationView)
        ChangeViewElevation();
    else
        ChangeViewPlan();
    const QSize design(
        std::max(640, app().MainWindowWidth / std::max<int>(1, app().TwipsPerPixelX)),
        std::max(480, app().MainWindowHeight / std::max<int>(1, app().TwipsPerPixelY)));
    resize(design);
    // The size and place the user last gave the lift view win over the
    // design size.
    geometryRestored_ = RestoreWindowGeometry(*this);
    KeepWindowGeometryAsChanged(*this);
    app().ErrorReported = false;
    jobFiles().ConfirmJobSiteClear = 1;
    HookLoadState& load = SelectedCraneRecord().Load;
    SSCommand1[12]->setVisible(load.LoadAttached == 1);
    SSCommand1[13]->setVisible(load.LoadAttached != 1);
    KeepSetDownHeading(load, p);
    // A new crane's first view holds it whole, at whatever size the window
    // has: a tower's head and jib, a long boom's tip, the hook, the base.
    if (!handOff && handed.NewCraneChosen == 1 && view().ViewMode == kElevationView) {
        PoseSelectedCrane(liftProject());
        const CraneElevationExtent e = CraneElevationExtentOf(
            ExtentUse::SiteDrawing, SelectedCraneRecord(), view(), ReadCraneSiteValues());
        FitCraneInFirstView(view(), e.left, e.right, e.top, prefs().MetricUnits != 0);
    }
    UpdateScaleChecks();
    LDmnuPrintArea->setChecked(prefs().ShowPrintArea);
    handed.NewCraneChosen = 0;
    StartAdjustTool(liftProject().SelectedCrane(), craneData(), state_);
    StoreCraneState(scene().CurrentCrane);
    SetViewModeCheckBox();
    quickButtonsHidden_ = g_quickButtonsHiddenNext;
    picCapacity->setVisible(!quickButtonsHidden_);
    imgUp->setVisible(quickButtonsHidden_);
    CraneDescription = selectedCraneData().ChartDisplayName;
    SetPlainCaption(CraneDesc, CraneDescription);
}

void frmLiftDisplay::PlaceAddedCraneClear() {
    SceneState& cranes = scene();
    if (cranes.CraneCount < 2 || cranes.CurrentCrane != cranes.CraneCount) return;
    // The current-crane values are the added crane's when it is the one
    // selected: its record then holds them all.
    if (cranes.SelectedCrane == cranes.CurrentCrane) StoreCraneState(cranes.CurrentCrane);
    AddedCranePlaceSettings settings;
    settings.CollisionClearance = programValues().collision.CollisionClearance;
    settings.Metric = prefs().MetricUnits != 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AddedCranePlace place = PlaceAddedCrane(liftProject(), ProgramLiftSettings(), settings);
    QApplication::restoreOverrideCursor();
    if (place.Message.empty()) return;
    // Said once the lift view shows the crane where it stands.
    QTimer::singleShot(0, this,
                       [text = place.Message] { MsgBox(text, mb::OKOnly | mb::Exclamation); });
}

bool frmLiftDisplay::ShowAll() {
    frmLiftDisplay& w = Instance();
    if (!w.geometryRestored_) CenterOverCurrentForm(&w);
    forms().CurrentForm = &w;
    // The lift view shows the current crane as the windows before it left it
    // (the crane library, the results, the job specification): those values
    // go into its record before it is posed.
    StoreCraneState(scene().CurrentCrane);
    // The crane shown decides what the value-adjust tool may step.
    SetUpAdjustTool(liftProject().SelectedCrane(), craneData(), ProjectSceneUpdate(liftProject()),
                    w.state_);
    // A crane just chosen or a result just opened is fitted to the page,
    // whatever scale and scroll the crane shown before left.
    const std::string& caller = app().CallerForm;
    if ((caller == "frmSelectCharts" || caller == "frmResults") && prefs().AutoFitToPage == 1)
        w.FitDrawingToPage();
    {
        // Showing sends the canvas its first resize, which redraws it: no
        // other event may run in the middle of showing the window's children.
        const LiftViewQuietDrawing quiet;
        w.DrawScene();
        w.ShowingAll = true;
        w.show();
        w.ShowingAll = false;
    }
    // Back in the lift view: a crane being added has been placed or dropped.
    craneRoad().AddingCraneToSite = false;
    const QPointer<frmLiftDisplay> alive(&w);
    QApplication::processEvents();
    if (!alive || g_window != alive) return false; // closed meanwhile
    if (view().ViewMode == kElevationView)
        w.ChangeViewElevation();
    else
        w.ChangeViewPlan();
    if (frmPanView::Current()) frmPanView::ShowFor(&w, "frmLiftDisplay");
    frmCapacity::ShowIfShown();
    frmOutrigger::ShowIfShown();
    if (frmInputIT::IsLoaded()) frmInputIT::ShowInterface(liftProject());
    // The several-cranes bar comes back with the lift view, and comes up of
    // itself once the site holds more than one crane.
    if (frmMultipleCranes::IsShown() || scene().CraneCount > 1)
        frmMultipleCranes::PrepareToShow(&w);
    w.LDmnuChangeHookTypeBall->setChecked(!IsBlockHook(craneChoice().HookBlock));
    w.LDmnuChangeHookTypeBlock->setChecked(IsBlockHook(craneChoice().HookBlock));
    w.CraneDescription = selectedCraneData().ChartDisplayName;
    SetPlainCaption(w.CraneDesc, w.CraneDescription);
    w.LayoutControls();
    return true;
}

void frmLiftDisplay::HideAll() {
    if (!g_window) return;
    frmPanView::HideIfShown();
    frmCapacity::HideIfShown();
    frmOutrigger::HideIfShown();
    frmInputIT::HideIfShown();
    if (frmMultipleCranes* bar = frmMultipleCranes::Shown()) bar->hide(); // stays shown
    KeepWindowGeometry(*g_window);
    g_window->hide();
}

void frmLiftDisplay::KeepQuickButtonsForNextView() {
    // The capacity strip and the clearance panel hide the quick buttons
    // while they are open, without the show arrow; going with the lift view,
    // they give them back as their own closing would. Only the user's own
    // hiding (the show arrow visible) carries over to the next lift view.
    if (picCapacity && picCapacity->isHidden() && imgUp && imgUp->isHidden())
        SetQuickButtonsHidden(false);
}

void frmLiftDisplay::SetQuickButtonsHidden(bool hidden) {
    quickButtonsHidden_ = hidden;
    g_quickButtonsHiddenNext = hidden;
}

void frmLiftDisplay::GiveBackQuickButtons() {
    if (imgUp->isVisible()) return;
    picCapacity->show();
    SetQuickButtonsHidden(false);
}

void frmLiftDisplay::closeEvent(QCloseEvent* e) {
    if (!closingByCode_) {
        KeepWindowGeometry(*this);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmMainMenu") {
                CenterOverCurrentForm(top);
                top->show();
                forms().CurrentForm = top;
            }
        KeepQuickButtonsForNextView();
        frmCapacity::CloseIfShown();
        frmInputIT::Unload();
        frmPanView::CloseIfShown();
        frmCustomScale::CloseIfShown();
        // Unloaded: the next showing runs the start-up again.
        if (g_window == this) {
            KeepViewStateForNextView();
            g_window = nullptr;
            if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
            deleteLater();
        }
    }
    e->accept();
}

// ---- drawing and readouts ----------------------------------------------

void frmLiftDisplay::DrawScene() {
    Picture1->Redraw();
    // A tower crane's trolley button takes the boom length's place, so its
    // trolley radius can be chosen, stepped and typed; any other crane shows
    // the boom length's button.
    const bool tower = CraneTraitsOf(SelectedCraneRecord().CraneTypeCode).Tower;
    if (SSCommand1[7]->isHidden() == tower) {
        SSCommand1[7]->setVisible(tower);
        SSCommand1[4]->setVisible(!tower);
    }
    // The chart line names the chart of whichever crane is current: choosing
    // another crane of the site redraws, and the line follows it.
    ShowChartLine();
    c_just_erased = true;
    const double f = prefs().LengthFactor;
    SetPlainCaption(Label1[5], FormatNumber(pose().TipHeight * f, "##0.0#"));
    SetPlainCaption(Label1[6], FormatNumber(pose().LoadRadius * f, "##0.0#"));
}

void frmLiftDisplay::ShowChartLine() {
    CraneDescription = selectedCraneData().ChartDisplayName;
    SetPlainCaption(CraneDesc, CraneDescription);
}

void frmLiftDisplay::RedrawLiftView() {
    drawingScene_ = true;
    DrawScene();
    drawingScene_ = false;
    if (!drawn_) drawn_ = std::make_shared<ProjectMarks>();
    MarkAgain(*drawn_, liftProject());
    // The windows beside the lift hear what changed in the project the lift
    // was drawn for (the command's own scope tells them when it ends).
    AnnounceDocumentChanges(liftProject());
    // Pictures the drawing had to leave out, each file said once, after the
    // drawing is done.
    std::vector<std::string> leftOut = TakePicturesLeftOut();
    if (!leftOut.empty())
        QTimer::singleShot(0, this, [leftOut] {
            for (const std::string& text : leftOut)
                MsgBox(text, mb::OKOnly | mb::Exclamation);
        });
}

void frmLiftDisplay::PointerAt(double x, double y) {
    const SiteReadout r = SiteAtCanvas(view(), prefs().LengthFactor, x, y);
    SetPlainCaption(Label1[7], FormatNumber(r.x, "##0.00"));
    SetPlainCaption(Label1[8], FormatNumber(r.y, "##0.00"));
}

// ---- view modes and toolbar ---------------------------------------------

void frmLiftDisplay::ChangeViewElevation() {
    ChangeView(false);
}

void frmLiftDisplay::ChangeViewPlan() {
    ChangeView(true);
}

void frmLiftDisplay::ChangeView(bool plan) {
    const bool metric = prefs().MetricUnits != 0;
    SetPlainCaption(Label0[8], UIText(plan ? (metric ? 324 : 323) : (metric ? 322 : 321)));
    view().ViewMode = plan ? kPlanView : kElevationView;
    LDmnuViewElev->setChecked(!plan);
    LDmnuViewPlan->setChecked(plan);
    setWindowTitle(Q(plan ? 314 : 313) + ToQ(prefs().OwnerName));
    SSCommand1[plan ? 14 : 15]->show();
    SSCommand1[plan ? 15 : 14]->hide();
}

void frmLiftDisplay::UpdateScaleChecks() {
    const int item = ScaleItemFor(view().DrawingScale, prefs().MetricUnits == 1);
    const auto fixedScales = ScaleItems();
    for (int i = 1; i <= 4; ++i)
        fixedScales[i - 1]->setChecked(i == item);
    LDmnuScaleCustom->setChecked(item == 0);
}

void frmLiftDisplay::ZoomToScale(double scale) {
    SetScaleAboutCentre(view(), scale);
    UpdateScaleChecks();
    RedrawLiftView();
    frmCustomScale::UpdateLabels();
}

void frmLiftDisplay::ShowCustomScale() {
    app().CallerForm = "frmLiftDisplay";
    frmCustomScale::ShowFor(this);
    RedrawLiftView();
}

void frmLiftDisplay::BuildToolbarActions() {
    auto make = [this](int index, const char* name) {
        auto* a = new QAction(this);
        a->setObjectName(name);
        a->setIcon(ToolbarPicture(index));
        toolbarActions_[index] = a;
        return a;
    };
    // Each button is one command on the document.
    auto command = [this](QAction* a, auto run) {
        connect(a, &QAction::triggered, this, [run] {
            ProjectCommand command(liftProject());
            run();
        });
    };
    // The adjusting tools, in the order of the quantities they adjust.
    QAction** const adjusting[8] = {&actXPosition,  &actZPosition,    &actSwingAngle,
                                    &actBoomAngle,  &actBoomLength,   &actLuffingJibAngle,
                                    &actHookHeight, &actTrolleyRadius};
    static constexpr const char* kQuantityNames[8] = {
        "actXPosition",  "actZPosition",       "actSwingAngle", "actBoomAngle",
        "actBoomLength", "actLuffingJibAngle", "actHookHeight", "actTrolleyRadius"};
    for (int q = 0; q < 8; ++q) {
        QAction* a = *adjusting[q] = make(q, kQuantityNames[q]);
        a->setData(q);
        command(a, [this, a] { onAdjustQuantity(*a); });
    }
    command(actPanView = make(9, "actPanView"), [this] { onPanView(); });
    command(actZoomIn = make(10, "actZoomIn"), [this] { onZoom(true); });
    command(actZoomOut = make(11, "actZoomOut"), [this] { onZoom(false); });
    command(actDetachLoad = make(12, "actDetachLoad"), [this] { onDetachLoad(); });
    command(actAttachLoad = make(13, "actAttachLoad"), [this] { onAttachLoad(); });
    command(actToElevation = make(14, "actToElevation"), [this] { onToolbarElevation(); });
    command(actToPlan = make(15, "actToPlan"), [this] { onToolbarPlan(); });

    // The three drawing styles: exactly the current one is down; choosing the
    // one already down keeps it down and draws again.
    auto* styles = new QActionGroup(this);
    styles->setExclusive(true);
    static constexpr const char* kStyleNames[3] = {"actFilledFaces", "actColouredEdges",
                                                   "actBlackEdges"};
    using W = frmLiftDisplay;
    static constexpr void (W::*kStyleSlots[3])() = {&W::onFilledFaces, &W::onColouredEdges,
                                                    &W::onBlackEdges};
    for (int i = 0; i < 3; ++i) {
        auto* a = new QAction(DrawStylePicture(i), QString(), styles);
        a->setObjectName(kStyleNames[i]);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, kStyleSlots[i]);
        drawStyleActions[i] = a;
    }
}

void frmLiftDisplay::BeginToolbarCommand(int index) {
    LiftViewState& lv = state_;
    lv.PreviousInputQuantity = lv.InputQuantity;
    jobFiles().ProjectModified = true;
    lv.InputBarsActive = 0;
    lv.InputQuantity = static_cast<std::int16_t>(index);
}

void frmLiftDisplay::EndToolbarCommand() {
    LiftViewState& lv = state_;
    lv.InputQuantity = lv.PreviousInputQuantity;
    lv.InputBarsActive = 1;
}

void frmLiftDisplay::onAdjustQuantity(const QAction& tool) {
    const int quantity = tool.data().toInt();
    BeginToolbarCommand(quantity);
    bool adjustable = true;
    if (quantity == 3) {
        adjustable = !CraneTraitsOf(craneChoice().CraneTypeCode).Tower;
    } else if (quantity == 4 || quantity == 5) {
        const Crane& crane = SelectedCraneRecord();
        adjustable =
            (quantity == 4 ? crane.BoomLengthAdjustable : crane.LuffingOffsetAdjustable) == 1;
    }
    if (adjustable)
        frmInputIT::ShowInterface(liftProject());
    else
        frmInputIT::Unload();
}

void frmLiftDisplay::onPanView() {
    BeginToolbarCommand(9);
    app().CallerForm = "frmLiftDisplay";
    frmPanView::ShowFor(this, "frmLiftDisplay");
    frmInputIT::Unload(); // the pan pad takes the tool's place
}

void frmLiftDisplay::onZoom(bool in) {
    BeginToolbarCommand(in ? 10 : 11);
    for (QAction* fixed : ScaleItems())
        fixed->setChecked(false);
    LDmnuScaleCustom->setChecked(true);
    if (ZoomView(view(), in, prefs().MetricUnits == 1)) RedrawLiftView();
    frmCustomScale::UpdateLabels();
    EndToolbarCommand();
}

void frmLiftDisplay::onDetachLoad() {
    BeginToolbarCommand(12);
    Crane& crane = SelectedCraneRecord();
    // A rigged load is site objects hung from the hook: it stays there.
    if (!DetachLoad(crane.Load, crane)) {
        EndToolbarCommand();
        return;
    }
    // The load rests where it hangs now.
    SetLoadDown(crane, view(), sceneWindowFlags(), ProjectSceneUpdate(liftProject()));
    SSCommand1[13]->show();
    RedrawLiftView();
    SSCommand1[13]->setFocus();
    SSCommand1[12]->hide();
    EndToolbarCommand();
}

void frmLiftDisplay::onAttachLoad() {
    BeginToolbarCommand(13);
    AttachLoad(SelectedCraneRecord().Load);
    SSCommand1[12]->show();
    SSCommand1[13]->hide();
    state_.InputQuantity = state_.PreviousInputQuantity;
    RedrawLiftView();
    SSCommand1[12]->setFocus();
    state_.InputBarsActive = 1;
}

void frmLiftDisplay::onToolbarElevation() {
    BeginToolbarCommand(14);
    ChangeViewElevation();
    RedrawLiftView();
    SSCommand1[15]->setFocus();
    EndToolbarCommand();
}

void frmLiftDisplay::onToolbarPlan() {
    BeginToolbarCommand(15);
    ChangeViewPlan();
    RedrawLiftView();
    SSCommand1[14]->setFocus();
    EndToolbarCommand();
}

void frmLiftDisplay::SetViewModeCheckBox() {
    const int style = view().SiteDrawStyle;
    // Outside 0 to 2 no style is down, which an exclusive group would not allow.
    drawStyleActions[0]->actionGroup()->setExclusionPolicy(
        style >= 0 && style <= 2 ? QActionGroup::ExclusionPolicy::Exclusive
                                 : QActionGroup::ExclusionPolicy::None);
    for (int i = 0; i < 3; ++i)
        drawStyleActions[i]->setChecked(i == style);
}

namespace {

void DrawInStyle(frmLiftDisplay& w, std::int16_t style) {
    view().SiteDrawStyle = style;
    w.SetViewModeCheckBox();
    w.Picture1->setFocus();
    w.DrawScene();
}

} // namespace

void frmLiftDisplay::onFilledFaces() {
    DrawInStyle(*this, 0);
}

void frmLiftDisplay::onColouredEdges() {
    DrawInStyle(*this, 1);
}

void frmLiftDisplay::onBlackEdges() {
    DrawInStyle(*this, 2);
}

bool frmLiftDisplay::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Picture1 && e->type() == QEvent::Resize) {
        // The drawing window widens to the canvas's proportions, so the
        // drawing keeps its scale and centre and is neither stretched nor cut.
        const QSize size = static_cast<QResizeEvent*>(e)->size();
        const int cw = std::max(size.width(), 1), ch = std::max(size.height(), 1);
        SetCanvasWidth(drawing(),
                       int(std::lround(DrawingWidthPixels(CanvasWindowFor(cw, ch), cw))));
        return false;
    }
    if (watched == Label1[6] && e->type() == QEvent::MouseButtonRelease) {
        SetLoadRadiusFromDialog(liftProject().Cranes, sceneServices(),
                                ProjectSceneUpdate(liftProject()), prefs(), state_);
        return true;
    }
    if (watched == CraneDesc && e->type() == QEvent::MouseButtonRelease) {
        MsgBox(FromQ(CraneDesc->text()), mb::OKOnly, UIText(489));
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---- keys ---------------------------------------------------------------

void frmLiftDisplay::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) Picture1->setCursor(Qt::CrossCursor);
    if (e->key() == Qt::Key_A && scene().CraneCount > 1) NextCrane();
    QMainWindow::keyPressEvent(e);
}

void frmLiftDisplay::keyReleaseEvent(QKeyEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier)) {
        Picture1->unsetCursor();
        Picture1->EraseMeasureLine();
        c_just_erased = true;
        Picture1->StopMeasuring();
    }
    QMainWindow::keyReleaseEvent(e);
}

// ---- layout -------------------------------------------------------------

void frmLiftDisplay::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (ShowingAll) return;
    LayoutControls();
}

void frmLiftDisplay::LayoutControls() {
    // The layout places the controls; the chart line and readouts follow.
    centralWidget()->layout()->activate();
    ShowChartLine();
    const double f = prefs().LengthFactor;
    SetPlainCaption(Label1[5], FormatNumber(pose().TipHeight * f, "##0.0#"));
    SetPlainCaption(Label1[6], FormatNumber(pose().LoadRadius * f, "##0.0#"));
}

} // namespace veltrano
