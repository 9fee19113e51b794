#pragma once
// The length unit of a CAD drawing: what its header names ($INSUNITS, or
// $MEASUREMENT when that is unset) and the units a user may take its
// lengths in instead. A drawing that names none is taken in inches.
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct CadUnit {
    int code = 1;        // the drawing format's unit number ($INSUNITS)
    const char* name;    // "inches", "metres", ...
    double inches = 1.0; // one unit in inches
};

// Where the unit applied came from.
enum class CadUnitSource { Named, Measurement, Default };

struct CadUnitChoice {
    CadUnit unit;
    CadUnitSource source = CadUnitSource::Default;
};

// The unit of a drawing from its header values ($INSUNITS and $MEASUREMENT,
// -1 when the file lacks them): $INSUNITS when it names a length; otherwise
// millimetres for a metric drawing ($MEASUREMENT 1); otherwise inches.
CadUnitChoice DrawingUnit(int insUnits, int measurement);
// The unit of that number, or none for 0 (unitless) and numbers no unit has.
std::optional<CadUnit> CadUnitByCode(int code);
// The units offered to the user, in the order shown.
const std::vector<CadUnit>& OfferedCadUnits();
// The unit's name in the interface language: the offered units by their
// own, any other by its English name.
std::string CadUnitShownName(const CadUnit& unit);
// A unit as the user names it ("m", "metres", "Meter", "ft", ..., or an
// offered unit's name in the interface language), or none.
std::optional<CadUnit> CadUnitByName(const std::string& name);

} // namespace veltrano
