#pragma once
// The messages the crane data readers show, built from the interface text
// slots around a file name. Shown through the dialog port; a search that
// evaluates many configurations can hold them back (PromptsSuppressed).
#include <string>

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

// Shows a message (exclamation icon, OK) unless prompts are suppressed. The
// detail (what exactly could not be read) is appended on its own line.
void ShowDataMessage(const std::string& text, const std::string& detail = {});

} // namespace veltrano
