/*
 * Turns the list files' text into vectors and back. Configuration and chart lists begin with a
 * count and go through TextItemReader and TextItemWriter; the ".lst" index has no count and is
 * handled as plain lines. ConfigListFileName chooses which configuration list belongs to a
 * language.
 */
#include "cranedata/list_files.h"

#include "cranedata/text_items.h"
#include "platform/text_file.h"

namespace veltrano {

std::vector<ConfigListItem> ParseConfigList(std::string text, const std::string& fileName) {
    TextItemReader in(std::move(text), fileName);
    std::vector<ConfigListItem> items;
    std::int16_t n = 0;
    // A count of zero or below also gives an empty list, as the loop then never runs.
    if (!in.readInt16(n, "count")) return items;
    for (int k = 0; k < n; ++k) {
        ConfigListItem item;
        // An entry is kept only when all three parts were read: with a count of 3 and damage in
        // the second description, just the first entry comes back.
        if (!in.readLine(item.Folder, "folder line") ||
            !in.readLine(item.Description, "description line") ||
            !in.readItem(item.ConfigFile, "configuration file name"))
            break;
        items.push_back(std::move(item));
    }
    return items;
}

std::string WriteConfigList(const std::vector<ConfigListItem>& items) {
    TextItemWriter out;
    out.integer(static_cast<long long>(items.size()));
    out.endLine();
    // The order and the line or item form of the three parts must match what ParseConfigList
    // reads.
    for (const auto& i : items) {
        out.line(i.Folder);
        out.line(i.Description);
        out.item(i.ConfigFile);
        out.endLine();
    }
    return out.text();
}

std::vector<std::string> ParseChartList(std::string text, const std::string& fileName) {
    TextItemReader in(std::move(text), fileName);
    std::vector<std::string> charts;
    std::int16_t n = 0;
    if (!in.readInt16(n, "count")) return charts;
    for (int k = 0; k < n; ++k) {
        std::string name;
        // A count larger than the names present ends here, keeping the names already read.
        if (!in.readItem(name, "chart file name")) break;
        charts.push_back(std::move(name));
    }
    return charts;
}

std::string WriteChartList(const std::vector<std::string>& charts) {
    TextItemWriter out;
    out.integer(static_cast<long long>(charts.size()));
    out.endLine();
    for (const auto& c : charts) {
        out.item(c);
        out.endLine();
    }
    return out.text();
}

std::vector<std::string> ParseChartIndex(const std::string& text) {
    std::vector<std::string> names;
    // Blank lines are dropped, so none of them turns into an empty chart name.
    for (auto& line : SplitLines(text))
        if (!line.empty()) names.push_back(line);
    return names;
}

std::string WriteChartIndex(const std::vector<std::string>& charts) {
    std::string out;
    for (const auto& c : charts)
        out += c + "\r\n";
    return out;
}

std::string ConfigListFileName(int language) {
    switch (language) {
    case 1:
        return "french_config.cfg";
    case 2:
        return "german_config.cfg";
    case 3:
        return "spanish_config.cfg";
    case 4:
        return "italian_config.cfg";
    case 5:
        return "brazilianportuguese_config.cfg";
    // Covers 0 and every number without a case of its own, negative ones included.
    default:
        return "config.cfg";
    }
}

} // namespace veltrano
