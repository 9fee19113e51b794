#include "cad/dxf_writer.h"

#include "cad/dxf_locale.h"
#include "cad/dxf_memory_writer.h"
#include "cad/dxf_objects_section.h"
#include "platform/text_file.h"
#include "site/site_cad_record.h"
#include "text/program_texts.h"
#include "text/unicode_text.h"

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace veltrano {

namespace {

constexpr const char* kCraneLayer = "CRANE_OBJECT";
constexpr const char* kTextStyle = "Standard";
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

bool R2000(DxfVersion v) {
    return v == DxfVersion::R2000;
}

// The entity's centre (or any point) in the coordinates of its own plane:
// the drawing format stores arcs and circles so.
CadPoint ToPlane(const CadPoint& p, const CadPoint& normal) {
    CadPoint ax, ay;
    PlaneAxes(normal, ax, ay);
    const double len = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    const CadPoint n = len > 0.0 ? CadPoint{normal.x / len, normal.y / len, normal.z / len}
                                 : CadPoint{0.0, 0.0, 1.0};
    return {p.x * ax.x + p.y * ax.y + p.z * ax.z, p.x * ay.x + p.y * ay.y + p.z * ay.z,
            p.x * n.x + p.y * n.y + p.z * n.z};
}

// A text as the drawing format holds it on one line in any code page: a
// character beyond ASCII as "\U+XXXX", a control character as a blank.
std::string DxfText(const std::string& text) {
    std::string out;
    for (const char32_t c : ToUtf32(text)) {
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            char buf[10];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += '?';
        }
    }
    return out;
}

bool IsUp(const CadPoint& n) {
    return n.x == 0.0 && n.y == 0.0 && n.z > 0.0;
}

class Writer {
public:
    Writer(DL_Dxf& dxf, DL_WriterA& dw, DxfVersion v) : dxf_(dxf), dw_(dw), v_(v) {}

    // The crane's entities on the crane's layer, the ground slab's on its own.
    DL_Attributes Attributes(const CadDocEntity& e, const char* layer) const {
        const int colour = std::clamp<int>(e.penColor, 0, 256);
        return DL_Attributes(layer, colour, 0, "BYLAYER", 1.0);
    }

    // The entity's type and common part, as the library writes them.
    void Begin(const char* type, const DL_Attributes& a, const char* subclass) {
        dw_.entity(type);
        if (R2000(v_)) dw_.dxfString(100, "AcDbEntity");
        dw_.entityAttributes(a);
        if (R2000(v_) && subclass) dw_.dxfString(100, subclass);
    }

    void Entity(const CadDocEntity& e, const char* layer) {
        const DL_Attributes a = Attributes(e, e.name == kCraneLayer       ? kCraneLayer
                                              : e.name == kGroundSlabName ? kGroundSlabName
                                                                          : layer);
        switch (e.type) {
        case CadEntityType::Line:
        // A dimension read from a drawing is written as what it shows: its
        // line.
        case CadEntityType::Dimension:
            dxf_.writeLine(dw_,
                           DL_LineData(e.points[0].x, e.points[0].y, e.points[0].z, e.points[1].x,
                                       e.points[1].y, e.points[1].z),
                           a);
            break;
        case CadEntityType::Circle:
        case CadEntityType::Arc: {
            // Centre in the entity's plane, thickness and extrusion: codes the
            // library's circle and arc calls do not write.
            const bool arc = e.type == CadEntityType::Arc;
            Begin(arc ? "ARC" : "CIRCLE", a, "AcDbCircle");
            if (e.thickness != 0.0) dw_.dxfReal(39, e.thickness);
            const CadPoint c = ToPlane(e.points[0], e.extrusion);
            dw_.coord(10, c.x, c.y, c.z);
            dw_.dxfReal(40, e.radius);
            if (!IsUp(e.extrusion)) dw_.coord(210, e.extrusion.x, e.extrusion.y, e.extrusion.z);
            if (arc) {
                if (R2000(v_)) dw_.dxfString(100, "AcDbArc");
                dw_.dxfReal(50, e.startAngle * kRadToDeg);
                dw_.dxfReal(51, e.endAngle * kRadToDeg);
            }
            break;
        }
        case CadEntityType::Face: {
            const auto& p = e.points;
            dxf_.write3dFace(dw_,
                             DL_3dFaceData(p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, p[2].x,
                                           p[2].y, p[2].z, p[3].x, p[3].y, p[3].z),
                             a);
            break;
        }
        case CadEntityType::Polyface:
            Polyface(e, a);
            break;
        case CadEntityType::Polyline: {
            Begin("POLYLINE", a, "AcDb3dPolyline");
            dw_.dxfInt(66, 1);
            dw_.coord(10, 0.0, 0.0, 0.0);
            dw_.dxfInt(70, 8 | (e.closed ? 1 : 0));
            for (const auto& v : e.vertices) {
                Begin("VERTEX", a, "AcDbVertex");
                if (R2000(v_)) dw_.dxfString(100, "AcDb3dPolylineVertex");
                dw_.coord(10, v.x, v.y, v.z);
                dw_.dxfInt(70, 32);
            }
            Begin("SEQEND", a, nullptr);
            break;
        }
        case CadEntityType::Text: {
            // The insertion point in the text's own plane, as the format
            // keeps it; the library's text takes the angle in radians.
            const CadPoint p = ToPlane(e.points[0], e.extrusion);
            DL_TextData t(p.x, p.y, p.z, 0.0, 0.0, 0.0, e.textHeight > 0.0 ? e.textHeight : 12.0,
                          1.0, 0, 0, 0, DxfText(e.text), kTextStyle, e.rotation / kRadToDeg);
            dxf_.writeText(dw_, t, a);
            if (!IsUp(e.extrusion)) dw_.coord(210, e.extrusion.x, e.extrusion.y, e.extrusion.z);
            break;
        }
        case CadEntityType::Other:
            // Nothing the program draws; only read from other drawings.
            break;
        case CadEntityType::Insert: {
            const DL_InsertData d(e.blockName, e.points[0].x, e.points[0].y, e.points[0].z,
                                  e.scale.x, e.scale.y, e.scale.z, e.rotation, 1, 1, 0.0, 0.0);
            dxf_.writeInsert(dw_, d, a);
            if (e.siteObject > 0) SiteObjectData(e.siteObject);
            break;
        }
        }
    }

    // A polyface mesh: the vertex flags and the faces' vertex numbers are codes
    // the library's vertex record lacks.
    void Polyface(const CadDocEntity& e, const DL_Attributes& a) {
        Begin("POLYLINE", a, "AcDbPolyFaceMesh");
        dw_.dxfInt(66, 1);
        dw_.coord(10, 0.0, 0.0, 0.0);
        dw_.dxfInt(70, 64);
        dw_.dxfInt(71, static_cast<int>(e.vertices.size()));
        dw_.dxfInt(72, static_cast<int>(e.faces.size()));
        for (const auto& v : e.vertices) {
            Begin("VERTEX", a, "AcDbVertex");
            if (R2000(v_)) dw_.dxfString(100, "AcDbPolyFaceMeshVertex");
            dw_.coord(10, v.x, v.y, v.z);
            dw_.dxfInt(70, 192);
        }
        for (const auto& f : e.faces) {
            DL_Attributes fa = a;
            if (f[4] > 0 && f[4] <= 255) fa.setColor(f[4]);
            Begin("VERTEX", fa, "AcDbFaceRecord");
            dw_.coord(10, 0.0, 0.0, 0.0);
            dw_.dxfInt(70, 128);
            for (int k = 0; k < 4; ++k)
                if (f[static_cast<std::size_t>(k)] != 0)
                    dw_.dxfInt(71 + k, f[static_cast<std::size_t>(k)]);
        }
        Begin("SEQEND", a, nullptr);
    }

    // The inserts drawn for one job-site object carry its number; the
    // first of them also its record and the box its entities were drawn in.
    void SiteObjectData(std::int32_t index) {
        dw_.dxfString(1001, kCadRecordApp);
        dw_.dxfString(1000, kSiteObjectTag);
        dw_.dxfInt(1071, index);
        if (!written_.insert(index).second || !doc_) return;
        const auto record = doc_->SiteRecords.find(index);
        const auto box = boxes_.find(index);
        if (record == doc_->SiteRecords.end() || record->second.fields.empty() ||
            box == boxes_.end())
            return;
        const CadExtents& b = box->second;
        dw_.dxfString(1000, kSiteObjectDrawn);
        for (double v : {b.x1, b.y1, b.x2, b.y2, b.z1, b.z2})
            dw_.dxfReal(1040, v);
        for (const CadXData& g : record->second.fields)
            dw_.dxfString(g.code, g.value);
    }
    void SetDocument(const CadDocument* doc) {
        doc_ = doc;
        boxes_ = doc->SiteObjectExtents();
    }

private:
    DL_Dxf& dxf_;
    DL_WriterA& dw_;
    DxfVersion v_;
    const CadDocument* doc_ = nullptr;
    std::map<std::int32_t, CadExtents> boxes_;
    std::set<std::int32_t> written_;
};

// The layer of a block's insert: the crane's, or the ground slab's, when
// every entity of the block is on it.
const char* LayerOfBlock(const CadDocBlock& b) {
    for (const char* layer : {kCraneLayer, kGroundSlabName})
        if (!b.entities.empty() &&
            std::all_of(b.entities.begin(), b.entities.end(),
                        [&](const CadDocEntity& e) { return e.name == layer; }))
            return layer;
    return "0";
}

} // namespace

DxfVersion DxfVersionForChoice(int listIndex) {
    return listIndex == 0 ? DxfVersion::R12 : DxfVersion::R2000;
}

std::filesystem::path WithDxfExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".dxf") return path;
    std::filesystem::path out = path;
    out += ".dxf";
    return out;
}

Status WriteDxf(const CadDocument& doc, const std::filesystem::path& path, DxfVersion version) {
    const std::string shown = path.string();
    const DL_Codes::version code = version == DxfVersion::R12 ? DL_Codes::AC1009 : DL_Codes::AC1015;
    std::string bytes;
    {
        const ScopedNumericLocale classic;
        DL_Dxf dxf;
        // The whole drawing is made in memory and saved in one write below.
        auto dw = std::make_unique<DxfMemoryWriter>(code);
        DxfMemoryWriter::SetLibraryVersion(dxf, code);
        Writer w(dxf, *dw, version);
        w.SetDocument(&doc);
        const bool v2000 = version == DxfVersion::R2000;

        // Header: the version (the library's), inches and the extents.
        dxf.writeHeader(*dw);
        if (v2000) {
            dw->dxfString(9, "$INSUNITS");
            dw->dxfInt(70, 1);
        }
        const CadExtents ext = doc.Extents().value_or(CadExtents{});
        dw->dxfString(9, "$EXTMIN");
        dw->coord(10, ext.x1, ext.y1, ext.z1);
        dw->dxfString(9, "$EXTMAX");
        dw->coord(10, ext.x2, ext.y2, ext.z2);
        dw->sectionEnd();

        // Tables.
        dw->sectionTables();
        dxf.writeVPort(*dw);
        dw->tableLinetypes(3);
        dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
        dw->tableEnd();
        dw->tableLayers(3);
        dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
        dxf.writeLayer(*dw, DL_LayerData(kCraneLayer, 0),
                       DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
        dxf.writeLayer(*dw, DL_LayerData(kGroundSlabName, 0),
                       DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
        dw->tableEnd();
        dw->tableStyle(1);
        // Named as the library knows it, so that the dimension style refers
        // to it by its handle.
        dxf.writeStyle(*dw, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(2);
        dxf.writeAppid(*dw, "ACAD");
        dxf.writeAppid(*dw, kCadRecordApp);
        dw->tableEnd();
        dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
        if (v2000) {
            dxf.writeBlockRecord(*dw);
            for (const auto& b : doc.blocks())
                dxf.writeBlockRecord(*dw, b.name);
            dw->tableEnd();
        }
        dw->sectionEnd();

        // Blocks.
        dw->sectionBlocks();
        if (v2000) {
            for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
                dxf.writeBlock(*dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
                dxf.writeEndBlock(*dw, name);
            }
        }
        for (const auto& b : doc.blocks()) {
            dxf.writeBlock(*dw, DL_BlockData(b.name, 0, b.base.x, b.base.y, b.base.z));
            for (const auto& e : b.entities)
                w.Entity(e, "0");
            dxf.writeEndBlock(*dw, b.name);
        }
        dw->sectionEnd();

        // Entities: the inserts of the crane's blocks on the crane's layer.
        dw->sectionEntities();
        for (const auto& e : doc.entities()) {
            const char* layer = "0";
            if (e.type == CadEntityType::Insert)
                if (const CadDocBlock* b = doc.BlockByName(e.blockName)) layer = LayerOfBlock(*b);
            w.Entity(e, layer);
        }
        dw->sectionEnd();
        if (v2000) WriteDxfObjectsSection(*dw);
        dw->dxfEOF();
        bytes = dw->bytes();
    }
    if (!WriteFileAtomic(path, bytes))
        return AppError{errnum::PathFileAccess,
                        FillText(ProgramText(ProgramTextId::CadDrawingNotWritten), {shown})};
    return {};
}

} // namespace veltrano
