#pragma once
// The tagged value the registry class reads and writes: nothing (missing),
// text, a 32-bit signed integer or a byte sequence; with the program's value
// conversions (nothing reads as 0 or empty text; text that spells no number
// fails as a number; a 16-bit conversion fails outside -32768..32767).
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace veltrano {

using Bytes = std::vector<std::uint8_t>;

struct SettingValue {
    std::variant<std::monostate, std::string, std::int32_t, Bytes> v;

    SettingValue() = default;
    SettingValue(std::string text) : v(std::move(text)) {}
    SettingValue(const char* text) : v(std::string(text)) {}
    SettingValue(std::int32_t n) : v(n) {}
    SettingValue(Bytes bytes) : v(std::move(bytes)) {}

    bool IsNothing() const { return v.index() == 0; }
    bool IsText() const { return v.index() == 1; }
    bool IsInteger() const { return v.index() == 2; }
    bool IsBytes() const { return v.index() == 3; }
    bool operator==(const SettingValue&) const = default;

    Result<double> ToNumber() const;
    Result<std::int16_t> ToInt16() const;
    Result<std::int32_t> ToInt32() const;
    // A flag: any non-zero number is true.
    Result<bool> ToFlag() const;
    std::string ToText() const;
};

// What a writer hands the registry class: any scalar, stored as the value
// type says.
using SettingInput =
    std::variant<bool, std::int16_t, std::int32_t, float, double, std::string, Bytes>;

// Text form of a scalar for a text value ("True"/"False" for flags, shortest
// decimal text for numbers).
std::string SettingInputText(const SettingInput& input);
// Number form of a scalar for a 32-bit value: halves round to even, true is -1;
// fails for text that spells no number and for values outside 32 bits.
Result<std::int32_t> SettingInputDword(const SettingInput& input);

} // namespace veltrano
