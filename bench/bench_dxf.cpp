// DXF files: reading and converting a drawing of 10,000 entities (target at
// most 1 s), and exporting a site of 1,000 boxes as drawn into the 3-D view
// (target at most 200 ms); reading drawings whose values are longer than
// dxflib's line buffer of 1,024 bytes: the test file of a 1,100-character
// MTEXT, and 2,000 MTEXTs of 2,006 characters each (each at most 1 s).
#include "cad/cad_convert.h"
#include "cad/cad_document.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "platform/text_file.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace veltrano;
namespace fs = std::filesystem;

// 1,000 boxes of six faces, each its own block inserted once.
CadDocument BoxSite() {
    CadDocument doc;
    doc.SetMapping({0, 0, 0, 1.0 / 12.0});
    for (int k = 0; k < 1000; ++k) {
        const double x = (k % 40) * 30.0, z = (k / 40) * 30.0, s = 20, h = 10 + k % 7;
        for (int f = 0; f < 6; ++f) {
            const double c[12] = {x, 0, z, x + s, 0, z, x + s, h, z + s, x, h, z + s};
            doc.AddFace(c, 0x808080, f == 0, f == 5);
        }
    }
    return doc;
}

const fs::path& TenThousand() {
    static const fs::path path = [] {
        CadDocument doc;
        doc.SetMapping({0, 0, 0, 1.0 / 12.0});
        for (int k = 0; k < 10000; ++k) {
            const double x = (k % 100) * 10.0, z = (k / 100) * 10.0;
            if (k % 2)
                doc.AddLine(x, 0, z, x + 5, 3, z + 5, 0, 1, false, false);
            else {
                const double c[12] = {x, 0, z, x + 5, 0, z, x + 5, 0, z + 5, x, 0, z + 5};
                doc.AddFace(c, 0xFF, true, true);
            }
        }
        const fs::path p = fs::temp_directory_path() / "veltrano_bench_10000.dxf";
        if (!WriteDxf(doc, p, DxfVersion::R2000)) std::abort();
        return p;
    }();
    return path;
}

void BM_ReadAndConvert10000(benchmark::State& state) {
    const fs::path& path = TenThousand();
    for (auto _ : state) {
        CadDocument doc;
        if (!ReadDxf(path, doc)) std::abort();
        const CadConversion c = ConvertCadDrawing(doc, nullptr, {});
        benchmark::DoNotOptimize(c.objects.size());
    }
}
BENCHMARK(BM_ReadAndConvert10000)->Unit(benchmark::kMillisecond);

void BM_ReadLongMTextFile(benchmark::State& state) {
    // Run from the source folder, or with VELTRANO_SOURCE_DIR naming it.
    const char* source = std::getenv("VELTRANO_SOURCE_DIR");
    const fs::path path =
        fs::path(source ? source : ".") / "tests" / "cad" / "files" / "long_mtext.dxf";
    for (auto _ : state) {
        CadDocument doc;
        if (!ReadDxf(path, doc)) std::abort();
        benchmark::DoNotOptimize(doc.entities().size());
    }
}
BENCHMARK(BM_ReadLongMTextFile)->Unit(benchmark::kMillisecond);
VELTRANO_BENCH_LIMIT("BM_ReadLongMTextFile", 1.0, "s");

void BM_Read2000LongMTexts(benchmark::State& state) {
    std::string bytes = "  0\nSECTION\n  2\nENTITIES\n";
    const std::string text(2006, 'x');
    for (int k = 0; k < 2000; ++k)
        bytes += "  0\nMTEXT\n  8\n0\n 10\n" + std::to_string(k * 10) +
                 ".0\n 20\n0.0\n 30\n0.0\n 40\n12.0\n  1\n" + text + "\n";
    bytes += "  0\nENDSEC\n  0\nEOF\n";
    for (auto _ : state) {
        CadDocument doc;
        if (!ReadDxfBytes(bytes, "long.dxf", doc)) std::abort();
        benchmark::DoNotOptimize(doc.entities().size());
    }
}
BENCHMARK(BM_Read2000LongMTexts)->Unit(benchmark::kMillisecond);
VELTRANO_BENCH_LIMIT("BM_Read2000LongMTexts", 1.0, "s");

void BM_Export1000Boxes(benchmark::State& state) {
    const CadDocument doc = BoxSite();
    const fs::path p = fs::temp_directory_path() / "veltrano_bench_export.dxf";
    for (auto _ : state)
        if (!WriteDxf(doc, p, DxfVersion::R2000)) std::abort();
}
BENCHMARK(BM_Export1000Boxes)->Unit(benchmark::kMillisecond);

} // namespace
