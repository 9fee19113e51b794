/*
 * Finds where the licence text can be read and fills that place into the notice.
 */
#include "app/licence.h"

#include "text/program_texts.h"

#include <system_error>

namespace veltrano {

std::string LicenceTextLocation(const std::filesystem::path& programFolder,
                                const std::filesystem::path& commonLicences) {
    std::error_code ec;
    // The order is the preference. Passing ec keeps is_regular_file from throwing, so a folder
    // that cannot be read counts as having no file.
    for (const std::filesystem::path& p : {commonLicences / "GPL-3", programFolder / "LICENSE",
                                           programFolder.parent_path() / "LICENSE"})
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    return "https://www.gnu.org/licenses/gpl-3.0.html";
}

std::string LicenceNotice(const std::string& textLocation) {
    return FillText(ProgramText(ProgramTextId::LicenceNotice), {kLicenceName, textLocation});
}

} // namespace veltrano
