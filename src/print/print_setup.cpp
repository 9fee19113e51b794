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
    g_print = PrintState{};
}

void ReadPrintSetupFlag() {
    fs::path opSys = UserDataFolder() / "op_sys.txt";
    std::string out;
    auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    fs::path expected = ProgramFolder() / "print.txt";
    auto found = FindBesideProgram("print.txt");
    line("");
    line("print.txt check....");
    line("Temp2 = " + expected.string());
    line("Temp = " + (found ? found->filename().string() : std::string()));
    long flag = 0;
    std::string failure;
    if (found) {
        auto text = ReadTextFile(*found);
        if (!text) {
            failure = text.error().description;
        } else {
            // The first value of the file, read as a whole number.
            std::string first;
            for (char c : text.value()) {
                if (c == ',' || c == '\r' || c == '\n') break;
                first.push_back(c);
            }
            auto n = ParseNumber(first);
            if (!n && !TrimBlanks(first).empty())
                failure = "Type mismatch: \"" + TrimBlanks(first) + "\" is not a number";
            else if (n)
                flag = static_cast<long>(RoundHalfEven(*n));
            if (flag == 1) g_print.g_IgnoreNTPrintSetup = true;
        }
    }
    if (!failure.empty()) {
        line("Error occurred: " + failure);
    } else {
        line("");
        line("    Check to see whether NT print flag should be ignored:");
        line("        s_flag = " + std::to_string(flag));
        line(std::string("        g_IgnoreNTPrintSetup = ") +
             (g_print.g_IgnoreNTPrintSetup ? "True" : "False"));
        line("");
    }
    EnsureUserDataFolder();
    (void)AppendToFile(opSys, out);
}

} // namespace veltrano
