#pragma once
// What loading one crane's files works on: the parts of its record they are
// read into, and what the loaders read besides the crane. The open project's
// selected crane is one such crane (SelectedCraneFileParts with
// ProgramCraneFileSources); a crane of another project is loaded into its
// own record in the same way, and nothing of the open project's is read or
// written.
namespace veltrano {

struct AttachedJibState;
struct CapacityState;
struct CraneChoice;
struct CraneData;
struct CraneDataState;
struct CranePose;

// The parts of one crane's record its files are read into: its choice of
// files and lift values (limits, the luffing offset, the fixed jib), the
// crane data those files give, its capacity state (the strip's column, which
// the telescoping reads), its attached jib and its pose (the boom angle the
// chart's limits clamp, the carrier a chart turns).
struct CraneFileParts {
    CraneChoice& Choice;
    CraneData& Data;
    CapacityState& Capacity;
    AttachedJibState& Jib;
    CranePose& Pose;
};

// What the loaders read besides the crane: the data folder's lists and the
// entry of the crane's configuration in its configuration list, which says
// whether its charts stand behind a chart index. The files themselves are
// read from the program's data folder through the parse cache.
struct CraneFileSources {
    const CraneDataState* Folder = nullptr;
    int CraneListIndex = 0;
};

// The open project's selected crane.
CraneFileParts SelectedCraneFileParts();
// The program's data folder with its entry of the selected crane
// (CurrentCraneListIndex), as the open project's loads read it.
CraneFileSources ProgramCraneFileSources();
// The data folder given, with the crane's own entry: the last one of its
// configuration file (0 when none).
CraneFileSources CraneFileSourcesOf(const CraneDataState& folder, const CraneChoice& crane);

} // namespace veltrano
