#pragma once
// Printing a saved lift plan with no one at the screen: the command line's
// printer part chooses a CUPS queue by name or names a PDF file, and the run
// ends with a status that says what happened.
#include <string>
#include <vector>

namespace veltrano {

// The exit status of an unattended run.
namespace unattended {
constexpr int Printed = 0;
constexpr int BadCommandLine = 1; // no "**", or no job or project file named
constexpr int FileUnreadable = 2; // the file could not be opened or read
constexpr int NoPrinter = 3;      // no printer installed and no PDF path given
constexpr int PrintFailed = 4;    // the page could not be printed
} // namespace unattended

struct UnattendedTarget {
    enum class Kind { Queue, Pdf, None } kind = Kind::None;
    std::string queue;   // the CUPS queue (Queue), or the default queue for the paper (Pdf)
    std::string pdfPath; // Pdf
    std::vector<std::string> notes; // what the choice had to assume
};

// True when the printer part names a PDF file: it holds "/" or ends in
// ".pdf" (any case).
bool NamesPdfFile(const std::string& printerPart);

// The printer part against the installed queues (in the system's order) and
// the default queue: a PDF file name; empty for the default queue; an exact
// name (any case) before a part of a name; of several names that hold the
// part the last; none matching prints on the default queue with a note. No
// queue at all and no PDF name: Kind::None.
UnattendedTarget ChooseUnattendedTarget(const std::string& printerPart,
                                        const std::vector<std::string>& queues,
                                        const std::string& defaultQueue);

} // namespace veltrano
