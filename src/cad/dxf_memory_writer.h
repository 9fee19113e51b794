#pragma once
// The drawing library's low-level writer, into memory. The library's own
// file writer flushes its stream after every number, one system call each,
// which made a site's export several times slower than the drawing it
// writes. This writer gives the library the same group codes and values,
// formatted as its file writer formats them, into a string that the caller
// saves whole.

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <string>

namespace veltrano {

// The library's entity calls take its file writer's type: this one opens no
// file (an empty name) and overrides every output of it.
class DxfMemoryWriter : public DL_WriterA {
public:
    explicit DxfMemoryWriter(DL_Codes::version version) : DL_WriterA("", version) {}

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    const std::string& bytes() const { return out_; }

    // The library writes each version's group codes by the version it was
    // given when its file writer was made; it takes it only there. Asking
    // it for a writer of no file sets the version and opens nothing.
    static void SetLibraryVersion(DL_Dxf& dxf, DL_Codes::version version);

private:
    void GroupCode(int gc) const;

    mutable std::string out_;
};

} // namespace veltrano
