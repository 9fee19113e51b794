#pragma once
// The dimension entries a telescopic crane type reads, written as ranges of
// entry numbers: the list its set-up checks, entry by entry, before it
// writes anything.
#include <array>
#include <cstddef>

namespace veltrano {

struct EntryRange {
    int from, to; // both read
};

// The entry numbers of the ranges in their order. `N` is their count; a list
// that counts more or fewer does not compile.
template <std::size_t N, std::size_t R>
constexpr std::array<int, N> EntryList(const EntryRange (&ranges)[R]) {
    std::array<int, N> entries{};
    std::size_t i = 0;
    for (const EntryRange& r : ranges)
        for (int n = r.from; n <= r.to; ++n) {
            if (i == N) throw "more entries than the list holds";
            entries[i++] = n;
        }
    if (i != N) throw "fewer entries than the list holds";
    return entries;
}

} // namespace veltrano
