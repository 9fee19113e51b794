// Writes the invented sample crane data folder: make_sample_data <folder>.
#include "sample_data.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sample_data <folder>\n";
        return 2;
    }
    auto st = veltrano::sample::WriteSampleDataFolder(argv[1]);
    if (!st) {
        std::cerr << st.error().description << "\n";
        return 1;
    }
    return 0;
}
