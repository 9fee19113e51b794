#pragma once
// dxflib formats and reads numbers through the C library, which follows the
// number locale: while it works, numbers use the "C" locale, so a drawing
// always has "." for its decimal point. The locale is the calling thread's
// own, so a drawing read off the window thread leaves the window's numbers
// alone.
#include <locale.h>

namespace veltrano {

class ScopedNumericLocale {
public:
    ScopedNumericLocale() {
        const locale_t now = uselocale(static_cast<locale_t>(nullptr));
        const locale_t base = duplocale(now);
        c_ = base ? newlocale(LC_NUMERIC_MASK, "C", base) : static_cast<locale_t>(nullptr);
        if (!c_ && base) freelocale(base);
        if (c_) kept_ = uselocale(c_);
    }
    ~ScopedNumericLocale() {
        if (!c_) return;
        uselocale(kept_);
        freelocale(c_);
    }
    ScopedNumericLocale(const ScopedNumericLocale&) = delete;
    ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

private:
    locale_t c_ = static_cast<locale_t>(nullptr);
    locale_t kept_ = static_cast<locale_t>(nullptr);
};

} // namespace veltrano
