#pragma once
// Printing state the start-up sets.
namespace veltrano {

struct PrintState {
    // True makes the print-setup command use the plain print dialog everywhere.
    bool g_IgnoreNTPrintSetup = false;
    // Scale correction of the current printer (0 when none is stored for it).
    double PrintMultiplier = 0.0;
};

PrintState& printState();
void ResetPrintState();

// Reads "print.txt" (first value 1 sets g_IgnoreNTPrintSetup) and records what
// it found in "op_sys.txt". Never reports to the user.
void ReadPrintSetupFlag();

} // namespace veltrano
