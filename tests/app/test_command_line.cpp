/*
 * Checks how the program's arguments become a start-up request. JoinArguments first makes one line
 * of them, and ParseCommandLine then splits that line into a file, the kinds of document to open,
 * and a printer when the line starts with /pt. The parser works on the whole line, so blanks
 * inside a path or a printer name survive without quotes.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

using namespace veltrano;

TEST(CommandLine, RequestsFromTheLine) {
    struct Case {
        const char* name;
        const char* line;
        const char* file;
        bool job, prj, spc, print, endNow, failed;
        const char* printer;
    };
    // The printer is the trimmed text between /pt and **, so "/pt  Shop ** /p/site.job" gives
    // "Shop" and "/p/site.job". Without ** the request fails as a print, yet the rest of the line
    // stays the file and its project flag is still set. The kinds are not exclusive: a folder
    // named old.job sets the job flag beside the project's.
    const Case cases[] = {
        {"empty", "", "", false, false, false, false, false, false, ""},
        {"blanks only", "   ", "   ", false, false, false, false, false, false, ""},
        {"quoted job path with blanks", "\"/home/pat/My Sites/north yard.job\"",
         "/home/pat/My Sites/north yard.job", true, false, false, false, false, false, ""},
        {"unquoted project", "/data/lift.PRJ", "/data/lift.PRJ", false, true, false, false, false,
         false, ""},
        {"prj under a folder named .job", "/x/old.job/plan.prj", "/x/old.job/plan.prj", true, true,
         false, false, false, false, ""},
        {"job spec", "C:/work/spec.spc", "C:/work/spec.spc", false, false, true, false, false,
         false, ""},
        {"print a project", "/pt Shop Printer** /home/pat/plan.prj", "/home/pat/plan.prj", false,
         true, false, true, false, false, "Shop Printer"},
        {"print, blanks around the printer", "/pt  Shop ** /p/site.job", "/p/site.job", true, false,
         false, true, false, false, "Shop"},
        {"print with only a job spec ends at once", "/pt Shop** /p/spec.spc", "/p/spec.spc", false,
         false, true, true, true, false, "Shop"},
        {"print without ** names no printer", "/pt Shop /p/plan.prj", "Shop /p/plan.prj", false,
         true, false, false, false, true, ""},
        {"path straight after ** keeps its first character", "/pt Shop**/p/plan.prj", "/p/plan.prj",
         false, true, false, true, false, false, "Shop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = ParseCommandLine(c.line);
        EXPECT_EQ(r.CommandLineFile, c.file);
        EXPECT_EQ(r.OpenJobAtStart, c.job);
        EXPECT_EQ(r.OpenProjectAtStart, c.prj);
        EXPECT_EQ(r.OpenJobSpecAtStart, c.spc);
        EXPECT_EQ(r.PrintToMode, c.print);
        EXPECT_EQ(r.EndAtOnce, c.endNow);
        EXPECT_EQ(r.failed, c.failed);
        EXPECT_EQ(r.PrintToPrinter, c.printer);
    }
}

TEST(CommandLine, ArgumentsJoinIntoOneLine) {
    EXPECT_EQ(JoinArguments({"/pt", "HP", "LaserJet**", "/p/a b.prj"}),
              "/pt HP LaserJet** /p/a b.prj");
    // No arguments give an empty line, which the first case above parses to no request.
    EXPECT_EQ(JoinArguments({}), "");
}
