#pragma once
// Window tests of one area are built into one program. This header is put in
// front of every window test file by the build: each QTEST_MAIN(Class) then
// registers its class with the area program's main instead of defining a
// main of its own. The program runs one class when given `--class=Name` (as
// CTest does, one test per class) and every class otherwise.

#include <QtTest/QtTest>

#include <functional>

namespace veltrano::test {

using UiTestRun = std::function<int(int argc, char** argv)>;

// Returns true so it can initialise a namespace-scope constant.
bool RegisterUiTest(const char* className, UiTestRun run);

} // namespace veltrano::test

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                     \
    namespace {                                                                                    \
    const bool veltranoUiTestRegistered_##TestObject =                                             \
        ::veltrano::test::RegisterUiTest(#TestObject, [](int argc, char** argv) {                  \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                     \
            TestObject tc;                                                                         \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            return QTest::qExec(&tc, argc, argv);                                                  \
        });                                                                                        \
    }
