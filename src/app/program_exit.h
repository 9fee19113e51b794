#pragma once
// The orderly end of the running program.
#include <functional>

namespace veltrano {

enum class ExitOutcome { Ended, Cancelled };

// Saves the design screen size, the capacity quick-button state and, after
// asking, a changed job site or project; saves the preferences and ends the
// process. With allowCancel the question offers Cancel, which saves the
// preferences and returns Cancelled: the program goes on. A save the user
// asked for that is cancelled or fails ends nothing: the question comes again,
// so changed work is only dropped on an explicit No.
ExitOutcome ExitProgram(bool allowCancel);

// Ends the program at once: no window gets its closing events and nothing
// else is saved. Nothing ends the process from inside: the running program's
// ender hides its windows and stops every event loop, and main returns the
// exit code once the application's windows are gone; tests install an ender
// that only records. Without an ender the end is only recorded. Either way
// EndProcessNow returns, and code after it gives up at once (see
// ProgramEnded).
using ProcessEnder = std::function<void(int exitCode)>;
void SetProcessEnder(ProcessEnder ender);
void EndProcessNow(int exitCode = 0);
// True once EndProcessNow ran; the code it ended with.
bool ProgramEnded();
int ProgramExitCode();

// Whether the main menu window is visible; before it is (at start-up) a
// cancelled folder pick ends the program. The main menu installs the query.
void SetMainMenuVisibleQuery(std::function<bool()> query);
bool MainMenuVisible();

void ResetProgramExitState();

} // namespace veltrano
