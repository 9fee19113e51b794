/*
 * Holds the program's single PrintState and sets one switch in it from print.txt. Each read,
 * whatever its outcome, appends one line to op_sys.txt in the user data folder.
 */
#include "print/print_setup.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <string>

namespace veltrano {

static PrintState g_print;

PrintState& printState() {
    return g_print;
}
void ResetPrintState() {
    // Assigned in place: references from printState() stay valid, but the switch read from
    // print.txt is lost until the next read.
    g_print = PrintState{};
}

void ReadPrintSetupFlag() {
    fs::path opSys = UserDataFolder() / "op_sys.txt";
    auto found = FindBesideProgram("print.txt");
    std::string line = "print.txt: none in " + ProgramFolder().string();
    if (found) {
        auto text = ReadTextFile(*found);
        if (!text) {
            line = "print.txt: " + found->string() + " cannot be read: " + text.error().description;
        } else {
            // The first value of the file, read as a whole number.
            std::string first;
            for (char c : text.value()) {
                if (c == ',' || c == '\r' || c == '\n') break;
                first.push_back(c);
            }
            auto n = ParseNumber(first);
            long flag = 0;
            // A blank first value is no error and counts as 0.
            if (!n && !TrimBlanks(first).empty()) {
                line = "print.txt: its first value \"" + TrimBlanks(first) + "\" is not a number";
            } else {
                // Rounded before the test: 1.4 gives 1 and sets the switch, 1.5 gives 2 and does
                // not.
                if (n) flag = static_cast<long>(RoundHalfEven(*n));
                // Only ever sets; a later 0 does not clear it.
                if (flag == 1) g_print.g_IgnoreNTPrintSetup = true;
                // The switch chooses between two print dialogs of Windows NT;
                // every other system has one.
                line = "print.txt: " + std::to_string(flag) +
                       " (the Windows NT print-setup switch; it changes nothing here)";
            }
        }
    }
    // The folder must exist before the append, whose failure is ignored.
    EnsureUserDataFolder();
    (void)AppendToFile(opSys, line + "\r\n");
}

} // namespace veltrano
