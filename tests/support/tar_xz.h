#pragma once
// .tar.xz archives for the data-package tests, made with libarchive: plain
// files and folders, and the bad entries a package must never bring (links,
// devices, names leading out of the folder).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltrano::test {

struct TarItem {
    enum Kind { File, Folder, Symlink, Hardlink, Device, Fifo } kind = File;
    std::string name;
    std::string bytes;  // a file's contents
    std::string target; // a link's target
};

std::string MakeTarXz(const std::vector<TarItem>& items);

// Every entry below a folder (links not followed): relative name -> kind,
// mode and contents, for "byte for byte the same" comparisons.
std::map<std::string, std::string> TreeSnapshot(const std::filesystem::path& root);

} // namespace veltrano::test
