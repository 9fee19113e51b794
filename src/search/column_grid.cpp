#include "search/column_grid.h"

#include "cranedata/data_folder.h"
#include "settings/app_state.h"
#include "settings/reg_api.h"
#include "util/file_checks.h"

#include <cctype>
#include <vector>

namespace veltrano {

namespace {

constexpr const char* kColumnsKey = "Software\\Veltrano\\Columns\\";
constexpr const char* kRowsKey = "Software\\Veltrano\\Rows";

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool StartsAsNumber(const std::string& item) {
    return !item.empty() &&
           (IsDigit(item[0]) || (item[0] == '.' && item.size() > 1 && IsDigit(item[1])));
}

// The comma-separated items of the text, each trimmed.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        if (comma == std::string::npos) {
            out.push_back(Trim(text.substr(start)));
            break;
        }
        out.push_back(Trim(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

} // namespace

GridCells SplitGridLine(const std::string& line, bool wholeLine) {
    GridCells cells;
    const auto dash = line.find('-');
    if (wholeLine || dash == std::string::npos) {
        cells[0] = line;
        return cells;
    }
    cells[0] = Trim(line.substr(0, dash));
    std::string rest = line.substr(dash + 1);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);

    const auto plus = rest.find('+');
    const auto comma = rest.find(',');
    if (plus != std::string::npos && (comma == std::string::npos || plus < comma)) {
        cells[1] = Trim(rest.substr(0, plus));
        const auto next = rest.find(',', plus + 1);
        cells[2] = Trim(
            rest.substr(plus + 1, next == std::string::npos ? std::string::npos : next - plus - 1));
        rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
    } else {
        cells[1] = Trim(rest.substr(0, comma));
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }

    std::vector<std::string> items = rest.empty() ? std::vector<std::string>{} : Items(rest);
    std::size_t k = 0;
    const auto next = [&]() -> std::string {
        return k < items.size() ? items[k++] : std::string();
    };
    cells[3] = next();
    cells[4] = next();
    if (k < items.size() && StartsAsNumber(items[k])) {
        cells[4] += ", " + next();
        if (k < items.size() && items[k].rfind("360", 0) != 0 && items[k].size() >= 2 &&
            IsDigit(items[k][0]) && IsDigit(items[k][1]))
            cells[4] += ", " + next();
    }
    cells[5] = next();
    int last = 7;
    if (k < items.size()) {
        const std::string& item = items[k];
        if (StartsAsNumber(item) || (!item.empty() && item[0] == '(') || item.rfind("SA", 0) == 0) {
            cells[6] = next();
        } else if (!item.empty() && item[0] != '[') {
            cells[5] += ", " + next();
            if (k < items.size() && StartsAsNumber(items[k]))
                cells[6] = next();
            else
                last = 6;
        }
    }
    std::string tail;
    for (; k < items.size(); ++k)
        tail += (tail.empty() ? "" : ", ") + items[k];
    if (tail.size() >= 2) cells[last] = tail;
    return cells;
}

std::array<int, kGridColumns> LoadColumnWidths(const std::string& branch, int gridWidthTwips) {
    CRegAPI& reg = AppRegistry();
    const std::string key = kColumnsKey + branch;
    const int mainWidth = app().MainWindowWidth > 0 ? app().MainWindowWidth : 9600;
    int saveSize = reg.QueryValue(key, "SaveSize").ToInt32().value_or(0);
    if (saveSize <= 0) {
        saveSize = mainWidth;
        reg.SetKeyValue(key, "SaveSize", saveSize, 4);
    }
    std::array<int, kGridColumns> widths{};
    for (int c = 0; c < kGridColumns; ++c) {
        const std::string name = "Col" + std::to_string(c);
        int saved = reg.QueryValue(key, name).ToInt32().value_or(0);
        if (saved <= 0) {
            saved = gridWidthTwips / kGridColumns;
            reg.SetKeyValue(key, name, saved, 4);
        }
        widths[c] = static_cast<int>(static_cast<long long>(saved) * mainWidth / saveSize);
    }
    return widths;
}

void SaveColumnWidths(const std::string& branch, const std::array<int, kGridColumns>& widths,
                      int rowHeight) {
    CRegAPI& reg = AppRegistry();
    const std::string key = kColumnsKey + branch;
    if (!HasV310Marker())
        for (int c = 0; c < kGridColumns; ++c)
            reg.SetKeyValue(key, "Col" + std::to_string(c), widths[c], 4);
    reg.SetKeyValue(key, "SaveSize", app().MainWindowWidth, 4);
    reg.SetKeyValue(kRowsKey, "Height", rowHeight, 4);
}

int LoadResultRowHeight() {
    CRegAPI& reg = AppRegistry();
    const int h = reg.QueryValue(kRowsKey, "Height").ToInt32().value_or(0);
    if (h == 0) {
        reg.SetKeyValue(kRowsKey, "Height", 2, 4);
        return 2;
    }
    return h == 1 ? 1 : 2;
}

} // namespace veltrano
