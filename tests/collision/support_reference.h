#pragma once
// A certified reference for the clearance kernel, written apart from it. A
// convex shape is known only by its support function (the hull of a few
// points, an elliptic cylinder, either grown by a ball), and the distance of
// two shapes is the largest separation over directions n with |n| <= 1,
//   d = max  -h_A(n) - h_B(-n),
// a concave maximisation over the unit ball that the ellipsoid method solves
// without local optima. Every value it visits is a true lower bound of the
// distance, so "the kernel is at most the reference" is a proof that the
// kernel is never wider than the truth, and convergence makes it tight.
#include "collision/clearance_kernel.h"
#include "site/site_objects.h"

#include <vector>

namespace veltrano::reference {

struct Convex {
    std::vector<Vec3> points; // a polytope: the hull of these
    bool cylinder = false;    // else an elliptic cylinder:
    Vec3 a, b;                //   axis ends
    Vec3 u, v;                //   unit, square to the axis and to each other
    double ru = 0, rv = 0;    //   half-axes along u and v
    double ball = 0;          // grown by a ball of this radius

    // The support value max x.d and a point attaining it.
    double Support(Vec3 d, Vec3& at) const;
};

Convex Points(std::vector<Vec3> pts);

// The object as the site drawer places it, in drawing units: page x = x /
// scale + origin x, page y likewise, page z = -z / scale + origin z. The
// cylinder's section holds every form it is drawn in.
struct Page {
    double scale = 1;
    Vec3 origin;
    double margin = 0; // feet, cylinders only
};
// False for types with no solid.
bool FromSiteObject(const SiteObject& o, const Page& page, Convex& out);

// A lower bound of the distance between the two shapes, within about 1e-7 of
// their extent of the true distance. The search may stop as soon as its
// bound passes `enough`: the answer is then still a lower bound, above
// `enough`, but not the tight one.
double LowerDistance(const Convex& A, const Convex& B, double enough = 1e300);
double LowerDistance(Vec3 p, const Convex& A);

// A point of the shape (for cases that must meet): the mix of its points (or
// of its cylinder's section and axis) by the weights given in 0..1.
Vec3 InnerPoint(const Convex& c, const std::vector<double>& weights);

} // namespace veltrano::reference
