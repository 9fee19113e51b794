#pragma once
// What the evaluation of a chart found for a job, kept with the packed chart
// beside its ratings: a search of a job alike to the bit, over the unchanged
// chart and configuration, while the crane types stay registered as they
// were, finds the same rows turned down for the same reasons and the same
// rows kept, so it takes them as they stand instead of posing and testing
// every row again.
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrano {

struct SearchJob;
struct RiggedLoadCorners;

// A number that stands for what a chart's evaluation reads of the job (the
// job specification, the search settings, the tower pose, the rigged load's
// corners) and of the crane types registered: two calls give the same
// number only when all of it is the same to the bit. Never 0. A few recent
// jobs keep their numbers, so that a search of one of them again finds what
// its charts kept.
std::uint64_t EvaluationJobKey(const SearchJob& job, const RiggedLoadCorners& rigged);

struct KeptVerdict {
    std::uint64_t Job = 0; // EvaluationJobKey; 0 keeps nothing
    // The configuration as the parse cache holds it: the verdict stands
    // only while the cache serves that very object.
    std::weak_ptr<const void> Configuration;
    // Three words a rejection reason met (its index, its count, the bits of
    // its least shortfall), then nine a candidate row kept (the bits of its
    // values), in one block: a library's charts each keep one.
    std::vector<std::uint32_t> Words;
    std::uint32_t Unposable = 0, BeyondReach = 0, Unrated = 0;
    float SetupDistance = 0;
    std::uint16_t Reasons = 0; // the reasons met
    bool HasSetupDistance = false;
    bool Taken = false;

    // Kept for that job and configuration.
    bool For(std::uint64_t job, const std::shared_ptr<const void>& configuration) const;
};

} // namespace veltrano
