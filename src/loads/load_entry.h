#pragma once
// The entry rules of the load properties window: which kind of load the
// hook carries and what a click on its shape row makes of it, the rows'
// captions, value texts and prompts by kind and units, the load angle's
// steps and typed angles, and the checks a typed value passes before it is
// stored. Lengths are held in feet, weights in pounds, angles in degrees.
//
// A value that cannot be read is never stored as 0: an answer that is no
// number, a number too large for the program to hold, a dimension of 0 or
// less and a negative weight are refused with a message and the value stays.
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

enum class LoadKind { Box, Cylinder, Custom, CustomCylinder };

// A rigged load comes first (cylindrical when riggedIsCylinder); otherwise
// shape 1 is a box and every other shape a cylinder.
LoadKind LoadKindOf(bool riggedLoadOn, bool riggedIsCylinder, std::int16_t hookLoadShape);
inline bool IsRiggedKind(LoadKind k) {
    return k == LoadKind::Custom || k == LoadKind::CustomCylinder;
}
// Row 3 (the Z size) is shown for a box and a rigged load that is not round.
inline bool ShowsThirdDimension(LoadKind k) {
    return k == LoadKind::Box || k == LoadKind::Custom;
}

// The shape row's click. Without a rigged load on the site the shape
// alternates Box, Cylinder; with one it cycles Box, Cylinder, Custom (a
// rigged load keeps shape 2).
struct LoadShapeChoice {
    std::int16_t HookLoadShape = 1;
    bool RiggedLoadOn = false;
    bool operator==(const LoadShapeChoice&) const = default;
};
LoadShapeChoice NextLoadShape(LoadShapeChoice now, bool hasRiggedLoadObjects);

// Row numbers of the window.
namespace loadrow {
constexpr int Shape = 0, First = 1, Second = 2, Third = 3, Weight = 4, Angle = 5, Colour = 6;
} // namespace loadrow

// The caption of a row ("X Dimension (ft)", "Radius (m)", "Load Weight (t)",
// "Load Angle (°)", ...), in the interface language.
std::string LoadRowCaption(int row, LoadKind kind, bool metric);
// The shape row's value: "Custom", "&Box" or "&Cylinder".
std::string LoadShapeText(LoadKind kind);

// A length as the rows show it: feet times the length factor, "##0.0".
std::string LoadLengthText(float feet, bool metric);
// The load weight as row 4 shows it: pounds "##0.0"; tonnes "##0.0#". Both
// round up, so the row never reads lighter than the weight held.
std::string LoadWeightText(float pounds, bool metric);
// The angle as a plain number ("45", "12.5").
std::string LoadAngleText(float degrees);

// The prompt and title of a value row's input box.
struct LoadPrompt {
    std::string prompt, title;
};
LoadPrompt LoadRowPrompt(int row, LoadKind kind, bool metric);
LoadPrompt LoadAnglePrompt();

// What a typed answer comes to.
struct LoadEntry {
    enum Outcome { Unchanged, Stored, Refused };
    Outcome outcome = Unchanged;
    float value = 0;     // feet, pounds or degrees when Stored
    std::string message; // the refusal, to show when Refused
};

// Rows 1 to 4. A blank answer (Cancel too) and an answer equal to the text
// proposed change nothing: the proposal is the held value rounded, and
// storing it would change the value by the rounding. The rest is read in the
// user's number format and divided by the unit factor; a dimension must be
// above 0, a weight not below 0.
LoadEntry ReadLoadRowEntry(int row, std::string_view answer, std::string_view proposed,
                           bool metric);
// Row 5: an answer that is no number keeps the angle without a message; a
// number is brought into 0 to 360 (below 0 plus 360 once, then 360 or more
// less 360 once, then anything outside 0 to 360 is 0).
LoadEntry ReadLoadAngleEntry(std::string_view answer);
float NormaliseTypedLoadAngle(float degrees);
// The "-" (direction -1) and "+" (direction 1) buttons: the angle rounded to
// a whole degree (halves to even), 5 degrees off or on, kept in 0 to 359.
float StepLoadAngle(float degrees, int direction);

// The message for a cylinder, which turning would not change.
std::string CylinderRotationMessage();

// A colour picked for the load: black is kept as 1, since 0 means "no colour
// chosen" to the settings that store it.
std::int32_t StoredLoadColour(std::int32_t picked);

} // namespace veltrano
