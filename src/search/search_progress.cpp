/*
 * Keeps the step count and the smallest clearances of a running search and turns them into the
 * texts shown. Reset must start each new run, since the minimums otherwise carry over.
 */
#include "search/search_progress.h"

#include "text/ui_text.h"
#include "util/number_format.h"

#include <cmath>

namespace veltrano {

int ProgressMessageSlot(int n) {
    switch (n) {
    case kProgressStartUp:
        return 1074;
    case kProgressOptimizing:
        return 1207;
    case kProgressCheckingUpdates:
        return 1069;
    default:
        return 1000;
    }
}

bool IsMessageOnlyProgress(int n) {
    return n == kProgressStartUp || n == kProgressOptimizing || n == kProgressCheckingUpdates;
}

void ProgressModel::Reset(int steps) {
    // At least one step, so that Percent never divides by zero.
    steps_ = steps < 1 ? 1 : steps;
    value_ = 0;
    minCeiling_ = minRear_ = 1000;
}

void ProgressModel::Update(long long steps) {
    value_ += steps;
    if (value_ > steps_) value_ = steps_;
    if (value_ < 0) value_ = 0;
}

int ProgressModel::Percent() const {
    // One of 8 steps is 12.5 and shows as 12.
    return static_cast<int>(std::nearbyint(static_cast<double>(value_) / steps_ * 100.0));
}

namespace {
std::string Clearance(const char* label, float v, double factor, bool metric) {
    return std::string(label) + FormatNumber(v * factor, "0.0") + (metric ? " m" : " ft");
}
} // namespace

std::string ProgressModel::UpdateCeiling(float d, double factor, bool metric) {
    // A NaN distance fails this comparison and leaves the minimum alone. The check below works on
    // the rounded value: 0.04 with factor 1 would show as 0.0, so the plain slot 1000 text is
    // returned instead.
    if (d < minCeiling_) minCeiling_ = d;
    // What "0.0" shows of it.
    if (!(std::round(static_cast<double>(minCeiling_) * factor * 10.0) > 0)) return UIText(1000);
    return Clearance("Current Min. Ceiling: ", minCeiling_, factor, metric);
}

std::string ProgressModel::UpdateRear(float d, double factor, bool metric) {
    // Unlike the ceiling, a rear minimum of zero or less is still shown as a number.
    if (d < minRear_) minRear_ = d;
    return Clearance("Current Min. Rear: ", minRear_, factor, metric);
}

std::string ProgressCountText(long long found) {
    return "( " + std::to_string(found) + " )";
}

std::string ProgressStringMessage(const std::string& text) {
    return UIText(1000) + text;
}

} // namespace veltrano
