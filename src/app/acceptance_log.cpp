/*
 * AppendAcceptanceLine makes sure the user data folder exists, gathers the user name, date, time
 * and program version, has AcceptanceLine put them into one sentence, and appends that to the log.
 * AcceptanceLine itself reads no clock or account, so its text depends on its arguments alone.
 * Date and time are built by hand from local time, so the user's locale does not change their
 * form.
 */
#include "app/acceptance_log.h"

#include "util/program_version.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "util/number_text.h"

#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace veltrano {

fs::path AcceptanceLogPath() {
    return UserDataFolder() / "QRDX Accept.log";
}

std::string AcceptanceLine(StartScreenKind screen, const std::string& user, const std::string& date,
                           const std::string& time, const std::string& version) {
    std::string middle =
        screen == StartScreenKind::Kestrand
            ? " accepted the Kestrand Veltrano version " + version + " disclaimer on "
            : " accepted the QRDX version " + version + " disclaimer on ";
    return "User " + user + middle + date + " at " + time;
}

std::string CurrentUserName() {
    // The login name of the account the program runs as; the environment
    // only where the account database has no entry for it.
    std::vector<char> buffer(16384);
    // The strings of this entry point into buffer, so the name has to be copied into the returned
    // string before buffer goes out of scope.
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the account has no entry and then leaves found null, so both
    // are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    for (const char* name : {"LOGNAME", "USER"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

namespace {
std::tm LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
} // namespace

std::string ShortDateNow() {
    std::tm tm = LocalNow();
    // tm_mon counts from 0 and tm_year from 1900: 11, 16 and 126 give "12/16/2026".
    return std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday) + "/" +
           std::to_string(tm.tm_year + 1900);
}

std::string LongTimeNow() {
    std::tm tm = LocalNow();
    // Hours 0 and 12 both show as 12: 00:05:09 reads "12:05:09 AM", and 15:36:35 reads "3:36:35
    // PM".
    int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour, tm.tm_min, tm.tm_sec,
                  tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

Status AppendAcceptanceLine(StartScreenKind screen) {
    std::string why;
    fs::path path = AcceptanceLogPath();
    if (!EnsureUserDataFolder(&why))
        return AppError{errnum::PathNotFound, "The folder of the acceptance log \"" +
                                                  path.string() + "\" cannot be created: " + why};
    std::string line = AcceptanceLine(screen, CurrentUserName(), ShortDateNow(), LongTimeNow(),
                                      ProgramVersionText());
    Status s = AppendToFile(path, line + "\r\n");
    // The error number of the failed write is kept for the caller; only the description is widened
    // with the path.
    if (!s)
        return AppError{s.error().number, "The acceptance log \"" + path.string() +
                                              "\" cannot be written: " + s.error().description};
    return {};
}

} // namespace veltrano
