#pragma once
// What the two start screens share besides their windows: the disclaimer
// text, the release notes and their registry values, and the split of an
// update description into its text and its address.
#include <cstdint>
#include <string>

namespace veltrano {

// Builds the disclaimer text into slot 189.
void SetAgreementText();

// The release-notes values at a start screen's load: missing ones are written
// (2, 440, 4400002); returns the ShowReleaseNotes the stored values give.
bool ReadReleaseNotesValues();
// The values written when the user answers a start screen.
void WriteReleaseNotesValues(bool showReleaseNotes);

constexpr int kReleaseNotesVersion = 440;
constexpr int kReleaseNotesRevision = 4400002;

// The release notes file of a language, beside the program.
std::string ReleaseNotesFileName(std::int32_t language);
// The release notes beside the program in the interface language (the
// English ones when that language has none), lines joined by CR LF; "No
// Current Release Notes" in that language when there is no file. A read
// failure keeps what was read.
std::string ReleaseNotesText();

// "http://" + the address after the first ">" + "/"; the default folder when
// the description has no ">".
std::string GetDescriptionUrl(const std::string& defaultFolder, const std::string& description);
// The text before the first ">", trimmed; the whole description when it has none.
std::string GetDescriptionText(const std::string& description);

} // namespace veltrano
