#pragma once
// The crane data folder's list files: the configuration list ("config.cfg"
// and its language variants), the chart lists ("lattice.cfg",
// "telescop.cfg") and the per-configuration chart index (".lst").
#include "util/app_error.h"

#include <string>
#include <vector>

namespace veltrano {

struct ConfigListItem {
    std::string Folder; // library folder the configuration belongs to
    std::string Description;
    std::string ConfigFile;
    bool operator==(const ConfigListItem&) const = default;
};

// A damaged list yields the entries read before the damage (never an error).
std::vector<ConfigListItem> ParseConfigList(std::string text, const std::string& fileName);
std::string WriteConfigList(const std::vector<ConfigListItem>& items);

// The chart names of a chart list; a damaged list gives those read before it.
std::vector<std::string> ParseChartList(std::string text, const std::string& fileName);
std::string WriteChartList(const std::vector<std::string>& charts);

// One chart name per line, CR LF after each.
std::vector<std::string> ParseChartIndex(const std::string& text);
std::string WriteChartIndex(const std::vector<std::string>& charts);

// The configuration list's file name for a user-interface language (0 English,
// 1 French, 2 German, 3 Spanish, 4 Italian, 5 Brazilian Portuguese).
std::string ConfigListFileName(int language);

} // namespace veltrano
