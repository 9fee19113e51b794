#pragma once
// A slot of a lower core area that a higher layer fills as the program starts
// (the open project's parts, the selected crane's readers). Read while still
// empty, the program stops with a message naming the slot instead of reading
// through a null pointer.
namespace veltrano {

[[noreturn]] void FailUnfilledSlot(const char* what);

} // namespace veltrano
