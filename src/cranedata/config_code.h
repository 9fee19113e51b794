#pragma once
// The configuration code of a load chart: a short text of lettered values
// ("E=6.5,J=40,F=15,R=1") describing the rigging the chart was made for.
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

// One field per code letter: the capitals A to Z without O, then the small
// letters b, c, d, e, f, g, i and l (a capital and its small letter differ).
struct ConfigurationValues {
    float A = 0; // adapter distance, ft
    float B = 0; // front left outrigger extension, ft
    float C = 0; // front right outrigger extension, ft
    float D = 0; // rear left outrigger extension, ft
    float E = 0; // rear right outrigger extension; crawler extension on crawler types, ft
    float F = 0; // fixed jib offset, deg
    float G = 0; // option number of the telescoping files
    float H = 0; // counterweight height, ft
    float I = 0;
    float J = 0;        // fixed jib length, ft
    float K = 0;        // luffing adapter length, ft
    std::int16_t L = 0; // non-zero: rows tabulated by boom angle
    float M = 0;        // mast (tower) length, ft
    float N = 0;        // jib backstay length, ft
    float P = 0;        // smallest luffing-jib angle (with Q above 0), deg
    float Q = 0;        // largest luffing-jib angle, deg
    std::int16_t R = 0; // working area: 1 front, 2 rear, 3 side, 4 side with rear, 5 over the end
    std::int16_t S = 0; // base: 1 pedestal, 2 tower, else matting
    float T = 0;        // transition distance, ft
    std::int16_t U = 0; // lookup mode; 2 compares boom angles
    std::int16_t V = 0; // heading of the chart viewer's data column
    float W = 0;        // superlift counterweight radius, ft
    std::int16_t X = 0; // 1: lift off the main boom
    float Y = 0;        // superlift carrier radius, ft
    float Z = 0;
    float b = 0, c = 0, d = 0, e = 0; // second set of corner values, ft
    float f = 0, g = 0;               // values of the type 223 model
    std::int16_t i = 0;               // above 0: working boom length from the telescoping index
    std::int16_t l = 0;               // 1: rows not matched on the luffing-jib angle

    bool operator==(const ConfigurationValues&) const = default;
};

// True for the 33 letters of the code (case-sensitive).
bool IsConfigurationLetter(char letter);
// Sets or reads one lettered field; false for a character that is no letter of
// the code, or a value that does not fit an integer field.
bool SetConfigurationValue(ConfigurationValues& record, char letter, double value);
double GetConfigurationValue(const ConfigurationValues& record, char letter);

// Clears the record and sets the values the code names; a code beginning with
// "boom" in any case sets none. A letter with no room for a value, or a value
// that is no number, fails with an error quoting the code; the values set
// before it stay. Afterwards the attached-jib values are put back into the
// current configuration while an attached jib is on.
Status ParseConfigurationCode(std::string_view code, ConfigurationValues& record);
// The same reading of the code into the record alone, touching nothing else
// (the crane search parses each chart's code on its own copy).
Status ParseConfigurationValues(std::string_view code, ConfigurationValues& record);
// ParseConfigurationCode("Boom", ConfigurationParameters), noted as holding
// no chart's code for the current crane file.
void ResetConfigurationCode();

// The code text for a record: every non-zero field as "letter=value", in
// field order, separated by commas; "Boom" when all are zero. Used by the data
// writers; parsing it gives the record back.
std::string FormatConfigurationCode(const ConfigurationValues& record);

} // namespace veltrano
