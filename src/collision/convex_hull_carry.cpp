// A rigid part's hull carried into its next pose: the faces of the solid
// last built for the part are taken again for the moved points, each face's
// plane found anew from its own corners, so the corners are the points
// themselves and no face has to be searched for. Rounding makes the four
// corners of a drawn face lie a hair off one plane, on one side in one pose
// and on the other in the next; where two triangles so meet concave, the
// edge between them is turned. The faces are taken only when every point
// then lies on the inner side of every face, so the solid is the hull of
// the points within the hull's tolerance, as a build from nothing gives it.
#include "collision/clearance_kernel.h"

#include "collision/convex_shape_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace veltrano {

using namespace shape_helpers;

namespace {

// How many edges a face may be turned, on the whole, before the faces are
// given up: a swing of a few degrees turns an edge or two of a solid.
constexpr std::size_t kMostTurns = 4;

// The plane of the face through its first three corners, as the build
// finds a face's plane; false where they lie too near a line for it.
bool FacePlane(ConvexShape::Face& f, const std::vector<Vec3>& v, double faceTol) {
    const Vec3 a = v[static_cast<std::size_t>(f.loop[0])];
    const Vec3 ab = v[static_cast<std::size_t>(f.loop[1])] - a;
    const Vec3 ac = v[static_cast<std::size_t>(f.loop[2])] - a;
    const Vec3 nn = Cross(ab, ac);
    const double nl = Length(nn);
    // Clear of a line by its squares, else as the build asks it.
    const double side2 = std::max(Dot(ab, ab), Dot(ac, ac));
    if (!(nl * nl > 4 * faceTol * faceTol * side2) &&
        !(nl > faceTol * std::max(Length(ab), Length(ac))))
        return false;
    f.normal = (1.0 / nl) * nn;
    f.offset = Dot(f.normal, a);
    return true;
}

// Whether the plan's kept loops are whole: each of three corners or more,
// each corner one of the nv kept.
bool KeptLoopsWhole(const ConvexShape::SolidPlan& w, std::size_t nv) {
    int start = 0;
    for (int end : w.carriedLoopEnds) {
        if (end - start < 3 || static_cast<std::size_t>(end) > w.carriedLoops.size()) return false;
        for (int i = start; i < end; ++i) {
            const int id = w.carriedLoops[static_cast<std::size_t>(i)];
            if (id < 0 || static_cast<std::size_t>(id) >= nv) return false;
        }
        start = end;
    }
    return true;
}

// Whether every corner of the loop first..last lies within `near` of the
// plane of f.
template <class It>
bool Flat(const ConvexShape::Face& f, const std::vector<Vec3>& v, It first, It last, double near) {
    return std::all_of(first, last, [&](int id) {
        return std::fabs(Dot(f.normal, v[static_cast<std::size_t>(id)]) - f.offset) <= near;
    });
}

} // namespace

void ConvexShape::KeepFaces(const std::vector<Vec3>& pts, SolidPlan& w) const {
    // The corners are the points kept on the hull, in the points' order.
    w.carriedCorners.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < pts.size() && next < vertices_.size(); ++i) {
        const Vec3& p = pts[i];
        const Vec3& c = vertices_[next];
        if (p.x == c.x && p.y == c.y && p.z == c.z) {
            w.carriedCorners.push_back(static_cast<int>(i));
            ++next;
        }
    }
    w.carriedLoops.clear();
    w.carriedLoopEnds.clear();
    if (next != vertices_.size()) {
        w.carriedPoints = 0;
        return;
    }
    // Two triangles meeting all but flat, as a drawn face of the part whose
    // corners rounding has set a hair off one plane, are kept as the one
    // face of four corners they are of the part's own shape; the carry
    // parts it again the way its corners then lie.
    const std::size_t nv = vertices_.size(), nf = faces_.size();
    double mag = 0;
    for (const Vec3& v : vertices_)
        mag = std::max({mag, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    const double hair = 1e-6 * mag;
    std::vector<int>& faceOf = w.faceOfRun;
    faceOf.assign(nv * nv, -1);
    for (std::size_t g = 0; g < nf; ++g) {
        const std::vector<int>& loop = faces_[g].loop;
        for (std::size_t i = 0; i < loop.size(); ++i)
            faceOf[static_cast<std::size_t>(loop[i]) * nv +
                   static_cast<std::size_t>(loop[(i + 1) % loop.size()])] = static_cast<int>(g);
    }
    std::vector<char>& kept = w.used;
    kept.assign(nf, 0);
    auto keep = [&](std::initializer_list<int> loop) {
        w.carriedLoops.insert(w.carriedLoops.end(), loop);
        w.carriedLoopEnds.push_back(static_cast<int>(w.carriedLoops.size()));
    };
    for (std::size_t fi = 0; fi < nf; ++fi) {
        if (kept[fi]) continue;
        kept[fi] = 1;
        const Face& f = faces_[fi];
        bool joined = false;
        for (std::size_t e = 0; e < 3 && f.loop.size() == 3 && !joined; ++e) {
            const int a = f.loop[e], b = f.loop[(e + 1) % 3], c = f.loop[(e + 2) % 3];
            const int gi = faceOf[static_cast<std::size_t>(b) * nv + static_cast<std::size_t>(a)];
            if (gi < 0 || kept[static_cast<std::size_t>(gi)]) continue;
            const std::vector<int>& g = faces_[static_cast<std::size_t>(gi)].loop;
            if (g.size() != 3) continue;
            const int d = g[0] != a && g[0] != b ? g[0] : g[1] != a && g[1] != b ? g[1] : g[2];
            if (!(std::fabs(Dot(f.normal, vertices_[static_cast<std::size_t>(d)]) - f.offset) <=
                  hair))
                continue;
            kept[static_cast<std::size_t>(gi)] = 1;
            keep({a, d, b, c});
            joined = true;
        }
        if (!joined) {
            w.carriedLoops.insert(w.carriedLoops.end(), f.loop.begin(), f.loop.end());
            w.carriedLoopEnds.push_back(static_cast<int>(w.carriedLoops.size()));
        }
    }
    w.carriedPoints = pts.size();
}

bool ConvexShape::CarrySolid(const std::vector<Vec3>& pts, double faceTol, SolidPlan& w) {
    const std::size_t m = pts.size();
    if (w.carriedPoints != m || w.carriedCorners.size() < 4 || w.carriedLoopEnds.size() < 4)
        return false;
    vertices_.clear();
    for (int c : w.carriedCorners) {
        if (c < 0 || static_cast<std::size_t>(c) >= m) return false;
        vertices_.push_back(pts[static_cast<std::size_t>(c)]);
    }
    if (!KeptLoopsWhole(w, vertices_.size())) return false;
    // The faces as they were kept, a face of four corners split the way
    // they now lie, where the faces still bound every point (the plan then
    // stays as it is); else split, turned and joined where the points lie.
    std::size_t nf = 0;
    if (KeptFaces(faceTol, w, nf) && FinishCarried(pts, faceTol, w, nf)) return true;
    if (!TurnedFaces(faceTol, w, nf) || !FinishCarried(pts, faceTol, w, nf)) return false;
    KeepFaces(pts, w);
    return true;
}

bool ConvexShape::KeptFaces(double faceTol, SolidPlan& w, std::size_t& nf) {
    const double near = 10 * faceTol;
    nf = 0;
    int start = 0;
    for (int end : w.carriedLoopEnds) {
        const auto first = w.carriedLoops.begin() + start, last = w.carriedLoops.begin() + end;
        start = end;
        Face& f = FaceAt(nf++, &w);
        f.loop.assign(first, last);
        if (!FacePlane(f, vertices_, faceTol)) return false;
        const std::size_t corners = f.loop.size();
        if (corners == 3 || Flat(f, vertices_, first, last, near)) continue;
        if (corners != 4) return false;
        // A face of four corners a hair off one plane is two triangles,
        // parted by the diagonal about which they meet convex: p0-p2 where
        // p3 lies within the plane of p0 p1 p2, else p1-p3. Both keep the
        // face's normal, which says which side is out.
        const int p0 = first[0], p1 = first[1], p2 = first[2], p3 = first[3];
        const Vec3 out = f.normal;
        const bool across = Dot(out, vertices_[static_cast<std::size_t>(p3)]) - f.offset > 0;
        if (across)
            f.loop.assign({p1, p2, p3});
        else
            f.loop.assign({p0, p1, p2});
        Face& t = FaceAt(nf++, &w);
        if (across)
            t.loop.assign({p3, p0, p1});
        else
            t.loop.assign({p2, p3, p0});
        t.normal = out;
    }
    KeepFaceCount(nf, &w);
    return true;
}

bool ConvexShape::TurnedFaces(double faceTol, SolidPlan& w, std::size_t& nf) {
    const std::size_t nv = vertices_.size();
    const double near = 10 * faceTol;
    // The faces, each in the room of the one at its place; a face whose
    // corners no longer lie in one plane is cut into a fan of triangles.
    nf = 0;
    auto next = [&]() -> Face& { return FaceAt(nf++, &w); };
    int start = 0;
    for (int end : w.carriedLoopEnds) {
        const auto first = w.carriedLoops.begin() + start, last = w.carriedLoops.begin() + end;
        start = end;
        Face& f = next();
        f.loop.assign(first, last);
        if (!FacePlane(f, vertices_, faceTol)) return false;
        if (Flat(f, vertices_, first, last, near)) continue;
        const std::size_t corners = f.loop.size();
        f.loop.resize(3);
        for (std::size_t i = 2; i + 1 < corners; ++i) {
            Face& t = next();
            t.loop.assign({*first, first[static_cast<std::ptrdiff_t>(i)],
                           first[static_cast<std::ptrdiff_t>(i + 1)]});
            if (!FacePlane(t, vertices_, faceTol)) return false;
        }
    }
    KeepFaceCount(nf, &w);
    // The face that runs each edge, one way round.
    std::vector<int>& faceOf = w.faceOfRun;
    faceOf.assign(nv * nv, -1);
    auto run = [&](int a, int b) -> int& {
        return faceOf[static_cast<std::size_t>(a) * nv + static_cast<std::size_t>(b)];
    };
    for (std::size_t g = 0; g < nf; ++g) {
        const std::vector<int>& loop = faces_[g].loop;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            int& r = run(loop[i], loop[(i + 1) % loop.size()]);
            if (r >= 0) return false;
            r = static_cast<int>(g);
        }
    }
    for (const Face& f : faces_)
        for (std::size_t i = 0; i < f.loop.size(); ++i)
            if (run(f.loop[(i + 1) % f.loop.size()], f.loop[i]) < 0) return false;
    // Two triangles a-b-c and b-a-d meeting concave (d beyond the plane of
    // the first) become c-a-d and d-b-c; the two are looked at again.
    std::vector<int>& waiting = w.onPlane;
    waiting.clear();
    for (std::size_t fi = nf; fi-- > 0;)
        waiting.push_back(static_cast<int>(fi));
    std::size_t turns = 0;
    while (!waiting.empty()) {
        const int fi = waiting.back();
        waiting.pop_back();
        Face& f = faces_[static_cast<std::size_t>(fi)];
        if (f.loop.size() != 3) continue;
        for (int e = 0; e < 3; ++e) {
            const int a = f.loop[static_cast<std::size_t>(e)];
            const int b = f.loop[static_cast<std::size_t>((e + 1) % 3)];
            const int c = f.loop[static_cast<std::size_t>((e + 2) % 3)];
            const int gi = run(b, a);
            Face& g = faces_[static_cast<std::size_t>(gi)];
            if (g.loop.size() != 3) continue;
            const int d = g.loop[0] != a && g.loop[0] != b   ? g.loop[0]
                          : g.loop[1] != a && g.loop[1] != b ? g.loop[1]
                                                             : g.loop[2];
            if (!(Dot(f.normal, vertices_[static_cast<std::size_t>(d)]) - f.offset > near))
                continue;
            if (d == c || run(c, d) >= 0 || run(d, c) >= 0 || ++turns > kMostTurns * nf)
                return false;
            f.loop.assign({c, a, d});
            g.loop.assign({d, b, c});
            run(a, b) = run(b, a) = -1;
            run(a, d) = run(d, c) = fi;
            run(b, c) = run(c, d) = gi;
            if (!FacePlane(f, vertices_, faceTol) || !FacePlane(g, vertices_, faceTol))
                return false;
            waiting.push_back(gi);
            waiting.push_back(fi);
            break;
        }
    }
    // A triangle whose far corner has come to lie in the plane of the face
    // beside it is one face with it, as a build finds the two: the corner
    // is taken into that face's loop between the two it shares.
    for (std::size_t fi = 0; fi < nf; ++fi) {
        Face& f = faces_[fi];
        for (std::size_t e = 0; e < f.loop.size() && f.loop.size() >= 3;) {
            const int a = f.loop[e], b = f.loop[(e + 1) % f.loop.size()];
            const int gi = run(b, a);
            Face& g = faces_[static_cast<std::size_t>(gi)];
            if (static_cast<std::size_t>(gi) == fi || g.loop.size() != 3) {
                ++e;
                continue;
            }
            const int d = g.loop[0] != a && g.loop[0] != b   ? g.loop[0]
                          : g.loop[1] != a && g.loop[1] != b ? g.loop[1]
                                                             : g.loop[2];
            if (!(std::fabs(Dot(f.normal, vertices_[static_cast<std::size_t>(d)]) - f.offset) <=
                  near)) {
                ++e;
                continue;
            }
            if (std::find(f.loop.begin(), f.loop.end(), d) != f.loop.end()) return false;
            f.loop.insert(f.loop.begin() + static_cast<std::ptrdiff_t>(e + 1), d);
            run(a, b) = run(b, a) = -1;
            run(a, d) = run(d, b) = static_cast<int>(fi);
            g.loop.clear();
            // The face's edges are looked at again from its first.
            e = 0;
        }
    }
    {
        std::size_t kept = 0;
        for (std::size_t fi = 0; fi < nf; ++fi)
            if (!faces_[fi].loop.empty()) {
                if (kept != fi) std::swap(faces_[kept], faces_[fi]);
                ++kept;
            }
        if (kept < 4) return false;
        KeepFaceCount(kept, &w);
        nf = kept;
    }
    return true;
}

bool ConvexShape::FinishCarried(const std::vector<Vec3>& pts, double faceTol, SolidPlan& w,
                                std::size_t nf) {
    const std::size_t nv = vertices_.size();
    const double near = 10 * faceTol;
    // Each face as a build from nothing finds it: its plane from its three
    // lowest corners, its loop from the corner its plane's basis takes
    // first, the faces in the order of their lowest corners.
    std::vector<std::uint64_t>& order = w.carriedOrder;
    order.clear();
    for (Face& f : faces_) {
        int low[3] = {f.loop[0], f.loop[1], f.loop[2]};
        std::sort(low, low + 3);
        for (std::size_t i = 3; i < f.loop.size(); ++i) {
            const int id = f.loop[i];
            if (id < low[2]) {
                low[2] = id;
                if (low[2] < low[1]) std::swap(low[1], low[2]);
                if (low[1] < low[0]) std::swap(low[0], low[1]);
            }
        }
        const Vec3 a = vertices_[static_cast<std::size_t>(low[0])];
        const Vec3 nn = Cross(vertices_[static_cast<std::size_t>(low[1])] - a,
                              vertices_[static_cast<std::size_t>(low[2])] - a);
        const double nl = Length(nn);
        if (!(nl > 0)) return false;
        Vec3 n = (1.0 / nl) * nn;
        if (Dot(n, f.normal) < 0) n = Vec3{} - n;
        f.normal = n;
        f.offset = Dot(n, a);
        order.push_back((static_cast<std::uint64_t>(low[0]) << 42) |
                        (static_cast<std::uint64_t>(low[1]) << 21) |
                        static_cast<std::uint64_t>(low[2]));
        // Every point on the inner side of every face, and none in its plane
        // but its corners: the faces bound the hull, each as a build finds it
        // (a face that now lies in one plane with its neighbour, or a point
        // come to lie on a face, is left to the build).
        std::size_t inPlane = 0;
        for (const Vec3& p : pts) {
            const double sd = Dot(f.normal, p) - f.offset;
            if (!(sd <= near)) return false;
            if (sd >= -near) ++inPlane;
        }
        if (inPlane != f.loop.size()) return false;
    }
    for (Face& f : faces_) {
        const Vec3 n = f.normal;
        Vec3 u, v;
        PlaneBasis(n, u, v);
        std::size_t first = 0;
        double fu = kInf, fv = kInf;
        for (std::size_t i = 0; i < f.loop.size(); ++i) {
            const Vec3 q = vertices_[static_cast<std::size_t>(f.loop[i])];
            const double qu = Dot(q, u), qv = Dot(q, v);
            if (qu < fu || (qu == fu && (qv < fv || (qv == fv && f.loop[i] < f.loop[first])))) {
                first = i;
                fu = qu;
                fv = qv;
            }
        }
        std::rotate(f.loop.begin(), f.loop.begin() + static_cast<std::ptrdiff_t>(first),
                    f.loop.end());
    }
    for (std::size_t i = 1; i < nf; ++i)
        for (std::size_t j = i; j > 0 && order[j] < order[j - 1]; --j) {
            std::swap(order[j], order[j - 1]);
            std::swap(faces_[j], faces_[j - 1]);
        }
    // Each edge once, lower corner first, in the order the loops first run it.
    edges_.clear();
    std::vector<char>& taken = w.runs;
    taken.assign(nv * nv, 0);
    for (const Face& f : faces_)
        for (std::size_t i = 0; i < f.loop.size(); ++i) {
            int a = f.loop[i], b = f.loop[(i + 1) % f.loop.size()];
            if (a > b) std::swap(a, b);
            char& t = taken[static_cast<std::size_t>(a) * nv + static_cast<std::size_t>(b)];
            if (!t) edges_.push_back({a, b});
            t = 1;
        }
    return true;
}

} // namespace veltrano
