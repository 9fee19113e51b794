/*
 * Fills the carrier's part of the crane model from the block of scaled dimensions that belongs to
 * the crane type. Each setter reads its entries through a Block and runs inside Guarded, which
 * turns a missing entry into an error Status. The corners of CarrierBodyBox are shared: the deck
 * box, the outriggers and the wheel centre are placed from them. The outriggers also go through
 * the carrier matrix to get their page points, so that matrix must be current by then.
 */
#include "geometry/carrier_model.h"

#include "geometry/angles.h"
#include "geometry/crane_type_traits.h"
#include "geometry/scaled_dimensions.h"

#include <cmath>

namespace veltrano {

namespace {

// Reads entry b + k of the scaled dimensions.
struct Block {
    // Held by reference, so a Block must not outlive the model's dimension vector.
    const std::vector<float>& s;
    int b;
    // With a block offset of 100, S[4] reads entry 104.
    float operator[](int k) const { return DimensionAt(s, b + k, true); }
};

// Runs body and returns a default Status when it finishes. Only MissingDimension is caught; any
// other exception passes on to the caller.
template <class F> Status Guarded(const char* routine, F&& body) {
    try {
        body();
        return Status{};
    } catch (const MissingDimension& e) {
        return MissingDimensionError(e, routine);
    }
}

// The fourth coordinate is 1 so that the translation of a matrix applies to the point.
Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// Nearest integer, halves to even, held within the 16-bit range.
std::int16_t RoundToInt16(float v) {
    const double r = std::nearbyint(static_cast<double>(v));
    // The negated comparison also catches NaN, which gives -32768, so the cast below never sees a
    // value it cannot hold. Halves go to even: 2.5 gives 2 and 3.5 gives 4.
    if (!(r > -32768.0)) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

} // namespace

int CarrierBlockOffset(std::int16_t craneTypeCode) {
    return CraneTraitsOf(craneTypeCode).CarrierBlock;
}

Status SetCarrierBody(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetCarrierBody", [&] {
        const Block S{m.ScaledDimensions, CarrierBlockOffset(in.CraneTypeCode)};
        m.CarrierColour = kCarrierColour;
        // The two stored points are opposite corners of the box. This one has the negative z, half
        // the width S[3], and SetOutriggerPoints takes that sign as the left side; swapping the
        // corners would swap the beams.
        Point4 c1 = P(S[1] - S[30] - S[2], S[4], -S[3] / 2.0f);
        m.CarrierBodyBox[0] = c1;
        m.CarrierBodyBox[1] = P(-S[2], S[4] + S[5], S[3] / 2.0f);
    });
}

Status SetCarrierPointsB(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetCarrierPointsB", [&] {
        const Block S{m.ScaledDimensions, CarrierBlockOffset(in.CraneTypeCode)};
        // The deck stands on the body: with S[4] 3, S[5] 2 and S[8] 1 it reaches from height 5 to
        // 6.
        const float deckTop = m.CarrierBodyBox[1].y;
        Point4 c1 = P(-S[7], deckTop, -S[9]);
        Point4 c2 = P(-(S[6] + S[7]), deckTop + S[8], -(S[9] + S[10]));
        m.CarrierDeckBox[0] = c1;
        m.CarrierDeckBox[1] = c2;
    });
}

Status SetOutriggerPoints(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetOutriggerPoints", [&] {
        const int b = CarrierBlockOffset(in.CraneTypeCode);
        const Block S{m.ScaledDimensions, b};
        const float halfWidth = m.CarrierBodyBox[0].z; // negative: the left side
        for (int i = 0; i < 4; ++i) {
            // Each outrigger has its own ten entries, from 40, 50, 60 and 70. The records run
            // front left, front right, rear left, rear right; with a block offset of 100, the
            // height of record 2 comes from entry 165.
            const int n = 40 + 10 * i;
            const bool front = i < 2;
            const bool left = (i % 2) == 0;
            OutriggerRecord& r = m.OutriggerRecords[static_cast<std::size_t>(i)];
            r.BeamHeight = S[n + 5];
            r.BeamWidth = S[n + 4];
            const float along = S[n + 1] - S[n + 4] / 2.0f;
            // Half the beam's width is taken off, so S[n + 1] 12 and a width of 2 put the root 11
            // from the slew centre.
            Point4 start = P(front ? -along : along, 0.0f, left ? halfWidth : -halfWidth);
            r.BeamStartModel = start;
            // The beam angle is kept in degrees; scaling it is undone here.
            const double a = DegToRad(S[n + 2] * in.DrawingScale);
            const float L = S[n + 3];
            // Each outrigger keeps its own turn, so its sine and cosine are worked out again only
            // when its angle changes.
            const KeptTurn& turn = TurnTo(m.OutriggerTurns[static_cast<std::size_t>(i)], a);
            const float dx = static_cast<float>(L * turn.Cos);
            const float dz = static_cast<float>(L * turn.Sin);
            // The end's x is measured from the root but its z from the carrier's centre line. A
            // left beam of length 10 at 90 degrees ends at z -10, with the root's x.
            Point4 end =
                P(front ? start.x - dx : start.x + dx, S[n + 5] + S[n + 6], left ? -dz : dz);
            r.BeamEndModel = end;
            // Read through in.D and not through the Block, so the block offset b is added by hand.
            r.BeamStyle = RoundToInt16(in.D(b + n + 8));
        }
        // Page points are made only after all four records are filled; a missing entry above
        // leaves the earlier page points untouched.
        const WideFrame carrier(m.Matrices.CarrierMatrix());
        for (OutriggerRecord& r : m.OutriggerRecords) {
            r.BeamStartPage = carrier.ToPage(r.BeamStartModel, in.Origin);
            r.BeamEndPage = carrier.ToPage(r.BeamEndModel, in.Origin);
        }
    });
}

Status SetCarrierPointsC(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetCarrierPointsC", [&] {
        const Block S{m.ScaledDimensions, CarrierBlockOffset(in.CraneTypeCode)};
        const float z0 = S[39];
        const float z1 = S[39] + S[40];
        struct Row {
            int x, y;
            bool nearFace;
        };
        // Side profile corners (x entry, y entry), first on the far face z1,
        // then on the near face z0.
        constexpr Row rows[12] = {{32, 36, false}, {31, 36, false}, {34, 37, false},
                                  {31, 37, false}, {33, 38, false}, {31, 38, false},
                                  {31, 38, true},  {32, 36, true},  {31, 36, true},
                                  {34, 37, true},  {31, 37, true},  {33, 38, true}};
        for (int i = 0; i < 12; ++i) {
            const Row& r = rows[i];
            m.CarrierFrameModelPoints[static_cast<std::size_t>(i)] =
                P(-S[r.x], S[r.y], r.nearFace ? z0 : z1);
        }
    });
}

Status SetAxlePoints(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetAxlePoints", [&] {
        const Block S{m.ScaledDimensions, CarrierBlockOffset(in.CraneTypeCode)};
        AxleTable& t = m.Axles;
        t.Axle1X = -S[14];
        t.TyreRadius = S[11];
        // Wheel centres sit at 0.5556 of the width from the centre line.
        t.WheelZSide1 = S[3] / 1.8f;
        t.One = 1.0f;
        // Later axles are a running sum of spacings. With S[14] 20, S[15] 5 and S[16] 4 the first
        // three stand at -20, -15 and -11, so changing one spacing moves each axle after it.
        float previous = t.Axle1X;
        for (int i = 2; i <= 9; ++i) {
            previous = previous + S[13 + i];
            t.AxleX[static_cast<std::size_t>(i - 2)] = previous;
        }
        t.WheelZSide2 = -S[3] / 1.8f;
        t.HalfTyreWidth = S[13] / 2.0f;
        t.RimRadius = S[12];
    });
}

Status SetWheelCentre(const ModelInputs& in, CraneModelState& m) {
    return Guarded("SetWheelCentre", [&] {
        const Block S{m.ScaledDimensions, CarrierBlockOffset(in.CraneTypeCode)};
        const float front = m.CarrierBodyBox[1].x; // -S[b+2]
        const float deckTop = m.CarrierBodyBox[1].y;
        // Half of S[30] from the body's second corner, and S[3] / 4.5 below the deck: a width of 9
        // and a deck top at 5 give height 3. The z terms cancel to 0, the centre line.
        m.CarrierWheelCentre =
            P(S[30] / 2.0f + front, deckTop - S[3] / 4.5f, S[3] / 2.0f - S[3] / 2.0f);
    });
}

} // namespace veltrano
