/*
 * Finds and starts the outside programs whose paths are kept in the settings. StartOutsideProgram
 * goes through ConfiguredProgramPath on each call, so a path is checked again right before it is
 * used, and any failure comes back as a message naming the setting.
 */
#include "update/outside_programs.h"

#include "platform/dialog_port.h"
#include "platform/outside_port.h"
#include "settings/reg_api.h"
#include "settings/setting_place.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <filesystem>

namespace veltrano {

// These strings are the stored value names; changing one would leave paths already saved under the
// old name unread.
const char* OutsideProgramValueName(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::UpdateClient:
        return "Update Client";
    case OutsideProgram::ScreenCapture:
        return "Screen Capture";
    }
    return "";
}

const char* OutsideProgramDisplayName(OutsideProgram program) {
    switch (program) {
    case OutsideProgram::UpdateClient:
        return "WiseUpdt.EXE";
    case OutsideProgram::ScreenCapture:
        return "Snapgrab.exe";
    }
    return "";
}

Result<std::string> ConfiguredProgramPath(OutsideProgram program) {
    CRegAPI reg;
    std::string value = OutsideProgramValueName(program);
    std::string path = TrimBlanks(reg.QueryValue(kOutsideProgramsKey, value).ToText());
    const std::string where = SettingPlace(kOutsideProgramsKey, value);
    const std::string name = OutsideProgramDisplayName(program);
    // Both errors carry FileNotFound; their words separate a setting never made from a path that
    // leads nowhere.
    if (path.empty())
        return AppError{
            errnum::FileNotFound,
            FillText(ProgramText(ProgramTextId::OutsideProgramNotSetUp), {name, where})};
    std::error_code ec;
    std::filesystem::path p(path);
    // A relative path would depend on the current folder, so it is refused. A folder, or a path
    // whose lookup fails, counts as not found, since the error_code form returns false instead of
    // throwing.
    if (!p.is_absolute() || !std::filesystem::is_regular_file(p, ec))
        return AppError{
            errnum::FileNotFound,
            FillText(ProgramText(ProgramTextId::OutsideProgramNotFound), {name, where, path})};
    return path;
}

Status StartOutsideProgram(OutsideProgram program, const std::vector<std::string>& args) {
    auto path = ConfiguredProgramPath(program);
    if (!path) return path.error();
    return outsidePort().StartDetached(path.value(), args);
}

void RunClientInstaller() {
    MsgBox(ProgramText(ProgramTextId::CannotReinstall), mb::OKOnly | mb::Information,
           "Kestrand Veltrano");
}

void RepairTransferHelper() {}

} // namespace veltrano
