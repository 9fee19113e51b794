// Prints crane data files as text: crane_data_dump <file>...
#include "dump_text.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: crane_data_dump <file>...\n";
        return 2;
    }
    int rc = 0;
    for (int i = 1; i < argc; ++i) {
        auto text = veltrano::dump::DumpDataFile(argv[i]);
        // The heading is printed only when several files are given, so a single file's dump stays
        // plain.
        if (argc > 2) std::cout << "== " << argv[i] << '\n';
        if (text) {
            std::cout << *text;
        } else {
            std::cerr << text.error().description << '\n';
            // A failing file does not stop the ones after it.
            rc = 1;
        }
    }
    return rc;
}
