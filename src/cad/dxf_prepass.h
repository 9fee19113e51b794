#pragma once
// The DXF reader's own pass over a drawing before the library reads it:
// the file split into group-code and value pairs, each checked, and what the
// library's records leave out gathered for the import.
#include "cad/cad_document.h"
#include "text/program_texts.h"
#include "util/app_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::dxf {

// What the library's records leave out, per entity in file order.
struct EntityExtras {
    double thickness = 0.0;
    int flags = 0;
    std::array<std::int32_t, 4> faceVertices{};
    int line = 0;
    std::string layer;
    // The program's own extended data (of its application only).
    std::vector<CadXData> xdata;
    // MTEXT: its handle and those of the texts of its further columns.
    std::string handle;
    std::vector<std::string> columns;
};

struct VertexRecord {
    int flags = 0;
    CadPoint at;
    std::array<std::int32_t, 4> faceVertices{};
    int colour = -1;
    double bulge = 0.0;
};

struct Pair {
    int code;
    std::string_view value;
    int line; // of the code
};

// What the library takes in one value: its line buffer is 1,024 bytes.
inline constexpr std::size_t kLibraryLineLimit = 1000;
// The stand-in for a longer value: this mark and the value's number.
inline constexpr const char* kLongValueMark = "\x01";

struct PrePass {
    // Every group of the file up to its end-of-file mark, in order.
    std::vector<Pair> pairs;
    // The values too long for the library, by number.
    std::vector<std::string_view> longValues;
    // The header's unit and code page, -1 and "" when it names none.
    int insUnits = -1;
    int measurement = -1;
    std::string codePage;
    // Entities of kinds no reader here knows, by kind.
    std::map<std::string, int> unknownKinds;
    // Every POLYLINE's vertex and face records, in file order: the library's
    // vertex record has no flags and face numbers, and passes faces over.
    std::deque<std::vector<VertexRecord>> polylines;
    std::map<std::string, std::deque<EntityExtras>>
        byType;                            // CIRCLE, ARC, VERTEX, POLYLINE, LWPOLYLINE, INSERT
    std::deque<std::string> polylineKinds; // "POLYLINE" or "LWPOLYLINE"
    // The handles of the MTEXTs that continue another in its further
    // columns, wherever they stand.
    std::set<std::string> columnTexts;
};

std::string Upper(std::string s);
// A number as the drawing format writes it, whatever the program's locale.
std::optional<double> ParseReal(std::string_view v);
// A drawing that cannot be read, and the line that shows why.
AppError ReadFault(const std::string& name, int line, const std::string& why);
// The text of a reason in the interface language, its values filled in.
std::string Why(ProgramTextId id, std::initializer_list<std::string_view> args = {});

// Splits the file into pairs and checks each; fills what the library lacks.
Status Scan(std::string_view bytes, const std::string& name, PrePass& pre);

} // namespace veltrano::dxf
