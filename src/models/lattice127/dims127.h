#pragma once
// The dimension entries of crane type 127 by name: the rear rig's as the
// lattice types with a leaning mast share them (MastRigDims), then its own.
// A view reads either the dimension vector (feet, degrees and codes as the
// crane file gives them) or the scaled vector (drawing units); entry n is
// element n of either, so one set of names serves both. A view checks
// nothing: the set-up and the drawer check the vector's length against the
// layout before they read.
#include "models/lattice_mast_rig_dims.h"

#include <vector>

namespace veltrano {

class Dims127 : public MastRigDims {
public:
    explicit Dims127(const std::vector<float>& entries) : MastRigDims(entries) {}

    // Hook and crawlers.
    float HookRadius() const { return At(1); }
    float CrawlerLength() const { return At(2); }
    float CrawlerEndRadius() const { return At(3); }
    // Replaced by the crawler extension distance (E) when that is positive.
    float CrawlerHalfGauge() const { return At(4); }
    float CrawlerTrackWidth() const { return At(5); }
    float CrawlerOffset() const { return At(13); }

    // Boom foot pin: above the slewing base (its forward distance is the rear
    // rig's); half spacing of its two pins.
    float BoomFootPinHeight() const { return At(7); }
    float BoomFootPinHalfSpacing() const { return At(65); }

    // Boom-hoist block along and above the boom axis (the X-frame's
    // reference point; its upper pair stands 1.05 times as far out).
    float BoomHoistBlockAlong() const { return At(14); }
    float BoomHoistBlockAbove() const { return At(15); }

    // Jib strut height above the jib foot; replaced by the jib backstay
    // length (N) when that is positive.
    float JibStrutHeight() const { return At(16); }

    // Boom chords: depth below and height above the boom axis, half width,
    // start from the foot pin and end short of the boom length.
    float BoomChordDepth() const { return At(17); }
    float BoomChordHeight() const { return At(18); }
    float BoomChordHalfWidth() const { return At(19); }
    float BoomChordStart() const { return At(20); }
    float BoomChordEndShortOfTip() const { return At(21); }

    // Jib chords: depth, height, half width (also the spacing of the jib foot
    // pins and of the strut), start from the jib foot and end short of the
    // jib length.
    float JibChordDepth() const { return At(22); }
    float JibChordHeight() const { return At(23); }
    float JibHalfWidth() const { return At(24); }
    float JibChordStart() const { return At(25); }
    float JibChordEndShortOfTip() const { return At(26); }

    // The base of the drawn line widths (never below half a foot).
    float LineWidthBase() const { return At(36); }

    // Half spacing of the X-frame posts and the boom-hoist anchors.
    float XFrameHalfSpacing() const { return At(46); }

    // Boom head and jib tip half widths.
    float BoomHeadHalfWidth() const { return At(66); }
    float JibTipHalfWidth() const { return At(67); }

    // X-frame foot: setback behind and rise above the boom foot pin.
    float XFrameFootSetBack() const { return At(76); }
    float XFrameFootRise() const { return At(77); }

    // Drop of the boom-tip point (the jib foot) below the boom axis.
    float BoomTipPointDrop() const { return At(78); }

    // Rear box: its front behind the slewing centre (0: at the deck plate's
    // front) and its side inset (the sign says which side).
    float RearBoxFront() const { return At(80); }
    float RearBoxSideInset() const { return At(82); }

    // 1 when the crane carries the built-in part.
    float BuiltInPartOption() const { return At(81); }

    // When positive, the jib backstay anchors at the boom chords' butt end.
    float JibBackstayAnchorAtChordButt() const { return At(83); }

    // Above 1, the alternative counterweight radius (Y when positive) takes
    // the place of the rear rig's counterweight radius.
    float AlternativeCounterweightRadius() const { return At(105); }

    // Extended layout. Jib strut box: half length, half width (also the
    // common half width of the strut pins, the backstay anchors, the strut
    // top and the jib-tip pin), height of its lower rectangle and drop of its
    // upper one below the strut top.
    float JibStrutBoxHalfLength() const { return At(130); }
    float JibStrutBoxHalfWidth() const { return At(131); }
    float JibStrutBoxLowHeight() const { return At(132); }
    float JibStrutBoxTopDrop() const { return At(133); }

    // Extended layout. The link from the house to the counterweight: height
    // and set-back at the house, width (0: not drawn; also its line width),
    // height at the counterweight (0: level), and its line width in plan
    // (0: the width).
    float CounterweightLinkHeightAtHouse() const { return At(171); }
    float CounterweightLinkWidth() const { return At(172); }
    float CounterweightLinkSetBack() const { return At(173); }
    float CounterweightLinkHeightAtCounterweight() const { return At(174); }
    float CounterweightLinkLineWidth() const { return At(175); }
};

} // namespace veltrano
