// The lift view's Options menu with its Advanced submenu: origin markers,
// base load, the crane base, window sizes, hook type and size, colours, tip
// dimensions, the value-adjust tool's steps, warning sounds, the print
// multiplier and the automatic behaviours. The settings and the questions are
// core's (lift_view_options.h); the window draws and ticks.
#include "app/ui/frmMainMenu.h"
#include "app/ui/window_layout.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/companion_loaders.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/current_configuration.h"
#include "liftview/lift_view_options.h"
#include "liftview/lift_view_state.h"
#include "liftview/ui/frmInputIT.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "loads/ui/frmAttachedJib.h"
#include "print/print_multiplier.h"
#include "print/print_setup.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"
#include "site/site_objects.h"
#include "site/ui/frmLiftArc.h"
#include "text/ui/text_widgets.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <iterator>

namespace veltrano {

namespace {

int ScreenWidthPixels() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen the width is taken as 1024 pixels.
    return s ? s->geometry().width() : 1024;
}

} // namespace

void frmLiftDisplay::onLiftArcs() {
    frmLiftArc::Show(this, liftProject());
}

void frmLiftDisplay::onAttachedJib() {
    frmAttachedJib::ShowModal(this, [this] { RedrawLiftView(); });
}

void frmLiftDisplay::onOriginAtJobSite() {
    std::int16_t& on = programValues().view.OriginAtJobSite;
    // Flips between 1 and 0; any value other than 1 counts as off and turns to 1.
    on = on == 1 ? 0 : 1;
    LDmnuJobSite->setChecked(on == 1);
    RedrawLiftView();
}

void frmLiftDisplay::onOriginAtCrane() {
    std::int16_t& on = sceneWindowFlags().OriginAtCrane;
    on = on == 1 ? 0 : 1;
    LDmnuCrane->setChecked(on == 1);
    RedrawLiftView();
}

void frmLiftDisplay::onShowBaseLoad() {
    // The flag belongs to the selected crane's load, so another crane keeps its own. The two ticks
    // are not set here but when the Options menu opens next.
    SelectedCraneRecord().Load.ShowBaseLoad = true;
    RedrawLiftView();
}

void frmLiftDisplay::onHideBaseLoad() {
    SelectedCraneRecord().Load.ShowBaseLoad = false;
    RedrawLiftView();
}

void frmLiftDisplay::onWindowSize640() {
    // The size is handed over in twips and divided back into pixels by SetWindowSize: at 15 twips
    // a pixel, 640 becomes 9600 and then 640 again.
    SetWindowSize(640 * app().TwipsPerPixelX, 480 * app().TwipsPerPixelY, true);
}

void frmLiftDisplay::onWindowSize800() {
    SetWindowSize(800 * app().TwipsPerPixelX, 600 * app().TwipsPerPixelY, true);
}

void frmLiftDisplay::onWindowSize1024() {
    SetWindowSize(1024 * app().TwipsPerPixelX, 768 * app().TwipsPerPixelY, true);
}

void frmLiftDisplay::onWindowSizeFullScreen() {
    // The height goes in as twips like the width. It is not centred, so the window stays at the
    // screen's top left corner.
    SetWindowSize(ScreenWidthPixels() * app().TwipsPerPixelX,
                  static_cast<std::int32_t>(GetWorkAreaHeight()), false);
}

void frmLiftDisplay::SetHookType(std::int16_t block) {
    // 0 is the ball and any other value the block; the menu passes -1 for it. The choice is stored
    // under the current crane's number before the scene is drawn.
    craneChoice().HookBlock = block;
    LDmnuChangeHookTypeBall->setChecked(block == 0);
    LDmnuChangeHookTypeBlock->setChecked(block != 0);
    StoreCraneState(scene().CurrentCrane);
    DrawScene();
}

void frmLiftDisplay::onHookBall() {
    SetHookType(0);
}

void frmLiftDisplay::onHookBlock() {
    SetHookType(-1);
}

void frmLiftDisplay::onHookSize() {
    AskHookSize(liftProject().SelectedCrane(), prefs());
    DrawScene();
}

void frmLiftDisplay::onGroundColor() {
    ChooseDefaultGroundColour(programValues().load);
    // The new default must also be carried over to the site's objects. The ground band of a site
    // without a ground object reads the colour from the program values directly.
    ApplyDefaultGroundColour(siteObjects(), programValues().load);
    DrawScene();
}

void frmLiftDisplay::onTipOffset() {
    AskTipOffset(liftProject().SelectedCrane(), programValues().pose, app(), prefs());
    RedrawLiftView();
}

void frmLiftDisplay::onSheaveRadius() {
    AskSheaveRadius(liftProject().SelectedCrane(), programValues().pose, app(), prefs());
    RedrawLiftView();
}

void frmLiftDisplay::AskResolution(ResolutionItem item) {
    AskInputResolution(item, programValues().pose, app(), prefs());
    // The shown tool's bars and labels follow the new step.
    if (frmInputIT::IsLoaded()) frmInputIT::ShowInterface(liftProject());
    RedrawLiftView();
}

void frmLiftDisplay::onSoundsEnabled() {
    ToggleWarningSounds(warningSounds());
    // The tick is read back from the setting rather than flipped, so the two cannot drift apart.
    LDmnuSoundsEnabled->setChecked(warningSounds().WarningSoundsOn);
}

void frmLiftDisplay::onSoundCollision() {
    ChooseSoundFile(warningSounds(), WarningSound::Collision);
}

void frmLiftDisplay::onSoundCapacity() {
    ChooseSoundFile(warningSounds(), WarningSound::Capacity);
}

void frmLiftDisplay::onSoundLoadRadius() {
    ChooseSoundFile(warningSounds(), WarningSound::LoadRadius);
}

void frmLiftDisplay::onPrintMultiplier() {
    // The caption is rebuilt only when the question reports a change; otherwise the old one
    // stands.
    if (AskPrintMultiplier(printState(), CurrentPrinterName()))
        LDmnuPrintMultiplier->setText(ToQ(PrintMultiplierCaption(printState())));
}

void frmLiftDisplay::onDrawCraneAtBoomTip(bool checked) {
    // The check mark has already moved with the click.
    liftViewOptions().CraneAtBoomTip = checked ? -1 : 0;
    DrawScene();
}

void frmLiftDisplay::onDisableFitToPage() {
    std::int32_t& v = prefs().AutoFitToPage;
    // 1 means the automatic fit is on and 2 that it is off. The item is worded as a disabling one,
    // so its tick is the reverse: a click at 1 stores 2 and ticks it. Any other value shows as
    // ticked and goes to 1.
    v = v == 1 ? 2 : 1;
    LDmnuDisableFitToPage->setChecked(v != 1);
}

void frmLiftDisplay::onDisableAutoSetLoadRadius() {
    std::int32_t& v = prefs().AutoSetLoadRadius;
    // Same coding as the automatic fit: 1 is on, and the tick stands for off.
    v = v == 1 ? 2 : 1;
    LDmnuDisableAutoSetLoadRadius->setChecked(v != 1);
}

void frmLiftDisplay::onMattingDistance() {
    LiftProject& project = liftProject();
    AskBaseHeight(project.LiftView, project.Cranes.LiftView, project.Job, prefs());
    // The caption carries the height in the user's units, so it is worked out again after the
    // question.
    LDmnuMattingDistance->setText(
        ToQ(BaseMenuCaptions(project.LiftView, project.Cranes.LiftView, prefs().MetricUnits == 1)
                .height));
    DrawScene();
}

void frmLiftDisplay::onMattingVisible() {
    bool& v = programValues().view.MattingVisible;
    v = !v;
    LDmnuMattingVisible->setChecked(v);
    DrawScene();
}

void frmLiftDisplay::onMattingIsLattice() {
    bool& v = programValues().view.MattingIsLattice;
    v = !v;
    LDmnuMattingIsLattice->setChecked(v);
    DrawScene();
}

void frmLiftDisplay::onShowLatticeLines() {
    ToggleLatticeLines(prefs());
    // The setting says hide and the item says show, hence the negation.
    LDmnuShowLatticeLines->setChecked(!prefs().HideLatticeLines);
    DrawScene();
}

void frmLiftDisplay::LDmnuChangeCraneColor_Click() {
    // Without a new colour there is nothing to draw again.
    if (!ChooseCraneColour(prefs(), liftProject().Cranes)) return;
    DrawScene();
}

// Brings the menu in step with the settings just before it shows, since other windows and a change
// of crane can alter them without touching these items.
void frmLiftDisplay::OptionsMenuOpening() {
    const AppState& a = app();
    // Both widths must be in twips to be compared, so the screen's pixels are multiplied by the
    // same factor that the window's width was stored with.
    const WindowSizeItems sizes = WindowSizeItemsEnabled(a.MainWindowWidth, a.TwipsPerPixelX,
                                                         ScreenWidthPixels() * a.TwipsPerPixelX);
    MMmnuWindowSize640_480->setEnabled(sizes.size640);
    MMmnuWindowSize800_600->setEnabled(sizes.size800);
    MMmnuWindowSize1024_768->setEnabled(sizes.size1024);
    MMmnuWindowSizeFullScreen->setEnabled(sizes.fullScreen);
    if (MainMenuExists()) {
        // The sizes offered are those the start-up offered on the main menu
        // for this screen.
        const frmMainMenu& mm = MainMenu();
        MMmnuWindowSize640_480->setVisible(mm.MMmnuWindowSize640_480->isVisible());
        MMmnuWindowSize800_600->setVisible(mm.MMmnuWindowSize800_600->isVisible());
        MMmnuWindowSize1024_768->setVisible(mm.MMmnuWindowSize1024_768->isVisible());
        MMmnuWindowSizeFullScreen->setVisible(mm.MMmnuWindowSizeFullScreen->isVisible());
        MMmnuWindowSize->menuAction()->setEnabled(mm.MMmnuWindowSize->menuAction()->isEnabled());
    }

    const CraneDataState& d = craneData();
    // For a crane without such a file the item keeps the state it had.
    if (HasCcgFile(craneChoice().CurrentCraneFile)) {
        // Index 0 counts as no crane chosen: in a list of 5 entries only 1 to 4 are valid. The
        // check must come before the list is read below.
        const bool listed = d.CurrentCraneListIndex > 0 &&
                            static_cast<std::size_t>(d.CurrentCraneListIndex) < d.CraneList.size();
        bool enabled = false;
        // With DontUseData set the item is open whatever the list says. Otherwise a crane outside
        // the list, or one that uses the chart index, leaves it greyed.
        if (app().DontUseData)
            enabled = true;
        else if (listed)
            enabled =
                !d.CraneList[static_cast<std::size_t>(d.CurrentCraneListIndex)].UsesChartIndex;
        LDmnuConfigParams->setEnabled(enabled);
    }
    LDmnuAttachedJib->setEnabled(
        IsRiggingDeductionActive(craneChoice(), attachedJib(), liftProject().Rigging));
    LDmnuShowLatticeLines->setChecked(!prefs().HideLatticeLines);
    LDmnuMattingVisible->setChecked(programValues().view.MattingVisible);
    LDmnuMattingIsLattice->setChecked(programValues().view.MattingIsLattice);
    const bool baseLoad = SelectedCraneRecord().Load.ShowBaseLoad;
    // An item shows a tick only once it is checkable, so this comes before the ticks are set. The
    // two are ticked as opposites.
    LDmnuShowBaseLoad->setCheckable(true);
    LDmnuHideBaseLoad->setCheckable(true);
    LDmnuShowBaseLoad->setChecked(baseLoad);
    LDmnuHideBaseLoad->setChecked(!baseLoad);
    const BaseCaptions captions = BaseMenuCaptions(
        liftProject().LiftView, liftProject().Cranes.LiftView, prefs().MetricUnits == 1);
    // Both captions depend on the units and the base, so they are made afresh at each opening.
    LDmnuMattingDistance->setText(ToQ(captions.height));
    LDmnuMattingVisible->setText(ToQ(captions.visible));
    LDmnuDisableFitToPage->setChecked(prefs().AutoFitToPage != 1);
    LDmnuDisableAutoSetLoadRadius->setChecked(prefs().AutoSetLoadRadius != 1);
    LDmnuCrane->setChecked(sceneWindowFlags().OriginAtCrane == 1);
}

void frmLiftDisplay::AdvancedMenuOpening() {
    // A fixed jib, that is a length above 0, greys the tip offset.
    LDmnuTipOffset->setEnabled(!(craneChoice().FixedJibLength > 0));
}

// Takes twips, stores them as the main window's size and works in pixels from there. The stored
// values are what OptionsMenuOpening later compares with the screen.
void frmLiftDisplay::SetWindowSize(std::int32_t widthTwips, std::int32_t heightTwips, bool centre) {
    AppState& a = app();
    a.MainWindowWidth = widthTwips;
    a.MainWindowHeight = heightTwips;
    // A factor not yet set would divide by zero, so 15 twips a pixel stands in. The division drops
    // any fraction: 9610 / 15 gives 640.
    const int tx = a.TwipsPerPixelX > 0 ? a.TwipsPerPixelX : 15;
    const int ty = a.TwipsPerPixelY > 0 ? a.TwipsPerPixelY : 15;
    const QSize size(widthTwips / tx, heightTwips / ty);
    // Hidden while it is moved and resized, then shown once in its final place. The resize comes
    // before the centring, which has to work on the new size.
    if (centre) hide();
    move(0, 0);
    resize(size);
    if (centre) {
        CenterFormInWorkArea(this);
        show();
    }
    // The main menu takes the same size, hidden as it is while the lift view
    // is the main screen.
    if (MainMenuExists()) {
        frmMainMenu& mm = MainMenu();
        // Remembered before the changes and put back after them, so a hidden main menu does not
        // appear over the lift view. Its size is fixed, unlike the lift view's, which is only
        // resized.
        const bool shown = mm.isVisible();
        mm.move(0, 0);
        mm.setFixedSize(size);
        if (centre) CenterFormInWorkArea(&mm);
        mm.setVisible(shown);
    }
    // The drawing is made anew for the new window size.
    RedrawLiftView();
}

} // namespace veltrano
