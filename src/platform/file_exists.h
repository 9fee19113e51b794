#pragma once
// Small file-existence tests. None of them fails: anything that goes wrong
// while looking counts as "not there".
#include <string>

namespace veltrano {

// True when the path names an existing folder or file.
bool FolderExists(const std::string& path);
// True when the file exists, its name compared without regard to case. A path
// whose file part holds a wildcard is never found.
bool FileExists(const std::string& path);

} // namespace veltrano
