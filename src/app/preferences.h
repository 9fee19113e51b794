#pragma once
// Moving the preferences between their stores and the program: the registry
// below "Software\Veltrano\", the one-shot override file "Preferences.txt" in
// the user data folder and the default job specification.
#include "settings/preference_keys.h"

#include <filesystem>
#include <string>

namespace veltrano {

struct Crane;
struct JobSpecification;
struct PreferencesState;
struct PrintFontState;
struct RiggingState;
struct ViewState;

// The program values the stored preferences are read into and saved from:
// the preferences, the crane data folder, the print fonts, the drawing scale
// and view origin, and the default job specification with its rigging.
struct StoredPreferenceValues {
    PreferencesState& prefs;
    std::string& dataFolder;
    PrintFontState& fonts;
    ViewState& view;
    JobSpecification& job;
    Crane& lifting; // the crane whose load weight the default job keeps
    RiggingState& rigging;
};

// Reads every preference, writing back the defaults of missing ones. A value
// that cannot be read (text that spells no number, a number out of range)
// falls back to its own default, as if it were missing; the others load as
// stored. Then applies "Preferences.txt" once, switches to metric units when
// they are on, reads the default job specification and saves the preferences.
void load_defaults();
// Writes the program's preferences back; stops silently at the first failure.
void save_defaults();
// Writes `values` back: the stored preferences, the default job specification
// and the crane library's folders.
void SavePreferences(const StoredPreferenceValues& values);

void LoadQuickButtonSetting(PreferencesState& p);
void SaveQuickButtonSetting(const PreferencesState& p);

// The program's "My Projects" folder (ProgramProjectsFolder), where Save and
// Load open first: Veltrano4/My Projects in the user's documents folder (in
// the user data folder while that one is chosen by hand). The default job
// specification is kept there with the program's other own files.
std::filesystem::path DefaultProjectFolder();
std::filesystem::path DefaultJobSpecPath();
// The default job specification to read: the one of an earlier release, in
// the user data folder's "My Projects", while there is none in the folder
// above; it is written to that folder from then on.
std::filesystem::path DefaultJobSpecToRead();
// Whether `folder` holds projects, job sites or job specifications of the
// user's (the program's own hand-over, backup and default files not counted):
// projects saved in the user data folder's "My Projects", the default of
// earlier releases, keep being found there.
bool HoldsUserProjects(const std::filesystem::path& folder);

// The folder of the sample crane data installed with the program, below the
// program folder.
constexpr const char* kBundledSampleDataFolder = "sample-data";

// The sample crane data folder named by VELTRANO_SAMPLE_DATA, when it holds a
// "user.inf"; empty otherwise.
std::string SampleDataFolderFromEnvironment();
// The sample folder a first start offers: the one VELTRANO_SAMPLE_DATA names,
// else the one installed with the program, when it holds a "user.inf".
std::string SampleDataFolderToOffer();
// The folder VELTRANO_SAMPLE_DATA names, whatever it holds; empty without it.
std::string GivenSampleDataFolder();

} // namespace veltrano
