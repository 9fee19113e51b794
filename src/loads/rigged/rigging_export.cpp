/*
 * Turns the text of a rigging export into a RiggingImport record, or into one error that lists the
 * problems found. ReadRiggingExport checks the raw bytes and decodes them, then ParseRiggingExport
 * feeds the lines one by one to a Reader. A header line sets the Reader's current section, and the
 * item lines after it are stored according to that section, so the order of lines matters.
 * Problems are gathered instead of ending the read, and a record is returned only when there are
 * none.
 */
#include "loads/rigged/rigging_export.h"

#include "loads/rigged/feet_inches.h"
#include "loads/rigged/spreader_setup.h"
#include "platform/text_file.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <system_error>

namespace veltrano {

namespace {

enum class Section {
    None,    // before the first header, or after a refused one
    Ignored, // a known section this reader does not keep
    Other,   // a header of no known section
    Legend1,
    LoadType,
    HitchType,
    Spreaders,
    SpreaderBar,
};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The section a header selects, by the first row of the table that fits.
Section sectionOf(const std::string& name, const std::string& line) {
    // The tests run in order and the first fit wins. They search within the name because it can
    // carry more than the keyword, such as "loadtype=3"; only the two legends must match exactly.
    if (contains(name, "pagesize")) return Section::Ignored;
    if (name == "legend1") return Section::Legend1;
    if (name == "legend2") return Section::Ignored;
    if (contains(name, "layouttype") || contains(name, "displayunits") ||
        contains(name, "dimensionlabels"))
        return Section::Ignored;
    // The star after the bracket marks the header to use. "[LoadType=3]*" is read, while
    // "[LoadType=3]" ends as Other and its items are dropped. Hitch types follow the same rule.
    if (contains(name, "loadtype") && contains(line, "]*")) return Section::LoadType;
    if (contains(name, "hitchtype") && contains(line, "]*")) return Section::HitchType;
    if (contains(name, "slingtype") || contains(name, "hardware id points") ||
        contains(name, "hardware"))
        return Section::Ignored;
    if (contains(name, "spreaders")) return Section::Spreaders;
    if (contains(name, "spreader bar")) return Section::SpreaderBar;
    return Section::Other;
}

// Tab, line breaks and form feed pass, and so do bytes from 0x80 up, so accented text is accepted.
// UTF-16 text with plain letters is refused for its zero bytes.
bool looksBinary(std::string_view bytes) {
    for (unsigned char c : bytes)
        if (c == 0 || (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f')) return true;
    return false;
}

// The state of one parse; a fresh Reader is needed for each text, as nothing here is reset.
struct Reader {
    RiggingImport out;
    std::vector<std::string> problems;
    Section current = Section::None;
    // Ignored sections count too: this only tells an export from some other text file.
    bool knownSection = false;
    int spreaderBarSections = 0;
    std::int16_t sectionNumber = 0; // N of the current load-type or hitch-type header

    void problem(std::size_t line, const std::string& what) {
        problems.push_back("line " + std::to_string(line) + ": " + what);
    }

    void header(std::size_t lineNo, const std::string& line) {
        std::string rest;
        const std::size_t close = line.find(']');
        if (close == std::string::npos) {
            problem(lineNo, "the section header \"" + line + "\" has no closing bracket");
            // With no current section, the items below a refused header are dropped and not added
            // to the section before it.
            current = Section::None;
            return;
        }
        const std::string name = ToLowerAscii(line.substr(1, close - 1));
        const Section s = sectionOf(name, line);
        if (s != Section::Other) knownSection = true;
        if (s == Section::LoadType || s == Section::HitchType) {
            const bool load = s == Section::LoadType;
            const char* what = load ? "LoadType" : "HitchType";
            // The numbers are set only by an accepted header, so a second one is refused even with
            // the same number, while one after a header with a bad number is not called a repeat.
            if ((load && out.RiggedLoadType) || (!load && out.HitchType)) {
                problem(lineNo, std::string("more than one ") + what + " specified");
                current = Section::None;
                return;
            }
            const std::string number = TrimBlanks(ExtractBetween(line, "=", "]", rest));
            const auto v = ParseNumber(number);
            const auto n = v ? ToInt16(*v) : std::nullopt;
            // n holds a value only when v does, so *v is read only after a successful parse. The
            // comparison refuses a fraction such as 2.5.
            if (!n || *v != RoundHalfEven(*v)) {
                problem(lineNo, std::string("the ") + what + " number \"" + number +
                                    "\" is not a whole number from -32768 to 32767");
                current = Section::None;
                return;
            }
            sectionNumber = *n;
            (load ? out.RiggedLoadType : out.HitchType) = *n;
        }
        // Bar sections are told apart only by their order in the file, so the first fills bar 1
        // and the second bar 2; items of a third are not kept.
        if (s == Section::SpreaderBar) ++spreaderBarSections;
        current = s;
    }

    // The line must hold a colon, which ParseRiggingExport checks. The first colon splits it, so a
    // value may contain more of them.
    void item(const std::string& line) {
        const std::size_t colon = line.find(':');
        std::string rawName = line.substr(0, colon);
        const bool pair = !rawName.empty() && rawName.front() == '%';
        if (pair) rawName.erase(0, 1);
        const std::string name = ToLowerAscii(TrimBlanks(rawName));
        std::string value = line.substr(colon + 1);
        // Everything from the first @ on is cut before trimming, so "12 @ left" is stored as "12".
        if (const std::size_t at = value.find('@'); at != std::string::npos) value.resize(at);
        value = TrimBlanks(value);
        switch (current) {
        case Section::Legend1:
            if (!contains(name, "column")) out.gcRigLegend1.push_back(value);
            break;
        case Section::LoadType:
            out.RiggedLoadDimensions.push_back(value);
            break;
        case Section::HitchType:
            // A pair becomes two entries: "%P1: 3, 4, 5" gives p1x = "3" and p1y = "4", and the
            // rest is dropped. Without a comma the whole value goes to x and y stays empty. Under
            // other hitch numbers the % is still removed, but the value is stored whole.
            if (pair && sectionNumber == 14) {
                const std::size_t comma = value.find(',');
                std::string y;
                if (comma != std::string::npos) {
                    y = value.substr(comma + 1);
                    if (const std::size_t next = y.find(','); next != std::string::npos)
                        y.resize(next);
                }
                // Names and dimensions are pushed together so that the same index in both lists
                // belongs to one parameter.
                out.HitchParamNames.push_back(name + "x");
                out.HitchDims.push_back(TrimBlanks(value.substr(0, comma)));
                out.HitchParamNames.push_back(name + "y");
                out.HitchDims.push_back(TrimBlanks(y));
            } else {
                out.HitchParamNames.push_back(name);
                out.HitchDims.push_back(value);
            }
            break;
        case Section::Spreaders:
            out.ImportedSpreaders.push_back(value);
            break;
        case Section::SpreaderBar:
            if (spreaderBarSections == 1) out.ImportedSpreaderBar1.push_back(value);
            if (spreaderBarSections == 2) out.ImportedSpreaderBar2.push_back(value);
            break;
        default:
            break;
        }
    }
};

AppError refused(const std::string& name, const std::vector<std::string>& problems) {
    std::string text = FillText(ProgramText(ProgramTextId::RiggingExportProblems), {name});
    for (const auto& p : problems)
        text += "\n- " + p;
    text += "\n" + ProgramText(ProgramTextId::NothingWasChanged);
    return AppError{errnum::TypeMismatch, text};
}

} // namespace

Result<RiggingImport> ParseRiggingExport(std::string_view text, const std::string& name) {
    Reader r;
    bool anyContent = false;
    std::size_t lineNo = 0;
    for (const std::string& raw : SplitLines(text)) {
        // Counted before blank and comment lines are skipped, so the numbers in the messages match
        // the file.
        ++lineNo;
        const std::string line = TrimBlanks(raw);
        if (line.empty() || line.front() == '\'') continue;
        anyContent = true;
        if (line.front() == '[')
            r.header(lineNo, line);
        else if (line.find(':') != std::string::npos)
            r.item(line);
    }
    // Comments and blank lines alone do not count as content. An earlier problem, such as an
    // unclosed header, holds this message back because it already explains the refusal.
    if (anyContent && !r.knownSection && r.problems.empty())
        r.problems.emplace_back(ProgramText(ProgramTextId::RiggingExportNoSections));
    // The spreader lists are checked only after a read without problems, since a refused header
    // may have left out items the check looks at.
    if (r.problems.empty())
        for (auto& p : CheckImportedSpreaders(r.out.ImportedSpreaders, r.out.ImportedSpreaderBar1,
                                              r.out.ImportedSpreaderBar2))
            r.problems.push_back(std::move(p));
    if (!r.problems.empty()) return refused(name, r.problems);
    // The move is written out because a member of a local object would otherwise be copied.
    return std::move(r.out);
}

Result<RiggingImport> ReadRiggingExport(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // Only a regular file within the bound is read at all.
    auto bytes = ReadFileBytes(path, kRiggingExportFileKind);
    if (!bytes) return refused(name, {bytes.error().description});
    if (TrimBlanks(*bytes).empty())
        return refused(name, {ProgramText(ProgramTextId::RiggingExportEmpty)});
    // Looked at before decoding, while the bytes are still as they stand in the file.
    if (looksBinary(*bytes))
        return refused(name, {ProgramText(ProgramTextId::RiggingExportNotText)});
    return ParseRiggingExport(DecodeText(*bytes), name);
}

} // namespace veltrano
