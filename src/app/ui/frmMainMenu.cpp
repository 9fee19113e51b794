// Before any Qt header: the text table has a member named like a Qt keyword.
#include "project/project_load.h"
#include "text/ui_text.h"

#include "app/ui/frmMainMenu.h"

#include "app/help_files.h"
#include "app/main_menu_commands.h"
#include "app/preferences.h"
#include "app/program_defaults.h"
#include "app/program_exit.h"
#include "app/ui/fit_text.h"
#include "app/ui/forms.h"
#include "app/ui/frmBrindleSplash.h"
#include "app/ui/frmCalculator.h"
#include "app/ui/frmHelpAbout.h"
#include "app/ui/frmKestrandSplash.h"
#include "app/ui/logo_art.h"
#include "app/ui/one_window.h"
#include "app/ui/printer_dialog.h"
#include "app/ui/twips.h"
#include "app/ui/unattended_run.h"
#include "app/ui/window_layout.h"
#include "app/user_info.h"
#include "charts/ui/frmTestPackage.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "geometry/view_state.h"
#include "jobspec/ui/frmJobSpec.h"
#include "library/crane_library_session.h"
#include "library/ui/frmCraneConfig.h"
#include "library/ui/frmCraneSpec.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/qt/qt_translations.h"
#include "platform/text_file.h"
#include "print/logo_picture.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "search/search_state.h"
#include "search/ui/frmProgress.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/web_links.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/job_files_state.h"
#include "site/new_job.h"
#include "text/chart_header.h"
#include "text/language_file.h"
#include "text/ui/frmTranslation.h"
#include "text/ui/text_widgets.h"
#include "update/outside_programs.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace veltrano {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The caption stays empty here and is filled in by TranslateCaptions, so a change of language
// needs no new menu. Qt flips the tick of a checkable item before it sends triggered, so a handler
// finds the tick already turned and has to set it again wherever it must follow the stored state.
QAction* Item(QMenu* menu, const char* name, bool checkable = false) {
    auto* a = menu->addAction(QString());
    a->setObjectName(name);
    a->setCheckable(checkable);
    return a;
}

QMenu* SubMenu(QMenu* parent, const char* name) {
    QMenu* m = parent->addMenu(QString());
    m->setObjectName(name);
    // In Qt a submenu is a QMenu plus the action that stands for it in the parent menu. Both get
    // the name, so a search by object name finds either one, told apart by its type.
    m->menuAction()->setObjectName(name);
    return m;
}

// Folder paths compared as folders: "a/b" and "a/b/" are the same place.
bool SameFolder(const std::string& a, const std::string& b) {
    auto norm = [](std::string s) {
        // The size test keeps one character, so the root "/" stays "/" and does not become empty.
        // "C:/jobs//" loses both slashes and equals "C:/jobs". Upper and lower case, ".." and the
        // direction of inner slashes are not evened out.
        while (s.size() > 1 && (s.back() == '/' || s.back() == '\\'))
            s.pop_back();
        return s;
    };
    // An empty first path matches nothing, not even another empty one. An empty second path cannot
    // match either, since a non-empty path keeps at least one character in norm.
    return !a.empty() && norm(a) == norm(b);
}

QRect AvailableArea() {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed area stands in, so that ShowProgressMessage still has a
    // rectangle to centre on.
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 738);
}

// The Qt mouse pointers of the old pointer codes.
Qt::CursorShape CursorOf(int code) {
    // Every code other than Hourglass gives the arrow. SetMousePointer handles the Default code
    // before it comes here, by taking the override away.
    return code == pointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
}

} // namespace

// Builds the whole window, but with placeholder or empty captions; the texts come later through
// TranslateCaptions. The order at the end matters: the event filter and Form_Load both use menu
// items, so BuildMenus has to run before them.
frmMainMenu::frmMainMenu(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName("frmMainMenu");
    resize(TwX(9480), TwY(6510));

    auto* central = new QWidget(this);
    central->setObjectName("frmMainMenuClient");
    central->setAutoFillBackground(true);
    central->setStyleSheet("QWidget#frmMainMenuClient { background: qlineargradient(x1:0, y1:0, "
                           "x2:0, y2:1, stop:0 #3a5378, stop:1 #1d2c44); }");
    setCentralWidget(central);

    Picture1 = new QWidget(central);
    Picture1->setObjectName("Picture1");
    Picture1->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names Picture1 itself, because a bare rule would pass the white ground and the
    // border on to the logo and the buttons inside it.
    Picture1->setStyleSheet("QWidget#Picture1 { background: white; border: 1px solid #8a96a8; "
                            "border-radius: 4px; }");

    imgKestrandLogo = new QLabel(Picture1);
    imgKestrandLogo->setObjectName("imgKestrandLogo");
    imgKestrandLogo->setFixedSize(499, 236);
    imgKestrandLogo->setPixmap(KestrandLogo(QSize(499, 236)));

    auto button = [this](const char* name) {
        auto* b = new DesignButton(QSize(120, 33), Picture1);
        b->setObjectName(name);
        // Return presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
        return b;
    };
    // Qt takes the Tab order from the order in which widgets are made. Tab therefore goes from
    // Command2 to Command1 to Command3, although the row further down shows Command1 first.
    Command2 = button("Command2");
    Command1 = button("Command1");
    Command3 = button("Command3");
    // The logo over the three buttons: Specify a Job, Exit, Specify a
    // Crane; a longer caption widens its button and the panel.
    auto* panel = new QVBoxLayout(Picture1);
    panel->setContentsMargins(7, 6, 7, 20);
    panel->setSpacing(8);
    // The layout holds the panel at the size its contents ask for. Other code may therefore move
    // Picture1 but not resize it, and the panel's width changes when a caption does.
    panel->setSizeConstraint(QLayout::SetFixedSize);
    panel->addWidget(imgKestrandLogo, 0, Qt::AlignHCenter);
    // At their design size three buttons of 120 pixels and two gaps of 40 take 440, which fits
    // under the logo's 499. The equal stretches at both ends share what is left and keep the row
    // centred.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(40);
    buttons->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    panel->addLayout(buttons);
    // These names are placeholders that stand until TranslateCaptions puts in the texts of the
    // interface language.
    Command2->setText("strExit");
    Command1->setText("strSpecifyAJob");
    Command3->setText("strSpecifyACrane");
    connect(Command1, &QPushButton::clicked, this, &frmMainMenu::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMainMenu::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMainMenu::Command3_Click);

    AddLanguageKeys(this);

    Command4 = new QPushButton("Clam Shell Calculator ", central);
    Command4->setObjectName("Command4");
    Command4->setVisible(false);
    connect(Command4, &QPushButton::clicked, this, &frmMainMenu::Command4_Click);

    File1 = new QListWidget(central);
    File1->setObjectName("File1");
    List1 = new QListWidget(central);
    List1->setObjectName("List1");
    List2 = new QListWidget(central);
    List2->setObjectName("List2");
    for (QWidget* w :
         {static_cast<QWidget*>(File1), static_cast<QWidget*>(List1), static_cast<QWidget*>(List2)})
        w->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // One tick a minute. Timer1_Timer passes it on to disclaimerRepeat, which decides when the
    // disclaimer is due, so a change of this interval also changes how long that wait lasts.
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &frmMainMenu::Timer1_Timer);
    Timer1->start();

    BuildMenus();
    // Installed on the application, the filter sees the events of every object in the main thread,
    // not just this window's. eventFilter touches MMmnuDefaultDir, so the menus must exist by now.
    qApp->installEventFilter(this);
    // The stored function holds a bare pointer to this window, which is why the destructor has to
    // replace it with null.
    SetMainMenuVisibleQuery([this] { return isVisible(); });
    Form_Load();
}

frmMainMenu::~frmMainMenu() {
    // The application object may already be gone when the window is destroyed at the end of the
    // run, hence the test of qApp.
    if (qApp) qApp->removeEventFilter(this);
    SetMainMenuVisibleQuery(nullptr);
    // Both entries are plain references to whichever window is current or was the caller. They are
    // cleared only when they mean this window, so that another window's entry survives.
    if (forms().CurrentForm == this) forms().CurrentForm = nullptr;
    if (forms().CallerForm == this) forms().CallerForm = nullptr;
}

// Makes the items once, without captions, and ties them to their handlers. Items whose state
// depends on other data are brought up to date when their menu opens, through aboutToShow, so code
// that changes such data need not tell the menu.
void frmMainMenu::BuildMenus() {
    QMenuBar* bar = menuBar();
    MMmnuFile = bar->addMenu(QString());
    MMmnuFile->setObjectName("MMmnuFile");
    MMmnuLoadJobsite = Item(MMmnuFile, "MMmnuLoadJobsite");
    MMmnuLoadProject = Item(MMmnuFile, "MMmnuLoadProject");
    MMmnuFile->addSeparator()->setObjectName("separator1");
    MMmnuExit = Item(MMmnuFile, "MMmnuExit");
    connect(MMmnuLoadJobsite, &QAction::triggered, this, &frmMainMenu::MMmnuLoadJobsite_Click);
    connect(MMmnuLoadProject, &QAction::triggered, this, &frmMainMenu::MMmnuLoadProject_Click);
    connect(MMmnuExit, &QAction::triggered, this, &frmMainMenu::Command2_Click);

    MMmnuEdit = bar->addMenu(QString());
    MMmnuEdit->setObjectName("MMmnuEdit");
    MMmnuEditJobsite = Item(MMmnuEdit, "MMmnuEditJobsite");
    connect(MMmnuEdit, &QMenu::aboutToShow, this, &frmMainMenu::MMmnuEdit_Click);
    connect(MMmnuEditJobsite, &QAction::triggered, this, &frmMainMenu::MMmnuEditJobsite_Click);

    MMmnuGoto = bar->addMenu(QString());
    MMmnuGoto->setObjectName("MMmnuGoto");
    MMmnuJobspec = Item(MMmnuGoto, "MMmnuJobspec");
    MMmnuCraneSpec = Item(MMmnuGoto, "MMmnuCraneSpec");
    connect(MMmnuJobspec, &QAction::triggered, this, &frmMainMenu::MMmnuJobspec_Click);
    connect(MMmnuCraneSpec, &QAction::triggered, this, &frmMainMenu::Command3_Click);

    MMmnuOptions = bar->addMenu(QString());
    MMmnuOptions->setObjectName("MMmnuOptions");
    // Sizes, folder ticks and the Ctrl item are worked out afresh at each opening, before the menu
    // is drawn.
    connect(MMmnuOptions, &QMenu::aboutToShow, this, &frmMainMenu::MMmnuOptions_Click);
    MMmnuDefaultDir = Item(MMmnuOptions, "MMmnuDefaultDir");
    // Shown only while Ctrl is held, from the first visit on.
    MMmnuDefaultDir->setVisible(false);
    connect(MMmnuDefaultDir, &QAction::triggered, this, &frmMainMenu::MMmnuDefaultDir_Click);
    MMmnuProjectDir = SubMenu(MMmnuOptions, "MMmnuProjectDir");
    MMmnuProjectDirAPP = Item(MMmnuProjectDir, "MMmnuProjectDirAPP", true);
    MMmnuProjectDirDATA = Item(MMmnuProjectDir, "MMmnuProjectDirDATA", true);
    MMmnuProjectDirCUSTOM = Item(MMmnuProjectDir, "MMmnuProjectDirCUSTOM", true);
    connect(MMmnuProjectDirAPP, &QAction::triggered, this, &frmMainMenu::MMmnuProjectDirAPP_Click);
    connect(MMmnuProjectDirDATA, &QAction::triggered, this,
            &frmMainMenu::MMmnuProjectDirDATA_Click);
    connect(MMmnuProjectDirCUSTOM, &QAction::triggered, this,
            &frmMainMenu::MMmnuProjectDirCUSTOM_Click);

    MMmnuLanguage = SubMenu(MMmnuOptions, "MMmnuLanguage");
    const char* languageNames[6] = {"MMmnuLanguageEnglish", "MMmnuLanguageFrench",
                                    "MMmnuLanguageGerman",  "MMmnuLanguageSpanish",
                                    "MMmnuLanguageItalian", "MMmnuLanguageBrazilianPortuguese"};
    // The menu lists English, French, German, Spanish, Italian, Portuguese:
    // the order of UILanguage.
    for (int i = 0; i < 6; ++i) {
        QAction* a = Item(MMmnuLanguage, languageNames[i], true);
        // The lambda takes i by value. The loop variable is gone long before the user clicks, so a
        // reference would be left dangling.
        connect(a, &QAction::triggered, this, [this, i] { MMmnuLanguage_Click(i); });
        MMmnuLanguageItems[static_cast<std::size_t>(i)] = a;
    }
    // English is ticked as a starting state only, until TickLanguage or TickCustomLanguage is
    // called with the language in use.
    MMmnuLanguageItems[0]->setChecked(true);
    MMmnuLanguageCustom = Item(MMmnuLanguage, "MMmnuLanguageCustom", true);
    connect(MMmnuLanguageCustom, &QAction::triggered, this,
            &frmMainMenu::MMmnuLanguageCustom_Click);

    MMmnuUnits = SubMenu(MMmnuOptions, "MMmnuUnits");
    MMmnuEnglish = Item(MMmnuUnits, "MMmnuEnglish", true);
    MMmnuMetric = Item(MMmnuUnits, "MMmnuMetric", true);
    connect(MMmnuEnglish, &QAction::triggered, this, &frmMainMenu::MMmnuEnglish_Click);
    connect(MMmnuMetric, &QAction::triggered, this, &frmMainMenu::MMmnuMetric_Click);

    MMmnuFontSetup = Item(MMmnuOptions, "MMmnuFontSetup");
    MMmnuPrintSetup = Item(MMmnuOptions, "MMmnuPrintSetup");
    connect(MMmnuFontSetup, &QAction::triggered, this, &frmMainMenu::MMmnuFontSetup_Click);
    connect(MMmnuPrintSetup, &QAction::triggered, this, &frmMainMenu::MMmnuPrintSetup_Click);

    MMmnuWindowSize = SubMenu(MMmnuOptions, "MMmnuWindowSize");
    MMmnuWindowSizeFullScreen = Item(MMmnuWindowSize, "MMmnuWindowSizeFullScreen");
    MMmnuWindowSize640_480 = Item(MMmnuWindowSize, "MMmnuWindowSize640_480");
    MMmnuWindowSize800_600 = Item(MMmnuWindowSize, "MMmnuWindowSize800_600");
    MMmnuWindowSize1024_768 = Item(MMmnuWindowSize, "MMmnuWindowSize1024_768");
    connect(MMmnuWindowSizeFullScreen, &QAction::triggered, this,
            &frmMainMenu::MMmnuWindowSizeFullScreen_Click);
    connect(MMmnuWindowSize640_480, &QAction::triggered, this,
            [this] { ChooseWindowSize(640, 480); });
    connect(MMmnuWindowSize800_600, &QAction::triggered, this,
            [this] { ChooseWindowSize(800, 600); });
    connect(MMmnuWindowSize1024_768, &QAction::triggered, this,
            [this] { ChooseWindowSize(1024, 768); });

    MMmnuConfigValid = SubMenu(MMmnuOptions, "MMmnuConfigValid");
    MMmnuConfigValidOn = Item(MMmnuConfigValid, "MMmnuConfigValidOn", true);
    MMmnuConfigValidOff = Item(MMmnuConfigValid, "MMmnuConfigValidOff", true);
    MMmnuConfigValidOn->setChecked(true);
    connect(MMmnuConfigValidOn, &QAction::triggered, this, &frmMainMenu::MMmnuConfigValidOn_Click);
    connect(MMmnuConfigValidOff, &QAction::triggered, this,
            &frmMainMenu::MMmnuConfigValidOff_Click);

    MMmnuChangeName = Item(MMmnuOptions, "MMmnuChangeName");
    MMmnuChangeLogo = Item(MMmnuOptions, "MMmnuChangeLogo");
    MMmnuDefaultGroundColor = Item(MMmnuOptions, "MMmnuDefaultGroundColor");
    MMmnuCustomizeLanguage = Item(MMmnuOptions, "MMmnuCustomizeLanguage");
    MMmnuDontUseData = Item(MMmnuOptions, "MMmnuDontUseData", true);
    connect(MMmnuChangeName, &QAction::triggered, this, &frmMainMenu::MMmnuChangeName_Click);
    connect(MMmnuChangeLogo, &QAction::triggered, this, &frmMainMenu::MMmnuChangeLogo_Click);
    connect(MMmnuDefaultGroundColor, &QAction::triggered, this,
            &frmMainMenu::MMmnuDefaultGroundColor_Click);
    connect(MMmnuCustomizeLanguage, &QAction::triggered, this,
            &frmMainMenu::MMmnuCustomizeLanguage_Click);
    connect(MMmnuDontUseData, &QAction::triggered, this, &frmMainMenu::MMmnuDontUseData_Click);

    MMmnuHelp = bar->addMenu(QString());
    MMmnuHelp->setObjectName("MMmnuHelp");
    MMmnuHelpContents = Item(MMmnuHelp, "MMmnuHelpContents");
    MMmnuHelpOnLine = Item(MMmnuHelp, "MMmnuHelpOnLine");
    MMmnuWebFAQ = Item(MMmnuHelp, "MMmnuWebFAQ");
    MMmnuHelp->addSeparator()->setObjectName("MMmnuSep2");
    MMmnuForums = Item(MMmnuHelp, "MMmnuForums");
    MMmnuForums->setVisible(false);
    MMmnuReinstallDLLs = Item(MMmnuHelp, "MMmnuReinstallDLLs");
    MMmnuHelp->addSeparator()->setObjectName("MMmnuSep");
    MMmnuHelpAbout = Item(MMmnuHelp, "MMmnuHelpAbout");
    connect(MMmnuHelpContents, &QAction::triggered, this, &frmMainMenu::MMmnuHelpContents_Click);
    connect(MMmnuHelpOnLine, &QAction::triggered, this, &frmMainMenu::MMmnuHelpOnLine_Click);
    connect(MMmnuWebFAQ, &QAction::triggered, this, [] { OpenWebFAQ(); });
    connect(MMmnuReinstallDLLs, &QAction::triggered, this, &frmMainMenu::MMmnuReinstallDLLs_Click);
    connect(MMmnuHelpAbout, &QAction::triggered, this, &frmMainMenu::MMmnuHelpAbout_Click);
}

void frmMainMenu::Form_Load() {
    // The edition code is read here, as the window is made, and TranslateCaptions does not look at
    // it again. It has to be set before the window is first asked for.
    imgKestrandLogo->setVisible(app().EditionCode == 200);
    imgKestrandLogo->setPixmap(KestrandLogo(imgKestrandLogo->size()));
    MMmnuDontUseData->setVisible(false);
}

// Writes every caption anew from the current text table, so it may run any number of times. It
// runs on a LanguageChange event and after the custom language editor closes. The custom folder
// item loses its path here and gets it back from MMmnuOptions_Click when the menu next opens.
void frmMainMenu::TranslateCaptions() {
    setWindowTitle(Q(MainMenuCaption(prefs().OwnerName)));
    // The logo's line under the name is in the interface language.
    imgKestrandLogo->setPixmap(KestrandLogo(imgKestrandLogo->size()));
    MMmnuFile->setTitle(Q(UIText(17)));
    MMmnuLoadJobsite->setText(Q(UIText(26)));
    MMmnuLoadProject->setText(Q(UIText(29)));
    MMmnuExit->setText(Q(UIText(33)));
    MMmnuEdit->setTitle(Q(UIText(41)));
    MMmnuEditJobsite->setText(Q(UIText(48)));
    MMmnuGoto->setTitle(Q(UIText(34)));
    MMmnuJobspec->setText(Q(UIText(38)));
    MMmnuCraneSpec->setText(Q(UIText(36)));
    MMmnuOptions->setTitle(Q(UIText(49)));
    MMmnuDefaultDir->setText(Q(UIText(56)));
    MMmnuProjectDir->setTitle(Q(UIText(1534)));
    MMmnuProjectDirAPP->setText(Q(UIText(1535)));
    MMmnuProjectDirDATA->setText(Q(UIText(1536)));
    MMmnuProjectDirCUSTOM->setText(Q(UIText(1537)));
    MMmnuLanguage->setTitle(Q(UIText(51)));
    MMmnuLanguageItems[0]->setText(Q(UIText(52)));
    // The text numbers do not follow the menu's order: French, item 1, has text 54, and German,
    // item 2, has text 53. Numbering them in a loop would swap the two names.
    MMmnuLanguageItems[1]->setText(Q(UIText(54)));
    MMmnuLanguageItems[2]->setText(Q(UIText(53)));
    MMmnuLanguageItems[3]->setText(Q(UIText(55)));
    MMmnuLanguageItems[4]->setText(Q(texts().ItalianMenuCaption));
    MMmnuLanguageItems[5]->setText(Q(texts().BrazilianPortugueseMenuCaption));
    MMmnuLanguageCustom->setText(Q(prefs().CustomLanguageName));
    MMmnuUnits->setTitle(Q(UIText(57)));
    MMmnuEnglish->setText(Q(UIText(58)));
    MMmnuMetric->setText(Q(UIText(59)));
    MMmnuFontSetup->setText(Q(UIText(18)));
    MMmnuPrintSetup->setText(Q(UIText(25)));
    MMmnuWindowSize->setTitle(Q(UIText(129)));
    MMmnuWindowSizeFullScreen->setText(Q(UIText(128)));
    MMmnuWindowSize640_480->setText("640 x 480");
    MMmnuWindowSize800_600->setText("800 x 600");
    MMmnuWindowSize1024_768->setText("1024 x 768");
    MMmnuConfigValid->setTitle(Q(UIText(50)));
    MMmnuConfigValidOn->setText(Q(UIText(93)));
    MMmnuConfigValidOff->setText(Q(UIText(94)));
    MMmnuChangeName->setText(Q(UIText(997)));
    MMmnuChangeLogo->setText(Q(UIText(1112)));
    MMmnuDefaultGroundColor->setText(Q(UIText(1303)));
    MMmnuCustomizeLanguage->setText(Q(UIText(1243)));
    MMmnuDontUseData->setText(Q(UIText(1297)));
    MMmnuHelp->setTitle(Q(UIText(81)));
    MMmnuHelpContents->setText(Q(UIText(110)));
    MMmnuHelpOnLine->setText(Q(UIText(111)));
    MMmnuWebFAQ->setText(Q(UIText(1657)));
    MMmnuReinstallDLLs->setText(Q(UIText(1649)));
    MMmnuHelpAbout->setText(Q(UIText(107)));
    Command1->setText(Q(UIText(198)));
    Command2->setText(Q(UIText(160)));
    Command3->setText(Q(UIText(199)));
    // The panel takes its captions' size and stays in the middle.
    Picture1->layout()->activate();
    // New captions can change the panel's width without any resize of the window, so resizeEvent
    // would not centre it again. The layout is activated first, because until then width() still
    // gives the old size.
    if (QWidget* client = centralWidget())
        Picture1->move(client->width() / 2 - Picture1->width() / 2,
                       client->height() / 2 - Picture1->height() / 2);

    MMmnuConfigValid->menuAction()->setVisible(false);
    // The custom item only when there is a custom language file with something in it.
    std::error_code ec;
    fs::path custom = CustomLanguageFileForReading();
    // With ec passed in, a missing file gives an error code instead of an exception. The size
    // means nothing in that case, so ec is tested before it.
    auto size = fs::file_size(custom, ec);
    MMmnuLanguageCustom->setVisible(!ec && size > 0);
    SetLabelToolTips(this);
}

// Runs the start-up steps with this window as their host; the methods below, up to the window
// events, are what it offers them. False tells the caller that the program is to end, either
// because the start-up said so or because an unattended print has finished.
bool frmMainMenu::startup() {
    const MainMenuStartupOutcome outcome = RunMainMenuStartup(*this);
    if (outcome == MainMenuStartupOutcome::PrintUnattended) {
        // Print the named file and end: the program never waits for a user.
        RunUnattendedPrint(*this);
        return false;
    }
    return outcome != MainMenuStartupOutcome::EndProgram;
}

// ---- start-up host -----------------------------------------------------------

int frmMainMenu::ScreenWidthPx() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

// Qt keeps override pointers on a stack shared by the whole program, and each one set must be
// restored. This method pushes one at most: a second call while one is up changes it in place. A
// single Default therefore ends the hourglass however often it was asked for, including one that
// an outer step still wanted.
void frmMainMenu::SetMousePointer(int code) {
    if (code == pointer::Default) {
        while (overrideCursors_ > 0) {
            QApplication::restoreOverrideCursor();
            --overrideCursors_;
        }
        return;
    }
    if (overrideCursors_ > 0) {
        QApplication::changeOverrideCursor(QCursor(CursorOf(code)));
    } else {
        QApplication::setOverrideCursor(QCursor(CursorOf(code)));
        ++overrideCursors_;
    }
}

void frmMainMenu::SetWindowSizeMenu(const WindowSizeMenu& m) {
    // The enabled state is taken over in every case; the four show flags count only when `change`
    // is set, and otherwise the items stay as they were.
    MMmnuWindowSize->menuAction()->setEnabled(m.enabled);
    if (!m.change) return;
    MMmnuWindowSize640_480->setVisible(m.show640);
    MMmnuWindowSize800_600->setVisible(m.show800);
    MMmnuWindowSize1024_768->setVisible(m.show1024);
    MMmnuWindowSizeFullScreen->setVisible(m.showFullScreen);
}

void frmMainMenu::TickLanguage(std::int32_t uiLanguage) {
    // The index is the UILanguage value, so 3 ticks Spanish and clears the other five. A value
    // outside 0 to 5 clears all six. The custom item is left alone here.
    for (int i = 0; i < 6; ++i)
        MMmnuLanguageItems[static_cast<std::size_t>(i)]->setChecked(i == uiLanguage);
}

void frmMainMenu::TickCustomLanguage() {
    for (QAction* a : MMmnuLanguageItems)
        a->setChecked(false);
    MMmnuLanguageCustom->setChecked(true);
}

void frmMainMenu::ShowProgressMessage() {
    // A second call while the message is up uses the same window again. CloseProgressMessage sets
    // the pointer back to null, which makes the next call build a new one.
    if (!progress_) progress_ = new frmProgress();
    progress_->num_files = -99;
    progress_->show();
    QRect area = AvailableArea();
    // The centre of the window's own rectangle is half its size, and taking that from the centre
    // of the area gives the top left corner. It is worked out after show(), when the window has
    // its real size.
    progress_->move(area.center() - progress_->rect().center());
    // The caller goes on with its work without returning to the event loop, so the message has to
    // be painted now or it would stay blank.
    QApplication::processEvents();
}

void frmMainMenu::CloseProgressMessage() {
    if (!progress_) return;
    progress_->close();
    // Deletion waits for the event loop, since events for the window may still be on their way.
    // The pointer is cleared at once, so a second close does nothing.
    progress_->deleteLater();
    progress_ = nullptr;
}

void frmMainMenu::TickUnits(bool metric) {
    MMmnuMetric->setChecked(metric);
    MMmnuEnglish->setChecked(!metric);
}

void frmMainMenu::SetCaption(const std::string& caption) {
    setWindowTitle(Q(caption));
}

int frmMainMenu::ShowStartScreen(bool kestrand) {
    if (kestrand) return KestrandSplash().ShowModal();
    return BrindleSplash().ShowModal();
}

void frmMainMenu::GlobalInitialize() {
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
}
void frmMainMenu::LoadDefaults() {
    load_defaults();
}
void frmMainMenu::ApplyCustomLanguage() {
    SetLabelsToCustom();
}
void frmMainMenu::LoadTranslationFiles() {
    // The member has the same name as the free function and hides it. Without the namespace in
    // front this line would call itself without end; the other calls written with veltrano:: in
    // this class need it for the same reason.
    veltrano::LoadTranslationFiles();
}

bool frmMainMenu::ReadUserInfo() {
    List1->clear();
    bool ok = read_user_info(prefs(), craneData().DataDir);
    // Done whether or not the reading succeeded, so that the title and the unit ticks agree with
    // what the preferences now hold. The result goes back to the caller unchanged.
    RefreshOwnerAndUnits();
    return ok;
}

void frmMainMenu::SaveDefaults() {
    save_defaults();
}
bool frmMainMenu::UseCustomLanguage() {
    return prefs().UseCustomLanguage;
}
std::int32_t frmMainMenu::MetricUnits() {
    return prefs().MetricUnits;
}

// The unit choice and its two factors belong together and are set in one place; a change to one
// alone would scale lengths or weights by the wrong system. The menu ticks are not touched here,
// that is the work of TickUnits.
void frmMainMenu::SetUnits(std::int32_t metricUnits, const UnitFactors& factors) {
    prefs().MetricUnits = static_cast<std::int16_t>(metricUnits);
    prefs().LengthFactor = factors.length;
    prefs().WeightFactor = factors.weight;
}

std::string frmMainMenu::OwnerName() {
    return prefs().OwnerName;
}

void frmMainMenu::ExitProgram(bool allowCancel) {
    veltrano::ExitProgram(allowCancel);
}

void frmMainMenu::RefreshOwnerAndUnits() {
    setWindowTitle(Q(MainMenuCaption(prefs().OwnerName)));
    // Only the value 1 counts as metric; any other value ticks English.
    TickUnits(prefs().MetricUnits == 1);
}

// ---- window events -----------------------------------------------------------

void frmMainMenu::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QWidget* client = centralWidget();
    // Half the client's width less half the panel's: for a client 632 wide and a panel of 513, 316
    // - 256 gives x = 60. Should the client be the smaller one, the position goes negative and the
    // panel is cut off on both sides.
    Picture1->move(client->width() / 2 - Picture1->width() / 2,
                   client->height() / 2 - Picture1->height() / 2);
}

void frmMainMenu::closeEvent(QCloseEvent* event) {
    // The user's close goes through the program's exit, which may be cancelled.
    event->ignore();
    veltrano::ExitProgram(true);
}

void frmMainMenu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    if (event->type() == QEvent::LanguageChange) TranslateCaptions();
}

bool frmMainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Key events also pass through objects that are not widgets, for which the cast gives
        // null. Of the widgets, only this window and those inside it count, so keys pressed in
        // another window do not change CtrlHeld.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && w->isWindow() == (w == this)) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Repeats of a held key are skipped, except those of Ctrl itself. One press may come
            // by several times on its way up through the parents; that does no harm, as the same
            // state is set again.
            if (!key->isAutoRepeat() || key->key() == Qt::Key_Control) {
                if (key->key() == Qt::Key_Control) CtrlHeld = event->type() == QEvent::KeyPress;
                MMmnuDefaultDir->setVisible(CtrlHeld);
            }
        }
    }
    // The base class lets the event through, so the filter only watches and the key still reaches
    // the widget it was meant for.
    return QMainWindow::eventFilter(watched, event);
}

// Runs on each activation of the menu, not just the first, and drops the last search's results
// every time. At the start of a run it also carries out what was asked for on the command line,
// one request per activation, with a job before a project.
void frmMainMenu::Form_Activate() {
    auto& a = app();
    liftProject().Search.SearchResultsAvailable = false;
    if (a.OpenJobAtStart) {
        // The flag is cleared before the load. Loading can open dialogs, and when they close the
        // menu is activated again; with the flag still set the same file would be loaded a second
        // time.
        a.OpenJobAtStart = false;
        FromCommandLine = true;
        MMmnuLoadJobsite_Click();
        FromCommandLine = false;
    } else if (a.OpenProjectAtStart) {
        a.OpenProjectAtStart = false;
        FromCommandLine = true;
        MMmnuLoadProject_Click();
        FromCommandLine = false;
    } else if (a.OpenJobSpecAtStart) {
        Command1_Click();
    }
}

void frmMainMenu::Timer1_Timer() {
    if (!disclaimerRepeat.Tick()) return;
    int answer = BrindleSplash().ShowModal();
    // 7 is the answer that Decline stores in the other start screen. The exit is called with
    // false, so here it cannot be cancelled, unlike an exit through the button, the menu or the
    // window's close box.
    if (answer == 7) veltrano::ExitProgram(false);
    disclaimerRepeat.Restart();
}

// ---- commands ----------------------------------------------------------------

void frmMainMenu::ShowOtherMainWindow(QWidget* window) {
    // With no window to go to the menu stays on screen, so the user is not left without any. For
    // the same reason the other window is shown before this one is hidden.
    if (!window) return;
    window->show();
    forms().CurrentForm = window;
    hide();
}

void frmMainMenu::Command1_Click() {
    // The job specification window takes this crane type as its default when it opens.
    auto& w = frmJobSpec::Instance(liftProject());
    w.SetCraneDefault(CraneTypeDefault());
    ShowOtherMainWindow(&w);
}

void frmMainMenu::Command2_Click() {
    veltrano::ExitProgram(true);
}

// Opens the crane library; the menu, the button and the loading of old projects all come through
// here. Without a crane data folder it returns early and the main menu stays up.
void frmMainMenu::Command3_Click() {
    if (!CraneDataFolderAtHand()) return;
    SetMousePointer(pointer::Hourglass);
    RebuildCraneIndex(craneData(), IndexRebuildNotice());
    SetMousePointer(pointer::Default);
    craneRoad().LiftFromJobSpec = false;
    // The window is made once, with the menu as its parent, and used again afterwards. Load()
    // therefore runs on each visit, so that it does not show the state of the last one.
    if (!craneLibraryWindow_) craneLibraryWindow_ = new frmCraneSpec(this);
    craneLibraryWindow_->Load();
    ShowOtherMainWindow(craneLibraryWindow_);
    if (app().DeveloperMode && MsgBox("Start a new package test?", mb::YesNo) == mb::Yes)
        frmTestPackage::Start();
}

void frmMainMenu::Command4_Click() {
    ShowDutyCycleCalculator(this);
}

// Reads a job file and goes to the job site drawing. True means that the drawing has taken the
// menu's place; on false the menu is still showing. The kind is set before DoLoad, 1 here and 2 in
// MMmnuLoadProject_Click.
bool frmMainMenu::MMmnuLoadJobsite_Click() {
    jobFiles().JobFileKind = 1;
    QApplication::processEvents();
    // FromCommandLine is true only while Form_Activate makes its call, so the name from the
    // command line is used for that one load and a later choice from the menu starts with an empty
    // name.
    std::string name = FromCommandLine ? app().CommandLineFile : std::string();
    // A new job starts only when the file has been read whole: a cancel or a
    // refused file keeps the job that was open.
    if (!DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings())) return false;
    SetMousePointer(pointer::Hourglass);
    auto& c = craneData();
    // A job that names no crane, or one whose file is not in the data folder, falls back on the
    // crane of the last lift. The index is looked up after the file name has changed, since it has
    // to belong to the new crane.
    if (craneChoice().CurrentCraneFile.empty() || c.DataDir.empty() ||
        !FindPathNoCase(c.DataDir, craneChoice().CurrentCraneFile)) {
        craneChoice().CurrentCraneFile = programValues().site.LastLiftCraneFile;
        FindCurrentCraneIndex();
        if (IsNonBinChart())
            craneChoice().CurrentChartFile = programValues().site.LastLiftChartFile;
    }
    SetMousePointer(pointer::Default);
    if (!frmDrawJobsite::Show(liftProject(), sceneOrder())) return false;
    ShowOtherMainWindow(frmDrawJobsite::Window());
    return true;
}

// Reads a project and picks the window that goes on with it: the lift view for newer files, the
// crane configuration or the job site drawing for older ones. False does not mean that nothing
// opened: for a project being converted Command3_Click has brought up the crane library and the
// result is still false.
bool frmMainMenu::MMmnuLoadProject_Click() {
    auto& files = jobFiles();
    files.JobFileKind = 2;
    QApplication::processEvents();
    std::string name = FromCommandLine ? app().CommandLineFile : std::string();
    if (!DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings())) return false;
    // The chart viewer and the lift view go on from a project just read.
    app().CallerForm = "frmJobLoadSave";
    // The kind was set to 2 above, so another value here was put in during the load. What was read
    // is then not treated as a project.
    if (files.JobFileKind != 2) return false;
    // Files of version 3.0 take this older road and those of 3.2 go on to the lift view below.
    if (!(files.JobFileVersion > 3.1f)) {
        if (!craneChoice().CurrentCraneFile.empty()) {
            if (craneRoad().ConvertingOldProject) {
                Command3_Click();
                return false;
            }
            // The oldest projects choose their crane's configuration again,
            // when its type still exists (the load has said so otherwise).
            if (!IsKnownCraneType(craneChoice().CraneTypeCode)) return false;
            SetMousePointer(pointer::Hourglass);
            auto* config = new frmCraneConfig(nullptr);
            config->show();
            forms().CurrentForm = config;
            hide();
            SetMousePointer(pointer::Default);
            return true;
        }
        // An old project without a crane goes on as a job site alone. Both modified flags are
        // cleared, so that the project just read does not count as changed.
        craneChoice().CraneTypeCode = 0;
        files.JobSiteModified = false;
        files.ProjectModified = false;
        if (!frmDrawJobsite::Show(liftProject(), sceneOrder())) return false;
        ShowOtherMainWindow(frmDrawJobsite::Window());
        return true;
    }
    if (craneRoad().ConvertingOldProject) {
        Command3_Click();
        return false;
    }
    if (!frmLiftDisplay::ShowAll()) return false;
    ShowOtherMainWindow(frmLiftDisplay::Window());
    return true;
}

void frmMainMenu::MMmnuEdit_Click() {
    // Looked at each time the Edit menu opens, because a load or a visit to the library may have
    // set or cleared the crane file since.
    MMmnuEditJobsite->setEnabled(!craneChoice().CurrentCraneFile.empty());
}

void frmMainMenu::MMmnuEditJobsite_Click() {
    int answer = MsgBox(UIText(190), mb::YesNoCancel);
    if (answer == mb::Cancel) return;
    forms().CallerForm = this;
    // Yes reads a job file first, and a load that fails ends the command. No skips the load and
    // opens the drawing on the job already in memory.
    if (answer == mb::Yes) {
        jobFiles().JobFileKind = 1;
        QApplication::processEvents();
        std::string none;
        if (!DoLoad(none, JobPartsOf(liftProject()), ProgramJobFileSettings())) return;
    }
    if (frmDrawJobsite::Show(liftProject(), sceneOrder()))
        ShowOtherMainWindow(frmDrawJobsite::Window());
}

void frmMainMenu::MMmnuJobspec_Click() {
    Command1_Click();
}

void frmMainMenu::MMmnuOptions_Click() {
    // Ctrl as it is while the menu opens: a press or release that another
    // window saw (the menu itself, once open) counts as well.
    CtrlHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    MMmnuDefaultDir->setVisible(CtrlHeld);
    const auto& a = app();
    // The scale may still be zero, and the next line divides by it; 15 twips to the pixel, the
    // value at 96 dots per inch, then stands in. With 15 a stored width of 9600 gives 640, and the
    // 640 x 480 item is greyed as the size already in use.
    const int t = a.TwipsPerPixelX > 0 ? a.TwipsPerPixelX : 15;
    const int w = a.MainWindowWidth / t;
    MMmnuWindowSize640_480->setEnabled(w != 640);
    MMmnuWindowSize800_600->setEnabled(w != 800);
    MMmnuWindowSize1024_768->setEnabled(w != 1024);
    MMmnuWindowSizeFullScreen->setEnabled(a.MainWindowWidth != ScreenWidthPx() * t);
    MMmnuDontUseData->setChecked(app().DontUseData);

    const auto& p = prefs();
    const std::string appProjects = DefaultProjectFolder().string();
    const std::string dataProjects =
        craneData().DataDir.empty()
            ? std::string()
            : (fs::path(craneData().DataDir) / p.ProjectFolderName).string();
    const bool isApp = SameFolder(p.ProjectDir, appProjects);
    // Exactly one of the three items ends up ticked. When the program's folder and the data folder
    // are the same place the program's item wins, and a folder that is neither counts as custom.
    const bool isData = !isApp && SameFolder(p.ProjectDir, dataProjects);
    MMmnuProjectDirAPP->setChecked(isApp);
    MMmnuProjectDirDATA->setChecked(isData);
    MMmnuProjectDirCUSTOM->setChecked(!isApp && !isData);
    if (isApp || isData)
        MMmnuProjectDirCUSTOM->setText(Q(UIText(1537)));
    else
        MMmnuProjectDirCUSTOM->setText(Q(UIText(1537) + " (\"" + p.ProjectDir + "\")"));
}

void frmMainMenu::MMmnuDefaultDir_Click() {
    veltrano::MMmnuDefaultDir_Click(prefs(), craneData().DataDir);
    RefreshOwnerAndUnits();
}

// Takes twips, keeps them as the size in force and turns them into pixels for the window itself.
// The size is fixed, so the user cannot drag the borders.
void frmMainMenu::SetWindowSize(std::int32_t widthTwips, std::int32_t heightTwips, bool centre) {
    auto& a = app();
    a.MainWindowWidth = widthTwips;
    a.MainWindowHeight = heightTwips;
    const int w = TwX(widthTwips), h = TwY(heightTwips);
    const bool wasVisible = isVisible();
    if (centre) hide();
    move(0, 0);
    setFixedSize(w, h);
    if (centre) {
        CenterFormInWorkArea(this);
        // The window is hidden while it moves, and comes back only if it was visible before; a
        // size set before the first showing does not bring it up early.
        if (wasVisible) show();
    }
}

void frmMainMenu::ChooseWindowSize(int widthPx, int heightPx) {
    const auto& a = app();
    SetWindowSize(a.TwipsPerPixelX * widthPx, a.TwipsPerPixelY * heightPx, true);
}

void frmMainMenu::MMmnuWindowSizeFullScreen_Click() {
    const auto& a = app();
    // The width is scaled from pixels to twips, while the height is handed on as it comes. Without
    // centring the window stays at the top left corner and is not hidden on the way.
    SetWindowSize(ScreenWidthPx() * a.TwipsPerPixelX,
                  static_cast<std::int32_t>(GetWorkAreaHeight()), false);
}

void frmMainMenu::MMmnuLanguage_Click(std::int32_t language) {
    // The order counts: the table, the language number and the translation files must all be in
    // place before AnnounceLanguageChange, since the windows read their new captions while they
    // answer that event.
    ApplyLanguageTableOf(language);
    texts().UILanguage = language;
    // Qt's own buttons and pickers speak the new language too.
    SyncQtTranslations();
    for (int i = 0; i < 6; ++i)
        MMmnuLanguageItems[static_cast<std::size_t>(i)]->setChecked(i == language);
    MMmnuLanguageCustom->setChecked(false);
    veltrano::LoadTranslationFiles();
    // This window and every other one re-caption themselves on the event.
    AnnounceLanguageChange();
    prefs().UseCustomLanguage = false;
    // The choice goes to the stored defaults as well as to the preferences in memory, so that the
    // two agree.
    AppRegistry().SetKeyValue(kDefaultsKey, "UseCustomLanguage", std::int32_t{0}, 4);
}

void frmMainMenu::MMmnuLanguageCustom_Click() {
    // The custom texts are put in without a change to UILanguage, which keeps the built-in
    // language chosen before. As with the built-in languages, the texts come first and the
    // announcement after.
    SetLabelsToCustom();
    TickCustomLanguage();
    AnnounceLanguageChange();
    prefs().UseCustomLanguage = true;
    AppRegistry().SetKeyValue(kDefaultsKey, "UseCustomLanguage", std::int32_t{1}, 4);
}

void frmMainMenu::MMmnuEnglish_Click() {
    veltrano::MMmnuEnglish_Click(prefs(), craneData().DataDir);
    RefreshOwnerAndUnits();
}

void frmMainMenu::MMmnuMetric_Click() {
    veltrano::MMmnuMetric_Click(prefs(), craneData().DataDir);
    RefreshOwnerAndUnits();
}

void frmMainMenu::MMmnuProjectDirAPP_Click() {
    // No ticks are set in the three folder handlers. Qt has flipped the clicked item's tick, and
    // MMmnuOptions_Click works out all three again from the folder when the menu next opens.
    veltrano::MMmnuProjectDirAPP_Click(prefs());
}
void frmMainMenu::MMmnuProjectDirDATA_Click() {
    veltrano::MMmnuProjectDirDATA_Click(prefs(), craneData().DataDir);
}
void frmMainMenu::MMmnuProjectDirCUSTOM_Click() {
    veltrano::MMmnuProjectDirCUSTOM_Click(prefs());
}

void frmMainMenu::MMmnuChangeName_Click() {
    if (ChangeOwnerName(InputBox(UIText(998), UIText(999), prefs().OwnerName)))
        setWindowTitle(Q(MainMenuCaption(prefs().OwnerName)));
}

void frmMainMenu::MMmnuDefaultGroundColor_Click() {
    QColor chosen = QColorDialog::getColor(Qt::white, this, Q(MenuCaptionAsTitle(UIText(1303))));
    if (!chosen.isValid()) return; // Cancel: no change
    // Red goes in the lowest byte, then green, then blue, the reverse of the usual RRGGBB. Red
    // 255, green 128, blue 0 gives 255 + 32768 = 33023.
    StoreDefaultGroundColor(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

void frmMainMenu::MMmnuConfigValidOn_Click() {
    programValues().search.ConfigValidation = true;
    // The two items are not in an action group, so Qt does not clear one when the other is ticked;
    // both handlers set the pair themselves.
    MMmnuConfigValidOn->setChecked(true);
    MMmnuConfigValidOff->setChecked(false);
}

void frmMainMenu::MMmnuConfigValidOff_Click() {
    // The click has already flipped this tick, so it is first put back to the state in force. It
    // is then right while the question is open, and stays right when the answer is not Yes.
    MMmnuConfigValidOff->setChecked(!programValues().search.ConfigValidation);
    int answer = MsgBox(UIText(880) + "\r\n\r\nAre you sure you want to disable Configuration "
                                      "Validation?",
                        mb::YesNoCancel | mb::Exclamation, UIText(881));
    if (answer != mb::Yes) return;
    MMmnuConfigValidOn->setChecked(false);
    MMmnuConfigValidOff->setChecked(true);
    programValues().search.ConfigValidation = false;
}

void frmMainMenu::MMmnuDontUseData_Click() {
    app().DontUseData = !app().DontUseData;
    // The setting takes part in which cranes are listed, so the list is built again, and only then
    // is the current crane's place in it looked up.
    BuildCraneList();
    FindCurrentCraneIndex();
}

void frmMainMenu::MMmnuCustomizeLanguage_Click() {
    ShowCustomLanguageEditor(this);
    // Besides new texts this picks up the custom language file itself: its menu item appears once
    // the file has something in it.
    TranslateCaptions();
}

void frmMainMenu::MMmnuHelpContents_Click() {
    SetMousePointer(pointer::Hourglass);
    SetMousePointer(pointer::Default);
    ShowHelpTopic(kHelpContents);
}

void frmMainMenu::MMmnuHelpOnLine_Click() {
    SetMousePointer(pointer::Hourglass);
    SetMousePointer(pointer::Default);
    ShowHelpTopic(kHelpMainMenu);
}

// How to Reinstall: the command that repairs the program, said; the program
// goes on (a package manager, not the program, reinstalls it).
void frmMainMenu::MMmnuReinstallDLLs_Click() {
    MsgBox(UIText(1650), mb::OKOnly | mb::Information, UIText(486));
}

void frmMainMenu::MMmnuHelpAbout_Click() {
    ShowHelpAbout(this);
}

void frmMainMenu::MMmnuFontSetup_Click() {
    ChoosePrintFont(printFontPort());
}

void frmMainMenu::MMmnuPrintSetup_Click() {
    ShowPrinterDialog();
}

void frmMainMenu::MMmnuChangeLogo_Click() {
    ChooseLogoPicture();
}

// ---- the one window ----------------------------------------------------------

frmMainMenu& MainMenu() {
    return OneWindow<frmMainMenu>();
}
bool MainMenuExists() {
    // Asks the slot and not MainMenu(), so the question does not go through the call that hands
    // out the window.
    return !OneWindowSlot<frmMainMenu>().isNull();
}
void DestroyMainMenu() {
    DestroyOneWindow<frmMainMenu>();
}

void DestroyProgramWindows() {
    // The start screens go first and the menu last. The crane library window needs no call of its
    // own, as it was made with the menu as its parent.
    DestroyKestrandSplash();
    DestroyBrindleSplash();
    DestroyMainMenu();
}

} // namespace veltrano
