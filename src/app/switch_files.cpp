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

bool CheckGraphics() {
    return FindBesideProgram("graphics.def").has_value();
}

bool TipsFileExists(const std::filesystem::path& dataDir) {
    return !dataDir.empty() && FindPathNoCase(dataDir, "tips.txt").has_value();
}

std::int16_t UsePolygon() {
    auto found = FindBesideProgram("polygon.txt");
    std::int16_t value = -1;
    if (found) {
        auto text = ReadTextLines(*found);
        if (text && !text.value().empty()) {
            auto n = ParseNumber(text.value().front());
            if (n) {
                auto v = ToInt16(*n);
                if (v) value = *v;
            }
        }
    }
    static const char* meanings[] = {"Use NT settings if OS is NT, but don't force polygon",
                                     "Don't use NT settings if OS is NT, and don't force polygon",
                                     "Use NT settings if OS is NT, and force polygon",
                                     "Don't use NT settings if OS is NT, and force polygon"};
    std::string out =
        lines({"", "polygon.txt check....", "Temp2 = " + (ProgramFolder() / "polygon.txt").string(),
               "Temp = " + (found ? found->filename().string() : std::string()), "",
               "UsePolygon? " + std::to_string(value), ""});
    if (value >= -1 && value <= 2) out += lines({std::string("    ") + meanings[value + 1]});
    out += "\r\n";
    EnsureUserDataFolder();
    (void)StartLogFile(opSysPath(), out);
    return value;
}

std::string GetOperatingSystem() {
    std::string name = "Linux";
    std::string major = "0", minor = "0", platform = "Linux";
    struct utsname u {};
    if (uname(&u) == 0) {
        platform = u.sysname;
        std::string release = u.release;
        name = platform + " " + release;
        auto dot = release.find('.');
        major = release.substr(0, dot);
        if (dot != std::string::npos) {
            auto dot2 = release.find_first_not_of("0123456789", dot + 1);
            minor = release.substr(dot + 1,
                                   dot2 == std::string::npos ? std::string::npos : dot2 - dot - 1);
        }
    }
    (void)AppendToFile(opSysPath(),
                       lines({"OS major_version = " + major, "OS minor_version = " + minor,
                              "OS platform_ID = " + platform, "GetOperatingSystem = " + name}));
    return name;
}

} // namespace veltrano
