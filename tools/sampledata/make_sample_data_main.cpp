// Writes the invented sample crane data folder: make_sample_data <folder>;
// or an invented library of N configurations for the search's tests and
// benchmark: make_sample_data --library N <folder> [seed].
#include "crane_library.h"
#include "sample_data.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--library") {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (*end != '\0' || n < 1 || n > 100000) {
            std::cerr << "make_sample_data: the number of configurations must be 1 to 100000\n";
            return 2;
        }
        unsigned long seed = 1;
        if (argc == 5) seed = std::strtoul(argv[4], nullptr, 10);
        veltrano::sample::LibraryShape shape;
        shape.Configurations = static_cast<int>(n);
        auto st = veltrano::sample::GenerateCraneLibrary(argv[3], shape,
                                                         static_cast<std::uint32_t>(seed));
        if (!st) {
            std::cerr << st.error().description << "\n";
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: make_sample_data <folder>\n"
                     "       make_sample_data --library N <folder> [seed]\n";
        return 2;
    }
    auto st = veltrano::sample::WriteSampleDataFolder(argv[1]);
    if (!st) {
        std::cerr << st.error().description << "\n";
        return 1;
    }
    return 0;
}
