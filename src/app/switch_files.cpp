/*
 * Looks for small files that switch behaviour by their presence or first line, and records
 * findings about the system in op_sys.txt. UsePolygon starts that file afresh and
 * GetOperatingSystem appends to it, so UsePolygon has to run first or it wipes the other's lines.
 * The window system text is kept between calls and must be set before GetOperatingSystem to be
 * recorded.
 */
#include "app/switch_files.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "util/number_text.h"

#include <sys/utsname.h>

namespace veltrano {

namespace {
fs::path opSysPath() {
    return UserDataFolder() / "op_sys.txt";
}

std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const auto& l : ls)
        out += l + "\r\n";
    return out;
}
} // namespace

bool IsRunningInIDE() {
    return false;
}

// Presence alone decides; the file's content is not read.
bool CheckGraphics() {
    return FindBesideProgram("graphics.def").has_value();
}

bool TipsFileExists(const std::filesystem::path& dataDir) {
    return !dataDir.empty() && FindPathNoCase(dataDir, "tips.txt").has_value();
}

// Only the first line counts, with blanks trimmed. A first line of 1 returns 1 and is logged as
// drawing with an outline; a missing file, a failed read or a line that does not convert leaves
// the -1.
std::int16_t UsePolygon() {
    auto found = FindBesideProgram("polygon.txt");
    std::int16_t value = -1;
    std::string line = "polygon.txt: none in " + ProgramFolder().string();
    if (found) {
        auto text = ReadTextLines(*found);
        const std::string first =
            text && !text.value().empty() ? TrimBlanks(text.value().front()) : std::string();
        auto n = ParseNumber(first);
        auto v = n ? ToInt16(*n) : std::nullopt;
        if (!text)
            line =
                "polygon.txt: " + found->string() + " cannot be read: " + text.error().description;
        else if (!v)
            line = "polygon.txt: its first line \"" + first + "\" is not a whole number";
        else
            value = *v, line = "polygon.txt: " + std::to_string(value);
    }
    // Only a value above 0 changes the drawing: filled shapes get an
    // outline of their own colour.
    line += value > 0 ? " (filled shapes are drawn with an outline of their colour)"
                      : " (filled shapes are drawn without an outline)";
    // The folder has to exist before op_sys.txt can be started in it.
    EnsureUserDataFolder();
    (void)StartLogFile(opSysPath(), lines({line}));
    return value;
}

namespace {
std::string& windowSystem() {
    static std::string described;
    return described;
}
} // namespace

void SetWindowSystemDescription(const std::string& description) {
    windowSystem() = description;
}

// If uname fails, the name stays "Linux" and the bracketed kernel part is left out. The returned
// name holds system and release only; kernel version and machine go just to the file. Each call
// appends its lines again.
std::string GetOperatingSystem() {
    std::string name = "Linux";
    std::string kernel;
    struct utsname u {};
    if (uname(&u) == 0) {
        name = std::string(u.sysname) + " " + u.release;
        kernel = std::string(u.version) + ", " + u.machine;
    }
    std::string out =
        lines({"Operating system: " + name + (kernel.empty() ? "" : " (" + kernel + ")")});
    if (!windowSystem().empty()) out += lines({"Window system: " + windowSystem()});
    (void)AppendToFile(opSysPath(), out);
    return name;
}

} // namespace veltrano
