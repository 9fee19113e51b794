#pragma once
// The program's version, one for the whole program, as the build names it
// (the project version in CMakeLists.txt): "4.4.2" in About, --version, the
// package and the acceptance log. Files store the release as the number
// major.minor (4.4); the third part counts the revisions of that release.
#include <string>

namespace veltrano {

// "4.4.2".
std::string ProgramVersionText();
// The release as the files store it: 4.4.
float ProgramReleaseNumber();
// The revision of that release: 2.
int ProgramRevision();

} // namespace veltrano
