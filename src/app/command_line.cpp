#include "app/command_line.h"

#include "util/number_text.h"

namespace veltrano {

std::string JoinArguments(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) {
        if (!out.empty()) out += ' ';
        out += a;
    }
    return out;
}

CommandLineRequest ParseCommandLine(const std::string& line) {
    CommandLineRequest r;
    r.CommandLineFile = line;
    // A quoted line loses its first and last characters, once.
    if (r.CommandLineFile.find('"') != std::string::npos && !r.CommandLineFile.empty()) {
        r.CommandLineFile.erase(0, 1);
        if (!r.CommandLineFile.empty()) r.CommandLineFile.pop_back();
    }
    if (TrimBlanks(r.CommandLineFile).empty()) return r;

    std::string lower = ToLowerAscii(r.CommandLineFile);
    r.OpenJobAtStart = lower.find(".job") != std::string::npos;
    r.OpenProjectAtStart = lower.find(".prj") != std::string::npos;
    r.OpenJobSpecAtStart = lower.find(".spc") != std::string::npos;

    if (lower.find("/pt") != std::string::npos) {
        // "/pt", one separator, the printer name, "**", a separator, the file.
        std::string rest = r.CommandLineFile.size() > 4 ? r.CommandLineFile.substr(4) : "";
        auto stars = rest.find("**");
        if (stars == std::string::npos) {
            r.CommandLineFile = rest;
            r.failed = true;
            r.error = {errnum::InvalidCall,
                       "The /pt command line names no printer: \"**\" is missing"};
            return r;
        }
        r.PrintToPrinter = TrimBlanks(rest.substr(0, stars));
        std::string file = rest.substr(stars + 2);
        // The separator after "**" is dropped; a path written straight after
        // "**" keeps its first character.
        while (!file.empty() && (file.front() == ' ' || file.front() == '\t'))
            file.erase(0, 1);
        r.CommandLineFile = file;
        r.PrintToMode = true;
        if (!r.OpenJobAtStart && !r.OpenProjectAtStart) r.EndAtOnce = true;
    }
    return r;
}

} // namespace veltrano
