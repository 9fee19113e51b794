// The site's small windows laid out by their layouts, in each interface
// language on a 1366x768 and a 1920x1080 screen: the editor's object,
// label, dimension and paste dialogs, the object library and pictures, the
// several-cranes bar, the swing arcs and the site rotation: every caption
// whole, every control inside the window and no two controls over each
// other.
#include "app/ui/screen_fit.h"
#include "platform/picture_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "site/editor/ui/frmDJDimensionProperties.h"
#include "site/editor/ui/frmDJObjectProperties.h"
#include "site/editor/ui/frmDJPasteSpecial.h"
#include "site/editor/ui/frmDJTextLabel.h"
#include "site/object_library.h"
#include "site/site_objects.h"
#include "site/ui/frmLiftArc.h"
#include "site/ui/frmMultipleCranes.h"
#include "site/ui/frmObjectImages.h"
#include "site/ui/frmObjectLibrary.h"
#include "site/ui/frmRotateJobsite.h"
#include "support/test_env.h"
#include "support/ui/layout_check.h"
#include "support/ui/screens.h"
#include "text/ui_text.h"

#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltrano;

namespace {

using test::kLayoutLanguageNames;

// A box of 10 by 5 by 4 with its first corner at the default. The font is set as well because Add
// turns the same object into labels and dimensions.
SiteObject Box() {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X2 = 10, o.Y2 = 5, o.Z2 = 4;
    o.Red = 90, o.Green = 120, o.Blue = 160;
    o.FontName = "Arial", o.FontSize = 12;
    return o;
}

// Adds a new object on each call and returns what AddSiteObject gives, which the dialogs take to
// find their object. Nothing is cleared between rows, so the list grows through the run and each
// dialog edits an object of its own.
std::int32_t Add(std::int16_t kind) {
    SiteObject o = Box();
    o.TypeCode = kind;
    // Only a label gets a text here; the other kinds keep the default one.
    if (kind == sitetype::TextLabel) o.Text = "Pad";
    return AddSiteObject(o);
}

// One box shared by all rows of the pictures dialog. Being static it outlives every dialog, so a
// reference kept by one stays valid.
SiteObject& PicturedBox() {
    static SiteObject box = Box();
    return box;
}

// Empty until initTestCase fills it in. The table below reads it when a window is opened, not when
// the table is built, so the later value is the one used.
std::filesystem::path& LibraryFile() {
    static std::filesystem::path file;
    return file;
}

// The object dialog with another kind chosen: its dashed-line box, the
// outline caption and the corner boxes follow the kind.
QWidget* PropertiesAs(int option) {
    auto* w = new frmDJObjectProperties(siteObjects(), Add(sitetype::Box), {});
    // Setting the button from code does not send the click a user would make, so ChooseObjectType
    // is called as well to bring the rest of the dialog in line with the kind.
    w->Option1[static_cast<std::size_t>(option)]->setChecked(true);
    w->ChooseObjectType(option);
    return w;
}

// Opens the window; the windows the lift view keeps one of are closed by
// CloseAll, the others belong to the test.
struct Showing {
    const char* name;
    std::function<QWidget*()> open;
    const char* state = "";
};

// The test rows refer to this table by position. An opener that cannot show its window gives null,
// which the test reports as a failure instead of going on to measure it.
const Showing kShowings[] = {
    {"frmDJObjectProperties",
     [] { return new frmDJObjectProperties(siteObjects(), Add(sitetype::Box), {}); }},
    {"frmDJObjectProperties", [] { return PropertiesAs(6); }, "as a line"},
    {"frmDJObjectProperties", [] { return PropertiesAs(7); }, "as a wedge"},
    {"frmDJObjectProperties", [] { return PropertiesAs(9); }, "as a surface"},
    {"frmDJTextLabel",
     [] {
         return new frmDJTextLabel(siteObjects(), Add(sitetype::TextLabel), [](const SiteObject&) {
             return std::pair<double, double>(1, 1);
         });
     }},
    {"frmDJDimensionProperties",
     [] {
         return new frmDJDimensionProperties(siteObjects(), Add(sitetype::XDimensionElevation), {});
     }},
    {"frmDJPasteSpecial", [] { return new frmDJPasteSpecial(siteObjects()); }},
    {"frmObjectLibrary", [] { return new frmObjectLibrary(siteObjects(), LibraryFile(), {}); }},
    {"frmObjectImages", [] { return new frmObjectImages(PicturedBox(), {}); }},
    {"frmMultipleCranes",
     []() -> QWidget* {
         if (!frmMultipleCranes::PrepareToShow(nullptr)) return nullptr;
         return frmMultipleCranes::Shown();
     }},
    {"frmLiftArc",
     []() -> QWidget* {
         if (!frmLiftArc::Show(nullptr, liftProject())) return nullptr;
         return frmLiftArc::Shown();
     }},
    {"frmRotateJobsite",
     []() -> QWidget* {
         frmRotateJobsite::Show(nullptr);
         return frmRotateJobsite::Open();
     }},
    {"frmRotateJobsite",
     []() -> QWidget* {
         // With its preview folded away.
         frmRotateJobsite::Show(nullptr);
         frmRotateJobsite* w = frmRotateJobsite::Open();
         if (w) w->imgUp_Click();
         return w;
     },
     "preview hidden"},
};

// Deletes windows closed earlier too, since it sends all deferred deletes that are waiting.
// Whoever uses deleteLater() before it needs no further step.
void CloseAll() {
    if (auto* w = frmRotateJobsite::Open()) w->close();
    if (auto* b = frmMultipleCranes::Shown()) b->close();
    frmLiftArc::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSiteWindowsLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestEnv> env;
    // QPointer turns null when its window is destroyed, so cleanup can use both members after any
    // outcome, even when the test stopped before opening anything.
    QPointer<QWidget> closing; // a window that deletes itself when closed
    QPointer<QWidget> owned;   // a window the test made and ends

private slots:
    void initTestCase() {
        // The windows kept on the screen and their titles fitted, as the
        // program's start does.
        KeepWindowsOnScreen(*qApp);
        // One environment serves all rows, so the library file and the language files are written
        // once. The paths below are taken from it, so it has to come first.
        env = std::make_unique<test::TestEnv>();
        SetLabelsToEnglish();
        SetPictureReader(MakeQtPictureReader());
        prefs().ProjectDir = (env->userDir() / "My Projects").string();
        LibraryFile() = env->userDir() / kObjectLibraryFileName;
        // The library window gets one entry, "crate", to list.
        QVERIFY(WriteLibraryEntry(LibraryFile(), "crate", Box()));
        test::UseLanguageFiles(*env);
    }
    // Runs after each row. A window that deletes itself needs only the close; one the test owns
    // also needs deleteLater(). CloseAll comes last because it carries out the deletes that both
    // have posted.
    void cleanup() {
        if (closing) closing->close();
        if (owned) {
            owned->close();
            owned->deleteLater();
        }
        CloseAll();
    }
    void cleanupTestCase() { env.reset(); }

    void fitsEachLanguageOnBothScreens_data() {
        QTest::addColumn<int>("showing");
        QTest::addColumn<int>("lng");
        QTest::addColumn<QSize>("size");
        // One row for each window, language and screen. The numbers are stored, not the entries,
        // and are looked up again in the test.
        for (int k = 0; k < int(std::size(kShowings)); ++k)
            for (int l : test::kLayoutLanguages)
                for (QSize s : {test::kLaptopScreen, test::kWideScreen})
                    QTest::newRow(
                        qPrintable(QString("%1%2 %3 %4x%5")
                                       .arg(kShowings[k].name,
                                            *kShowings[k].state ? QString(" ") + kShowings[k].state
                                                                : QString(),
                                            kLayoutLanguageNames[l])
                                       .arg(s.width())
                                       .arg(s.height())))
                        << k << l << s;
    }
    void fitsEachLanguageOnBothScreens() {
        QFETCH(int, showing);
        QFETCH(int, lng);
        QFETCH(QSize, size);
        // The screen is chosen first and the language second, both before the window is made, so
        // that it is built with the captions it is measured with.
        QScreen* screen = test::UseScreen(size);
        if (!screen) QSKIP("runs on the layout tests' two offscreen screens");
        test::UseLanguage(lng);
        QPointer<QWidget> w = kShowings[showing].open();
        QVERIFY(w);
        // A window belongs to the test if it neither deletes itself on closing nor is one of the
        // three that CloseAll handles. Sorting them wrongly would leave a window open for the next
        // row or end it twice.
        const bool isOwned = !w->testAttribute(Qt::WA_DeleteOnClose) &&
                             w != frmMultipleCranes::Shown() && w != frmLiftArc::Shown() &&
                             w != frmRotateJobsite::Open();
        if (isOwned) owned = w;
        if (w->testAttribute(Qt::WA_DeleteOnClose)) closing = w;
        // Catches a table entry whose opener shows a different window from the one it names.
        QCOMPARE(w->objectName(), QString(kShowings[showing].name));
        test::ShowOn(w, screen);
        // All faults are gathered into one list, so a failing row names each of them at once.
        const QStringList faults = test::LayoutFaults(w, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Pictures are saved for German alone, and after the check, so a faulty layout leaves
        // none. For example, the object dialog as a line gives
        // frmDJObjectProperties_as_a_line_german_1366.png on the smaller screen.
        if (lng == lang::German)
            QVERIFY(
                test::SaveScreen(*w, "layout",
                                 QString("%1%2_german_%3.png")
                                     .arg(kShowings[showing].name,
                                          QString(*kShowings[showing].state ? "_" : "") +
                                              QString(kShowings[showing].state).replace(' ', '_'))
                                     .arg(size.width())));
    }
};

QTEST_MAIN(TestSiteWindowsLayout)
#include "test_site_windows_layout.moc"
