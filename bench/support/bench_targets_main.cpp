// The main of the core benchmark programs: the benchmarks, then their
// targets.
#include "bench_targets.h"

int main(int argc, char** argv) {
    return veltrano::bench::RunWithTargets(argc, argv);
}
