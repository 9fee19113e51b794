/*
 * Checks how a print font is settled at start-up and how the font dialog's answers are applied,
 * then which printer dialog is chosen for an operating system. A scripted port plays the printer,
 * the screen font list and the font dialog, so a test fills in its fields, calls
 * SettleStartupPrintFont or ChoosePrintFont, and reads the result. Results land in three places:
 * the shared printFonts() state, the port's own fields and the messages recorded by the test
 * environment.
 */
#include "app/printer_choice.h"
#include "settings/print_font.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
struct PrintFontFixture : ::testing::Test {
    test::TestEnv env;
    // A port with no scripted dialogAnswers behaves like a user who cancels the font dialog.
    ScriptedPrintFontPort port;
    void SetUp() override {
        SetPhraseVariable(187, "NOTE: Please select a default printer font to use on Kestrand "
                               "Veltrano printouts.");
        SetPhraseVariable(936, "No Printer Installed");
        SetPhraseVariable(1128, "The default font for Kestrand Veltrano must be a TrueType font.  "
                                "Please select a valid TrueType Font.");
    }
    // Counts exact matches, since the comparison adds 0 or 1 to n. A message with extra text
    // around the phrase is not counted.
    int Shown(const std::string& prompt) {
        int n = 0;
        for (const auto& s : env.dialogs().shown)
            n += s.prompt == prompt;
        return n;
    }
};
// The face is DejaVu Sans, whatever the constant is called: 12 point, bold, not italic. The tests
// accept it because that face is in the screen font list.
const FontSpec kArial{"DejaVu Sans", 12, true, false};
} // namespace

TEST_F(PrintFontFixture, InstalledStoredFontLeavesThePrinterAlone) {
    printFonts().InfoBoxFontName = "Serif";
    port.printerFont = FontSpec{"Courier", 9, false, false};
    EXPECT_TRUE(SettleStartupPrintFont(port));
    EXPECT_EQ(port.printerFont->name, "Courier");
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// With no stored font the printer's own font is taken, and size and italic travel with the name
// into both the info box and the drawing settings.
TEST_F(PrintFontFixture, PrinterFontBecomesBothFontsWithoutAQuestion) {
    port.printerFont = FontSpec{"Serif", 11, false, true};
    EXPECT_TRUE(SettleStartupPrintFont(port));
    EXPECT_EQ(printFonts().InfoBoxFontName, "Serif");
    EXPECT_EQ(printFonts().DrawingFontName, "Serif");
    EXPECT_EQ(printFonts().InfoBoxFontSize, 11);
    EXPECT_TRUE(printFonts().DrawingFontItalic);
    EXPECT_EQ(port.dialogShown, 0);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// The fallback brings its own size and weight, 10 point and not bold. Two messages appear, and the
// missing printer is reported first.
TEST_F(PrintFontFixture, NoPrinterTakesTheSecondScreenFontAndSaysSo) {
    port.hasPrinter = false;
    EXPECT_TRUE(SettleStartupPrintFont(port));
    EXPECT_EQ(printFonts().InfoBoxFontName, "DejaVu Sans");
    EXPECT_EQ(printFonts().InfoBoxFontSize, 10);
    EXPECT_FALSE(printFonts().InfoBoxFontBold);
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "No Printer Installed");
}

TEST_F(PrintFontFixture, NoPrinterTakesTheWindowsSansFaceWhenTheDesktopListsIt) {
    port.hasPrinter = false;
    // The desktop's second family is a serif face; the windows' face is
    // further down the list.
    port.screenFonts = {"C059", "D050000L", "DejaVu Sans", "DejaVu Serif"};
    // This face is third in the list, yet it wins over D050000L in second place.
    port.interfaceFont = "DejaVu Sans";
    EXPECT_TRUE(SettleStartupPrintFont(port));
    EXPECT_EQ(printFonts().InfoBoxFontName, "DejaVu Sans");
    EXPECT_EQ(printFonts().DrawingFontName, "DejaVu Sans");
    // A face the list lacks leaves the second family.
    ResetPrintFontState();
    // The reset above matters: the first run stored DejaVu Sans, which is in the list and would be
    // kept as an installed font.
    port.interfaceFont = "Missing Sans";
    EXPECT_TRUE(SettleStartupPrintFont(port));
    EXPECT_EQ(printFonts().InfoBoxFontName, "D050000L");
}

// Each round shows the note of phrase 187 and then the dialog. Four cancelled rounds end in false.
TEST_F(PrintFontFixture, AskedAtMostFourTimesThenTheProgramEnds) {
    port.screenFonts.clear(); // nothing to fall back on
    EXPECT_FALSE(SettleStartupPrintFont(port));
    EXPECT_EQ(port.dialogShown, 4);
    EXPECT_EQ(Shown(UIText(187)), 4);
}

namespace {
// A desktop whose font list is empty until the font dialog has run, so that
// start-up has no font to fall back on and must ask.
struct FontsAfterDialogPort : ScriptedPrintFontPort {
    bool dialogRan = false;
    std::vector<std::string> ScreenFonts() override {
        return dialogRan ? screenFonts : std::vector<std::string>{};
    }
    std::optional<FontSpec> ShowFontDialog(const std::optional<FontSpec>& preset) override {
        // Set before the base call, so the list is already filled when the answer is checked. The
        // base class still counts the dialog and hands out the scripted answer.
        dialogRan = true;
        return ScriptedPrintFontPort::ShowFontDialog(preset);
    }
};
} // namespace

TEST_F(PrintFontFixture, AFontChosenInAnyOfTheFourRequestsLetsStartUpGoOn) {
    for (int request = 0; request < 4; ++request) {
        SCOPED_TRACE(request);
        // Clears the font of the previous pass, so the checks on size and bold cannot succeed on
        // old values.
        ResetPrintFontState();
        FontsAfterDialogPort late;
        late.screenFonts = {"DejaVu Sans"};
        // Queues one cancel for each request before the successful one. With request 3 there are
        // three cancels and then the font, so dialogShown reaches 4, the last request allowed.
        late.dialogAnswers.assign(static_cast<std::size_t>(request), std::nullopt);
        late.dialogAnswers.push_back(kArial);
        EXPECT_TRUE(SettleStartupPrintFont(late));
        EXPECT_EQ(late.dialogShown, request + 1);
        EXPECT_EQ(printFonts().InfoBoxFontName, "DejaVu Sans");
        EXPECT_EQ(printFonts().InfoBoxFontSize, 12);
        EXPECT_TRUE(printFonts().DrawingFontBold);
    }
}

TEST_F(PrintFontFixture, RefusedFontComesBackCancelKeepsThePreset) {
    SetPrintAndDrawingFont({"Serif", 10, false, false});
    // The first answer is not a screen font, so phrase 1128 is shown and the dialog opens again.
    // The second answer is a cancel, which gives back the preset Serif and also sets it on the
    // printer.
    port.dialogAnswers = {FontSpec{"PrinterOnlyFace", 10, false, false}, std::nullopt};
    auto chosen = ChoosePrintFont(port);
    EXPECT_EQ(port.dialogShown, 2);
    EXPECT_EQ(Shown(UIText(1128)), 1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "Serif");
    ASSERT_TRUE(port.presets[0]);
    EXPECT_EQ(port.presets[0]->name, "Serif");
    EXPECT_EQ(port.printerFont->name, "Serif");
}

// With no preset there is nothing to return, so one cancel ends the call with an empty result. The
// repeated asking belongs to start-up.
TEST_F(PrintFontFixture, CancelWithoutAFontReturnsInsteadOfAskingForEver) {
    EXPECT_FALSE(ChoosePrintFont(port));
    EXPECT_EQ(port.dialogShown, 1);
    EXPECT_EQ(printFonts().InfoBoxFontName, "");
}

TEST_F(PrintFontFixture, NoPrinterMeansTheChoiceIsNotApplied) {
    port.hasPrinter = false;
    // The answer is an acceptable font, so the missing printer is what makes the result empty and
    // leaves the stored name blank.
    port.dialogAnswers = {kArial};
    EXPECT_FALSE(ChoosePrintFont(port));
    EXPECT_EQ(printFonts().InfoBoxFontName, "");
}

TEST(PrinterChoice, DialogKindAndDiagnosticLines) {
    test::TestEnv env;
    struct Case {
        const char* os;
        bool ignore;
        PrinterDialogKind want;
        const char* line;
    };
    // The print-setup class is expected just for Windows XP without the ignore flag. With the flag
    // set, XP gets the common dialog and the line also names print.txt as the reason.
    const Case cases[] = {
        {"Windows 98", false, PrinterDialogKind::CommonDialog,
         "Print Setup: the printer dialog, on Windows 98"},
        {"Windows XP", false, PrinterDialogKind::PrintDialogClass,
         "Print Setup: the Windows NT print-setup dialog, on Windows XP"},
        {"Windows XP", true, PrinterDialogKind::CommonDialog,
         "Print Setup: the printer dialog, on Windows XP (print.txt asks for the plain printer "
         "dialog)"},
        {"Linux 6.1", false, PrinterDialogKind::CommonDialog,
         "Print Setup: the printer dialog, on Linux 6.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        auto kind = ChoosePrinterDialogKind(c.os, c.ignore);
        EXPECT_EQ(kind, c.want);
        ASSERT_TRUE(AppendPrinterDialogLines(kind, c.os, c.ignore));
        // The passes share one op_sys.txt, so the line of the current case is looked for at the
        // end.
        auto lines = env.readLines(env.userDir() / "op_sys.txt");
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines.back(), c.line);
    }
}
