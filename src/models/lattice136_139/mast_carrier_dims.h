#pragma once
// The dimension entries of the lattice truck cranes with a mast, types 140
// and 141, by name: those both read alike (MastCarrierDims; the mast, its
// counterweight and backstays laid out as on the crawler with a mast, type
// 127), then each type's own (Dims140, Dims141). A view reads either the
// dimension vector (feet, degrees and codes as the crane file gives them) or
// the scaled vector (drawing units); entry n is element n of either, so one
// set of names serves both. A view checks nothing: the set-up and the drawer
// check the vector's length before they read.
#include <cstddef>
#include <vector>

namespace veltrano {

class MastCarrierDims {
public:
    explicit MastCarrierDims(const std::vector<float>& entries) : e_(entries) {}

    // The hook ball or block radius.
    float HookRadius() const { return At(1); }

    // Boom foot pin: ahead of and above the slewing axis.
    float BoomFootPinForward() const { return At(6); }
    float BoomFootPinHeight() const { return At(7); }

    // The base of the drawn line widths (raised to half a foot).
    float LineWidthBase() const { return At(36); }

    // Model variant: 331 and 333 keep the link points on the upper works,
    // 332 takes the rear link points to the rear boxes' top.
    float ModelVariant() const { return At(68); }

    // The boom head below the boom axis.
    float BoomHeadDrop() const { return At(78); }

    // Counterweight radius behind the slewing centre (W when positive; the
    // mast head stands above it). Above 1, the radius the counterweight
    // stands at instead (Y when positive).
    float CounterweightRadius() const { return At(104); }
    float AlternativeCounterweightRadius() const { return At(105); }

    // The mast's counterweight box: half length and half width (0: none).
    float CounterweightHalfLength() const { return At(111); }
    float CounterweightHalfWidth() const { return At(113); }

    // Backstay (the back frame) half width; 0: none.
    float BackstayHalfWidth() const { return At(119); }

    // Wheel radius (straps or slings: their drop) and width.
    float WheelRadius() const { return At(123); }
    float WheelWidth() const { return At(124); }

    // Half length of the top box on the counterweight.
    float TopBoxHalfLength() const { return At(125); }

    // Sub-variant: 225 the counterweight on straps or slings.
    float SubVariant() const { return At(128); }

protected:
    float At(int n) const { return e_[static_cast<std::size_t>(n)]; }

private:
    const std::vector<float>& e_;
};

class Dims140 : public MastCarrierDims {
public:
    explicit Dims140(const std::vector<float>& entries) : MastCarrierDims(entries) {}

    // Half spacing of the link points (the mast feet and tops).
    float LinkHalfSpacing() const { return At(46); }
};

class Dims141 : public MastCarrierDims {
public:
    explicit Dims141(const std::vector<float>& entries) : MastCarrierDims(entries) {}

    // Rear body box: its front (0: the tail box's front) and its narrowing
    // (the sign chooses the side).
    float RearBodyBoxFront() const { return At(80); }
    float RearBodyBoxNarrowing() const { return At(82); }

    // Luffing-jib foot pin beyond the boom length and below the head.
    float LuffingJibFootBeyondBoom() const { return At(86); }
    float LuffingJibFootBelowHead() const { return At(87); }
};

} // namespace veltrano
