#pragma once
// The duty-cycle calculator's arithmetic: the swing angle between a source
// and a target around the crane's centre pin, the time of each motion of a
// clamshell cycle, and the cycles per day, week, month and year.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// Plan positions relative to the pin as the diagram shows them: the source
// x to the right and y up, the target h to the right and v down.
struct CenterDistances {
    double x = 0, y = 0; // txtCenterDist(0), txtCenterDist(1)
    double v = 0, h = 0; // txtCenterDist(2), txtCenterDist(3)
};

// Quadrants as the diagram numbers them: 1 upper left, 2 upper right,
// 3 lower right, 4 lower left.
int SourceQuadrant(double x, double y);
int TargetQuadrant(double v, double h);

// The angle between a point's direction and the vertical axis, 0..90
// degrees. A point straight beside the pin (no vertical distance) lies at
// 90; nothing for a point on the pin itself, which has no direction.
std::optional<double> AxisAngle(double across, double along);

// The swing angle in degrees, clockwise from the source to the target
// between quadrants, the plain difference within one. Nothing when either
// point lies on the pin.
std::optional<float> SwingAngle(const CenterDistances& d);

double LoadRadius(double across, double along);
// Hook speed: winch speed over the parts of line; nothing for zero reeves.
std::optional<double> EffectiveWinchSpeed(double reeves, double winchSpeed);

// What Calculate reads, each as its box shows it.
struct CycleInputs {
    double angle = 0;          // txtAngle, one decimal
    double swingSpeed = 0;     // rpm
    double depth = 0;          // distance below ground, m
    double height = 0;         // distance above ground, m
    double effectiveWinch = 0; // m/min
    double sourceRadius = 0;   // as shown
    double targetRadius = 0;   // as shown
    double boomSpeed = 0;      // m/min
    double hours = 0, days = 0, weeks = 0;
};

struct CycleResult {
    double swing = 0, dig = 0, hook = 0, boom = 0; // minutes
    double cycle = 0;                              // one complete cycle, minutes
    double perDay = 0, perWeek = 0, perMonth = 0, perYear = 0;
};

// The times of one cycle and the production. An error text names the entry
// that makes the result meaningless (a speed that is not above zero, a
// negative distance or calendar entry, a cycle of no length).
struct CycleOutcome {
    std::optional<CycleResult> result;
    std::string error;
};
// The error text is in `language` (lang::English .. BrazilianPortuguese).
CycleOutcome ComputeCycleResult(const CycleInputs& in, std::int32_t language = 0);

// Fixed decimals with halves rounded away from zero: "##0.0#" is
// FormatDecimals(v, 1, 2), "##0.0" FormatDecimals(v, 1, 1).
std::string FormatDecimals(double value, int minDecimals, int maxDecimals, char decimalPoint = '.');

// The seventeen lines of the step list in `language`: each motion's name, a
// tab, and its time.
std::vector<std::string> CycleStepLines(const CycleResult& r, char decimalPoint = '.',
                                        std::int32_t language = 0);

} // namespace veltrano
