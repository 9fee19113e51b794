#pragma once
// The dimension entries of the telescopic crawler cranes by name: those the
// two types read alike (Dims226) and those only type 229 reads for its
// luffing jib, adapter and strut (Dims229). A view reads either the dimension
// vector (feet and degrees as the crane file gives them) or the scaled vector
// (drawing units); entry n is element n of either, so one set of names serves
// both. A view checks nothing: the set-up checks the vector's length before
// it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class Dims226 {
public:
    explicit Dims226(const std::vector<float>& entries) : e_(entries) {}

    // Tracks: length between the centres of their ends, half height (the
    // centre line's height), the crane centre line to their inner sides
    // (replaced by E when positive), width, and their middle's distance from
    // the slewing centre along the crawler.
    float TrackLength() const { return At(2); }
    float TrackRadius() const { return At(3); }
    float TrackInnerOffset() const { return At(4); }
    float TrackWidth() const { return At(5); }
    float TrackCentreOffset() const { return At(13); }

    // Width of the boom outline (raised to half a foot).
    float BoomOutlineWidth() const { return At(35); }

    // Carbody: forward and rear extent and half width; its middle block's
    // half width; the cross beams' width, the gap between each end beam and
    // the middle block, and the end beams behind and ahead of the centre.
    float CarbodyFront() const { return At(54); }
    float CarbodyRear() const { return At(55); }
    float CarbodyHalfWidth() const { return At(56); }
    float CarbodyMiddleHalfWidth() const { return At(57); }
    float CrossBeamWidth() const { return At(58); }
    float CrossBeamGap() const { return At(59); }
    float RearCrossBeamBehind() const { return At(60); }
    float FrontCrossBeamAhead() const { return At(61); }

    // Width of the boom hoist cylinder line.
    float HoistCylinderLineWidth() const { return At(85); }

    // Counterweight lower block: height of its underside and its height.
    float LowerBlockBottom() const { return At(97); }
    float LowerBlockHeight() const { return At(98); }

    // Height of the jib attachment (the boom tip reference) above the boom
    // axis.
    float JibAttachmentHeight() const { return At(155); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

class Dims229 : public Dims226 {
public:
    explicit Dims229(const std::vector<float>& entries) : Dims226(entries) {}

    // Adapter length: the jib pivot and the adapter's lower end corners
    // beyond the boom tip (0 or less: the adapter distance A).
    float AdapterLength() const { return At(162); }

    // Half its size is the height of the adapter's upper end corners.
    float AdapterUpperRise() const { return At(163); }

    // The strut tip's distance from the pivot, along the strut.
    float StrutLength() const { return At(165); }

    // Jib: depth of its underside and tip below its axis, half the height of
    // its top (doubled in place by the set-up), half width (also the
    // adapter's), twice its foot frame's distance beyond the adapter (halved
    // in place), length of its head frame back from the tip.
    float JibDepth() const { return At(166); }
    float JibTopHeight() const { return At(167); }
    float JibHalfWidth() const { return At(168); }
    float JibFootFrameBeyondAdapter() const { return At(169); }
    float JibHeadFrameLength() const { return At(170); }

    // Angle between the jib axis and the strut axis (degrees).
    float StrutAngle() const { return At(172); }

    // Distance of each end of the strut's box from the nearer end of the
    // strut.
    float StrutBoxEndInset() const { return At(173); }

    // The strut back line's anchor behind the slewing centre.
    float StrutBackLineAnchorBehind() const { return At(174); }
};

} // namespace veltrano
