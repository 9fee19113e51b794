#pragma once
// Mixing 64-bit words into a hash, for keys the program hashes itself.
#include <cstdint>

namespace veltrano {

inline constexpr std::uint64_t kHashMixStart = 0x243f6a8885a308d3ull;

// `hash` with `word` mixed in: a multiply, then the high bits folded down.
inline std::uint64_t MixHashWord(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 29);
}

} // namespace veltrano
