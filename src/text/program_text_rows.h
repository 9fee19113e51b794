#pragma once
// The rows of the program's texts, kept in a few files by area; in this
// order they make the one table ProgramText reads.
#include "text/program_texts.h"
#include "text/ui_text.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace veltrano::program_text_rows {

// By UILanguage: English, French, German, Spanish, Italian, Brazilian Portuguese.
struct Row {
    ProgramTextId id;
    std::array<std::string_view, lang::Count> text;
};

inline constexpr std::size_t kEntryAndCalculatorRowCount = 62;
std::span<const Row> EntryAndCalculatorRows();
inline constexpr std::size_t kFileAndHelpRowCount = 62;
std::span<const Row> FileAndHelpRows();
inline constexpr std::size_t kCheckAndMessageRowCount = 56;
std::span<const Row> CheckAndMessageRows();
inline constexpr std::size_t kHelpCadAndSearchRowCount = 60;
std::span<const Row> HelpCadAndSearchRows();
inline constexpr std::size_t kStartAndClearanceRowCount = 45;
std::span<const Row> StartAndClearanceRows();
inline constexpr std::size_t kProjectAndLoadRowCount = 66;
std::span<const Row> ProjectAndLoadRows();
inline constexpr std::size_t kEditingRowCount = 45;
std::span<const Row> EditingRows();
inline constexpr std::size_t kUpdateRowCount = 68;
std::span<const Row> UpdateRows();
inline constexpr std::size_t kInstallRowCount = 58;
std::span<const Row> InstallRows();
inline constexpr std::size_t kDrawingRowCount = 25;
std::span<const Row> DrawingRows();

} // namespace veltrano::program_text_rows
