/*
 * Settles the painting sequence of a swung crane from plain coordinates and part callbacks,
 * without touching a drawing surface. LayoutCarrier boils the corner points down to three x
 * positions and three flags, and DrawCarrierInDepthOrder compares these with the folded carrier
 * angle to choose the sequence. Parts pass through one Steps object per drawing, which remembers a
 * failure while the later parts still run. TeleUpperWorksOrder gives the matching answer for the
 * upper works as a string of letters.
 */
#include "collision/swing/carrier_order.h"

#include "geometry/angles.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Runs the parts in turn; every part is drawn, the first failure kept.
class Steps {
public:
    void Run(const SwingPart& part) {
        // Calling an empty std::function would throw, so a part the caller left unset is skipped
        // and counts as neither success nor failure.
        if (!part) return;
        const Status st = part();
        if (!st.ok() && first_.ok()) first_ = st;
    }
    Status Result() const { return first_; }

private:
    Status first_;
};

} // namespace

std::string TeleUpperWorksOrder(bool cad, float swing, float carrier) {
    // The sum is folded before the test: swing 200 and carrier 30 give 230, which folds to -130
    // and so takes "LJSBXCDU". A heading that is not a number also takes that order, because the
    // test is written as not above 0.
    const float h = WrapAngle180(static_cast<float>(swing + carrier));
    return cad || !(h > 0) ? "LJSBXCDU" : "BSUDCXLJ";
}

CarrierLayout LayoutCarrier(const std::array<Point4, 2>& body, const std::array<Point4, 2>& deck,
                            const std::array<Point4, 12>& frame,
                            const std::array<Point4, 4>& profile, double scale) {
    CarrierLayout l;
    const Point4 &a = body[0], &b = body[1];
    l.M = (a.x + b.x) / 2;
    l.K = (deck[0].x + deck[1].x) / 2;
    // The names count corners from 1, the array from 0.
    const Point4 &p3 = frame[2], &p4 = frame[3], &p9 = frame[8], &p11 = frame[10];
    l.F = p9.x;
    // The body's two corners may come in either x order. The test below is strict, so a frame
    // corner exactly on the body's end is not inside.
    const float lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    l.Inside = p3.x > lo && p4.x > lo && p3.x < hi && p4.x < hi;
    if (!(p3.y > b.y)) {
        // Scaling turns the gap into feet. At scale 10 a gap of 0.04 is 0.4 ft and counts as
        // reaching the side, while 0.06 is 0.6 ft and does not. The test is one-sided, so a p11.z
        // below a.z counts too; PosSide mirrors it.
        l.NegSide = !((p11.z - a.z) * scale - 0.5 > 0);
        l.PosSide = !((p4.z - b.z) * scale + 0.5 < 0);
    }
    const bool noLength = profile[0].x == profile[1].x && profile[2].x == profile[3].x &&
                          profile[0].x == profile[2].x && profile[1].x == profile[3].x;
    // Equal or not-a-number corners: the part has no place on the carrier.
    const bool bad = !std::isfinite(l.F) || !std::isfinite(p3.x) || !std::isfinite(p4.x) ||
                     !std::isfinite(p11.z) || !std::isfinite(p4.z);
    // Only the flags are cleared. F keeps its value, and an F that is not a number fails every
    // comparison with M, so the canvas sequence then never draws the whole frame.
    if (noLength || bad) l.Inside = l.NegSide = l.PosSide = false;
    return l;
}

Status DrawCarrierInDepthOrder(CarrierFamily family, bool cad, float carrierAngle,
                               const CarrierLayout& l, const CarrierParts& p) {
    Steps s;
    auto face = [&](int n) {
        // The wrapping lambda is never empty itself, so a missing BodyFace has to be caught here;
        // Steps could not see it.
        if (p.BodyFace) s.Run([&] { return p.BodyFace(n); });
    };
    if (cad) {
        if (family == CarrierFamily::Telescopic)
            for (const SwingPart* part :
                 {&p.FrameWhole, &p.FarWheelRow, &p.NearWheelRow, &p.CarrierWheel, &p.DeckBox,
                  &p.UpperWorks, &p.BodyBox, &p.RotatedPart})
                s.Run(*part);
        else
            for (const SwingPart* part :
                 {&p.FrameWhole, &p.FarWheelRow, &p.NearWheelRow, &p.DeckBox, &p.BodyBox,
                  &p.UpperWorks, &p.CarrierWheel, &p.RotatedPart})
                s.Run(*part);
        return s.Result();
    }
    const float A = WrapAngle180(carrierAngle);
    const float F = l.F, M = l.M, K = l.K;
    const bool in = l.Inside, neg = l.NegSide, pos = l.PosSide;
    if (!(A > 0)) {
        // With a finite F the whole frame is drawn at one of three places: first when F < M, just
        // before the body box when F >= M and inside, and after the near wheels otherwise.
        if (F < M) s.Run(p.FrameWhole);
        s.Run(p.FarWheelRow);
        if (K < M) {
            s.Run(p.DeckBox);
            s.Run(p.UpperWorks);
        } else {
            s.Run(p.UpperWorks);
            s.Run(p.DeckBox);
        }
        if (F >= M && in) s.Run(p.FrameWhole);
        s.Run(p.BodyBox);
        if (A > -90 && F < M && neg) s.Run(p.FrameFirstFace);
        if (A < -90 && F < M && pos) s.Run(p.FrameSecondFace);
        s.Run(p.NearWheelRow);
        if (F >= M && !in) s.Run(p.FrameWhole);
        // The body face painted here covers wheels already drawn, so the near row is drawn a
        // second time before the outline goes on top.
        if (A > -90 && F >= M && pos && !neg && !in) {
            face(2);
            s.Run(p.NearWheelRow);
            s.Run(p.FrameOutline);
        }
        if (A < -90 && F >= M && pos && in) {
            s.Run(p.FrameSecondFace);
            s.Run(p.NearWheelRow);
        }
        if (A < -90 && F >= M && neg && !pos && !in) {
            face(3);
            s.Run(p.NearWheelRow);
            s.Run(p.FrameOutline);
        }
        if (A > -90 && F >= M && neg && in) {
            s.Run(p.FrameFirstFace);
            s.Run(p.NearWheelRow);
        }
        s.Run(p.CarrierWheel);
        s.Run(p.RotatedPart);
        return s.Result();
    }
    // For angles above 0 the comparisons with M turn round. F equal to M belongs to the later
    // places in both halves, and the carrier wheel now comes before the upper works instead of
    // near the end.
    if (F > M) s.Run(p.FrameWhole);
    s.Run(p.FarWheelRow);
    s.Run(p.CarrierWheel);
    if (K > M) {
        s.Run(p.DeckBox);
        s.Run(p.UpperWorks);
    } else {
        s.Run(p.UpperWorks);
        s.Run(p.DeckBox);
    }
    if (F <= M && in) s.Run(p.FrameWhole);
    s.Run(p.BodyBox);
    if (A < 90 && neg) s.Run(p.FrameFirstFace);
    if (A > 90 && pos) s.Run(p.FrameSecondFace);
    s.Run(p.NearWheelRow);
    if (F <= M && !in) s.Run(p.FrameWhole);
    if (A < 90 && F <= M && pos && !neg && !in) {
        face(2);
        s.Run(p.NearWheelRow);
        s.Run(p.FrameOutline);
    }
    if (A > 90 && F <= M && pos && in) {
        s.Run(p.FrameSecondFace);
        s.Run(p.NearWheelRow);
    }
    if (A > 90 && F <= M && neg && !pos && !in) {
        face(3);
        s.Run(p.NearWheelRow);
        s.Run(p.FrameOutline);
    }
    if (A < 90 && F <= M && neg && in) {
        s.Run(p.FrameFirstFace);
        s.Run(p.NearWheelRow);
    }
    s.Run(p.RotatedPart);
    return s.Result();
}

} // namespace veltrano
