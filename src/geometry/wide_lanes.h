#pragma once
// Loops of independent IEEE operations on doubles (quotients, and products
// and sums lane by lane) run twice as wide where the processor has AVX, and
// move lanes about in fewer steps where it has AVX2. Neither brings fused
// multiply-add (a separate extension, not asked for), so each lane is the
// same operation, rounded the same way, as in the SSE2 build and every result
// is the same bit for bit; only more lanes go through each instruction.
// Elsewhere the plain build runs.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
#define VELTRANO_WIDE_LANES __attribute__((target_clones("avx2", "avx", "default")))
#else
#define VELTRANO_WIDE_LANES
#endif
