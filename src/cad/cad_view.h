#pragma once
// The 3-D view of a CAD document, drawn in software: a parallel projection
// from three view angles, zoom, pan and orbit, and the three render modes.
// A frame is a list of 2-D polygons and lines in pixels, sorted from back to
// front, that a painter replays in order; hit tests and window selections
// work on the frame last drawn.
#include "cad/cad_document.h"
#include "scene/drawing_target.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace veltrano {

enum class CadRenderMode { Wire = 1, Hide = 2, Shade = 3 };

struct CadScreenPoint {
    float x = 0.0f, y = 0.0f;
};

enum class CadItemKind : std::uint8_t { Polygon, Line };

struct CadViewItem {
    CadItemKind kind = CadItemKind::Line;
    std::uint32_t first = 0; // into CadFrame::points
    std::uint32_t count = 0;
    bool filled = false;
    Rgb fill = 0;
    // Polygon: bit i set draws the edge from point i to point i + 1.
    std::uint32_t edgeMask = 0;
    Rgb pen = 0;
    float depth = 0.0f;       // larger is nearer the viewer
    bool ground = false;      // part of the ground slab, drawn before the rest
    std::int32_t entity = -1; // the model-space entity it belongs to
};

struct CadFrame {
    int width = 0, height = 0;
    Rgb background = 0xFFFFFF;
    std::vector<CadScreenPoint> points;
    std::vector<CadViewItem> items;
};

class CadView {
public:
    CadView();

    // The picture's size in pixels.
    void SetViewport(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Rotations in degrees: the tilt from the plan (about the screen's
    // horizontal), a roll, and the turn about the drawing's Z axis.
    void SetViewAngles(const std::array<float, 3>& angles);
    const std::array<float, 3>& ViewAngles() const { return angles_; }

    // "S" scales by the factor about the picture's centre; "E" and "A" fit the
    // whole drawing (an empty drawing gets a default view of 100 feet about
    // the origin).
    void Zoom(const CadDocument& doc, char mode, double factor);
    // Scales by the factor keeping the drawing point under the pixel (x, y)
    // where it is on the picture.
    void ZoomAbout(double factor, double x, double y);
    // Fits the model-space entities of that name (the crane's parts); the
    // whole drawing when there are none. True when they were found.
    bool ZoomOnNamed(const CadDocument& doc, const std::string& name);
    // The lift scene's own view: the crane at the middle of the picture and
    // everything but the ground slab around it in sight. Without crane parts
    // the rest is fitted; with nothing but the slab, the whole drawing.
    void ZoomOnScene(const CadDocument& doc);
    double scale() const { return scale_; } // pixels per inch
    // Moves the picture by a mouse movement in pixels.
    void Pan(double dx, double dy);
    // Turns the view by a mouse movement in pixels: across turns about Z,
    // up and down tilts. The tilt stays between the plan (0) and 85
    // degrees, 5 above the horizon: the eye never goes under the ground.
    void Orbit(double dx, double dy);

    void SetRenderMode(CadRenderMode m) { mode_ = m; }
    CadRenderMode renderMode() const { return mode_; }
    void SetBackground(Rgb c) { background_ = c; }
    Rgb background() const { return background_; }

    // Draws the document as it now is.
    const CadFrame& Render(const CadDocument& doc);
    const CadFrame& lastFrame() const { return frame_; }

    // The model-space entity nearest the viewer at the pixel (within the
    // tolerance of an edge or line, or inside a filled face), or none.
    std::optional<std::size_t> HitTest(double x, double y, double tolerance = 3.0) const;
    // The model-space entities drawn wholly inside the rectangle, in order.
    std::vector<std::size_t> SelectWindow(double x1, double y1, double x2, double y2) const;

    // A drawing point in pixels and its depth, with the present view.
    CadScreenPoint Project(const CadPoint& p, float* depth = nullptr) const;

private:
    struct Prim {
        CadItemKind kind;
        std::uint32_t first, count;
        std::uint32_t edgeMask;
        Rgb colour;     // pen
        Rgb fillColour; // filled faces
        bool hollow;    // drawn as an outline in every mode
        bool wire, surface;
        // A side face of a cylinder or band, and the side face across its
        // edge 1: where one faces the viewer and the other not, that edge is
        // on the outline.
        bool side;
        // Part of the ground slab: the eye is always above the ground, so
        // nothing on it can be behind it.
        bool ground;
        std::int32_t neighbour;
        CadPoint normal;
        std::int32_t entity;
    };
    void Build(const CadDocument& doc);
    void Tessellate(const CadDocument& doc, const CadDocEntity& e, std::int32_t top,
                    const std::array<double, 12>* m, Rgb inherited, int depth);
    bool AddPrim(CadItemKind kind, const std::vector<CadPoint>& pts, std::uint32_t edgeMask,
                 Rgb pen, Rgb fill, bool hollow, bool wire, bool surface, std::int32_t top);
    void UpdateRotation();
    // Fits the points of every primitive, or of those whose entity is
    // marked; false when there are none. With a centre, the picture is
    // centred on that drawing point and scaled to hold the points about it.
    bool FitPoints(const std::vector<char>* entities, const CadPoint* centre = nullptr);
    // The model-space entities that are, or insert a block holding, an
    // entity of that name.
    std::vector<char> Named(const CadDocument& doc, const std::string& name, bool* any) const;
    // The centre of the points of the marked entities' primitives.
    std::optional<CadPoint> CentreOf(const std::vector<char>& entities) const;

    int width_ = 800, height_ = 600;
    std::array<float, 3> angles_{60.0f, 0.0f, 20.0f};
    std::array<double, 9> rot_{};
    CadPoint target_{};
    double scale_ = 0.5;
    CadRenderMode mode_ = CadRenderMode::Shade;
    Rgb background_ = 0xFFFFFF;

    // The drawing in 3-D, built again when the document changes.
    const CadDocument* builtFor_ = nullptr;
    std::uint64_t builtRevision_ = ~std::uint64_t{0};
    std::vector<CadPoint> meshPoints_;
    std::vector<Prim> prims_;

    CadFrame frame_;
};

// The colour an entity's palette index shows on the background: the
// foreground index shows black on a light background and white on a dark one.
Rgb CadDisplayColour(int index, Rgb background);

} // namespace veltrano
