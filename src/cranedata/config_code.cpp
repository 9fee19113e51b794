/*
 * Turns the lettered text of a configuration code into a record of values and back. Parser,
 * setter, getter and formatter reach a field through the same letter-to-field mapping, which also
 * decides whether it is an integer. Parsing clears the record first, so the ParseConfigurationCode
 * forms put the attached-jib values back afterwards, while ParseConfigurationValues leaves that to
 * its caller. The crane data also remembers which crane file its values came from and whether a
 * chart's code set them.
 */
#include "cranedata/config_code.h"

#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_code.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/data_number.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>

namespace veltrano {

namespace {

// The order here is the order of the written code. Each letter also needs a case in Field: without
// one the parser would report its value as out of range and the formatter would leave it out.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNPQRSTUVWXYZbcdefgil";

// At most one pointer is set, and which one tells the field's type; both null means the character
// has no field.
struct FieldRef {
    float* f = nullptr;
    std::int16_t* i = nullptr;
};

FieldRef Field(ConfigurationValues& r, char letter) {
    switch (letter) {
    case 'A':
        return {&r.A};
    case 'B':
        return {&r.B};
    case 'C':
        return {&r.C};
    case 'D':
        return {&r.D};
    case 'E':
        return {&r.E};
    case 'F':
        return {&r.F};
    case 'G':
        return {&r.G};
    case 'H':
        return {&r.H};
    case 'I':
        return {&r.I};
    case 'J':
        return {&r.J};
    case 'K':
        return {&r.K};
    case 'L':
        return {nullptr, &r.L};
    case 'M':
        return {&r.M};
    case 'N':
        return {&r.N};
    case 'P':
        return {&r.P};
    case 'Q':
        return {&r.Q};
    case 'R':
        return {nullptr, &r.R};
    case 'S':
        return {nullptr, &r.S};
    case 'T':
        return {&r.T};
    case 'U':
        return {nullptr, &r.U};
    case 'V':
        return {nullptr, &r.V};
    case 'W':
        return {&r.W};
    case 'X':
        return {nullptr, &r.X};
    case 'Y':
        return {&r.Y};
    case 'Z':
        return {&r.Z};
    case 'b':
        return {&r.b};
    case 'c':
        return {&r.c};
    case 'd':
        return {&r.d};
    case 'e':
        return {&r.e};
    case 'f':
        return {&r.f};
    case 'g':
        return {&r.g};
    case 'i':
        return {nullptr, &r.i};
    case 'l':
        return {nullptr, &r.l};
    default:
        return {};
    }
}

AppError CodeError(std::string_view code, const std::string& what) {
    return {errnum::TypeMismatch,
            "The configuration code \"" + std::string(code) + "\" cannot be read: " + what + "."};
}

} // namespace

bool IsConfigurationLetter(char letter) {
    return kLetters.find(letter) != std::string_view::npos;
}

bool SetConfigurationValue(ConfigurationValues& record, char letter, double value) {
    FieldRef ref = Field(record, letter);
    if (ref.f) {
        *ref.f = static_cast<float>(value);
        return true;
    }
    if (ref.i) {
        // A value that does not fit leaves the field as it was: 40000 for R is refused, since 16
        // bits end at 32767.
        auto v = ToInt16(value);
        if (!v) return false;
        *ref.i = *v;
        return true;
    }
    return false;
}

// A character without a field reads as 0, just like a field that holds 0. The cast lets Field
// serve the setter too; nothing is written through it here.
double GetConfigurationValue(const ConfigurationValues& record, char letter) {
    FieldRef ref = Field(const_cast<ConfigurationValues&>(record), letter);
    if (ref.f) return *ref.f;
    if (ref.i) return *ref.i;
    return 0;
}

Status ParseConfigurationValues(std::string_view code, ConfigurationValues& record) {
    record = ConfigurationValues{};
    Status result;
    // Without this test the B of "Boom" would be taken as a letter with the value "om", and the
    // code would fail.
    if (ToLowerAscii(code.substr(0, 4)) != "boom") {
        // Positions are 0-based here: the value starts two characters after
        // its letter (the letter and one separator of any kind) and runs to
        // the next comma, which a comma always ends.
        const std::size_t n = code.size();
        std::size_t p = 0;
        while (p < n) {
            char ch = code[p];
            if (!IsConfigurationLetter(ch)) {
                ++p;
                continue;
            }
            // In "E=6.5,J=40" the E is at 0, its value runs from 2 up to the comma at 5, and the
            // scan goes on at 6 with J. A code that ends in "J" or "J=" has no room for a value
            // and fails the next test.
            std::size_t start = p + 2;
            if (start >= n) {
                result = CodeError(
                    code, Concat({"the letter ", std::string_view(&ch, 1), " has no value"}));
                break;
            }
            // A decimal comma ends the value as well: "E=6,5" sets E to 6, and the 5 is then
            // skipped as no letter.
            std::size_t comma = code.find(',', start);
            std::size_t end = comma == std::string_view::npos ? n : comma;
            std::string_view text = code.substr(start, end - start);
            auto value = ReadDataNumber(text);
            if (!value) {
                result = CodeError(code, Concat({"the value of ", std::string_view(&ch, 1), " (\"",
                                                 TrimBlanks(text), "\") is no number"}));
                break;
            }
            // A letter given twice keeps its last value.
            if (!SetConfigurationValue(record, ch, *value)) {
                result = CodeError(
                    code, Concat({"the value of ", std::string_view(&ch, 1), " is out of range"}));
                break;
            }
            p = end + 1;
        }
    }
    return result;
}

Status ParseConfigurationCode(std::string_view code, ConfigurationValues& record) {
    Status result = ParseConfigurationValues(code, record);
    const CraneFileParts selected = SelectedCraneFileParts();
    // The jib values go to the selected crane's own parameters, even when record is another
    // object, and also after a failed parse.
    RestoreAttachedJib(selected.Jib, selected.Choice, selected.Data.ConfigurationParameters);
    return result;
}

Status ParseConfigurationCode(const CraneFileParts& crane, std::string_view code) {
    ConfigurationValues& record = crane.Data.ConfigurationParameters;
    Status result = ParseConfigurationValues(code, record);
    // Must follow the parse, which has just cleared this same record.
    RestoreAttachedJib(crane.Jib, crane.Choice, record);
    return result;
}

void ResetConfigurationCode() {
    ResetConfigurationCode(SelectedCraneFileParts());
}

void ResetConfigurationCode(const CraneFileParts& crane) {
    (void)ParseConfigurationCode(crane, "Boom");
    NoteConfigurationSource(crane.Choice, crane.Data, false);
}

void NoteConfigurationSource(const CraneChoice& crane, CraneData& cd, bool fromChartCode) {
    cd.ConfigurationCraneFile = crane.CurrentCraneFile;
    cd.ConfigurationFromChartCode = fromChartCode;
}

// An empty name means that no source has been noted, which does not count as another crane.
bool ConfigurationOfAnotherCrane(const CraneChoice& crane, const CraneData& cd) {
    // Crane file names are looked up without regard to case.
    return !cd.ConfigurationCraneFile.empty() &&
           ToLowerAscii(cd.ConfigurationCraneFile) != ToLowerAscii(crane.CurrentCraneFile);
}

bool ConfigurationFromElsewhere(const CraneChoice& crane, const CraneData& cd) {
    return cd.ConfigurationFromChartCode || ConfigurationOfAnotherCrane(crane, cd);
}

std::string FormatConfigurationCode(const ConfigurationValues& record) {
    std::string out;
    for (char letter : kLetters) {
        double v = GetConfigurationValue(record, letter);
        if (v == 0) continue;
        if (!out.empty()) out += ',';
        out += letter;
        out += '=';
        FieldRef ref = Field(const_cast<ConfigurationValues&>(record), letter);
        out += ref.f ? FormatShortest(*ref.f) : std::to_string(*ref.i);
    }
    return out.empty() ? "Boom" : out;
}

} // namespace veltrano
