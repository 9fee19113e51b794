/*
 * Stores site objects by name in a text library and puts them back into a site. A save checks the
 * name, formats the objects, reads the present file through ReadCurrent and writes the kept lines
 * and new entries as one text. Reading only pairs name lines with record lines; InsertLibraryGroup
 * parses the records it wants, so a bad record costs just its own entry. Nothing is cached between
 * calls: the file is the only state they share. FormatLibraryRecord and ParseLibraryRecord must
 * list the same items in the same order.
 */
#include "site/object_library.h"

#include "platform/text_file.h"
#include "settings/preferences_state.h"
#include "site/side_pictures.h"
#include "site/site_list_helpers.h"
#include "text/job_items.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <cmath>
#include <limits>
#include <system_error>

namespace veltrano {

namespace {

bool IsGroupName(const std::string& entryName, const std::string& name) {
    return entryName == kLibraryGroupPrefix + name;
}

// Deleting, replacing and inserting all select by this test, so a name and its group members are
// handled together. The match is exact, including case and blanks.
bool BelongsTo(const std::string& entryName, const std::string& name) {
    return entryName == name || IsGroupName(entryName, name);
}

// Reads the items of one record line in order, each checked for its kind.
class RecordItems {
public:
    // Takes the items over; the reads below then move through them once, with no way back.
    explicit RecordItems(std::vector<JobItem> items) : items_(std::move(items)) {}

    Status single(float& out, const char* field) {
        const JobItem* it = take(field);
        if (!it) return error_;
        if (it->kind != JobItem::Number) return wrongKind(field, "a number");
        // Checked before the cast, since converting a double beyond the float range is undefined
        // behaviour.
        if (!std::isfinite(it->number) || std::fabs(it->number) > std::numeric_limits<float>::max())
            return fail(std::string(field) + " is out of range");
        out = static_cast<float>(it->number);
        return {};
    }
    // A Boolean item is accepted as well, #TRUE# giving -1 and #FALSE# giving 0, so a setting
    // stored either way reads into the same field.
    Status integer(std::int16_t& out, const char* field) {
        const JobItem* it = take(field);
        if (!it) return error_;
        double v = 0;
        if (it->kind == JobItem::Boolean)
            v = it->flag ? -1 : 0;
        else if (it->kind == JobItem::Number)
            v = it->number;
        else
            return wrongKind(field, "a whole number");
        auto n = ToInt16(v);
        if (!n)
            return fail(std::string(field) + " is " + FormatShortest(v) +
                        ", outside -32768 to 32767");
        out = *n;
        return {};
    }
    // An Integer Boolean: -1 true, 0 false.
    Status flag(std::int16_t& out, const char* field) {
        // Any non-zero number counts as true and is normalised to -1, so a stored 1 reads as -1.
        const JobItem* it = take(field);
        if (!it) return error_;
        if (it->kind == JobItem::Boolean)
            out = it->flag ? -1 : 0;
        else if (it->kind == JobItem::Number)
            out = it->number != 0 ? -1 : 0;
        else
            return wrongKind(field, "#TRUE# or #FALSE#");
        return {};
    }
    Status string(std::string& out, const char* field) {
        const JobItem* it = take(field);
        if (!it) return error_;
        if (it->kind != JobItem::String) return wrongKind(field, "a text in quotes");
        out = it->text;
        return {};
    }

private:
    // Returns the next item and steps past it, or sets error_ and returns null when the items run
    // out. Callers return error_ only after a null; errors of kind or range are built by fail.
    const JobItem* take(const char* field) {
        if (next_ >= items_.size()) {
            error_ = AppError{errnum::InputPastEnd,
                              std::string("the record ends where ") + field + " should follow"};
            return nullptr;
        }
        // Stepping here, before the caller checks the item, makes next_ the 1-based number of the
        // item just taken: a bad first item is reported as "item 1".
        return &items_[next_++];
    }
    AppError fail(const std::string& what) const {
        return AppError{errnum::TypeMismatch, "item " + std::to_string(next_) + ": " + what};
    }
    AppError wrongKind(const char* field, const char* kind) const {
        return fail(std::string(field) + " should be " + kind + " here");
    }

    std::vector<JobItem> items_;
    std::size_t next_ = 0;
    AppError error_;
};

// Leaves the enclosing function with the error of the first read that fails. The do/while wrapper
// makes it one statement, so it can stand as the body of the corner loop without braces.
#define TAKE(expr)                                                                                 \
    do {                                                                                           \
        if (Status s_ = (expr); !s_) return s_.error();                                            \
    } while (0)

// Two items, a string and then a number, make a name line. A record line has far more items, so it
// cannot pass for one. The format number is kept as text and is not compared with
// LibraryFormatVersion here.
std::optional<LibraryEntry> NameLine(const std::string& line, std::size_t lineNumber) {
    auto items = TokenizeStatement(line, lineNumber);
    if (!items || items->size() != 2) return std::nullopt;
    const JobItem& name = (*items)[0];
    const JobItem& version = (*items)[1];
    if (name.kind != JobItem::String || version.kind != JobItem::Number) return std::nullopt;
    LibraryEntry e;
    e.name = name.text;
    e.versionText = version.text;
    e.lineNumber = lineNumber;
    return e;
}

// True when the text survives the trip to Windows-1252 and back unchanged. An "é" does, while a
// Greek omega has no place in that code page and comes back different.
bool FitsWindows1252(const std::string& utf8) {
    return Windows1252ToUtf8(Utf8ToWindows1252(utf8)) == utf8;
}

// Builds the two lines of one entry. The record is formatted first, so a refused object yields an
// error and no half entry.
Result<std::string> EntryText(const std::string& name, const SiteObject& o) {
    auto record = FormatLibraryRecord(o);
    if (!record) return record.error();
    JobTextWriter w;
    w.string(name);
    w.dbl(LibraryFormatVersion, "the format number");
    w.end();
    // The record is already in item syntax, so it goes in raw; writing it as a string would quote
    // it a second time.
    w.rawLine(*record);
    return w.takeText();
}

// The lines of the file without the entries of `without`, each as it was
// read (a line that could not be read is kept too).
std::string KeptText(const ObjectLibrary& library, const std::string& without) {
    // One mark per line, so unwanted entries go while blank lines, unreadable lines and the order
    // of the rest are kept.
    std::vector<bool> drop(library.lines.size(), false);
    for (const LibraryEntry& e : library.entries) {
        // An empty `without` drops nothing, which is how a plain addition keeps the whole file.
        if (without.empty() || !BelongsTo(e.name, without)) continue;
        drop[e.lineNumber - 1] = true;
        if (e.lineNumber < drop.size()) drop[e.lineNumber] = true;
    }
    std::string text;
    for (std::size_t i = 0; i < library.lines.size(); ++i)
        if (!drop[i]) text += library.lines[i] + "\r\n";
    return text;
}

Status WriteLibrary(const std::filesystem::path& file, const std::string& text) {
    // The whole text is tested, kept lines included, because the file gets a single encoding: one
    // character in an old entry can decide it for the new ones.
    return WriteFileAtomic(file, EncodeJobFileText(text, FitsWindows1252(text)));
}

// Sets an old-format file aside before reading. After that the path no longer exists, so the
// caller gets an empty library and starts a new one.
Result<ObjectLibrary> ReadCurrent(const std::filesystem::path& file) {
    if (auto purged = PurgeOldObjectLibrary(file); !purged) return purged.error();
    return ReadObjectLibrary(file);
}

Result<std::string> EntriesText(const std::string& name, const std::vector<SiteObject>& objects) {
    std::string text;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Three objects saved as "crate" are named "crate", "_group_crate" and "_group_crate", so
        // only the first is listed.
        auto entry = EntryText(i == 0 ? name : kLibraryGroupPrefix + name, objects[i]);
        if (!entry) return entry.error();
        text += *entry;
    }
    return text;
}

std::vector<SiteObject> SelectedObjects(const SiteObjectsState& site) {
    std::vector<SiteObject> out;
    // Site objects count from 1, and NextSiteObject is the first free index, so it is excluded.
    for (std::int32_t i = 1; i < site.NextSiteObject; ++i)
        if (site.at(i).Selected != 0) out.push_back(site.at(i));
    return out;
}

// The common path of the three saving functions. Name, selection and objects are all checked
// before the file is touched, so a refused save neither rewrites the library nor sets an old one
// aside.
Status WriteEntries(const std::filesystem::path& file, const std::string& name,
                    const std::vector<SiteObject>& objects, bool replaceOld) {
    if (Status s = CheckLibraryName(name); !s) return s;
    if (objects.empty())
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::ObjectNoneSelectedToSave)};
    auto added = EntriesText(name, objects);
    if (!added) return added.error();
    auto library = ReadCurrent(file);
    if (!library) return library.error();
    // New entries go at the end, so a replaced name moves to the end of the list.
    return WriteLibrary(file, KeptText(*library, replaceOld ? name : std::string()) + *added);
}

} // namespace

std::filesystem::path ObjectLibraryPath(const std::filesystem::path& projectDir) {
    return projectDir / kObjectLibraryFileName;
}

Result<std::string> FormatLibraryRecord(const SiteObject& o) {
    JobTextWriter w;
    // The writer gathers any refusal as it goes, so the calls below are not checked one by one;
    // the single test of w.ok() before the text is taken covers them.
    w.setContext("the object");
    w.single(o.Angle, "Angle");
    w.single(o.MadeAtRotation, "RotationAtCreation");
    w.single(o.ArrowLength, "ArrowLength");
    w.integer(o.Blue, "Blue");
    w.integer(o.GapStart, "GapStart");
    w.integer(o.DimReserved, "DimensionSpare");
    w.integer(o.CenterLine, "CenterLine");
    w.integer(o.TextTopOrGapWidth, "SpacingY");
    w.integer(o.GapWidthOrTextLeft, "SpacingX");
    // Flags are written as true or false, so any non-zero value comes back as -1.
    w.boolean(o.FontBold != 0);
    w.boolean(o.FontItalic != 0);
    w.string(o.FontName);
    w.integer(o.FontSize, "TextFontSize");
    w.boolean(o.FontUnderline != 0);
    w.integer(o.Green, "Green");
    w.boolean(o.IgnoreCollisionsWithCrane != 0);
    w.boolean(o.IgnoreCollisionsWithLoad != 0);
    w.integer(o.OutlineWidth, "OutlineWidth");
    // The other fields make 42 items, 18 before this loop and 24 after it. The 52 that the parser
    // demands therefore leave ten here, a name and a fit for each of five sides. Adding a side or
    // a field means changing kLibraryRecordItems too.
    for (int side = 0; side < kSideCount; ++side) {
        // The record holds the picture's name, not its contents; InsertLibraryGroup loads the
        // picture again.
        w.string(SideImageName(o, side));
        w.integer(SideImageFit(o, side), "SideImageFit");
    }
    w.integer(o.Role, "Role");
    w.integer(o.UseCraneColor, "ObjectSpare");
    w.integer(o.WedgeFlip, "Flip");
    w.integer(o.Red, "Red");
    w.integer(o.TypeCode, "TypeCode");
    w.boolean(o.ShowAtAllAngles != 0);
    w.integer(o.DashedOrLattice, "DashedOrLattice");
    w.string(o.Text);
    w.single(o.Tilt, "Tilt");
    w.boolean(o.TransparentElevation != 0);
    w.boolean(o.TransparentPlan != 0);
    for (float v : {o.X1, o.X2, o.Y1, o.Y2, o.Z1, o.Z2, o.X3, o.X4, o.Y3, o.Y4, o.Z3, o.Z4})
        w.single(v, "a corner");
    w.integer(o.GroupNumber, "GroupNumber");
    if (!w.ok()) return AppError{errnum::InvalidCall, w.refusal()};
    return w.takeText();
}

Result<SiteObject> ParseLibraryRecord(const std::string& line) {
    auto items = TokenizeStatement(line, 1);
    if (!items) return items.error();
    // The count is checked before any field is read, so a record with missing or extra items is
    // refused as a whole instead of being read with shifted fields.
    if (items->size() != kLibraryRecordItems)
        return AppError{errnum::TypeMismatch, "the record holds " + std::to_string(items->size()) +
                                                  " items instead of " +
                                                  std::to_string(kLibraryRecordItems)};
    RecordItems in(std::move(items).value());
    SiteObject o;
    // The reads follow the writing order of FormatLibraryRecord exactly. Two neighbours of the
    // same kind swapped on one side only would raise no error and would exchange their values.
    TAKE(in.single(o.Angle, "the angle"));
    TAKE(in.single(o.MadeAtRotation, "the rotation at creation"));
    TAKE(in.single(o.ArrowLength, "the arrow length"));
    TAKE(in.integer(o.Blue, "the blue value"));
    TAKE(in.integer(o.GapStart, "the gap start"));
    TAKE(in.integer(o.DimReserved, "a dimension setting"));
    TAKE(in.integer(o.CenterLine, "the centre line"));
    TAKE(in.integer(o.TextTopOrGapWidth, "a text spacing"));
    TAKE(in.integer(o.GapWidthOrTextLeft, "a text spacing"));
    TAKE(in.flag(o.FontBold, "the bold flag"));
    TAKE(in.flag(o.FontItalic, "the italic flag"));
    TAKE(in.string(o.FontName, "the font name"));
    TAKE(in.integer(o.FontSize, "the font size"));
    TAKE(in.flag(o.FontUnderline, "the underline flag"));
    TAKE(in.integer(o.Green, "the green value"));
    TAKE(in.flag(o.IgnoreCollisionsWithCrane, "the crane-collision flag"));
    TAKE(in.flag(o.IgnoreCollisionsWithLoad, "the load-collision flag"));
    TAKE(in.integer(o.OutlineWidth, "the outline width"));
    for (int side = 0; side < kSideCount; ++side) {
        TAKE(in.string(SideImageName(o, side), "a picture name"));
        TAKE(in.integer(SideImageFit(o, side), "a picture fit"));
    }
    TAKE(in.integer(o.Role, "the role"));
    TAKE(in.integer(o.UseCraneColor, "a spare setting"));
    TAKE(in.integer(o.WedgeFlip, "the flip"));
    TAKE(in.integer(o.Red, "the red value"));
    TAKE(in.integer(o.TypeCode, "the type code"));
    TAKE(in.flag(o.ShowAtAllAngles, "the all-angles flag"));
    TAKE(in.integer(o.DashedOrLattice, "the dashed flag"));
    TAKE(in.string(o.Text, "the text"));
    TAKE(in.single(o.Tilt, "the tilt"));
    TAKE(in.flag(o.TransparentElevation, "the elevation transparency"));
    TAKE(in.flag(o.TransparentPlan, "the plan transparency"));
    for (float* v :
         {&o.X1, &o.X2, &o.Y1, &o.Y2, &o.Z1, &o.Z2, &o.X3, &o.X4, &o.Y3, &o.Y4, &o.Z3, &o.Z4})
        TAKE(in.single(*v, "a corner"));
    TAKE(in.integer(o.GroupNumber, "the group number"));
    // The kind checks accept any 16-bit number as a type code, so a code that names no site object
    // is refused here, before the object can reach a site.
    if (!KindOf(o.TypeCode).Known())
        return AppError{errnum::TypeMismatch,
                        "the type code " + std::to_string(o.TypeCode) + " is not a site object's"};
    return o;
}

// Returns an error only when the file cannot be read; faults in single lines go to `problems` and
// reading goes on.
Result<ObjectLibrary> ReadObjectLibrary(const std::filesystem::path& file) {
    ObjectLibrary library;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return library;
    auto lines = ReadTextLines(file, kObjectLibraryFileKind);
    if (!lines) return lines.error();
    library.lines = std::move(lines).value();
    const std::vector<std::string>& l = library.lines;
    for (std::size_t i = 0; i < l.size(); ++i) {
        // Blank lines are passed over only where a name line is expected. The line straight after
        // a name is taken as its record even when blank, and fails later in parsing.
        if (TrimBlanks(l[i]).empty()) continue;
        std::optional<LibraryEntry> e = NameLine(l[i], i + 1);
        if (!e) {
            library.problems.push_back("line " + std::to_string(i + 1) +
                                       ": not the name of a library entry; skipped");
            continue;
        }
        if (i + 1 >= l.size()) {
            library.problems.push_back("\"" + e->name + "\" (line " + std::to_string(i + 1) +
                                       "): the file ends before its object");
            break;
        }
        // Takes the record line and leaves i on it, so the loop's own step moves on to the next
        // name. With a name at index 0, the record is index 1 and reading resumes at index 2.
        e->recordLine = l[++i];
        library.entries.push_back(std::move(*e));
    }
    return library;
}

// Moves the file away only if its first line is a number below kOldestLibraryFormat: 3.5 is set
// aside, while 3.81 or a quoted name stays. A missing or empty file gives no notice and no error.
Result<std::optional<std::string>> PurgeOldObjectLibrary(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::optional<std::string>{};
    auto lines = ReadTextLines(file, kObjectLibraryFileKind);
    if (!lines) return lines.error();
    if (lines->empty()) return std::optional<std::string>{};
    const std::optional<double> first = ParseNumber(TrimBlanks(lines->front()));
    if (!first || *first >= kOldestLibraryFormat) return std::optional<std::string>{};
    std::filesystem::path aside = file.parent_path() / kOldObjectLibraryFileName;
    // Looks for a free name, obj_lib.old.txt first, then obj_lib.old2.txt, obj_lib.old3.txt and so
    // on, since a rename can replace an existing file and lose an earlier backup.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = file.parent_path() / ("obj_lib.old" + std::to_string(n) + ".txt");
    std::filesystem::rename(file, aside, ec);
    if (ec)
        return AppError{errnum::PathFileAccess,
                        FillText(ProgramText(ProgramTextId::ObjectLibraryOldNotSetAside),
                                 {file.string(), ec.message()})};
    return std::optional<std::string>{FillText(ProgramText(ProgramTextId::ObjectLibraryOldKept),
                                               {file.string(), aside.string()})};
}

// Tests for the prefix at the start only, so a name with "_group_" further in is still listed.
// Names saved twice appear twice.
std::vector<std::string> LibraryListNames(const ObjectLibrary& library) {
    std::vector<std::string> names;
    for (const LibraryEntry& e : library.entries)
        if (e.name.rfind(kLibraryGroupPrefix, 0) != 0) names.push_back(e.name);
    return names;
}

Status CheckLibraryName(const std::string& name) {
    if (TrimBlanks(name).empty())
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::ObjectNameMissing)};
    // Such a name would be taken for a group member: LibraryListNames would hide it, and it could
    // join the group of another entry.
    if (name.rfind(kLibraryGroupPrefix, 0) == 0)
        return AppError{
            errnum::InvalidCall,
            FillText(ProgramText(ProgramTextId::ObjectNameReservedStart), {kLibraryGroupPrefix})};
    // A quote is stored as two apostrophes, so the name read back would no longer equal the one
    // the user gave.
    if (name.find('"') != std::string::npos)
        return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::ObjectNameWithQuote)};
    return {};
}

// False also covers a library that could not be read, so it does not prove the name is free. The
// question can change the disk too, as ReadCurrent may set an old file aside.
bool LibraryEntryExists(const std::filesystem::path& file, const std::string& name) {
    auto library = ReadCurrent(file);
    if (!library) return false;
    for (const LibraryEntry& e : library->entries)
        if (e.name == name) return true;
    return false;
}

// Adds without looking for the name, so a second save makes a second entry; deleting or inserting
// that name then takes both.
Status WriteLibraryEntry(const std::filesystem::path& file, const std::string& name,
                         const SiteObject& o) {
    return WriteEntries(file, name, {o}, false);
}

Status SaveSelectionToLibrary(const std::filesystem::path& file, const std::string& name,
                              const SiteObjectsState& site) {
    return WriteEntries(file, name, SelectedObjects(site), false);
}

Status DeleteLibraryGroup(const std::filesystem::path& file, const std::string& name) {
    std::error_code ec;
    // Leaves before any writing, so deleting from a missing library does not create an empty file.
    if (!std::filesystem::exists(file, ec)) return {};
    auto library = ReadCurrent(file);
    if (!library) return library.error();
    return WriteLibrary(file, KeptText(*library, name));
}

// The new entries are formatted before the old ones are dropped, so an object that cannot be
// stored leaves the old entry in place.
Status ReplaceLibraryEntry(const std::filesystem::path& file, const std::string& name,
                           const std::vector<SiteObject>& objects) {
    return WriteEntries(file, name, objects, true);
}

LibraryInsertResult InsertLibraryGroup(const std::filesystem::path& file, const std::string& name,
                                       SiteObjectsState& site) {
    LibraryInsertResult result;
    auto library = ReadCurrent(file);
    if (!library) {
        result.problems.push_back(library.error().description);
        return result;
    }
    // Taken once before the loop so that all members share one number.
    const std::int16_t group = NextGroupNumber(site);
    for (const LibraryEntry& e : library->entries) {
        if (!BelongsTo(e.name, name)) continue;
        // A record that fails is reported with its own line, one below the name, and the rest of
        // the group still goes in.
        auto parsed = ParseLibraryRecord(e.recordLine);
        if (!parsed) {
            result.problems.push_back("\"" + e.name + "\" (line " +
                                      std::to_string(e.lineNumber + 1) +
                                      "): " + parsed.error().description + "; not imported");
            continue;
        }
        SiteObject o = std::move(parsed).value();
        // The stored number belongs to the site the object was saved from and could match an
        // unrelated group in this one.
        o.GroupNumber = 0;
        o.Selected = 0;
        o.OwnerCrane = 0;
        // A picture that cannot be loaded is only reported; the object is added all the same.
        if (Status s = LoadSidePictures(o); !s) result.problems.push_back(s.error().description);
        const std::int32_t at = AddSiteObject(site, o);
        // The group's first object joins when the second arrives.
        if (IsGroupName(e.name, name) && result.inserted > 0) {
            // Group members placed at 10, 11 and 12 show the order: 10 goes in alone with group 0,
            // the arrival of 11 numbers both 11 and 10, and 12 then numbers itself and 11 again.
            // If only one object gets in, it stays ungrouped.
            site.at(at).GroupNumber = group;
            site.at(result.lastIndex).GroupNumber = group;
        }
        result.lastIndex = at;
        ++result.inserted;
    }
    return result;
}

} // namespace veltrano
