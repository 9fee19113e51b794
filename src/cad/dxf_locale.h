#pragma once
// dxflib formats and reads numbers through the C library, which follows the
// program's number locale: while it works, numbers use the "C" locale, so a
// drawing always has "." for its decimal point.
#include <clocale>
#include <string>

namespace veltrano {

class ScopedNumericLocale {
public:
    ScopedNumericLocale() {
        const char* now = std::setlocale(LC_NUMERIC, nullptr);
        kept_ = now ? now : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, kept_.c_str()); }
    ScopedNumericLocale(const ScopedNumericLocale&) = delete;
    ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

private:
    std::string kept_;
};

} // namespace veltrano
