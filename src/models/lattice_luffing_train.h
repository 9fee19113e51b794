#pragma once
// The boom, luffing jib and fixed jib of the lattice types that carry a
// luffing jib pinned below the boom head and a fixed jib on its tip, with a
// frame of pins on the boom head, a strut on the luffing jib's foot, the
// boom's tie points and the A-frame beside them: their model points from the
// scaled dimensions, and their page points once the frames are composed.
#include "geometry/crane_frames.h"
#include "geometry/crane_model_state.h"
#include "geometry/lattice_points.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltrano {

// Chain slots the train fills beside those the lattice family names.
inline constexpr std::size_t kTrainBoomTipAxis = 0;
inline constexpr std::size_t kTrainBoomJibFootCentre = 12;
inline constexpr std::size_t kTrainBoomHeadFrameTopCentre = 13;
inline constexpr std::size_t kTrainUpperBoomFootCentre = 0;
inline constexpr std::size_t kTrainLuffingTipAxis = 0;
inline constexpr std::size_t kTrainLuffingRaisedFoot = 9;
inline constexpr std::size_t kTrainLuffingChordPoint = 10;
inline constexpr std::size_t kTrainLuffingStation = 11;
inline constexpr std::size_t kTrainLuffingFootTopCentre = 12;
inline constexpr std::size_t kTrainFixedJibTipAxis = 0;

// Lengths of the members in feet; 0 means the member is not rigged.
struct LuffingTrainLengths {
    float Boom = 0.0f;
    float Luffing = 0.0f;
    float Fixed = 0.0f;
};

// Writes the model points of the fixed jib (its frame at the luffing jib's
// tip; all at that tip without one, but the foot pins), the boom head's
// sheaves, the luffing jib (tip, head rectangle, chords, the fixed jib's
// raised foot, the chord point where the fixed jib's stays end, the station
// 25 ft along it, the strut on its foot at the chords' half width), the boom
// (tip, head, chords, tie points by variant: 331 on the middle plane), the
// luffing jib's foot pin on the boom head (the inner pair a third of the way
// from the chords' half width to the tip's, the outer pair at the chords',
// the head pins at the boom-head frame's top), the boom foot pins, the
// A-frame feet and heads (5 % beyond the tie point) and the tip sheaves (the
// fixed jib's frame) from the scaled dimensions `scaled`, the luffing jib's
// foot beyond the boom length in feet `footBeyondBoomFeet` (entry 86 as the
// file gives it), the sheave records and the boom head's half depth of the
// model state.
void SetLuffingTrainPoints(const std::vector<float>& scaled, float footBeyondBoomFeet,
                           double drawingScale, const LuffingTrainLengths& lengths,
                           std::int16_t variant, CraneModelState& model);

// The page points of everything SetLuffingTrainPoints writes, but the chains'
// numbered slots 1 to 8 and the boom's tie slot: through `fixedJibFrame`,
// the boom-tip frame, the boom frame and the upper-works frame of
// `matrices`; the tie points and A-frame heads through the upper-works
// frame for variants 331 and 333. The type's own chain slots of the train
// are carried stage by stage through the base matrices.
void PutLuffingTrainOnPage(const CraneMatrices& matrices, const Matrix4& fixedJibFrame,
                           std::int16_t variant, const PageOrigin& origin,
                           LatticeCranePoints& points);

} // namespace veltrano
