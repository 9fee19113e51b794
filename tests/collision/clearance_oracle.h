#pragma once
// A brute-force reference for the clearance kernel, written apart from it: a
// site object is rebuilt from the site drawer's placement rules as a set of
// parametric surface patches, sampled densely, with an inside test by the
// half-spaces of its own faces. The sampled minimum is a real distance, so
// it can never lie below the true one; the search narrows the sampling around
// its best pairs until the samples are 0.005 ft apart.
#include "collision/clearance_kernel.h"
#include "site/site_objects.h"

#include <functional>
#include <vector>

namespace veltrano::oracle {

struct Patch {
    // point(u, v) for u, v in 0..1, and its extent in each parameter (units).
    std::function<Vec3(double, double)> at;
    double len1 = 0, len2 = 0;
};

struct Shape {
    std::vector<Patch> patches;
    // Closed solids: the planes of their flat faces and a point inside.
    std::vector<std::array<Vec3, 2>> planes; // point on plane, normal (either way)
    Vec3 centre;
    bool solid = false;
    // Cylinders: an analytic inside test instead.
    bool cylinder = false;
    Vec3 axisA, axisB;
    double radius = 0;

    bool Inside(Vec3 p, double tol) const;
};

// The object as the site drawer places it, drawing units with the given
// scale and origin 0 (page z = -z / scale).
Shape FromSiteObject(const SiteObject& o, double scale);
// A segment as a one-parameter patch.
Shape FromSegment(Vec3 a, Vec3 b);

struct Result {
    double distance = 0;
    bool sampleInside = false; // a sample of the first shape lies inside the second
};
// Sampled distance between a segment and a shape; `spacing` is the sample
// spacing along the segment for the inside test (units).
Result SegmentToShape(Vec3 a, Vec3 b, const Shape& s, double spacing);
// Sampled distance from a point to a shape.
double PointToShape(Vec3 p, const Shape& s);

} // namespace veltrano::oracle
