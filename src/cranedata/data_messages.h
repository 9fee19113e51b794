#pragma once
// The messages the crane data readers report, built from the interface text
// slots around a file name. A reader returns them in a DataReport and shows
// nothing; the command that asked for the read tells the user through the
// dialog port (TellDataReport). A search that evaluates many configurations
// can hold them back (PromptsSuppressed).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// The text of a slot, or the English text when the slot is still empty.
std::string SlotText(int slot, const char* english);

// "The Kestrand Veltrano data file <name> is not valid; ..." (slots 510, 511).
std::string InvalidChartMessage(const std::string& name);

// Slots 209/210: a configuration file that is not valid.
std::string InvalidCraneFileMessage(const std::string& file);
// Slots 206/207/208: an outdated file with an unknown crane type.
std::string OutdatedCraneFileMessage(const std::string& file, int typeCode);
// Slots 415/416: a configuration (or chart) file that cannot be read.
std::string UnreadableConfigFileMessage(const std::string& file);
// A file the program makes for itself (a copy in the user's cache, a file in
// its data folder) that could not be written: names the file's folder and
// what the user can do; the crane data is not what failed.
std::string UnwritableOwnFileMessage(const std::string& path);
// Slot 1140: an angle chart with a row of boom angle 0.
std::string WrongBoomAngleMessage();

// While set, crane data messages are not shown (a search evaluating
// configurations in bulk); they are counted and the last is kept.
struct DataMessageState {
    bool PromptsSuppressed = false;
    int SuppressedCount = 0;
    std::string LastMessage;
    std::string LastDetail; // the reader's own account of the fault
};
DataMessageState& dataMessages();

// Holds crane data messages and questions back while it lives (a search
// evaluating configurations in bulk); the previous setting comes back after.
class DataPromptsOff {
public:
    DataPromptsOff() : previous_(dataMessages().PromptsSuppressed) {
        dataMessages().PromptsSuppressed = true;
    }
    ~DataPromptsOff() { dataMessages().PromptsSuppressed = previous_; }
    DataPromptsOff(const DataPromptsOff&) = delete;
    DataPromptsOff& operator=(const DataPromptsOff&) = delete;

private:
    bool previous_;
};

// The crane data folder gone from disk (removed or renamed while the program
// runs). Every reader then fails on every file; the user is told once, in
// one message that names the folder and offers another, by whichever reader
// or command meets it first, and the rest of that user action stays quiet.
struct DataFolderNoticeState {
    // Set by the program: tells the folder gone and offers the folder picker.
    // Without it the message is shown alone.
    std::function<void(const std::string& folder)> Tell;
    bool Told = false;    // told since the last user action
    bool Telling = false; // the message is up
};
DataFolderNoticeState& dataFolderNotice();

// "The crane data folder <folder> is missing: ... Choose another crane data
// folder?", titled "Crane data folder missing".
std::string DataFolderMissingMessage(const std::string& folder);
std::string DataFolderMissingTitle();

// True when the crane data folder is set and gone; tells it the first time
// in a user action (unless prompts are held back).
bool DataFolderGoneTold();
// A new user action (a click, a key): the next reader that meets the folder
// gone tells it again. A click that answers the message itself is none.
void NoteUserAction();

// Shows a message (exclamation icon, OK) unless prompts are suppressed. The
// detail (what exactly could not be read) is appended on its own line. With
// the crane data folder gone, the folder is told instead (once).
void ShowDataMessage(const std::string& text, const std::string& detail = {});

// One message a reader found, with the reader's own account of the fault.
struct DataMessage {
    std::string Text;
    std::string Detail;
    bool operator==(const DataMessage&) const = default;
};

// A read that needs the pedestal height of a crane on a pedestal or a tower
// base when the site gives none (0): it works the heel height out without it
// and leaves the question to the command, which asks the user (unless
// prompts are held back), keeps the answer as the site's pedestal height
// and adds it to *HeelHeight. Asked where the read met it: after the first
// `After` messages.
struct PedestalQuestion {
    bool Tower = false;          // asked as a tower's height
    float* HeelHeight = nullptr; // the heel height worked out without a pedestal
    std::size_t After = 0;
    bool operator==(const PedestalQuestion&) const = default;
};

// The messages of one read, in the order the reader found them, and the
// question it left to the command.
struct DataReport {
    std::vector<DataMessage> Messages;
    std::optional<PedestalQuestion> Pedestal;

    void Add(std::string text, std::string detail = {}) {
        Messages.push_back({std::move(text), std::move(detail)});
    }
    // The read needs the pedestal height (PedestalQuestion), from here on.
    void AskPedestal(bool tower, float& heelHeight) {
        Pedestal = PedestalQuestion{tower, &heelHeight, Messages.size()};
    }
    // The messages of a read this one made, after those found so far, and
    // its question in its place among them.
    void Append(DataReport&& inner) {
        if (inner.Pedestal) {
            Pedestal = inner.Pedestal;
            Pedestal->After += Messages.size();
        }
        for (auto& m : inner.Messages)
            Messages.push_back(std::move(m));
        inner.Messages.clear();
        inner.Pedestal.reset();
    }
    bool Empty() const { return Messages.empty(); }
    bool operator==(const DataReport&) const = default;
};

// What a reader gives back and the messages it found on the way.
// A reader that found nothing to tell gives its value alone.
template <class T> struct Reported {
    Reported() = default;
    Reported(T value) : Value(std::move(value)) {}
    Reported(T value, DataReport report) : Value(std::move(value)), Report(std::move(report)) {}
    T Value{};
    DataReport Report;
};

// Shows each message of the report in its order, as ShowDataMessage does,
// and asks its question in its place (AnswerPedestalQuestion).
void TellDataReport(const DataReport& report);
// Asks the user for the pedestal height (unless prompts are held back),
// keeps the answer as the site's (StorePedestalHeight) and adds it to the
// question's heel height.
void AnswerPedestalQuestion(const PedestalQuestion& question);
// Shows the report's messages and hands back the reader's value.
template <class T> T Told(Reported<T>&& read) {
    TellDataReport(read.Report);
    return std::move(read.Value);
}

} // namespace veltrano
