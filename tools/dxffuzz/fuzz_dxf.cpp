// libFuzzer target for the DXF reader: any bytes must give a document or an
// error, never a crash, a hang or an unbounded allocation.
#include "cad/cad_document.h"
#include "cad/dxf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veltrano::CadDocument doc;
    (void)veltrano::ReadDxfBytes(std::string_view(reinterpret_cast<const char*>(data), size),
                                 "fuzz.dxf", doc);
    (void)doc.Extents();
    return 0;
}
