// The job-site editor's six menus: File, Edit, View, Options, Goto and Help.
#include "app/help_files.h"
#include "app/program_exit.h"
#include "app/ui/printer_dialog.h"
#include "files/editor_file_commands.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "liftview/ui/canvas_picture.h"
#include "liftview/ui/frmCustomScale.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "loads/rigged/rigged_load_import.h"
#include "platform/dialog_port.h"
#include "print/ui/frmInfoBoxSetup.h"
#include "print/ui/frmPrintPreview.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "project/project_scene.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/editor/editor_library.h"
#include "site/editor/editor_menus.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/fit_to_page.h"
#include "site/ui/frmObjectLibrary.h"
#include "site/ui/frmRotateJobsite.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <functional>

namespace veltrano {

namespace {

constexpr int kHelpWithDrawingJobSite = 1931;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// A null parent puts the menu on the window's menu bar; otherwise it becomes a submenu of parent.
// The title starts empty. TranslateEditorCaptions finds the menu by its object name and fills it
// in, so the name must match the one in the caption table.
QMenu* frmDrawJobsite::AddMenu(QMenu* parent, const std::string& name) {
    QMenu* m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    m->setObjectName(Q(name));
    return m;
}

// The action is stored through into, a reference to the window's own pointer, so later methods can
// reach it. Qt flips the mark of a checkable item before it emits triggered, so handlers set the
// mark again from stored state. setChecked does not emit triggered, so that cannot run a handler
// twice.
QAction* frmDrawJobsite::AddMenuItem(QAction*& into, QMenu* m, const std::string& name,
                                     const std::function<void()>& handler, bool checkable) {
    QAction* a = into = AddItem(m, name, {});
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, handler);
    return a;
}

// The menu bar shows the menus in the order of these calls. SetMenuKeys comes last because it uses
// the Edit actions through pointers that BuildEditMenu has to fill first.
void frmDrawJobsite::BuildMenus() {
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildOptionsMenu();
    BuildGotoAndHelpMenus();
    SetMenuKeys();
}

void frmDrawJobsite::BuildFileMenu() {
    QMenu* file = AddMenu(nullptr, "DJmnuFile");
    // The File commands load and save the open project, so they hand its
    // rigging.
    AddMenuItem(DJmnuLoadProject, file, "DJmnuLoadProject", [this] {
        const FileCommandResult r =
            EditorLoadProject(model, JobPartsOf(liftProject()), ProgramJobFileSettings());
        // The chart viewer and the lift view go on from a project just read.
        if (r.projectRead) app().CallerForm = "frmJobLoadSave";
        ApplyFileResult(r);
    });
    // The three save items differ only in the two flags: true, false here; true, true for the item
    // with job specs; false, false for the job site.
    AddMenuItem(DJmnuSaveProject, file, "DJmnuSaveProject", [] {
        (void)SaveFromEditor(true, false, JobPartsOf(liftProject()), ProgramJobFileSettings());
    });
    AddMenuItem(DJmnuSaveProjectWithJobSpecs, file, "DJmnuSaveProjectWithJobSpecs", [] {
        (void)SaveFromEditor(true, true, JobPartsOf(liftProject()), ProgramJobFileSettings());
    });
    // When r.changed is false the undo steps are kept. ApplyFileResult still runs then, because it
    // can switch the lift display item without a change of site.
    AddMenuItem(DJmnuClearProject, file, "DJmnuClearProject", [this] {
        const FileCommandResult r =
            EditorClearProject(JobPartsOf(liftProject()), ProgramJobFileSettings());
        // A new job site starts with no undo steps.
        if (r.changed) model.EndUndoSteps();
        ApplyFileResult(r);
    });
    file->addSeparator();
    AddMenuItem(DJmnuLoadJobsite, file, "DJmnuLoadJobsite", [this] {
        ApplyFileResult(
            EditorLoadJobSite(model, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    });
    AddMenuItem(DJmnuSaveJobsite, file, "DJmnuSaveJobsite", [] {
        (void)SaveFromEditor(false, false, JobPartsOf(liftProject()), ProgramJobFileSettings());
    });
    AddMenuItem(DJmnuClearJobsite, file, "DJmnuClearJobsite", [this] {
        const FileCommandResult r =
            EditorClearJobSite(JobPartsOf(liftProject()), ProgramJobFileSettings());
        // A new job site starts with no undo steps.
        if (r.changed) model.EndUndoSteps();
        ApplyFileResult(r);
    });
    file->addSeparator();
    AddMenuItem(DJmnuImportFromSlingwise, file, "DJmnuImportFromSlingwise", [this] {
        ImportRiggedLoad(project_->Rigging);
        ApplyRedraw(EditorRedraw::Full);
    });
    file->addSeparator();
    AddMenuItem(DJmnuFitToPage, file, "DJmnuFitToPage", [this] { FitToPage(); });
    AddMenuItem(DJmnuPrinterScale, file, "DJmnuPrinterScale", [this] {
        app().CallerForm = "frmDrawJobsite";
        frmCustomScale::ShowFor(this);
        ApplyRedraw(EditorRedraw::Quick);
    });
    QMenu* print = AddMenu(file, "DJmnuPrint");
    AddMenuItem(DJmnuPrintEntire, print, "DJmnuPrintEntire", [this] {
        // The entire drawing ends a zoom box pick.
        model.EndPrintZoomBox();
        (void)frmPrintPreview::ShowModal(this, [this] { ApplyRedraw(EditorRedraw::Full); });
    });
    AddMenuItem(DJmnuPrintZoom, print, "DJmnuPrintZoom", [this] { model.PrintZoom(); });
    AddMenuItem(DJmnuPrintScreen, print, "DJmnuPrintScreen", [this] { PrintScreen(); });
    file->addSeparator();
    AddMenuItem(
        DJmnuPrintArea, file, "DJmnuPrintArea",
        [this] {
            // The preference is flipped first and the mark copied from it, so the two agree after
            // the click even if they were out of step before.
            prefs().ShowPrintArea = !prefs().ShowPrintArea;
            DJmnuPrintArea->setChecked(prefs().ShowPrintArea);
            ApplyRedraw(EditorRedraw::Quick);
        },
        true);
    file->addSeparator();
    AddMenuItem(DJmnuInfoBoxSetup, file, "DJmnuInfoBoxSetup", [this] {
        frmInfoBoxSetup::ShowModal();
        ApplyRedraw(EditorRedraw::Quick);
    });
    AddMenuItem(DJmnuPrintSetup, file, "DJmnuPrintSetup", [this] {
        ShowPrinterDialog();
        ApplyRedraw(EditorRedraw::Quick);
    });
    AddMenuItem(DJmnuFontSetup, file, "DJmnuFontSetup", [this] {
        (void)ChoosePrintFont(printFontPort());
        ApplyRedraw(EditorRedraw::Quick);
    });
    file->addSeparator();
    AddMenuItem(DJmnuExit, file, "DJmnuExit", [] { (void)ExitProgram(true); });
}

void frmDrawJobsite::BuildEditMenu() {
    QMenu* edit = AddMenu(nullptr, "DJmnuEdit");
    // aboutToShow fires just before the menu appears, so the items are enabled from the state at
    // that moment. The View and Options menus do the same with their own methods.
    connect(edit, &QMenu::aboutToShow, this, [this] { EditMenuOpening(); });
    AddMenuItem(DJmnuUndo, edit, "DJmnuUndo", [this] { DJmnuUndo_Click(); });
    AddMenuItem(DJmnuRedo, edit, "DJmnuRedo", [this] { DJmnuRedo_Click(); });
    edit->addSeparator();
    AddMenuItem(DJmnuDelete, edit, "DJmnuDelete", [this] { DJmnuDelete_Click(); });
    AddMenuItem(DJmnuCopy, edit, "DJmnuCopy", [this] {
        model.mtCopyObject();
        RefreshEditItems();
    });
    AddMenuItem(DJmnuPaste, edit, "DJmnuPaste", [this] {
        model.mtPasteObject();
        RefreshEditItems();
    });
    AddMenuItem(DJmnuPasteSpecial, edit, "DJmnuPasteSpecial",
                [this] { DJmnuPasteSpecial_Click(); });
    edit->addSeparator();
    AddMenuItem(DJmnuSelectObjects, edit, "DJmnuSelectObjects",
                [this] { DJmnuSelectObjects_Click(); });
    AddMenuItem(DJmnuExtrudeObjects, edit, "DJmnuExtrudeObjects",
                [this] { (void)ExtrudeObjects(model); });
    edit->addSeparator();
    AddMenuItem(DJmnuGroupObjects, edit, "DJmnuGroupObjects",
                [this] { (void)GroupObjects(model, true); });
    AddMenuItem(DJmnuUngroupObjects, edit, "DJmnuUngroupObjects",
                [this] { (void)GroupObjects(model, false); });
    edit->addSeparator();
    AddMenuItem(DJmnuImportObject, edit, "DJmnuImportObject",
                [this] { DJmnuImportObject_Click(); });
    AddMenuItem(DJmnuSaveObject, edit, "DJmnuSaveObject", [this] {
        (void)SaveObjectToLibrary(project_->Site, ObjectLibraryPath(prefs().ProjectDir));
    });
    edit->addSeparator();
    AddMenuItem(DJmnuObjectProps, edit, "DJmnuObjectProps", [this] {
        // The selected number must be above 0, and openProperties may be empty, so both are
        // tested. The selection is cleared only after the call, which needs that number; the steps
        // below run even when no properties were opened.
        if (editor().SelectedObject > 0 && model.openProperties)
            model.openProperties(editor().SelectedObject);
        editor().DrawTool = drawtool::Pointer;
        model.ClearSelection();
        ApplyRedraw(EditorRedraw::Full);
    });
}

void frmDrawJobsite::BuildViewMenu() {
    QMenu* view1 = AddMenu(nullptr, "DJmnuView1");
    connect(view1, &QMenu::aboutToShow, this, [this] { ViewMenuOpening(); });
    AddMenuItem(DJmnuRotateJobSite, view1, "DJmnuRotateJobSite",
                [this] { frmRotateJobsite::Show(this); });
    AddMenuItem(DJmnuResetJobSite, view1, "DJmnuResetJobSite", [this] {
        view().JobsiteRotation = 0;
        editor().DrawTool = drawtool::Pointer;
        editor().HighlightedObject = 0;
        ApplyRedraw(EditorRedraw::Full);
    });
    AddMenuItem(
        DJmnuViewText, view1, "DJmnuViewText",
        [this] {
            // The flag belongs to the site, not to the preferences, so a site read from a file can
            // bring another value. That is why ApplyFileResult and ViewMenuOpening set this mark
            // again.
            project_->Site.ShowTextLabels = !project_->Site.ShowTextLabels;
            AnnounceSiteChange();
            ApplyRedraw(EditorRedraw::Full);
            DJmnuViewText->setChecked(project_->Site.ShowTextLabels);
        },
        true);
}

void frmDrawJobsite::BuildOptionsMenu() {
    QMenu* options = AddMenu(nullptr, "DJmnuOptions");
    connect(options, &QMenu::aboutToShow, this, [this] { OptionsMenuOpening(); });
    AddMenuItem(
        DJmnuViewCrane, options, "DJmnuViewCrane",
        [this] {
            project_->Cranes.EditorShowsCrane = !project_->Cranes.EditorShowsCrane;
            DJmnuViewCrane->setChecked(project_->Cranes.EditorShowsCrane);
            ApplyRedraw(EditorRedraw::Full);
        },
        true);
    QMenu* scale = AddMenu(options, "DJmnuScale");
    // Addresses of the window's pointers let the loop fill all four. With i = 2 it fills
    // DJmnuScale3 and a click asks for preset 2. The lambda copies i, since the loop is over long
    // before a click.
    QAction** fixedScales[] = {&DJmnuScale1, &DJmnuScale2, &DJmnuScale3, &DJmnuScale4};
    for (int i = 0; i < 4; ++i)
        AddMenuItem(
            *fixedScales[i], scale, "DJmnuScale" + std::to_string(i + 1),
            [this, i] {
                // The unit setting is read at each click, so the preset follows a change of units
                // made after the menu was built.
                view().DrawingScale = PresetScaleValue(i, prefs().MetricUnits == 1);
                SetScaleChecks();
                frmCustomScale::UpdateLabels();
                ApplyRedraw(EditorRedraw::Quick);
            },
            true);
    AddMenuItem(
        DJmnuScaleCustom, scale, "DJmnuScaleCustom",
        [this] {
            app().CallerForm = "frmDrawJobsite";
            frmCustomScale::ShowFor(this);
            // Qt has just flipped the mark of the clicked item, so the marks are worked out from
            // the scale in force. If that scale matches a preset, the preset is marked instead of
            // this item.
            SetScaleChecks();
            ApplyRedraw(EditorRedraw::Quick);
        },
        true);
    QMenu* viewSub = AddMenu(options, "DJmnuView");
    AddMenuItem(
        DJmnuElevation, viewSub, "DJmnuElevation", [this] { ChooseTool(*DJmnuElevation); }, true);
    AddMenuItem(
        DJmnuPlan, viewSub, "DJmnuPlan", [this] { ChooseTool(*DJmnuPlan); }, true);
    // ShowGrid gets the opposite of the present state: a GridOn of 1 asks for false, and 0 or
    // another value asks for true.
    AddMenuItem(
        DJmnuGrid, options, "DJmnuGrid", [this] { ShowGrid(programValues().view.GridOn != 1); },
        true);
    QMenu* origin = AddMenu(options, "DJmnuOrigin");
    AddMenuItem(
        DJmnuJobSite, origin, "DJmnuJobSite",
        [this] {
            // on is a reference, so the change goes straight into the program values. It holds a
            // number, not a bool: 1 becomes 0, and 0 or another value becomes 1.
            auto& on = programValues().view.OriginAtJobSite;
            on = on == 1 ? 0 : 1;
            DJmnuJobSite->setChecked(on == 1);
            ApplyRedraw(EditorRedraw::Quick);
        },
        true);
    AddMenuItem(
        DJmnuCrane, origin, "DJmnuCrane",
        [this] {
            auto& on = sceneWindowFlags().OriginAtCrane;
            on = on == 1 ? 0 : 1;
            DJmnuCrane->setChecked(on == 1);
            ApplyRedraw(EditorRedraw::Quick);
        },
        true);
    QMenu* dims = AddMenu(options, "DJmnuDimensions");
    // The zero-digit item is stored as -1, not 0. SetOptionChecks and OptionsMenuOpening use the
    // same three values, so a change here has to be made there too.
    const struct {
        QAction** into;
        const char* name;
        int digits;
    } digits[] = {{&DJmnuZeroSigDigits, "DJmnuZeroSigDigits", -1},
                  {&DJmnuOneSigDigit, "DJmnuOneSigDigit", 1},
                  {&DJmnuTwoSigDigits, "DJmnuTwoSigDigits", 2}};
    for (auto [into, name, d] : digits)
        AddMenuItem(
            *into, dims, name,
            [this, d] {
                // The choice goes to the running preferences and to the registry. Qt has flipped
                // only the clicked item; SetOptionChecks clears the other two, and marks this one
                // again if it was already chosen.
                prefs().DimensionDigits = d;
                AppRegistry().SetKeyValue("Software\\Veltrano\\Dimensions", "Digits",
                                          std::int32_t(d), 4);
                SetOptionChecks();
            },
            true);
    AddMenuItem(DJmnuDrawIncrement, options, "DJmnuDrawIncrement",
                [this] { DJmnuDrawIncrement_Click(); });
}

void frmDrawJobsite::BuildGotoAndHelpMenus() {
    QMenu* go = AddMenu(nullptr, "DJmnuGoto");
    AddMenuItem(DJmnuLiftDisplay, go, "DJmnuLiftDisplay", [this] { DJmnuLiftDisplay_Click(); });
    AddMenuItem(DJmnuGotomain, go, "DJmnuGotomain", [this] { (void)DJmnuGotomain_Click(); });

    QMenu* help = AddMenu(nullptr, "DJmnuHelp");
    AddMenuItem(DJmnuHelpContents, help, "DJmnuHelpContents", [] { ShowHelpTopic(kHelpContents); });
    AddMenuItem(DJmnuHelpOnLine, help, "DJmnuHelpOnLine",
                [] { ShowHelpTopic(kHelpWithDrawingJobSite); });
}

void frmDrawJobsite::SetMenuKeys() {
    // Items whose windows this version does not have stay off.
    // Qt draws each shortcut beside its item. The keys themselves stay with
    // the drawing box, which copies, pastes, deletes and undoes as the items
    // do: Delete deletes (and backs up the site) as Edit > Delete does, and
    // Ctrl+X, read as Cut on every desktop, copies before it deletes.
    const std::pair<QAction*, QKeySequence> keys[] = {
        {DJmnuCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {DJmnuPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {DJmnuDelete, QKeySequence(Qt::Key_Delete)},
        {DJmnuUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {DJmnuRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)}};
    // With Qt's default context the window would take these keys before the drawing box saw them.
    // WidgetShortcut limits them to a focused widget that holds the action, so the key text shows
    // while the drawing box still gets the key press.
    for (const auto& [action, key] : keys) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    for (QAction* off : {DJmnuPasteSpecial, DJmnuSaveObject})
        off->setEnabled(false);
    DJmnuUndo->setEnabled(false);
    DJmnuRedo->setEnabled(false);
}

// Call this after the menus are built, since it finds them by object name. Each name is tried as
// an action, then as a menu, then against the few fixed names; one that fits none is passed over.
void frmDrawJobsite::TranslateEditorCaptions() {
    for (const auto& [name, text] : EditorCaptions(model.Preferences(), model.View())) {
        // The captions come by object name: the tables that hold them know
        // nothing of the window's objects.
        if (QAction* a = findChild<QAction*>(Q(name))) {
            a->setText(Q(text));
        } else if (QMenu* m = findChild<QMenu*>(Q(name))) {
            m->setTitle(Q(text));
        } else if (name == "Label5") {
            Label5->setText(Q(text));
        } else if (name == "Label6") {
            Label6->setText(Q(text));
        } else if (name == "frmDrawJobsite") {
            setWindowTitle(Q(text));
        } else if (name.rfind("SSCommand1_", 0) == 0) {
            // The prefix "SSCommand1_" has 11 characters, so "SSCommand1_4" gives 4. The rest must
            // be a number that is a valid index into SSCommand1, as std::stoi throws on other
            // text. An empty entry is skipped.
            const int i = std::stoi(name.substr(11));
            // The tip is the button's action's, which the button shows.
            if (QToolButton* b = SSCommand1[static_cast<std::size_t>(i)])
                b->defaultAction()->setToolTip(Q(text));
        } else if (name == "Label0_7") {
            Label0[7]->setText(Q(text));
        } else if (name == "Label0_8") {
            Label0[8]->setText(Q(text));
        }
    }
    const QString font = Q(EditorHeadingFont());
    for (QLabel* l : {Label5, Label6}) {
        QFont f = l->font();
        f.setFamily(font);
        l->setFont(f);
    }
    RefreshAfterView();
    SetScaleChecks();
    SetOptionChecks();
}

// A preset of 0 to 3 marks one fixed item, and a negative one means no match. So 1 marks
// DJmnuScale2 and clears the rest, while -1 clears all four and marks DJmnuScaleCustom.
void frmDrawJobsite::SetScaleChecks() {
    const int preset = MatchingScalePreset(view().DrawingScale, prefs().MetricUnits == 1);
    QAction* const fixedScales[] = {DJmnuScale1, DJmnuScale2, DJmnuScale3, DJmnuScale4};
    for (int i = 0; i < 4; ++i)
        fixedScales[i]->setChecked(i == preset);
    DJmnuScaleCustom->setChecked(preset < 0);
}

// The marks are derived from stored state, never from one another. Flags held as numbers count as
// on only at 1, and a DimensionDigits of 0 would leave all three digit items unmarked.
void frmDrawJobsite::SetOptionChecks() {
    auto check = [](QAction* a, bool on) { a->setChecked(on); };
    check(DJmnuGrid, programValues().view.GridOn == 1);
    check(DJmnuJobSite, programValues().view.OriginAtJobSite == 1);
    check(DJmnuCrane, sceneWindowFlags().OriginAtCrane == 1);
    check(DJmnuViewCrane, project_->Cranes.EditorShowsCrane);
    check(DJmnuZeroSigDigits, prefs().DimensionDigits == -1);
    check(DJmnuOneSigDigit, prefs().DimensionDigits == 1);
    check(DJmnuTwoSigDigits, prefs().DimensionDigits == 2);
    check(DJmnuPrintArea, prefs().ShowPrintArea);
    check(DJmnuViewText, project_->Site.ShowTextLabels);
}

// exec returns only when the dialog closes, so the Edit items are refreshed whether or not
// something was imported. The callback records the undo step before it announces the change and
// redraws.
void frmDrawJobsite::DJmnuImportObject_Click() {
    frmObjectLibrary library(
        project_->Site, ObjectLibraryPath(prefs().ProjectDir),
        [this] {
            model.RecordUndoStep();
            AnnounceSiteChange();
            ApplyRedraw(EditorRedraw::Full);
        },
        this);
    library.exec();
    RefreshEditItems();
}

// Items that depend on what is selected come from EditEnabling, worked out from the site and the
// selected object. Undo, Delete and Paste follow flags in the editor state, and Redo is asked of
// the model.
void frmDrawJobsite::EditMenuOpening() {
    const EditMenuEnabling r = EditEnabling(project_->Site, editor().SelectedObject);
    DJmnuCopy->setEnabled(r.copy);
    DJmnuExtrudeObjects->setEnabled(r.extrude);
    DJmnuGroupObjects->setEnabled(r.group);
    DJmnuUngroupObjects->setEnabled(r.ungroup);
    DJmnuSaveObject->setEnabled(r.saveObject);
    DJmnuUndo->setEnabled(editor().UndoEnabled);
    DJmnuRedo->setEnabled(model.CanRedo());
    DJmnuDelete->setEnabled(editor().DeleteEnabled);
    DJmnuPaste->setEnabled(editor().PasteEnabled);
    DJmnuPasteSpecial->setEnabled(editor().PasteEnabled);
    // With openProperties empty, the item's handler would only clear the selection, so the item
    // needs both the flag and something to call.
    DJmnuObjectProps->setEnabled(editor().PropertiesEnabled &&
                                 static_cast<bool>(model.openProperties));
}

// The texts hold values from the preferences, so they are built anew at each opening. The marks
// are too, since items of the File menu work on the scale as well.
void frmDrawJobsite::OptionsMenuOpening() {
    DJmnuZeroSigDigits->setText(Q(DimensionItemText(-1, model.Preferences())));
    DJmnuOneSigDigit->setText(Q(DimensionItemText(1, model.Preferences())));
    DJmnuTwoSigDigits->setText(Q(DimensionItemText(2, model.Preferences())));
    DJmnuDrawIncrement->setText(Q(DrawIncrementItemText(model.Preferences())));
    SetScaleChecks();
    SetOptionChecks();
}

void frmDrawJobsite::ViewMenuOpening() {
    DJmnuResetJobSite->setEnabled(view().JobsiteRotation != 0);
    DJmnuViewText->setChecked(project_->Site.ShowTextLabels);
}

void frmDrawJobsite::DJmnuDrawIncrement_Click() {
    const bool metric = prefs().MetricUnits == 1;
    const std::string prompt = UIText(1124) + " " + (metric ? "(m)" : "(ft)") + ":";
    // The box opens with the present increment, and a negative one is offered as 0: -1 becomes 0,
    // while 2.5 stays 2.5.
    const auto answer =
        dialogs().InputBox(prompt, "", EntryNumberText(std::max(0.0, prefs().DrawIncrement)));
    (void)SetDrawIncrementFromAnswer(answer, model.Preferences());
    DJmnuDrawIncrement->setText(Q(DrawIncrementItemText(model.Preferences())));
}

// setLiftDisplay tells whether liftDisplay holds an answer, and this does not depend on changed.
// With setLiftDisplay true and the other two false, the lift display item goes off and the drawing
// is left alone.
void frmDrawJobsite::ApplyFileResult(const FileCommandResult& r) {
    if (r.setLiftDisplay) DJmnuLiftDisplay->setEnabled(r.liftDisplay);
    if (!r.changed) return;
    // A site cleared or read from a file.
    AnnounceSiteChange();
    SetViewModeCheckBox();
    DJmnuViewText->setChecked(project_->Site.ShowTextLabels);
    ApplyRedraw(EditorRedraw::Full);
}

void frmDrawJobsite::FitToPage() {
    app().CallerForm = "frmDrawJobsite";
    // The fit is worked out on an image in memory the size of the drawing box. An empty size would
    // make a null QImage, which cannot be painted on, so 800 by 654 is used then.
    QImage page(Picture1->size().isEmpty() ? QSize(800, 654) : Picture1->size(),
                QImage::Format_RGB32);
    SetCanvasWidth(drawing(), page.width());
    {
        // The block ends the target's life before the window is redrawn, and page, declared
        // outside it, outlives the target that draws on it.
        QPainterTarget target(page, TargetKind::Canvas, CanvasOwner::DrawJobsite);
        target.hidePrintArea = model.PickingPrintZoomBox();
        LiftProject& open = liftProject();
        SceneServices& sv = sceneServices();
        if (sv.SetMousePointer) sv.SetMousePointer(11);
        // The veltrano:: prefix is needed: inside the class, plain FitToPage names this method and
        // hides the free function.
        veltrano::FitToPage(target, ProjectSceneUpdate(open), false,
                            {open.Cranes, open.Site, view(), prefs(), open.Job.LoadHeight,
                             [] { return PlacePageAsPrinted(); }});
        if (sv.SetMousePointer) sv.SetMousePointer(0);
    }
    SetScaleChecks();
    ApplyRedraw(EditorRedraw::Full);
}

void frmDrawJobsite::PrintScreen() {
    // The drawing as it is shown, marks included; no outside program is started.
    SaveCanvasPicture(*Picture1, "job_site.png");
    // The editing keys are handled by the drawing box, so it gets the focus back.
    Picture1->setFocus();
}

} // namespace veltrano
