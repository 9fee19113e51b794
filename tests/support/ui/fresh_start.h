#pragma once
// Start-up as on a fresh machine, for a window test: the program defaults,
// the preferences of an empty registry, the window size from the screen,
// `printer` as the printer port and the sample crane data in a folder of
// the test's own, read as the program reads it.
#include "support/test_env.h"

namespace veltrano {
class QtPrinterPort;
}

namespace veltrano::test {

// Fails the test (QVERIFY) when the data cannot be written or read.
void FreshStart(TestEnv& env, QtPrinterPort& printer);

} // namespace veltrano::test
