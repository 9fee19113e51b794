#include "settings/setting_value.h"

#include "util/number_text.h"

namespace veltrano {

namespace {
AppError typeMismatch(const std::string& what) {
    return AppError{errnum::TypeMismatch, "Type mismatch: \"" + what + "\" is not a number"};
}
AppError overflow(double v) {
    return AppError{errnum::Overflow, "Overflow: " + FormatShortest(v) + " is out of range"};
}
} // namespace

Result<double> SettingValue::ToNumber() const {
    switch (v.index()) {
    case 0:
        return 0.0;
    case 1: {
        const auto& text = std::get<1>(v);
        if (auto n = ParseNumber(text)) return *n;
        // The registry stores flags written as text as "True"/"False".
        if (EqualsNoCase(TrimBlanks(text), "True")) return -1.0;
        if (EqualsNoCase(TrimBlanks(text), "False")) return 0.0;
        return typeMismatch(text);
    }
    case 2:
        return static_cast<double>(std::get<2>(v));
    default:
        return AppError{errnum::TypeMismatch, "Type mismatch: binary value is not a number"};
    }
}

Result<std::int16_t> SettingValue::ToInt16() const {
    auto n = ToNumber();
    if (!n) return n.error();
    auto r = veltrano::ToInt16(n.value());
    if (!r) return overflow(n.value());
    return *r;
}

Result<std::int32_t> SettingValue::ToInt32() const {
    auto n = ToNumber();
    if (!n) return n.error();
    auto r = veltrano::ToInt32(n.value());
    if (!r) return overflow(n.value());
    return *r;
}

Result<bool> SettingValue::ToFlag() const {
    auto n = ToNumber();
    if (!n) return n.error();
    return n.value() != 0.0;
}

std::string SettingValue::ToText() const {
    switch (v.index()) {
    case 0:
        return {};
    case 1:
        return std::get<1>(v);
    case 2:
        return std::to_string(std::get<2>(v));
    default: {
        const auto& b = std::get<3>(v);
        return std::string(b.begin(), b.end());
    }
    }
}

std::string SettingInputText(const SettingInput& input) {
    switch (input.index()) {
    case 0:
        return std::get<bool>(input) ? "True" : "False";
    case 1:
        return std::to_string(std::get<std::int16_t>(input));
    case 2:
        return std::to_string(std::get<std::int32_t>(input));
    case 3:
        return FormatShortest(std::get<float>(input));
    case 4:
        return FormatShortest(std::get<double>(input));
    case 5:
        return std::get<std::string>(input);
    default: {
        const auto& b = std::get<Bytes>(input);
        return std::string(b.begin(), b.end());
    }
    }
}

Result<std::int32_t> SettingInputDword(const SettingInput& input) {
    double value = 0;
    switch (input.index()) {
    case 0:
        return std::get<bool>(input) ? -1 : 0;
    case 1:
        return static_cast<std::int32_t>(std::get<std::int16_t>(input));
    case 2:
        return std::get<std::int32_t>(input);
    case 3:
        value = std::get<float>(input);
        break;
    case 4:
        value = std::get<double>(input);
        break;
    case 5: {
        SettingValue text(std::get<std::string>(input));
        auto n = text.ToNumber();
        if (!n) return n.error();
        value = n.value();
        break;
    }
    default:
        return AppError{errnum::TypeMismatch, "Type mismatch: binary value is not a number"};
    }
    auto r = ToInt32(value);
    if (!r) return overflow(value);
    return *r;
}

} // namespace veltrano
