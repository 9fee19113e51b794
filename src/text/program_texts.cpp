/*
 * Gathers the text rows of the separate areas into one table, indexed by text id and then by
 * language, and answers lookups from it. The table is built on the first lookup and kept until the
 * program ends. File kind names are translated by searching it for their English wording, and
 * placeholders are filled in a separate step on the wording looked up.
 */
#include "text/program_texts.h"

#include "text/program_text_rows.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <array>
#include <vector>

namespace veltrano {

namespace {

using program_text_rows::Row;

// A new text needs both its id in the enum and a higher row count for its area; changing one alone
// stops the build here.
static_assert(program_text_rows::kEntryAndCalculatorRowCount +
                      program_text_rows::kFileAndHelpRowCount +
                      program_text_rows::kCheckAndMessageRowCount +
                      program_text_rows::kHelpCadAndSearchRowCount +
                      program_text_rows::kStartAndClearanceRowCount +
                      program_text_rows::kProjectAndLoadRowCount +
                      program_text_rows::kEditingRowCount + program_text_rows::kUpdateRowCount +
                      program_text_rows::kInstallRowCount + program_text_rows::kDrawingRowCount ==
                  static_cast<std::size_t>(ProgramTextId::Count),
              "every program text has its row");

const std::vector<std::array<std::string, lang::Count>>& table() {
    static const auto rows = [] {
        std::vector<std::array<std::string, lang::Count>> t(
            static_cast<std::size_t>(ProgramTextId::Count));
        // Rows land by their id, so the order of the areas and of rows within them does not affect
        // a lookup.
        for (const std::span<const Row> part :
             {program_text_rows::EntryAndCalculatorRows(), program_text_rows::FileAndHelpRows(),
              program_text_rows::CheckAndMessageRows(), program_text_rows::HelpCadAndSearchRows(),
              program_text_rows::StartAndClearanceRows(), program_text_rows::ProjectAndLoadRows(),
              program_text_rows::EditingRows(), program_text_rows::UpdateRows(),
              program_text_rows::InstallRows(), program_text_rows::DrawingRows()})
            for (const Row& r : part)
                for (int l = 0; l < lang::Count; ++l)
                    t[static_cast<std::size_t>(r.id)][static_cast<std::size_t>(l)] =
                        std::string(r.text[static_cast<std::size_t>(l)]);
        return t;
    }();
    return rows;
}

} // namespace

const std::string& ProgramText(ProgramTextId id) {
    return ProgramText(id, texts().UILanguage);
}

const std::string& ProgramText(ProgramTextId id, std::int32_t language) {
    static const std::string empty;
    const auto n = static_cast<std::size_t>(id);
    // ProgramTextId::Count and anything beyond it get the empty text. Like the table, it is
    // static, so the returned reference stays valid.
    if (n >= table().size()) return empty;
    if (language < 0 || language >= lang::Count) language = lang::English;
    return table()[n][static_cast<std::size_t>(language)];
}

// The match ignores letter case and is made against the English row whatever language is in force,
// so a caller's name must follow that row's wording. A kind left out of kKinds comes back
// untranslated.
std::string FileKindName(std::string_view english) {
    static constexpr ProgramTextId kKinds[] = {
        ProgramTextId::FilesJobSites, ProgramTextId::FilesProject,
        ProgramTextId::FilesJobSpecs, ProgramTextId::FilesPngPictures,
        ProgramTextId::FilesWav,      ProgramTextId::FilesCad,
        ProgramTextId::FilesAll,      ProgramTextId::FilesPictures,
        ProgramTextId::FilesPdf,      ProgramTextId::FilesRiggingExports,
        ProgramTextId::FilesText};
    for (ProgramTextId id : kKinds)
        if (EqualsNoCase(ProgramText(id, lang::English), english)) return ProgramText(id);
    return std::string(english);
}

// One pass over the text: inserted arguments are not scanned again, so a "%2" inside an argument
// stays literal. Only one digit is read, so "%12" is argument 1 followed by "2".
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            // With two arguments, "%3" gives k = 2, fails this test and is copied through
            // unchanged.
            if (k < args.size()) {
                out += *(args.begin() + k);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace veltrano
