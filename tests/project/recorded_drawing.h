#pragma once
// What a recording holds as text, so that two drawings compare byte for byte.
#include "scene/recording_target.h"

#include <sstream>
#include <string>

namespace veltrano::test {

// One primitive a line: kind, colour, text, points and radius.
inline std::string Drawn(const RecordingTarget& t) {
    std::ostringstream out;
    for (const RecordedPrimitive& p : t.primitives) {
        out << static_cast<int>(p.kind) << ' ' << p.colour << ' ' << p.text;
        for (std::size_t i = 0; i < p.xs.size(); ++i)
            out << ' ' << p.xs[i] << ',' << (i < p.ys.size() ? p.ys[i] : 0.0);
        out << ' ' << p.radius << '\n';
    }
    return out.str();
}

// A 3-D recording: one entity a line, block by block.
inline std::string DrawnIn3D(const RecordingTarget& t) {
    std::ostringstream out;
    for (const CadBlock& b : t.cadDocument().blocks()) {
        out << "block " << b.craneObject << '\n';
        for (const CadEntity& e : b.entities) {
            out << static_cast<int>(e.kind) << ' ' << e.colour << ' ' << e.radius;
            for (const double c : e.coords)
                out << ' ' << c;
            out << '\n';
        }
    }
    return out.str();
}

} // namespace veltrano::test
