#pragma once
// What the search progress window shows, without the window: the bar's
// steps and percentage, the result count, the clearance messages and the
// message-only forms.
#include <string>

namespace veltrano {

// num_files values that make the window a plain message.
inline constexpr int kProgressStartUp = -99;
inline constexpr int kProgressOptimizing = -89;
inline constexpr int kProgressCheckingUpdates = -35;

// The message slot of a num_files value (slot 1000 "Working..." for the bar).
int ProgressMessageSlot(int numFiles);
bool IsMessageOnlyProgress(int numFiles);

class ProgressModel {
public:
    explicit ProgressModel(int steps = 1) { Reset(steps); }
    void Reset(int steps);

    // One more chart (or `steps` more); never past the end.
    void Update(long long steps);
    long long Value() const { return value_; }
    int Steps() const { return steps_; }
    // Rounded to the nearest whole number, a half to the even one.
    int Percent() const;
    std::string PercentText() const { return std::to_string(Percent()) + "%"; }

    // The smallest clearances so far and the message they give (feet in;
    // lengthFactor and metric turn them to the display unit).
    std::string UpdateCeiling(float ceilingDistance, double lengthFactor, bool metric);
    std::string UpdateRear(float rearDistance, double lengthFactor, bool metric);

private:
    int steps_ = 1;
    long long value_ = 0;
    float minCeiling_ = 1000, minRear_ = 1000;
};

// "( 12 )"; the window shows "(0)" before the first count.
std::string ProgressCountText(long long found);
// Slot 1000 followed by the text.
std::string ProgressStringMessage(const std::string& text);

} // namespace veltrano
