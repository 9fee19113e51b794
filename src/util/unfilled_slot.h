#pragma once
// A slot of a lower core area that a higher layer fills as the program starts
// (the open project's parts, the selected crane's readers). Read while still
// empty, the program stops with a message naming the slot instead of reading
// through a null pointer.
namespace veltrano {

[[noreturn]] void FailUnfilledSlot(const char* what);

// A slot read through a function the higher layer installs (the selected
// crane's parts: the scene hands out the record of whichever crane is
// selected at the moment of reading).
template <typename T> class ReaderSlot {
public:
    using Reader = T& (*)();

    explicit constexpr ReaderSlot(const char* what) : what_(what) {}

    void Install(Reader reader) { reader_ = reader; }

    T& Read() const {
        if (!reader_) FailUnfilledSlot(what_);
        return reader_();
    }

private:
    const char* what_;
    Reader reader_ = nullptr;
};

} // namespace veltrano
