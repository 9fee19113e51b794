/*
 * Gives each distinct evaluation input a number and tells whether a kept verdict still stands for
 * it. The input is flattened to a byte string and looked up among the last few jobs met; a match
 * returns its old number, anything else takes the next one. The list and the counter are shared by
 * all callers under one mutex.
 */
#include "search/kept_verdict.h"

#include "jobspec/rigged_load_sketch.h"
#include "scene/crane_type_registry.h"
#include "search/search_job.h"

#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <type_traits>

namespace veltrano {

namespace {

// The bytes of every value, so that 0 and -0 (and NaNs of other payloads)
// tell apart.
class KeyBytes {
public:
    template <class T> void Put(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&v);
        bytes_.append(p, sizeof(T));
    }
    void Put(const std::vector<float>& v) {
        // The length goes first so that neighbouring lists can't run together: {1, 2} then {3}
        // would otherwise give the same bytes as {1} then {2, 3}.
        Put(v.size());
        for (float f : v)
            Put(f);
    }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Holes between fields would make the bytes of equal values differ: these
// are put field by field.
static_assert(sizeof(TowerExtentPose) == 8 * sizeof(float),
              "a new tower pose value must be put into the job key");
static_assert(sizeof(RiggedLoadCorners) == 5 * sizeof(float),
              "a new rigged load corner value must be put into the job key");

std::string BytesOf(const SearchJob& sj, const RiggedLoadCorners& rg) {
    KeyBytes k;
    // The change count, the tower pose and the rigged corners are compared through these bytes
    // alone; KnownJob holds no copy of them.
    k.Put(CraneTypesChangeCount());
    const LiftedJob& j = sj.Job;
    k.Put(j.NumObstructions);
    k.Put(j.ObstructionX);
    k.Put(j.ObstructionY);
    for (float f : {j.LiftDepth, j.LiftOffset, j.LoadElevation, j.LoadHeight, j.LoadCylinderRadius,
                    j.LoadWeight, j.GrossLoadWeight, j.SetupDistance, j.CeilingHeight,
                    j.RearObstructionDistance, j.BoomClearance, j.CeilingClearance, j.RearClearance,
                    j.MattingDistance, j.PedestalHeight, j.BuildingWidths, j.BoxLoadLength,
                    j.BoxLoadWidth, j.SketchCraneSize})
        k.Put(f);
    k.Put(j.ExactSetupDistance);
    k.Put(j.LoadType);
    k.Put(j.CraneClass);
    k.Put(j.SketchScale);
    k.Put(j.SketchView);
    k.Put(j.OptimizeRearClearance);
    const SearchSettings& s = sj.Settings;
    k.Put(s.SearchChartPercentage);
    k.Put(s.ResultGrouping);
    k.Put(s.OffsetIncrement);
    k.Put(s.CheckOnlyLimits);
    k.Put(s.OptimizeRearClearance);
    k.Put(s.IgnoreChartFlags);
    const TowerExtentPose& t = sj.TowerPose;
    for (float f : {t.CarrierAngle, t.SwingAngle, t.BoomAngle, t.JobsiteRotation, t.FixedJibLength,
                    t.FixedJibOffset, t.LuffingJibLength, t.LuffingOffset})
        k.Put(f);
    k.Put(rg.Valid);
    for (float f : {rg.BarHorizontal, rg.BarVertical, rg.LoadHorizontal, rg.LoadVertical})
        k.Put(f);
    return k.Take();
}

struct KnownJob {
    std::string Bytes;
    // Compared as well: a value the bytes do not list yet still tells.
    LiftedJob Job;
    SearchSettings Settings;
    // 0 marks a slot not filled yet, which the lookup passes over.
    std::uint64_t Key = 0;
};

struct KnownJobs {
    std::mutex Mutex;
    std::array<KnownJob, 4> Recent; // the last met first
    // Only ever counts up, so a job pushed out of Recent and met again gets a new number, and
    // verdicts kept under its old one no longer match.
    std::uint64_t LastKey = 0;
};

KnownJobs& Known() {
    static KnownJobs known;
    return known;
}

} // namespace

std::uint64_t EvaluationJobKey(const SearchJob& job, const RiggedLoadCorners& rigged) {
    // Built before the lock is taken, so other threads wait only for the lookup.
    std::string bytes = BytesOf(job, rigged);
    KnownJobs& known = Known();
    std::lock_guard lock(known.Mutex);
    auto& recent = known.Recent;
    std::size_t at = 0;
    while (at < recent.size() &&
           !(recent[at].Key != 0 && recent[at].Bytes == bytes && recent[at].Job == job.Job &&
             recent[at].Settings == job.Settings))
        ++at;
    KnownJob met;
    if (at < recent.size()) {
        met = std::move(recent[at]);
    } else {
        // No match: the last slot, the one met longest ago, is given up.
        at = recent.size() - 1;
        met = {std::move(bytes), job.Job, job.Settings, ++known.LastKey};
    }
    // The one met moves to the front.
    for (std::size_t k = at; k > 0; --k)
        recent[k] = std::move(recent[k - 1]);
    // With A B C D held, meeting C gives C A B D; a new E gives E A B C.
    recent[0] = std::move(met);
    return recent[0].Key;
}

bool KeptVerdict::For(std::uint64_t job, const std::shared_ptr<const void>& configuration) const {
    // Neither owner ordering before the other means both share one control block. The weak pointer
    // keeps that block from being reused, so a later object at the same address doesn't match. A
    // null configuration is refused first, as it would equal an empty weak pointer.
    return Job != 0 && Job == job && configuration && !Configuration.owner_before(configuration) &&
           !configuration.owner_before(Configuration);
}

} // namespace veltrano
