/*
 * Runs the dialogs for saving, importing, deleting and listing object library entries, around
 * library calls that do the file work. Saving takes the current object from editor() and the
 * selection from the site, then settles a name before anything is written. Importing goes the
 * other way: it adds objects to the site first, and the shared undo state and menu flags are then
 * set from the result. Problems with single entries are gathered into one message, while a failed
 * file operation is told with its own reason.
 */
#include "site/editor/editor_library.h"

#include "platform/dialog_port.h"
#include "site/editor/editor_state.h"
#include "site/job_files_state.h"
#include "site/site_list_helpers.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

namespace veltrano {

namespace {

void TellFailure(const std::string& what, const AppError& error) {
    MsgBox(what + "\n\n" + error.description, mb::OKOnly | mb::Exclamation);
}

} // namespace

// Loops until a name is settled. A refused or taken name becomes the next offer, so the user can
// correct it instead of typing it again.
SaveObjectOutcome SaveObjectToLibrary(const SiteObjectsState& site,
                                      const std::filesystem::path& file) {
    const std::int32_t current = editor().SelectedObject;
    // NextSiteObject is the slot after the last object, so an index at or beyond it holds nothing
    // to save.
    if (!site.IsObjectIndex(current) || current >= site.NextSiteObject)
        return SaveObjectOutcome::Cancelled;
    std::string offered = UIText(1384);
    for (;;) {
        const std::optional<std::string> answer =
            dialogs().InputBox(UIText(1382), UIText(1383), offered);
        if (!answer) return SaveObjectOutcome::Cancelled;
        const std::string name = TrimBlanks(*answer);
        if (name.empty()) return SaveObjectOutcome::Cancelled;
        if (Status s = CheckLibraryName(name); !s) {
            MsgBox(s.error().description, mb::OKOnly | mb::Exclamation, UIText(1383));
            offered = name;
            continue;
        }
        bool replace = false;
        if (LibraryEntryExists(file, name)) {
            const int choice = MsgBox(ProgramText(ProgramTextId::ObjectNameTaken),
                                      mb::YesNoCancel | mb::Question, UIText(1383));
            if (choice == mb::Cancel) return SaveObjectOutcome::Cancelled;
            if (choice == mb::No) {
                offered = name;
                continue;
            }
            replace = true;
        }
        // With fewer than two objects selected, the current object is saved even if its own
        // Selected mark is not set.
        std::vector<SiteObject> objects;
        if (site.SelectedCount < 2) {
            objects.push_back(site.at(current));
        } else {
            for (std::int32_t i = 1; i < site.NextSiteObject; ++i)
                if (site.at(i).Selected != 0) objects.push_back(site.at(i));
        }
        // Replacing takes one object or several through the same call. A new name splits: one
        // object is written from the list, several are saved from the site itself.
        const Status saved = replace               ? ReplaceLibraryEntry(file, name, objects)
                             : objects.size() == 1 ? WriteLibraryEntry(file, name, objects.front())
                                                   : SaveSelectionToLibrary(file, name, site);
        if (!saved) {
            TellFailure(ProgramText(ProgramTextId::ObjectNotSaved), saved.error());
            return SaveObjectOutcome::Failed;
        }
        return SaveObjectOutcome::Saved;
    }
}

LibraryInsertResult ImportLibraryObject(SiteObjectsState& site, const std::filesystem::path& file,
                                        const std::string& name) {
    LibraryInsertResult r = InsertLibraryGroup(file, name, site);
    EditorState& e = editor();
    // An import that adds nothing writes no backup and leaves UndoAction as it was, though Undo is
    // still turned off below.
    if (r.inserted > 0) {
        e.UndoAction = undokind::Added;
        e.UndoObjectIndex = r.lastIndex;
        // The site changed (the backup marks it so): a later exit asks to
        // save it.
        (void)BackupJobsite();
    }
    e.CopyEnabled = e.DeleteEnabled = e.PropertiesEnabled = false;
    // UndoObjectIndex names a single object, so Undo is not offered when the site has two or more
    // selected after the import.
    e.UndoEnabled = r.inserted > 0 && site.SelectedCount < 2;
    if (!r.problems.empty())
        MsgBox(LibraryProblemsMessage(r.problems), mb::OKOnly | mb::Exclamation);
    return r;
}

bool DeleteLibraryObject(const std::filesystem::path& file, const std::string& name) {
    const int choice = MsgBox(FillText(ProgramText(ProgramTextId::ObjectDeleteQuestion), {name}),
                              mb::YesNo | mb::Question | mb::DefaultButton2, UIText(1388));
    if (choice != mb::Yes) return false;
    if (Status s = DeleteLibraryGroup(file, name); !s) {
        TellFailure(ProgramText(ProgramTextId::ObjectNotDeleted), s.error());
        return false;
    }
    return true;
}

// The old library is dealt with before the current one is read. A failure there is told, but
// reading goes on; a failed read gives an empty list.
std::vector<std::string> LibraryNamesForWindow(const std::filesystem::path& file, bool tell) {
    auto purged = PurgeOldObjectLibrary(file);
    if (!purged)
        MsgBox(purged.error().description, mb::OKOnly | mb::Exclamation);
    else if (purged->has_value())
        MsgBox(**purged, mb::OKOnly | mb::Information);
    auto library = ReadObjectLibrary(file);
    if (!library) {
        TellFailure(ProgramText(ProgramTextId::ObjectLibraryUnreadable), library.error());
        return {};
    }
    if (tell && !library->problems.empty())
        MsgBox(LibraryProblemsMessage(library->problems), mb::OKOnly | mb::Exclamation);
    return LibraryListNames(*library);
}

std::string LibraryProblemsMessage(const std::vector<std::string>& problems) {
    std::string text = ProgramText(ProgramTextId::ObjectLibraryEntriesUnread) + "\n";
    // With 13 problems, ten are named and the closing line gives 3 as the number left off.
    const std::size_t shown = std::min<std::size_t>(problems.size(), 10);
    for (std::size_t i = 0; i < shown; ++i)
        text += "\n" + problems[i];
    if (problems.size() > shown)
        text += "\n... " + FillText(ProgramText(ProgramTextId::FinderMoreLeftOff),
                                    {std::to_string(problems.size() - shown)});
    return text;
}

} // namespace veltrano
