#pragma once
// The acceptance log "QRDX Accept.log": one line for every time a user agrees
// to the disclaimer of a start screen. It lives in the user data folder, with
// everything else the program writes.
#include "util/app_error.h"

#include <filesystem>
#include <string>

namespace veltrano {

enum class StartScreenKind { Kestrand, Brindle };

std::filesystem::path AcceptanceLogPath();

// "User " + user + the screen's middle part + date + " at " + time.
std::string AcceptanceLine(StartScreenKind screen, const std::string& user, const std::string& date,
                           const std::string& time, const std::string& version);

// The logged-in user's name ("" when the environment names none).
std::string CurrentUserName();
// "12/16/2026" and "3:36:35 PM" for now.
std::string ShortDateNow();
std::string LongTimeNow();

// Appends the line for now, ending in CR LF. A failure is returned with the
// path and the reason; it never changes the user's answer.
Status AppendAcceptanceLine(StartScreenKind screen);

} // namespace veltrano
