/*
 * Finds a drawing's length unit from its header numbers or from a name the user typed, and gives
 * it with its factor to inches. One table holds the units by format number; the choice for a
 * drawing, the offered list and the name search take their units from it. Typed names and table
 * names pass through the same folding before they are compared, so spaces, full stops and letter
 * case do not matter.
 */
#include "cad/cad_units.h"

#include "text/program_texts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace veltrano {

namespace {

// The drawing format's unit numbers that stand for lengths.
const std::array<CadUnit, 23> kUnits{{
    {1, "inches", 1.0},
    {2, "feet", 12.0},
    {3, "miles", 63360.0},
    {4, "millimetres", 1.0 / 25.4},
    {5, "centimetres", 1.0 / 2.54},
    {6, "metres", 1000.0 / 25.4},
    {7, "kilometres", 1000000.0 / 25.4},
    {8, "microinches", 1e-6},
    {9, "mils", 1e-3},
    {10, "yards", 36.0},
    {11, "angstroms", 1e-7 / 25.4},
    {12, "nanometres", 1e-6 / 25.4},
    {13, "microns", 1e-3 / 25.4},
    {14, "decimetres", 100.0 / 25.4},
    {15, "decametres", 10000.0 / 25.4},
    {16, "hectometres", 100000.0 / 25.4},
    {17, "gigametres", 1e12 / 25.4},
    {18, "astronomical units", 149597870700000.0 / 25.4},
    {19, "light years", 9460730472580800000.0 / 25.4},
    {20, "parsecs", 30856775814913673000.0 / 25.4},
    {21, "US survey feet", 1200.0 / 3937.0 * 1000.0 / 25.4},
    {22, "US survey inches", 1200.0 / 3937.0 / 12.0 * 1000.0 / 25.4},
    {23, "US survey yards", 3600.0 / 3937.0 * 1000.0 / 25.4},
}};

// "U.S. ft" becomes "usft". The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string Folded(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '.')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::optional<CadUnit> CadUnitByCode(int code) {
    for (const CadUnit& u : kUnits)
        if (u.code == code) return u;
    return std::nullopt;
}

// The two fallback lookups cannot come back empty, since codes 1 and 4 are in the table. Values -1
// and 1 give millimetres, 0 and 0 give inches.
CadUnitChoice DrawingUnit(int insUnits, int measurement) {
    if (const auto u = CadUnitByCode(insUnits)) return {*u, CadUnitSource::Named};
    if (measurement == 1) return {*CadUnitByCode(4), CadUnitSource::Measurement};
    return {*CadUnitByCode(1), CadUnitSource::Default};
}

const std::vector<CadUnit>& OfferedCadUnits() {
    static const std::vector<CadUnit> offered = [] {
        std::vector<CadUnit> v;
        // Every code here must be in kUnits, because the lookup's result is dereferenced directly.
        for (int code : {1, 2, 10, 4, 5, 14, 6, 21})
            v.push_back(*CadUnitByCode(code));
        return v;
    }();
    return offered;
}

std::optional<CadUnit> CadUnitByName(const std::string& name) {
    const std::string n = Folded(name);
    if (n.empty()) return std::nullopt;
    struct Alias {
        const char* name;
        int code;
    };
    // These names must be written already folded, in lower case without spaces or full stops, or
    // they cannot match n.
    static const Alias aliases[] = {
        {"in", 1},   {"inch", 1},       {"\"", 1},          {"ft", 2},
        {"foot", 2}, {"'", 2},          {"yd", 10},         {"yard", 10},
        {"mm", 4},   {"millimeter", 4}, {"millimeters", 4}, {"millimetre", 4},
        {"cm", 5},   {"centimeter", 5}, {"centimeters", 5}, {"centimetre", 5},
        {"dm", 14},  {"decimeter", 14}, {"decimeters", 14}, {"decimetre", 14},
        {"m", 6},    {"meter", 6},      {"meters", 6},      {"metre", 6},
        {"km", 7},   {"kilometer", 7},  {"kilometers", 7},  {"kilometre", 7},
        {"mi", 3},   {"mile", 3},       {"usft", 21},       {"ussurveyfoot", 21},
    };
    for (const Alias& a : aliases)
        if (n == a.name) return CadUnitByCode(a.code);
    for (const CadUnit& u : kUnits)
        if (n == Folded(u.name)) return u;
    // Interface-language names come last, so an alias or an English name wins if the same word
    // means another unit there.
    for (const CadUnit& u : OfferedCadUnits())
        if (n == Folded(CadUnitShownName(u))) return u;
    return std::nullopt;
}

std::string CadUnitShownName(const CadUnit& unit) {
    struct Shown {
        int code;
        ProgramTextId text;
    };
    static constexpr Shown kShown[] = {
        {1, ProgramTextId::CadUnitInches},      {2, ProgramTextId::CadUnitFeet},
        {10, ProgramTextId::CadUnitYards},      {4, ProgramTextId::CadUnitMillimetres},
        {5, ProgramTextId::CadUnitCentimetres}, {14, ProgramTextId::CadUnitDecimetres},
        {6, ProgramTextId::CadUnitMetres},      {21, ProgramTextId::CadUnitUsSurveyFeet},
    };
    // A unit that is offered but not listed above would show its English name.
    for (const Shown& s : kShown)
        if (s.code == unit.code) return ProgramText(s.text);
    return unit.name;
}

} // namespace veltrano
