#pragma once
// The undercarriage points both crawler drawers work from: the crane centre,
// the eight frame corners and the track outline the kinematics wrote, moved
// through the carrier frame; the tumbler radius and the disc aspect of the
// current heading.
#include "geometry/matrix4.h"
#include "parts/crawlers.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"

#include <array>

namespace veltrano {

struct CrawlerLayout {
    const CraneTypeContext& c;
    DrawingTarget& t;
    const WindowValues& w;
    bool printLike;
    float r = 0.0f;
    float aspect = 1.0f;
    std::array<Point4, 9> P{}; // frame corners 1..8
    Point4 C;

    const Matrix4& Carrier() const { return c.Model->Matrices.CarrierMatrix(); }
    Point4 ToPage(const Point4& model) const {
        return TransformToPage(Carrier(), {model.x, model.y, model.z, 1.0f}, c.Origin);
    }
    // x of corner i, z of corner j, through the carrier frame.
    Point4 F(int i, int j) const {
        const Point4& pi = P[static_cast<std::size_t>(i)];
        const Point4& pj = P[static_cast<std::size_t>(j)];
        return ToPage({pi.x - C.x, 0.0f, C.z - pj.z, 1.0f});
    }
    // The end of tumbler axis k on track face m.
    Point4 A(int k, int m) const {
        const auto& X = c.Model->Lattice.CrawlerPage;
        const auto ks = static_cast<std::size_t>(k), ms = static_cast<std::size_t>(m);
        return ToPage({X.X[ks] - X.X[0], r, X.Z[0] - X.Z[ms], 1.0f});
    }
    // The back (sign -1) or front (+1) of tumbler k on face m, in plan.
    Point4 T(int k, int m, float sign) const {
        const auto& X = c.Model->Lattice.CrawlerPage;
        const auto ks = static_cast<std::size_t>(k), ms = static_cast<std::size_t>(m);
        return ToPage({X.X[ks] + sign * r - X.X[0], X.Y[ks] - X.Y[0], X.Z[0] - X.Z[ms], 1.0f});
    }
    Status Track(const Point4& a, const Point4& b, const Point4& d, const Point4& e,
                 bool raise = false) const {
        return DrawCrawlerRollers(t, w, printLike, c.DrawingScale, c.Pose->CarrierAngle, a, b, d, e,
                                  r, aspect, raise);
    }
    void Box(const Point4& a, const Point4& b, double hb, double ht, Rgb fill) const {
        FramedBox(t, a.x, ht, b.x, hb, fill);
    }
};

// The built-in crawler part in place of the standard tracks: by the heading
// in elevation, in the CAD document, and its plan pieces (the standard plan's
// body and frame follow them).
Status DrawBuiltInCrawlerElevation(const CrawlerLayout& u, Rgb colour);
Status DrawBuiltInCrawler3D(const CrawlerLayout& u, Rgb colour);
Status DrawBuiltInCrawlerPlan(const CrawlerLayout& u, Rgb colour);

} // namespace veltrano
