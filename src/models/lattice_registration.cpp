/*
 * Builds the traits shared by lattice crane types from their stand, jib kind and part test, and
 * hands a type's procedures to the crane type registry. A type first takes its traits from
 * LatticeCraneTraits, changes what is its own, then passes them to RegisterLatticeCraneType, which
 * copies them into the entry.
 */
#include "models/lattice_registration.h"

namespace veltrano {

namespace {

bool StandsOnCarrier(ExtentRule stand) {
    return stand == ExtentRule::LatticeCarrier || stand == ExtentRule::CarrierSuperlift;
}

bool HasSuperlift(ExtentRule stand) {
    return stand == ExtentRule::CrawlerSuperlift || stand == ExtentRule::CarrierSuperlift;
}

// Box 6 (N) on every stand; 4 (E) on crawler tracks; 1 to 4 (B to E) on a
// carrier; 10 and 18 (W, Y) with superlift; 5 (F) with a fixed jib.
ConfigParamBoxes ParamBoxesOf(ExtentRule stand) {
    switch (stand) {
    case ExtentRule::CrawlerTracks:
        return ListParamBoxes({4, 6}, {5});
    case ExtentRule::CrawlerSuperlift:
        return ListParamBoxes({4, 6, 10, 18}, {5});
    case ExtentRule::LatticeCarrier:
        return ListParamBoxes({1, 2, 3, 4, 6}, {5});
    case ExtentRule::CarrierSuperlift:
        return ListParamBoxes({1, 2, 3, 4, 6, 10, 18}, {5});
    // Other stands, such as a counterweight ring, get only N plus the fixed-jib box.
    default:
        return ListParamBoxes({6}, {5});
    }
}

} // namespace

CraneTypeTraits LatticeCraneTraits(ExtentRule stand, bool luffingJib, PartTestRule partTest) {
    const bool carrier = StandsOnCarrier(stand);
    CraneTypeTraits t;
    t.Lattice = true;
    // A stand that is not one of the two carriers counts as a crawler, so a new carrier rule has
    // to be added to StandsOnCarrier as well as to the switch above.
    t.Crawler = !carrier;
    t.Carrier = carrier;
    if (carrier) t.CarrierBlock = stand == ExtentRule::CarrierSuperlift ? 200 : 100;
    t.LuffingJib = luffingJib;
    t.ChordWidth = ChordWidthRule::LatticeThird;
    t.AdjustTool =
        luffingJib ? AdjustToolRule::LatticeLuffingJib : AdjustToolRule::LatticeFixedLength;
    t.FixedJibOffsetParameter = true;
    t.JibStrutParameter = true;
    t.CounterweightRadiusParameters = HasSuperlift(stand);
    t.PartTest = partTest;
    t.Extent = stand;
    t.SearchKeys = luffingJib ? SearchKeyRule::LatticeLuffingJib : SearchKeyRule::LatticeFixedJib;
    t.SetUpByLuffingOffset = luffingJib;
    t.SearchRear = {.Body = true};
    t.ParamBoxes = ParamBoxesOf(stand);
    return t;
}

void RegisterLatticeCraneType(std::int16_t craneTypeCode, const CraneTypeTraits& traits,
                              CraneModelProcedure setup, CraneModelProcedure kinematics,
                              CraneDrawProcedure draw, CraneWarningsProcedure warnings) {
    CraneTypeProcedures p;
    p.CraneTypeCode = craneTypeCode;
    p.Traits = traits;
    p.Setup = setup;
    p.Kinematics = kinematics;
    // Set for each type entered here, so a kinematics procedure passed in has to run the set-up
    // itself.
    p.KinematicsSetsUp = true;
    p.Draw = draw;
    p.Warnings = warnings;
    RegisterCraneType(p);
}

} // namespace veltrano
