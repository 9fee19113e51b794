#pragma once
// The dimension entries of the rear rig of the lattice types with a leaning
// mast (laid out as on the crawler with a mast, type 127, and read alike by
// types 128, 130, 131, 136, 139, 140 and 141), by name, as the code they
// share reads them: the deck plate the backstays stand on, the mast's lean
// and body, the counterweight hung behind it with its hangers, wheels or
// straps and top box, and the backstays. A view reads either the dimension
// vector (feet, degrees and codes as the crane file gives them) or the scaled
// vector (drawing units); entry n is element n of either. A view checks
// nothing: the set-up checks the vector's length before it reads.
#include <cstddef>
#include <vector>

namespace veltrano {

class MastRigDims {
public:
    explicit MastRigDims(const std::vector<float>& entries) : e_(entries) {}

    // Boom foot pin forward of the slewing centre (the mast foot stands
    // behind it).
    float BoomFootPinForward() const { return At(6); }

    // Deck plate: rear distance behind the slewing centre, length, bottom
    // height and thickness (its top carries the backstay feet).
    float DeckPlateRearDistance() const { return At(29); }
    float DeckPlateLength() const { return At(30); }
    float DeckPlateBottomHeight() const { return At(48); }
    float DeckPlateThickness() const { return At(49); }

    // Counterweight radius behind the slewing centre (W when positive): the
    // mast leans so that its head stands above it. Types 128 and 131 hang no
    // counterweight there; the entry is where their mast head stands.
    float CounterweightRadius() const { return At(104); }

    // The mast's lattice section: depth behind and ahead of the mast line,
    // half width, start up the line from the mast foot and end short of the
    // mast head.
    float MastSectionDepthBehind() const { return At(106); }
    float MastSectionDepthAhead() const { return At(107); }
    float MastSectionHalfWidth() const { return At(108); }
    float MastSectionStart() const { return At(109); }
    float MastSectionEndShortOfHead() const { return At(110); }

    // Counterweight box: half length, base height, half width, height.
    float CounterweightHalfLength() const { return At(111); }
    float CounterweightBaseHeight() const { return At(112); }
    float CounterweightHalfWidth() const { return At(113); }
    float CounterweightHeight() const { return At(114); }

    // Mast foot behind the boom foot pin; half width of the mast head and
    // foot pins (also the hangers' spacing).
    float MastFootBehindBoomFoot() const { return At(115); }
    float MastHeadHalfWidth() const { return At(116); }

    // Model variant (331 and 333 carry the mast's frame on the upper works,
    // 332 takes its rear ends to the deck top) and the rear rig's sub-variant
    // (225 a tray, 226 a wagon with a link, 400 the backstay from the mast
    // head).
    float ModelVariant() const { return At(68); }
    float ModelSubVariant() const { return At(128); }

    // Backstay: apex below and behind its mast points, half width, knee drop
    // below the apex, knee and foot spacing, knees set forward of the apex.
    float BackstayApexDrop() const { return At(117); }
    float BackstayApexSetBack() const { return At(118); }
    float BackstayHalfWidth() const { return At(119); }
    float BackstayKneeDrop() const { return At(120); }
    float BackstayKneeSpacing() const { return At(121); }
    float BackstayKneeForward() const { return At(129); }

    // Counterweight hangers' foot height; wagon wheel radius (also the
    // straps' drop) and width.
    float HangerFootHeight() const { return At(122); }
    float WagonWheelRadius() const { return At(123); }
    float WagonWheelWidth() const { return At(124); }

    // The top box on the counterweight: half length, half width, height.
    float TopBoxHalfLength() const { return At(125); }
    float TopBoxHalfWidth() const { return At(126); }
    float TopBoxHeight() const { return At(127); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

} // namespace veltrano
