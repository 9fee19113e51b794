// The main of an area's window test program: one QApplication, set up as
// Qt Test's own main sets it up, then the registered test classes.

#include "support/ui/ui_test_registry.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace veltrano::test {
namespace {

// Test classes register while namespace-scope constants are initialised, before main and in no
// fixed order between source files. A static inside the function is built on the first call, so it
// exists whichever comes first. The map runs the classes in name order.
std::map<std::string, UiTestRun>& Registry() {
    static std::map<std::string, UiTestRun> registry;
    return registry;
}

} // namespace

bool RegisterUiTest(const char* className, UiTestRun run) {
    // A second class of the same name is not added; the first one stays.
    Registry().emplace(className, std::move(run));
    return true;
}

} // namespace veltrano::test

int main(int argc, char* argv[]) {
    using veltrano::test::Registry;
    std::string only;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // The size less one leaves out the closing null, so "--class=Foo" gives "Foo". The option
        // is kept from Qt Test, which would not know it.
        constexpr const char kClass[] = "--class=";
        if (i > 0 && std::strncmp(argv[i], kClass, sizeof kClass - 1) == 0)
            only = argv[i] + sizeof kClass - 1;
        else
            args.push_back(argv[i]);
    }
    // Counted before the null is added, so that argv[argc] is the null as in any main.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);

    // QApplication holds count by reference and takes out the arguments it knows, so the tests see
    // what is left.
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);

    if (!only.empty()) {
        auto found = Registry().find(only);
        if (found == Registry().end()) {
            std::fprintf(stderr, "no window test class named %s in this program\n", only.c_str());
            return 2;
        }
        return found->second(count, args.data());
    }
    int failed = 0;
    for (auto& [name, run] : Registry())
        if (run(count, args.data()) != 0) ++failed;
    // The exit code is the number of failed classes, not of failed test functions.
    return failed;
}
