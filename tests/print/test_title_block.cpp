// The title block and its text cells, drawn on a recording target of a
// landscape page (10.5 by 8 in, 8583.75 by 6540 units).
#include "print/page_text.h"
#include "print/title_block.h"
#include "scene/recording_target.h"
#include "support/test_env.h"
#include "text/builtin_tables.h"
#include "text/ui_text.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// Ten and a half inches at 817.5 units per inch (6540 units over 8 inches). Expected positions
// below are worked out from this width, so it has to agree with the pixel size and scale that Page
// sets up.
constexpr double kWidth = 8583.75;

// A page target: pixels at 100 per inch, one text cell 6 by 13 pixels.
struct Page : RecordingTarget {
    Page() : RecordingTarget(TargetKind::Printer, CanvasOwner::PrintPreview, 1050, 800, 14.4) {
        // The y axis runs upwards: 6540 is the top edge and 0 the bottom, so moving down the page
        // subtracts. Both axes come to 8.175 units per pixel (8583.75 / 1050 and 6540 / 800), and
        // the text cell tests rely on that factor.
        Scale(0, 6540, kWidth, 0);
    }
    // Collects the recorded strings in drawing order. A cell broken over several lines gives one
    // string per line, so a long text may not be found in one piece.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& p : Only(PrimitiveKind::Text))
            out.push_back(p.text);
        return out;
    }
    // Compares whole strings, not parts: looking for "50.0" does not match "150.0" or a label that
    // contains it. The negative checks depend on this.
    bool HasText(const std::string& t) const {
        for (const auto& s : Texts())
            if (s == t) return true;
        return false;
    }
};

// Stands in for the program's cranes and imitates the side effect that matters here: fetching a
// block changes the current crane. Crane numbers start at 1, while the vector starts at 0.
class FakeSource : public TitleBlockSource {
public:
    std::vector<CraneBlock> blocks;
    int current = 1;
    // Counts Restore calls, so a test can tell that the selection was put back once and not once
    // per crane.
    int restored = 0;
    int CraneCount() override { return int(blocks.size()); }
    int CurrentCrane() override { return current; }
    // Selects crane i before returning its block, so after a loop over the cranes the last one
    // stays current until Restore is called. There is no range check: i must lie between 1 and
    // blocks.size().
    CraneBlock Block(int i) override {
        current = i;
        return blocks[i - 1];
    }
    void Restore(int i) override {
        current = i;
        ++restored;
    }
};

// Builds a rated crane with items 1 to 13 shown and filled, and 14 to 30 hidden and empty.
// Positions equal item numbers. Tests take this block and change just the fields they are about.
CraneBlock BlockOf(const std::string& description, float capacity = 12345) {
    CraneBlock b;
    // The empty first entry makes the index equal the item number: texts[7] is the boom length,
    // texts[12] the load weight. The array ends at 13, hence the i <= 13 guard on reading it
    // below.
    const char* texts[] = {"",
                           "VELTRANO LIFTING",
                           "03-07-2004",
                           "Counterweight: ",
                           description.c_str(),
                           "Scale: 10.0 (ft/in)",
                           "Load Radius: 45.0 (ft)",
                           "Boom Length: 120.0 (ft)",
                           "Jib Length: 0.0 (ft)",
                           "Jib Offset: 0.0 (°)",
                           "Hook Height: 80.0 (ft)",
                           "Tip Height: 110.0 (ft)",
                           "Load Weight: 8,000.0 (lb)",
                           "Capacity: 12,345.0 (lb)"};
    for (int i = 1; i <= 30; ++i) {
        b.Items[i].shown = i <= 13 ? '1' : '0';
        b.Items[i].order = std::to_string(i);
        b.Items[i].text = i <= 13 ? texts[i] : "";
    }
    b.Capacity.Rated = true;
    b.Capacity.Capacity = b.Capacity.ChartCapacity = capacity;
    b.Capacity.HasRow = true;
    // The row's radius of 50 differs on purpose from the 45.0 in the load radius item, so a test
    // can tell which of the two was printed.
    b.Capacity.Row = {50, 120, 60, 0, 0};
    b.ChartName = "Demo crawler 100 t - 360 degrees";
    return b;
}

// The common layout: 817.5 units per inch and text-only mode off. Fields not set here keep their
// defaults; tests that need a logo, metric units or a plain list change their own copy.
TitleBlockLayout Layout() {
    TitleBlockLayout l;
    l.PageWidth = kWidth;
    l.UnitsPerInch = 6540 / 8.0;
    l.TextOnly = false;
    l.ProductTitle = "Kestrand Veltrano";
    l.WebAddress = "http://www.kestrandveltrano.com";
    return l;
}

} // namespace

TEST(TitleBlock, OneCraneTableListAndProductBox) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    Page page;
    FakeSource source;
    source.blocks = {BlockOf("Elevation View: Demo 100 t")};
    const TitleBlockPlaces at = PrintNewInfobox(page, Layout(), source);
    // U is three quarters of an inch, 613.125 units. With the 30 unit margin, the product box
    // starts at 8583.75 - 30 - 1839.375 = 6714.375 and its top lies at 336.5625. The table spans
    // two U downwards from 6510, to 5283.75.
    const double U = 0.75 * 6540 / 8.0;
    EXPECT_NEAR(at.ProductLeft, kWidth - 30 - 3 * U, 1e-6);
    EXPECT_NEAR(at.ProductTop, 30 + U / 2, 1e-6);
    EXPECT_EQ(at.TableColumns, 7);
    EXPECT_NEAR(at.TableTop, 6510, 1e-6);
    EXPECT_NEAR(at.TableBottom, 6510 - 2 * U, 1e-6);
    EXPECT_TRUE(page.HasText("Crane:"));
    EXPECT_TRUE(page.HasText("Chart:"));
    // The table takes the item "Load Radius: 45.0 (ft)" apart and prints the bare number in a cell
    // of its own, so the exact match finds it.
    EXPECT_TRUE(page.HasText("45.0"));
    EXPECT_TRUE(page.HasText("50.0")); // the chart row's radius
    EXPECT_TRUE(page.HasText("12,345"));
    // The item says "8,000.0 (lb)"; the cell drops the zero decimal and the unit, which stands in
    // the row's label instead.
    EXPECT_TRUE(page.HasText("8,000"));
    EXPECT_TRUE(page.HasText("Capacity (lb):"));
    EXPECT_TRUE(page.HasText("VELTRANO LIFTING"));
    EXPECT_TRUE(page.HasText("Kestrand Veltrano"));
    // The table's items are not listed again.
    EXPECT_FALSE(page.HasText("Boom Length: 120.0 (ft)"));
    // Block moved the selection while printing; one Restore for the whole print is expected.
    EXPECT_EQ(source.restored, 1);
}

// The table's load line carries its unit wherever the capacity line does,
// in both unit systems and every language.
TEST(TitleBlock, TheLoadLineCarriesItsUnit) {
    veltrano::test::TestEnv env;
    // The shipped translations beside the program, as a user has them.
    ASSERT_TRUE(veltrano::test::UseShippedLanguageFiles(env));
    // One language and unit system with the two labels expected from it. The labels member is the
    // function that switches the language.
    struct Case {
        void (*labels)();
        bool metric;
        const char *load, *capacity;
    };
    const Case cases[] = {
        {SetLabelsToEnglish, false, "Load Weight (lb):", "Capacity (lb):"},
        {SetLabelsToEnglish, true, "Load Weight (t):", "Capacity (t):"},
        {SetLabelsToGerman, false, "Lastgewicht (lb):", "Tragfähigkeit (lb):"},
        {SetLabelsToGerman, true, "Lastgewicht (t):", "Tragfähigkeit (t):"},
        {SetLabelsToFrench, true, "Poids de la charge (t):", "Capacité (t):"},
        {SetLabelsToSpanish, false, "Peso de la carga (lb):", "Capacidad (lb):"},
        {SetLabelsToItalian, false, "Peso del carico (lb):", "Portata (lb):"},
        {SetLabelsToBrazilianPortuguese, true, "Peso da carga (t):", "Capacidade (t):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        // The language has to be set before printing, since the row labels are looked up in the
        // current one.
        c.labels();
        Page page;
        FakeSource source;
        source.blocks = {BlockOf("Demo")};
        TitleBlockLayout l = Layout();
        // The block's item texts stay in English with "(lb)" in every case. A label with "(t)" can
        // therefore come only from this flag, not from the unit inside the item.
        l.Metric = c.metric;
        (void)PrintNewInfobox(page, l, source);
        EXPECT_TRUE(page.HasText(c.load));
        EXPECT_TRUE(page.HasText(c.capacity));
        EXPECT_TRUE(page.HasText("8,000")); // the value beside it, as the item gives it
    }
    // The language is global state, so without this the last case's Portuguese labels would remain
    // in force after the loop.
    SetLabelsToEnglish();
}

TEST(TitleBlock, FourCranesListTheTableItems) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    Page page;
    FakeSource source;
    // A few items each, so four lists fit the page (longer ones: below).
    for (int i = 0; i < 4; ++i) {
        CraneBlock b = BlockOf("Crane " + std::to_string(i + 1));
        // Item 7, the boom length, is the one that matters: with one crane it goes into the table
        // and is left out of the list. Here it must come back as a list line.
        for (int k = 1; k <= 30; ++k)
            b.Items[k].shown = (k == 1 || k == 4 || k == 7 || k == 13) ? '1' : '0';
        source.blocks.push_back(b);
    }
    // Starts on a crane that is neither the first nor the last. Fetching four blocks would leave 4
    // as the current crane, so finding 2 at the end shows that the selection was restored.
    source.current = 2;
    const TitleBlockPlaces at = PrintNewInfobox(page, Layout(), source);
    // Zero columns means no table was drawn; the cranes are printed as four separate lists.
    EXPECT_EQ(at.TableColumns, 0);
    EXPECT_EQ(at.Blocks, 4);
    // Counts instead of using HasText, because the same line is due once per crane and a single
    // hit would hide three missing ones.
    int boomLines = 0;
    for (const auto& t : page.Texts())
        if (t == "Boom Length: 120.0 (ft)") ++boomLines;
    EXPECT_EQ(boomLines, 4);
    EXPECT_EQ(source.current, 2);
}

TEST(TitleBlock, NotRatedAndFootnotes) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    Page page;
    FakeSource source;
    CraneBlock b = BlockOf("Demo");
    // Item 13 still carries the text "Capacity: 12,345.0 (lb)". The expected line with the reason
    // shows that the rating result overrides the item's own text.
    b.Capacity.Rated = false;
    b.Capacity.Reason = "no chart row matches the lift";
    b.Capacity.HasRow = false;
    b.Marks.LoadWeightIncludesRigging = true;
    // The asterisk leads the whole item here, but the table separates label and value, so it must
    // move along to the number: "*8,000" is expected, with the footnote explaining it.
    b.Items[12].text = "*Load Weight: 8,000.0 (lb)";
    source.blocks = {b};
    (void)PrintNewInfobox(page, Layout(), source);
    EXPECT_TRUE(page.HasText("not rated"));
    EXPECT_TRUE(page.HasText("Capacity: not rated (no chart row matches the lift)"));
    EXPECT_TRUE(page.HasText("*8,000"));
    EXPECT_TRUE(page.HasText("* Load weight includes rigging"));
    // The row still holds 50 in the block; clearing HasRow is what must keep it off the page.
    EXPECT_FALSE(page.HasText("50.0")); // no chart row printed
}

TEST(TitleBlock, MissingLogoLeavesTheHundredUnitBox) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    Page page;
    FakeSource source;
    source.blocks = {BlockOf("Demo")};
    TitleBlockLayout l = Layout();
    l.PrintLogo = true;
    l.LogoFilename = "/nowhere/logo.wmf";
    // The lookup returns an empty optional, as for a picture that cannot be found. The second
    // member is null, so the print must get by without calling it.
    LogoPort none{[](const std::string&) { return std::optional<std::pair<double, double>>{}; },
                  nullptr};
    const TitleBlockPlaces at = PrintNewInfobox(page, l, source, &none);
    // The logo area starts at the 6510 top margin and still takes up 100 units without a picture,
    // ending at 6410.
    EXPECT_NEAR(at.LogoBottom, 6510 - 100, 1e-6);
}

TEST(TextCell, BreaksAtBlanksHyphensAndInsideLongWords) {
    Page page; // 6 px per character: 49.05 units at 8583.75 / 1050
    const double perChar = 6 * kWidth / 1050;
    // Widths are given in half characters so that rounding cannot decide a break. Ten and a half
    // hold "well-known" exactly (10 characters), but not the next word.
    auto lines = BreakTextCell(page, "well-known fact", perChar * 10.5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "well-known");
    EXPECT_EQ(lines[1], "fact");
    lines = BreakTextCell(page, "well-known fact", perChar * 4.5);
    ASSERT_GE(lines.size(), 2u);
    // With room for four characters the hyphen no longer fits. The break falls at it, and it
    // appears neither at the end of this line nor at the start of the next.
    EXPECT_EQ(lines[0], "well");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with "know".
    EXPECT_EQ(lines[1].rfind("know", 0), 0u);
    // A word wider than the cell breaks inside: nothing is lost.
    lines = BreakTextCell(page, "ABCDEFGHIJ KL", perChar * 4.5);
    std::string joined;
    for (const auto& l : lines)
        joined += l;
    // The blank before "KL" is used up by a break: "IJ KL" has five characters and does not fit.
    // Every letter must still be there, in order.
    EXPECT_EQ(joined, "ABCDEFGHIJKL");
    EXPECT_EQ(lines[0], "ABCD");
    // Empty text: one empty line, counted.
    EXPECT_EQ(PrintTextCell(page, "   ", 50, 6000, 1000, -100), 1);
    // Every line moves the position by one step.
    page.primitives.clear();
    // Ten characters at four per line give 4 + 4 + 2, so three lines at y = 6000, 5900 and 5800.
    // The step is negative because y grows upwards. The recorder was cleared first, so the count
    // covers this cell alone.
    const int n = PrintTextCell(page, "ABCDEFGHIJ", 50, 6000, perChar * 4.5, -100);
    EXPECT_EQ(n, 3);
    const auto texts = page.Only(PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[2].ys[0], 5800, 1e-6);
}

TEST(TextCell, MeasureInPageUnits) {
    Page page;
    const PageTextSize s = MeasureTextOnPage(page, "ABCD");
    // Four characters are 24 pixels, 24 x 8.175 = 196.2, rounded to 196. The height is 13 x 8.175
    // = 106.275, rounded to 106.
    EXPECT_EQ(s.width, int(std::nearbyint(24 * kWidth / 1050)));
    EXPECT_EQ(s.height, int(std::nearbyint(13 * 6540.0 / 800)));
    const PageTextSize half = MeasureTextOnPage(page, "ABCD", 0.5);
    // The half-size measurement is rounded on its own, so it may differ by a unit from half of the
    // rounded full width.
    EXPECT_NEAR(half.width, s.width / 2.0, 1);
}

namespace {

// Cranes listing every item, each with a text of `words` words.
FakeSource LongLists(int cranes, int words) {
    FakeSource source;
    for (int c = 0; c < cranes; ++c) {
        CraneBlock b = BlockOf("Crane " + std::to_string(c + 1));
        for (int i = 1; i <= 30; ++i) {
            b.Items[i].shown = '1';
            if (b.Items[i].text.empty()) {
                std::string text = "Line " + std::to_string(i);
                for (int w = 0; w < words; ++w)
                    text += " word";
                b.Items[i].text = text;
            }
        }
        source.blocks.push_back(b);
    }
    return source;
}

// The lowest bottom of the list's texts (written at x = 50), in units.
double LowestListText(const Page& page, double step) {
    double lowest = 6540;
    for (const auto& p : page.Only(PrimitiveKind::Text))
        if (p.xs[0] == 50) lowest = std::min(lowest, p.ys[0] - step);
    return lowest;
}

} // namespace

TEST(TitleBlock, AListPastThePageIsSetSmallerOrSaysWhatIsLeftOff) {
    veltrano::test::TestEnv env;
    SetLabelsToEnglish();
    struct Case {
        int cranes, words;
        double unit; // of the block, over three quarters of an inch
        bool cut;
    };
    // A little too long: a smaller font holds it all (30 lines of U/3 at
    // 1.2 U need 7358 units of the 6347 there are). Far too long: the last
    // items are left off, with a line that says how many.
    for (const Case c : {Case{1, 0, 1.2, false}, Case{1, 12, 1, true}, Case{4, 3, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.cranes << " cranes, " << c.words << " words");
        Page page;
        FakeSource source = LongLists(c.cranes, c.words);
        TitleBlockLayout layout = Layout();
        // Makes even a single crane print as a list, so that its 30 items have to fit below one
        // another instead of going into the table.
        layout.AsList = true;
        // For 1.2 this gives 735.75 units and a line step of 245.25. At two thirds the step is
        // 163.5, and 30 lines need 4905 units, which is why the first case fits without a cut.
        layout.BlockUnit = c.unit * 0.75 * 6540 / 8.0;
        const TitleBlockPlaces at = PrintNewInfobox(page, layout, source);
        EXPECT_EQ(at.ListCut, c.cut);
        bool noted = false, smaller = false;
        for (const auto& p : page.Only(PrimitiveKind::Text)) {
            if (p.text.rfind("(continued: ", 0) == 0) noted = true;
            // Sizes below 10 are taken as the sign of the reduced font. The flag also picks the
            // line step for the bottom check further down.
            if (p.font.size < 10) smaller = true;
        }
        EXPECT_EQ(noted, c.cut);
        // Holds for the cut cases too: items are dropped only after the smaller font has been
        // tried.
        EXPECT_TRUE(smaller);
        // Nothing is written across the page frame's bottom.
        EXPECT_GE(
            LowestListText(page, smaller ? layout.BlockUnit / 3 * 2 / 3 : layout.BlockUnit / 3),
            30 - 1e-6);
        EXPECT_GE(at.ListEnd, 30);
    }
}
