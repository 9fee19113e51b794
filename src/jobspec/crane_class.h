#pragma once
// The crane class of the job (telescopic or lattice): the values that go with
// it, the class switch of the window's options and the default crane type the
// main menu opens the job specification with, kept in "crane_type_default.txt"
// in the user's folder for the crane data folder (read by the main menu,
// written here; never written into the data folder).
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "util/app_error.h"

#include <string>

namespace veltrano {

// The chart list, the sketch's boom foot height and offset of a class; any
// class other than telescopic counts as lattice.
CraneClassValues CraneClassValuesOf(std::int16_t craneClass);

// What the class switch gives back to the window.
struct CraneClassOutcome {
    bool switched = false;           // the class values were applied
    bool setupDistanceMoved = false; // the setup distance had to move clear of the boom foot
    std::string setupDistanceText;   // the setup-distance box when it moved
    std::string message;             // to show when not empty
};

// A crane-class option was selected (0 telescopic, 1 lattice). While the
// window is being set up only the clearance is stored. The job's boom
// clearance is kept; a setup distance the new boom foot would stand on is
// moved clear of it and the window is told.
CraneClassOutcome SelectCraneClassOption(int index, JobSpecification& j, JobSpecWindowState& w);
// An option lost the focus: the boom clearance becomes the default for the next job.
void SaveBoomClearanceDefault(const JobSpecification& j);

// The class as the window opens: the job's class is kept (a value that is no
// class becomes lattice) and its values applied to the window's.
void ApplyCraneClassOnOpening(JobSpecification& j, JobSpecWindowState& w);

// The menus' ticks that SetCraneDefault leaves.
struct CraneDefaultOutcome {
    bool telescopicTicked = false;
    bool latticeTicked = false;
    CraneClassOutcome option; // the class switch run when the option was changed
    Status saved;             // writing the default crane type file
};

// Makes "telescopic" or another word (lattice) the job's class and the
// default crane type. With changeOption the class switch runs as for the
// option; without it only the class, the ticks and the file change. The
// file is not written while no crane data folder (`dataFolder`) is set.
CraneDefaultOutcome SetCraneDefault(const std::string& cranetype, bool changeOption,
                                    JobSpecification& j, JobSpecWindowState& w,
                                    const std::string& dataFolder);

// The path of the user's default crane type file for the crane data folder
// (empty while none is set); the main menu reads it back with CraneTypeDefault.
std::string CraneTypeDefaultPath();

} // namespace veltrano
