#pragma once
// Sample cranes put on one site in seeded random poses, and the pieces the
// 3-D view draws of each of them and of the site's objects: lines (tubes
// of the drawing's own radius about them), faces, cylinders, balls and the
// bands arcs are drawn as. The distance between two cranes' pieces, or
// between a crane's and the site's, is worked out here by brute force from
// the drawing alone, apart from the clearance code.
#include "collision/clearance_texts.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "scene/cad_recording.h"
#include "support_reference.h"

#include "sample_data.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace veltrano::drawn {

// The sample crane folder, written once for the tests of a suite, as the
// data folder; the lift view in elevation at its grid scale, collision
// checking on with the program's default settings.
class SampleCranesOnSite : public ::testing::Test {
protected:
    test::TestEnv env;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

private:
    static std::filesystem::path& Folder();
};

// One drawn piece, in drawing units of the lift view: its core (the hull
// of its points: a line's two ends, a face's four corners; a cylinder; a
// ball) and, for a line, the radius of the tube the drawing makes of it.
struct Piece {
    reference::Convex shape;
    double tube = 0;
    Vec3 lo, hi; // bounds, the tube included
    std::string what;
    bool blackLine = false; // a line drawn in black: hoist lines among them
    bool line() const { return tube > 0; }
};

// The cranes' clearances, measured as the lift view's redraw measures them
// with the program's collision values.
ClearanceResults MeasureAsTheLiftView(LiftProject& project);

// What the 3-D view draws of the project, piece by piece: each crane's
// pieces (1-based; all a drawing with that crane moved far off does not
// draw) and the site objects' (all a drawing without them does not draw).
struct DrawnScene {
    std::vector<std::vector<Piece>> cranes;
    std::vector<Piece> site;
};
DrawnScene DrawScene(const LiftProject& project);

// How two pieces are measured: between their cores (a line's axis), or
// between the surfaces drawn (a line's tube).
enum class Between { Cores, Surfaces };

struct Nearest {
    double distance = 1e300; // drawing units
    const Piece *a = nullptr, *b = nullptr;
};

// The shortest distance between any piece of x and any of y: every pair
// whose bounds lie nearer than the best found so far is measured (two
// lines by hand, any other pair by the certified lower bound of
// support_reference, tight to a hair), so no pair that could be nearer is
// passed over.
Nearest NearestPieces(const std::vector<Piece>& x, const std::vector<Piece>& y,
                      Between between = Between::Cores);

// A crane put on the site: its files, lengths and pose.
struct Placed {
    const char* config;
    const char* chart;
    float boom = 0, jib = 0, jibOffset = 0, luffing = 0, luffingAngle = 0;
    float boomAngle = 60, swing = 0, carrier = 0, x = 0, z = 0, hook = 0;
    bool tower = false;
    float trolley = 0; // tower: ft out along the jib
};
std::string Describe(const Placed& c);

// The cranes on the site, crane 1 first, on a site turned `rotation`; the
// crane data are read from the current data folder.
void PutAll(const std::vector<Placed>& cranes, std::int16_t rotation);

// The first sample crane of each crane type.
std::vector<sample::SampleCrane> OneOfEachFamily();

struct Rng {
    std::mt19937_64 g;
    explicit Rng(std::uint64_t seed) : g(seed) {}
    double U(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(g); }
    std::size_t I(std::size_t n) { return static_cast<std::size_t>(g() % n); }
};

// The crane on one of its charts' rows, with that row's boom, jibs and
// angles, turned and placed at random.
Placed RandomCrane(const sample::SampleCrane& c, Rng& r, float x, float z);

// The longest upright black line drawn of a crane, its hoist line (page
// points, upper end first); false when it draws none.
bool HoistLineOf(const std::vector<Piece>& pieces, Vec3& top, Vec3& bottom);

// Moves crane `b` so that its hoist line passes `gap` ft beside a point of
// a piece crane `a` draws (of a line, with `linesOnly`), on a side chosen
// at random, higher than the fraction `above` of the line's height, where
// the two cranes' pieces stand at least 0.1 ft apart (`apart` says which
// way measured). The hoist line's place on the page is followed through
// two trial moves of the crane, whatever the site's turn. False when the
// cranes give nothing to work with.
bool HangBeside(int a, int b, double gap, Rng& r, double above = 0, bool linesOnly = false,
                Between apart = Between::Cores);

} // namespace veltrano::drawn
