#pragma once
// Colliding objects kept as they were last drawn. Every part that comes
// within the clearance of an object draws it again, so one check draws the
// same object many times over: the lines and circles of an object drawn with
// every value its drawing is made from the same, bit for bit (its fields, the
// view, the colour, width and margin), are sent to the target again as they
// were in place of being worked out again.
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "site/site_objects.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace veltrano {

class CollidingObjectDrawings {
public:
    // Draws object `index` of the site as DrawCollidingObject would, with the
    // same calls to the target in the same order.
    void Draw(DrawingTarget* target, std::int32_t index, const SiteObject& object,
              const ViewState& view, Rgb colour, std::int32_t width, float margin);
    // How many objects' drawings are kept.
    std::size_t size() const { return kept_.size(); }
    void clear() { kept_.clear(); }

    // What DrawCollidingObject reads, as bits.
    struct Inputs {
        std::int16_t type = 0, flip = 0, outlineWidth = 0;
        std::int16_t mode = 0, rotation = 0, drawStyle = 0;
        std::uint32_t corners[14] = {}; // X1 .. Z2, X3 .. Z4, angle, tilt
        std::uint64_t scale = 0;
        std::uint32_t origin[3] = {};
        std::int32_t colour = 0, width = 0;
        std::uint32_t margin = 0;
        bool operator==(const Inputs&) const = default;
    };
    // One call to the target, with the pen width it was made with.
    struct Primitive {
        bool circle = false;
        float drawWidth = 1;
        Rgb colour = 0;
        double v[7] = {}; // a line's ends, or a circle's centre, radius, arc and aspect
    };

private:
    struct Kept {
        Inputs inputs;
        std::vector<Primitive> drawn;
    };
    std::unordered_map<std::int32_t, Kept> kept_;
};

} // namespace veltrano
