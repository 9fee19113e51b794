#pragma once
// A hint that the memory at `p` is about to be read: the cache line holding
// it is asked for now, so that a loop over a long list does not wait on each
// element in turn. It changes nothing that is read; where the compiler has no
// such hint it does nothing.

namespace veltrano {

inline void PrefetchForRead(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p, 0, 3);
#else
    (void)p;
#endif
}

} // namespace veltrano
