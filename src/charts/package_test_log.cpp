/*
 * Names the test log in the user data folder, formats its verdict lines and appends them with CR
 * LF, handing the status of the write back to the caller.
 */
#include "charts/package_test_log.h"

#include "platform/folders.h"
#include "platform/text_file.h"

namespace veltrano {

std::string PackageTestLogPath() {
    return (UserDataFolder() / "PackageTest.log").string();
}

Status AppendPackageTestLog(const std::string& line) {
    return AppendToFile(PackageTestLogPath(), line + "\r\n");
}

std::string PackageTestVerdictLine(const std::string& verdict, int testNumber,
                                   const std::string& label) {
    return (testNumber == 0 ? std::string() : std::string(6, ' ')) + verdict + ": " + label;
}

} // namespace veltrano
