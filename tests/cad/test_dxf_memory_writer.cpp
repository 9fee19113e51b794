// The in-memory writer gives the drawing library's calls exactly the bytes
// the library's own file writer gives them.
#include "cad/dxf_locale.h"
#include "cad/dxf_memory_writer.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>

namespace veltrano {
namespace {

// A header, a layer table and a few entities, the same calls on any writer.
void WriteSample(DL_Dxf& dxf, DL_WriterA& dw) {
    // writeHeader leaves the header section open, so the $EXTMIN variable still lands in it and
    // sectionEnd has to follow. The writer comes in as the library's base class, so both kinds
    // take the same calls.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$EXTMIN");
    dw.coord(10, -1.5, 0.0, 1e-7);
    dw.sectionEnd();
    dw.sectionTables();
    dw.tableLayers(1);
    dxf.writeLayer(dw, DL_LayerData("CRANE_OBJECT", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionEntities();
    const DL_Attributes a("0", 3, 0, "BYLAYER", 1.0);
    dxf.writeLine(dw, DL_LineData(0.1, 123456.789, -0.000001, 1e15, -2.25, 1.0 / 3.0), a);
    dxf.writeCircle(dw, DL_CircleData(10, 20, 30, 4.5), a);
    dxf.write3dFace(dw, DL_3dFaceData(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.0), a);
    // Zero with either sign, a tiny value, one with 16 digits and an endless fraction are where
    // two ways of formatting a number would first differ.
    for (double v : {0.0, -0.0, 1.0, 2.5e-17, 99999999.99999999, 7.0 / 9.0, -1234.5})
        dw.dxfReal(40, v);
    for (int v : {0, -1, 7, 255, 100000})
        dw.dxfInt(70, v), dw.dxfHex(5, v);
    dw.dxfString(1, std::string("text with, comma"));
    dw.sectionEnd();
    dw.dxfEOF();
}

std::string ThroughLibraryFile(DL_Codes::version v) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("veltrano_dxf_writer_" + std::to_string(int(v)) + ".dxf");
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(path.string().c_str(), v));
        EXPECT_TRUE(dw && !dw->openFailed());
        WriteSample(dxf, *dw);
        // The file must be closed before it is read back, or buffered bytes could be missing.
        dw->close();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(path);
    return bytes;
}

std::string ThroughMemory(DL_Codes::version v) {
    DL_Dxf dxf;
    DxfMemoryWriter dw(v);
    // Opening a file through out() also sets the version inside DL_Dxf, which steers what its
    // write methods put out. No file is opened here, so it is set by hand.
    DxfMemoryWriter::SetLibraryVersion(dxf, v);
    EXPECT_EQ(dxf.getVersion(), v);
    WriteSample(dxf, dw);
    return dw.bytes();
}

TEST(DxfMemoryWriter, WritesTheBytesOfTheLibraryFileWriter) {
    // This stays in force to the end of the test, covering both writers.
    const ScopedNumericLocale classic;
    for (DL_Codes::version v : {DL_Codes::AC1009, DL_Codes::AC1009_MIN, DL_Codes::AC1015}) {
        const std::string file = ThroughLibraryFile(v);
        // Without this check, two empty results would count as equal.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(ThroughMemory(v), file) << "version " << int(v);
    }
}

} // namespace
} // namespace veltrano
