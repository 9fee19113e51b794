#pragma once
// The user's decimal and group separators, taken from the system locale.
#include "util/number_format.h"

class QLocale;

namespace veltrano {
// The separators a Qt locale writes numbers with.
NumberLocale NumberLocaleOf(const QLocale& locale);
// Sets the program's separators from the system locale.
void InstallQtNumberLocale();
} // namespace veltrano
