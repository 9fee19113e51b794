#include "search/chart_evaluation.h"

#include "charts/chart_rating.h"
#include "scene/crane_type_registry.h"

#include "cranedata/chart_lookups.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/parse_cache.h"
#include "geometry/angles.h"
#include "search/search_sketch.h"
#include "search/tower_row_pose.h"
#include "text/program_texts.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace veltrano {

long long JibLengthKey(float jibLength) {
    return std::llround(static_cast<double>(jibLength) * 10000.0);
}

float TipHeightToTenth(float height) {
    return static_cast<float>(std::round(static_cast<double>(height) * 10.0) / 10.0);
}

void DiscardStatistics::Count(int reason, float shortfall) {
    if (reason < 1 || reason > kDiscardReasons) return;
    ++Counts[reason - 1];
    if (shortfall < MinExcess[reason - 1]) MinExcess[reason - 1] = shortfall;
}

void DiscardStatistics::Add(const DiscardStatistics& o) {
    for (int k = 0; k < kDiscardReasons; ++k) {
        Counts[k] += o.Counts[k];
        if (o.MinExcess[k] < MinExcess[k]) MinExcess[k] = o.MinExcess[k];
    }
}

// ---- the header pass -----------------------------------------------------------

std::shared_ptr<const SearchConfiguration> ChartPlanner::Configuration(const std::string& name,
                                                                       std::string& error) {
    ConfigSlot* slot = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto& held = configs_[ToLowerAscii(name)];
        if (!held) held = std::make_unique<ConfigSlot>();
        slot = held.get();
    }
    std::call_once(slot->Once, [&] {
        // A configuration read ahead under the very name is the same read.
        Loaded got;
        bool ahead = false;
        {
            std::lock_guard lock(mutex_);
            if (auto it = prepared_.find(name); it != prepared_.end()) {
                got = it->second;
                ahead = true;
            }
        }
        if (!ahead) got = Load(name);
        slot->Config = std::move(got.Config);
        slot->Error = std::move(got.Error);
    });
    if (!slot->Config) error = slot->Error;
    return slot->Config;
}

void ChartPlanner::Prepare(const std::string& configFile) {
    {
        std::lock_guard lock(mutex_);
        if (prepared_.contains(configFile)) return;
    }
    Loaded got = Load(configFile);
    std::lock_guard lock(mutex_);
    prepared_.try_emplace(configFile, std::move(got));
}

ChartPlanner::Loaded ChartPlanner::Load(const std::string& name) const {
    Loaded slot;
    if (!IsPlainDataFileName(name)) {
        slot.Error = FillText(ProgramText(ProgramTextId::SearchConfigNotDataFile), {name});
        return slot;
    }
    auto read = folder_.Read(name, [&](const std::filesystem::path& path) {
        return CachedCraneConfigDimensionsAt(path, name);
    });
    if (!read) {
        slot.Error = FillText(ProgramText(ProgramTextId::SearchConfigMissing), {name});
        return slot;
    }
    auto& parsed = *read;
    if (!parsed) {
        slot.Error = parsed.error().description;
        return slot;
    }
    const CraneConfigDimensions& f = **parsed;
    if (!f.KnownType) {
        slot.Error = FillText(ProgramText(ProgramTextId::SearchConfigUnknownType),
                              {name, std::to_string(f.TypeCode)});
        return slot;
    }
    auto c = std::make_shared<SearchConfiguration>();
    c->FileName = name;
    c->TypeCode = f.TypeCode;
    c->Dimensions.reserve(f.Values.size() + 1);
    c->Dimensions.assign(1, static_cast<float>(f.Values.size()));
    c->Dimensions.insert(c->Dimensions.end(), f.Values.begin(), f.Values.end());
    c->Keys = SearchKeyDimensionsFor(c->TypeCode, c->Dimensions);
    c->Source = *parsed;
    slot.Config = std::move(c);
    return slot;
}

namespace {

bool Holds(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The ignore flags of the filter, on the lower-cased title and working area.
bool IgnoredByFlags(const std::array<bool, 9>& flags, std::int16_t type, const std::string& area) {
    if (IsCrawlerType(type))
        return (flags[7] && Holds(area, "retracted crawlers")) ||
               (flags[8] && Holds(area, "extended crawlers"));
    if (flags[2] && (Holds(area, "tires") || Holds(area, "pick"))) return true;
    const char* spans[4][2] = {{" 0% out", " 0%  out"},
                               {" 50% out", " 50%  out"},
                               {" 75% out", " 75%  out"},
                               {" 100% out", " 100%  out"}};
    for (int k = 0; k < 4; ++k)
        if (flags[3 + k] && (Holds(area, spans[k][0]) || Holds(area, spans[k][1]))) return true;
    return false;
}

} // namespace

PlannedChart ChartPlanner::Plan(const std::string& chartFile) {
    PlannedChart pc;
    pc.FileName = chartFile;
    if (!IsPlainDataFileName(chartFile)) {
        pc.Error = SearchError{chartFile, ProgramText(ProgramTextId::SearchChartNotDataFile)};
        return pc;
    }
    auto read = folder_.Read(chartFile, [&](const std::filesystem::path& path) {
        return CachedPackedChartAt(path, chartFile);
    });
    if (!read) {
        pc.Error = SearchError{chartFile, ProgramText(ProgramTextId::ChartNotInDataFolder)};
        return pc;
    }
    auto& chart = *read;
    if (!chart) {
        pc.Error = SearchError{chartFile, chart.error().description};
        return pc;
    }
    pc.Chart = *chart;
    const PackedChart& c = *pc.Chart;
    pc.ConfigurationTried = true;
    std::string why;
    pc.Config = Configuration(c.ConfigFile, why);
    if (!pc.Config) {
        pc.Error = SearchError{chartFile, why};
        return pc;
    }
    const auto& flags = job_.Settings.IgnoreChartFlags;
    const bool anyFlag = std::any_of(flags.begin() + 2, flags.end(), [](bool f) { return f; });
    if (anyFlag && IgnoredByFlags(flags, pc.Config->TypeCode,
                                  ToLowerAscii(c.Description + " - " + c.WorkingArea))) {
        pc.Ignored = true;
        return pc;
    }
    pc.CodeRead = true;
    if (c.CodeLength > 0) {
        // A code that cannot be read keeps the values read before the fault.
        if (Status st = ParseConfigurationValues(c.ConfigCode, pc.Parameters); !st) {
            pc.Error = SearchError{chartFile, st.error().description};
            return pc;
        }
        pc.Transfer = pc.Parameters.L > 0 ? pc.Parameters.K : pc.Parameters.T;
    } else {
        // A chart without a code inherits nothing of the chart before it.
        pc.Parameters = ConfigurationValues{};
        pc.Transfer = c.TransitionValue;
    }
    pc.NeedsBase = pc.Parameters.S > 0 && !(job_.Job.PedestalHeight > 0);
    return pc;
}

// ---- the evaluation ------------------------------------------------------------

std::vector<float> SteppedJibOffsets(const ConfigurationValues& code, const SearchSettings& set) {
    // No range: one pass with the rows' own offsets.
    if (!(code.Q > 0)) return {0.0f};
    std::vector<float> passes{code.P};
    float stepped = code.P;
    while (stepped < code.Q) {
        // A step that cannot advance goes straight to the limit.
        if (set.CheckOnlyLimits == 1 || !(set.OffsetIncrement > 0) ||
            stepped + set.OffsetIncrement > code.Q)
            stepped = code.Q;
        else
            stepped += set.OffsetIncrement;
        passes.push_back(stepped);
    }
    return passes;
}

namespace {

struct Candidate {
    bool Filled = false;
    bool Keyed = false;
    long long Key = 0;
    SearchResultRow Row;
    float Capacity = 0;
    float Setup = 0;
};

// The chart's rows by boom and jib length, for rating one lift after
// another: a lift matches at display precision only rows whose boom and jib
// lengths lie within a tenth of its own, so the rating reads those alone, in
// file order. The rows are grouped once per chart by their exact boom and
// jib lengths (rows of one pair of lengths are near a lift's, or not, all
// alike), and each pair's set is found once, from the pairs within a tenth
// of it: most often the pair's own rows alone. The grouping lives in the
// worker's scratch buffers, taken over for the chart.
class RatingRows {
public:
    // `packed`, when given, holds the same rows packed.
    RatingRows(std::span<const ChartRow> rows, const PackedChartRows* packed,
               EvaluationScratch& scratch)
        : rows_(rows), packed_(packed), s_(scratch) {}
    // The numbers of the rows near the boom and jib lengths of the chart's
    // row `row`, in file order, and the offsets and angles those rows hold.
    std::span<const int> NearRow(std::size_t row, const ListedRowValues*& values) {
        if (!grouped_) Group();
        Pair& pair = s_.Pairs[s_.PairOf[row]];
        if (!pair.Found) {
            pair.Found = true;
            PickNear(s_.PairOf[row]);
            if (s_.Picked.size() == 1) {
                pair.Near = OwnRows(s_.Pairs[s_.Picked[0]]);
            } else {
                // A set of an earlier chart's buffer is reused; the sets
                // of this chart stay where they are when the list grows.
                if (s_.MergedUsed == s_.Merged.size()) s_.Merged.emplace_back();
                std::vector<int>& merged = s_.Merged[s_.MergedUsed++];
                merged.clear();
                for (const std::size_t p : s_.Picked) {
                    const std::span<const int> own = OwnRows(s_.Pairs[p]);
                    merged.insert(merged.end(), own.begin(), own.end());
                }
                std::sort(merged.begin(), merged.end());
                pair.Near = merged;
            }
            // The chart's own few values, when it holds few, stand for
            // those of any of its rows.
            const ListedRowValues& few = ChartValues();
            if (few.JibOffsets < 0 || few.BoomAngles < 0) pair.Values = ValuesOf(pair.Near);
        }
        const ListedRowValues& few = ChartValues();
        values = few.JibOffsets >= 0 && few.BoomAngles >= 0 ? &few : &pair.Values;
        return pair.Near;
    }

    // The jib offsets and boom angles of the chart's rows when it holds few
    // (from the packed columns, without grouping the rows).
    const ListedRowValues& ChartValues() {
        if (!valuesRead_) {
            valuesRead_ = true;
            PackedChartRows::ColumnPlaces offset, angle;
            if (packed_ && packed_->size() == rows_.size()) {
                if (packed_->PlacesOf(4, offset))
                    FewValues(offset, chartValues_.JibOffset, chartValues_.JibOffsets);
                if (packed_->PlacesOf(2, angle))
                    FewValues(angle, chartValues_.BoomAngle, chartValues_.BoomAngles);
            }
        }
        return chartValues_;
    }

private:
    using Pair = EvaluationScratch::RowPair;

    // The pairs whose lengths both lie within a tenth of pair `own`'s, into
    // Picked. The pairs are walked in order of boom length outwards from
    // `own`: the boom lengths within a tenth of its own lie next to it in
    // that order (a difference is rounded alike for alike lengths), so the
    // walk stops at the first pair beyond. A pair without a boom length
    // (not a number) is near none.
    void PickNear(std::size_t own) {
        s_.Picked.clear();
        const Pair& p = s_.Pairs[own];
        // Lengths no two of which lie within a tenth: each pair is near
        // itself alone (a length that is not finite not even that).
        if (apart_) {
            if (Near(p.Boom, p.Boom) && Near(p.Jib, p.Jib)) s_.Picked.push_back(own);
            return;
        }
        if (std::isnan(p.Boom)) return;
        if (!sorted_) SortByBoom();
        const std::vector<Pair>& pairs = s_.Pairs;
        const std::vector<std::size_t>& byBoom = s_.ByBoom;
        auto nearBoom = [&](std::size_t g) { return Near(pairs[g].Boom, p.Boom); };
        auto take = [&](std::size_t g) {
            if (Near(pairs[g].Jib, p.Jib)) s_.Picked.push_back(g);
        };
        const std::size_t at = s_.SortedAt[own];
        for (std::size_t k = at; k-- > 0 && nearBoom(byBoom[k]);)
            take(byBoom[k]);
        for (std::size_t k = at; k < byBoom.size() && nearBoom(byBoom[k]); ++k)
            take(byBoom[k]);
        // In the order of the pairs, as their rows were first met.
        std::sort(s_.Picked.begin(), s_.Picked.end());
    }

    static bool Near(float a, float b) { return std::fabs(a - b) < 0.1f; }

    // The few jib offsets and boom angles the rows hold (by their bits).
    ListedRowValues ValuesOf(std::span<const int> near) const {
        ListedRowValues v;
        v.JibOffsets = v.BoomAngles = 0;
        auto add = [](std::array<float, ListedRowValues::kMost>& held, int& n, float x) {
            if (n < 0) return;
            const auto bits = std::bit_cast<std::uint32_t>(x);
            for (int k = 0; k < n; ++k)
                if (std::bit_cast<std::uint32_t>(held[static_cast<std::size_t>(k)]) == bits) return;
            if (n == ListedRowValues::kMost) {
                n = -1; // too many to tell
                return;
            }
            held[static_cast<std::size_t>(n++)] = x;
        };
        for (const int k : near) {
            const ChartRow& r = rows_[static_cast<std::size_t>(k)];
            add(v.JibOffset, v.JibOffsets, r.JibOffset);
            add(v.BoomAngle, v.BoomAngles, r.BoomAngle);
        }
        return v;
    }

    // The column's values when they are few.
    static void FewValues(const PackedChartRows::ColumnPlaces& c,
                          std::array<float, ListedRowValues::kMost>& values, int& n) {
        if (c.Distinct > values.size()) return;
        for (std::size_t k = 0; k < c.Distinct; ++k)
            values[k] = c.Value(k);
        n = static_cast<int>(c.Distinct);
    }

    // No two of the column's values lie within a tenth of each other (a
    // column of many values is not looked at: false).
    static bool Apart(const PackedChartRows::ColumnPlaces& c) {
        if (c.Distinct > 32) return false;
        for (std::size_t a = 0; a < c.Distinct; ++a) {
            const float va = c.Value(a);
            for (std::size_t b = a + 1; b < c.Distinct; ++b)
                if (Near(va, c.Value(b))) return false;
        }
        return true;
    }

    void SortByBoom() {
        sorted_ = true;
        const std::vector<Pair>& pairs = s_.Pairs;
        std::vector<std::size_t>& byBoom = s_.ByBoom;
        byBoom.clear();
        for (std::size_t g = 0; g < pairs.size(); ++g)
            if (!std::isnan(pairs[g].Boom)) byBoom.push_back(g);
        std::sort(byBoom.begin(), byBoom.end(),
                  [&](std::size_t a, std::size_t b) { return pairs[a].Boom < pairs[b].Boom; });
        s_.SortedAt.assign(pairs.size(), 0);
        for (std::size_t k = 0; k < byBoom.size(); ++k)
            s_.SortedAt[byBoom[k]] = k;
    }

    std::span<const int> OwnRows(const Pair& p) const {
        return std::span<const int>(s_.Order).subspan(p.Begin, p.End - p.Begin);
    }

    // Numbers each distinct pair of lengths (by their bits) in the order
    // first met, and lists the rows of each pair in file order.
    void Group() {
        grouped_ = true;
        s_.MergedUsed = 0;
        const std::size_t n = rows_.size();
        if (!GroupByPlaces()) HashPairs();
        std::vector<Pair>& pairs = s_.Pairs;
        std::vector<std::uint32_t>& pairOf = s_.PairOf;
        std::size_t begin = 0;
        for (Pair& p : pairs) {
            const std::size_t count = p.End;
            p.Begin = p.End = begin;
            begin += count;
        }
        s_.Order.resize(n);
        // Through plain pointers, which the stores cannot move.
        Pair* const pairAt = pairs.data();
        const std::uint32_t* const pairOfRow = pairOf.data();
        int* const order = s_.Order.data();
        for (std::size_t i = 0; i < n; ++i)
            order[pairAt[pairOfRow[i]].End++] = static_cast<int>(i);
    }

    // The pairs from the packed boom and jib columns' places, which tell
    // their values apart by their bits as the pairs do: a pair is a place in
    // each, found in a table of every two places. False when a column is
    // stored value by value or that table would be large beside the rows.
    bool GroupByPlaces() {
        const std::size_t n = rows_.size();
        PackedChartRows::ColumnPlaces boom, jib;
        if (!packed_ || packed_->size() != n || !packed_->PlacesOf(0, boom) ||
            !packed_->PlacesOf(3, jib))
            return false;
        const std::size_t keys = boom.Distinct * jib.Distinct;
        if (keys > 4 * n + 64) return false;
        apart_ = Apart(boom) && Apart(jib);
        s_.PairOfPlaces.assign(keys, -1);
        s_.Pairs.clear();
        s_.PairOf.resize(n);
        // The loop for the places' widths (most often one byte, or one value).
        switch (boom.Width * 3 + jib.Width) {
        case 0:
            PairsByPlaces<0, 0>(boom, jib);
            break;
        case 1:
            PairsByPlaces<0, 1>(boom, jib);
            break;
        case 2:
            PairsByPlaces<0, 2>(boom, jib);
            break;
        case 3:
            PairsByPlaces<1, 0>(boom, jib);
            break;
        case 4:
            PairsByPlaces<1, 1>(boom, jib);
            break;
        case 5:
            PairsByPlaces<1, 2>(boom, jib);
            break;
        case 6:
            PairsByPlaces<2, 0>(boom, jib);
            break;
        case 7:
            PairsByPlaces<2, 1>(boom, jib);
            break;
        default:
            PairsByPlaces<2, 2>(boom, jib);
            break;
        }
        return true;
    }

    template <int Width> static std::size_t PlaceOf(const std::uint8_t* picks, std::size_t i) {
        if constexpr (Width == 0)
            return 0;
        else if constexpr (Width == 1)
            return picks[i];
        else
            return picks[2 * i] | std::size_t{picks[2 * i + 1]} << 8;
    }

    template <int BoomWidth, int JibWidth>
    void PairsByPlaces(const PackedChartRows::ColumnPlaces& boom,
                       const PackedChartRows::ColumnPlaces& jib) {
        std::int32_t* const pairOfKey = s_.PairOfPlaces.data();
        std::vector<Pair>& pairs = s_.Pairs;
        std::uint32_t* const pairOf = s_.PairOf.data();
        const std::size_t n = rows_.size(), jibs = jib.Distinct;
        // The places and the pairs through plain pointers, read into
        // registers once (a new pair moves the pairs).
        const std::uint8_t* const boomPicks = boom.Picks;
        const std::uint8_t* const jibPicks = jib.Picks;
        Pair* pairAt = pairs.data();
        for (std::size_t i = 0; i < n; ++i) {
            std::int32_t& held =
                pairOfKey[PlaceOf<BoomWidth>(boomPicks, i) * jibs + PlaceOf<JibWidth>(jibPicks, i)];
            if (held < 0) {
                held = static_cast<std::int32_t>(pairs.size());
                pairs.push_back({rows_[i].BoomLength, rows_[i].JibLength, 0, 0, false, {}, {}});
                pairAt = pairs.data();
            }
            const auto p = static_cast<std::uint32_t>(held);
            pairOf[i] = p;
            ++pairAt[p].End;
        }
    }

    // The pairs by their bits, through a table of their own.
    void HashPairs() {
        const std::size_t n = rows_.size();
        std::size_t size = 16;
        int bits = 4;
        while (size < 2 * n) {
            size *= 2;
            ++bits;
        }
        // Open addressing on the pair's bits, kept in the slot itself.
        std::vector<EvaluationScratch::PairSlot>& slots = s_.Slots;
        slots.assign(size, {});
        std::vector<Pair>& pairs = s_.Pairs;
        std::vector<std::uint32_t>& pairOf = s_.PairOf;
        pairs.clear();
        pairs.reserve(n);
        pairOf.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const ChartRow& r = rows_[i];
            const auto b = std::bit_cast<std::uint32_t>(r.BoomLength);
            const auto j = std::bit_cast<std::uint32_t>(r.JibLength);
            const std::uint64_t key = static_cast<std::uint64_t>(b) << 32 | j;
            // Lengths are round numbers, their low bits all zero: the slot
            // is taken from the high bits of a product, which every bit of
            // the key reaches.
            std::size_t at = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> (64 - bits));
            while (slots[at].Pair >= 0 && slots[at].Key != key)
                at = (at + 1) & (size - 1);
            if (slots[at].Pair < 0) {
                slots[at] = {key, static_cast<std::int32_t>(pairs.size())};
                pairs.push_back({r.BoomLength, r.JibLength, 0, 0, false, {}, {}});
            }
            pairOf[i] = static_cast<std::uint32_t>(slots[at].Pair);
            ++pairs[pairOf[i]].End;
        }
    }

    std::span<const ChartRow> rows_;
    const PackedChartRows* packed_;
    EvaluationScratch& s_;
    bool grouped_ = false, sorted_ = false;
    bool apart_ = false; // no two boom lengths, nor two jib lengths, near
    bool valuesRead_ = false;
    ListedRowValues chartValues_; // the chart's few offsets and angles (-1: many)
};

} // namespace

bool CoversLoad(float capacity, float percentage, float gross) {
    if (percentage == 1.0f) return capacity >= gross;
    return static_cast<float>(capacity * percentage) >= gross;
}

ChartLiftMatch ListingRules(const PlannedChart& pc) {
    static const ConfigurationValues none{};
    const bool coded = pc.Chart && pc.Chart->CodeLength > 0;
    return LiftMatchRules(pc.Config ? pc.Config->TypeCode : 0, coded ? pc.Parameters : none,
                          coded ? &pc.Parameters : nullptr);
}

float ListedCapacity(const ChartFile& rows, const PlannedChart& pc, const ChartLiftMatch& rules,
                     const ChartRow& row, const RowPose& pose) {
    const bool tower = pc.Config && CraneTraitsOf(pc.Config->TypeCode).Tower;
    const float rated =
        GoverningChartCapacity(rows, rules, tower, row.BoomLength, row.JibLength, pose.JibOffset,
                               static_cast<float>(RadToDeg(pose.BoomAngle)), pose.Radius);
    return std::min(row.Capacity, rated);
}

float ListedCapacity(std::span<const ChartRow> chartRows, std::span<const int> rows, bool tower,
                     const ChartLiftMatch& rules, const ChartRow& row, const RowPose& pose,
                     const ListedRowValues& values) {
    const float rated = GoverningChartCapacity(
        chartRows, rows, rules, tower, row.BoomLength, row.JibLength, pose.JibOffset,
        static_cast<float>(RadToDeg(pose.BoomAngle)), pose.Radius, values);
    return std::min(row.Capacity, rated);
}

ChartPoseValues PoseValuesFor(const PlannedChart& pc, const JobSpecification& job) {
    const PackedChart& chart = *pc.Chart;
    const SearchConfiguration& cfg = *pc.Config;
    const ConfigurationValues& code = pc.Parameters;
    ChartPoseValues cp;
    cp.TypeCode = cfg.TypeCode;
    cp.Traits = &CraneTraitsOf(cfg.TypeCode);
    cp.Transfer = pc.Transfer;
    cp.A = code.A;
    cp.J = code.J;
    cp.F = code.F;
    cp.X = code.X;
    cp.L = code.L;
    cp.HeelDistance = chart.HeelDistance;
    cp.HeelHeight = chart.HeelHeight + (code.S > 0 ? job.PedestalHeight : job.MattingDistance);
    cp.Keys = cfg.Keys;
    return cp;
}

namespace {

// The candidate of each jib length (by its bits) when results are grouped by
// jib length.
struct JibSlot {
    std::uint32_t Bits = 0;
    std::size_t Slot = 0;
};

// The candidate that holds the rows of a jib length; a jib length met before
// keeps its candidate.
std::size_t CandidateOfJibLength(std::vector<Candidate>& cands, std::vector<JibSlot>& jibSlots,
                                 float jibLength) {
    const auto jibBits = std::bit_cast<std::uint32_t>(jibLength);
    auto known = std::find_if(jibSlots.begin(), jibSlots.end(),
                              [&](const JibSlot& j) { return j.Bits == jibBits; });
    if (known == jibSlots.end()) {
        const long long key = JibLengthKey(jibLength);
        std::size_t k = 0;
        while (k < cands.size() && !(cands[k].Keyed && cands[k].Key == key))
            ++k;
        if (k == cands.size()) {
            if (!cands[0].Keyed)
                k = 0;
            else
                cands.emplace_back();
            cands[k].Keyed = true;
            cands[k].Key = key;
        }
        known = jibSlots.insert(jibSlots.end(), {jibBits, k});
    }
    return known->Slot;
}

// The evaluation's findings as a chart keeps them; false when a count is
// beyond what it keeps.
bool VerdictOf(const ChartOutcome& out, std::uint64_t job,
               const std::shared_ptr<const void>& configuration, KeptVerdict& v) {
    constexpr long long most = 0xffffffffLL;
    if (out.UnposableRows > most || out.BeyondReachRows > most || out.UnratedRows > most)
        return false;
    const DiscardStatistics& d = out.Discards;
    std::uint16_t reasons = 0;
    for (int k = 0; k < kDiscardReasons; ++k) {
        if (d.Counts[k] < 0 || d.Counts[k] > most) return false;
        if (d.Counts[k] != 0 ||
            std::bit_cast<std::uint32_t>(d.MinExcess[k]) != std::bit_cast<std::uint32_t>(999.0f))
            ++reasons;
    }
    v.Job = job;
    v.Configuration = configuration;
    v.Reasons = reasons;
    v.Words.reserve(3 * std::size_t{reasons} + 9 * out.Rows.size());
    for (int k = 0; k < kDiscardReasons; ++k) {
        if (d.Counts[k] == 0 &&
            std::bit_cast<std::uint32_t>(d.MinExcess[k]) == std::bit_cast<std::uint32_t>(999.0f))
            continue;
        v.Words.push_back(static_cast<std::uint32_t>(k));
        v.Words.push_back(static_cast<std::uint32_t>(d.Counts[k]));
        v.Words.push_back(std::bit_cast<std::uint32_t>(d.MinExcess[k]));
    }
    for (const SearchResultRow& r : out.Rows)
        for (float value : r.Values)
            v.Words.push_back(std::bit_cast<std::uint32_t>(value));
    v.Unposable = static_cast<std::uint32_t>(out.UnposableRows);
    v.BeyondReach = static_cast<std::uint32_t>(out.BeyondReachRows);
    v.Unrated = static_cast<std::uint32_t>(out.UnratedRows);
    v.HasSetupDistance = out.State.CurrentSetupDistance.has_value();
    v.SetupDistance = out.State.CurrentSetupDistance.value_or(0.0f);
    v.Taken = out.Taken;
    return true;
}

// The findings of a kept verdict into the outcome, as the evaluation of the
// chart leaves them.
void TakeVerdict(const KeptVerdict& v, const PlannedChart& pc, ChartOutcome& out) {
    const std::uint32_t* w = v.Words.data();
    for (std::uint16_t k = 0; k < v.Reasons; ++k, w += 3) {
        out.Discards.Counts[w[0]] = w[1];
        out.Discards.MinExcess[w[0]] = std::bit_cast<float>(w[2]);
    }
    const std::uint32_t* end = v.Words.data() + v.Words.size();
    out.Rows.reserve(static_cast<std::size_t>(end - w) / 9);
    for (; w + 9 <= end; w += 9) {
        SearchResultRow& row = out.Rows.emplace_back();
        row.Texts = {std::string(), pc.FileName, pc.Chart->ConfigFile};
        for (std::size_t k = 0; k < 9; ++k)
            row.Values[k] = std::bit_cast<float>(w[k]);
    }
    out.UnposableRows = v.Unposable;
    out.BeyondReachRows = v.BeyondReach;
    out.UnratedRows = v.Unrated;
    if (v.HasSetupDistance) out.State.CurrentSetupDistance = v.SetupDistance;
    out.Taken = v.Taken;
    if (out.Taken) out.State.WorkingArea = pc.Chart->WorkingArea;
}

// What the rejection tests read of the job, the chart and the crane.
RowTestContext RowTestsFor(const EvaluationContext& ctx, const SearchConfiguration& cfg,
                           const PackedChart& chart, const ConfigurationValues& code,
                           const ChartPoseValues& cp, const CraneExtents& extents) {
    const LiftedJob& job = ctx.Job->Job;
    RowTestContext tc;
    tc.Job = &job;
    tc.Chart = &cp;
    tc.RequiredClearance = cfg.Keys[1] + job.BoomClearance;
    tc.Rigged = &ctx.Rigged;
    tc.Extents = &extents;
    tc.WorkingAreaCode = WorkingAreaCode(code, chart.WorkingArea);
    tc.ConfigFile = &chart.ConfigFile;
    tc.StandardMode = StandardExtentMode(chart.ConfigFile);
    tc.OptimizeRearClearance = ctx.Job->Settings.OptimizeRearClearance;
    tc.Obstructions = CountedObstructions(job);
    return tc;
}

// The rejection tests of a posed row. When the picture's next frame is due
// the row is recorded for it, with how far its tests drew it.
inline void TestRow(const EvaluationContext& ctx, const RowTestContext& tc,
                    const std::string& title, const RowPose& pose, Rejection& rj) {
    if (!ctx.Sketch || !ctx.Sketch->Claim()) {
        RunRejectionTests(tc, pose, rj);
        return;
    }
    SketchNote note;
    RowTestContext noted = tc;
    noted.Sketch = &note;
    RunRejectionTests(noted, pose, rj);
    ctx.Sketch->Record(title, pose, note);
}

// The picture of a row taken, for the pause after the chart: it passed every
// test, so both parts are drawn.
void KeepTakenRow(ChartOutcome& out, const RowPose& pose) {
    if (!out.TakenRow) out.TakenRow = std::make_unique<SketchedRow>();
    out.TakenRow->Pose = pose;
    out.TakenRow->Note = {true, false, {}};
}

} // namespace

ChartOutcome find_optimal_capacity(const EvaluationContext& ctx, const PlannedChart& pc,
                                   EvaluationScratch& scratch) {
    ChartOutcome out;
    out.Error = pc.Error;
    // What the chart leaves behind follows how far it was read.
    if (!pc.Chart) return out;
    const PackedChart& chart = *pc.Chart;
    out.State.WorkingArea = chart.Description + " - " + chart.WorkingArea;
    if (!pc.Config) {
        out.State.ConfigurationFile = std::string();
        return out;
    }
    out.State.ConfigurationFile = chart.ConfigFile;
    if (pc.Ignored) return out;
    out.State.ConfigurationParameters = pc.Parameters;
    if (pc.Error) return out;
    const SearchConfiguration& cfg = *pc.Config;
    const SearchJob& sj = *ctx.Job;
    const LiftedJob& job = sj.Job;
    const SearchSettings& set = sj.Settings;
    out.Title = chart.Description;
    out.TowerCrane = CraneTraitsOf(cfg.TypeCode).Tower;
    out.WorkingAreaText = chart.WorkingArea;
    if (pc.NeedsBase) {
        out.SkippedBase = true;
        return out;
    }
    const ConfigurationValues& code = pc.Parameters;
    // The verdict of a search of this very job over this chart and
    // configuration stands as it was found.
    const std::shared_ptr<const KeptRatings> kept = KeptRatingsOf(chart, cfg.TypeCode);
    const bool keepVerdict = ctx.JobKey != 0;
    if (keepVerdict && !ctx.ShowTakenRow && kept && kept->Verdict.For(ctx.JobKey, cfg.Source)) {
        TakeVerdict(kept->Verdict, pc, out);
        return out;
    }

    const ChartPoseValues cp = PoseValuesFor(pc, job);

    // Each chart starts from the configuration's own dimensions.
    std::vector<float> dims = cfg.Dimensions;
    PatchSuperliftDimensions(cfg.TypeCode, code, dims);
    ExtentInputs ei;
    ei.TypeCode = cfg.TypeCode;
    ei.Dimensions = &dims;
    ei.Parameters = code;
    ei.WorkingArea = chart.WorkingArea;
    ei.Tower = sj.TowerPose;
    const CraneExtents extents = ExtentValuesFor(ei);

    const RowTestContext tc = RowTestsFor(ctx, cfg, chart, code, cp, extents);

    const float sd = job.SetupDistance + job.LiftDepth;
    const float neededRadius = std::sqrt(sd * sd + job.LiftOffset * job.LiftOffset);

    std::vector<Candidate> cands(1);
    std::vector<JibSlot> jibSlots;
    const std::span<const ChartRow> rows = chart.Rows.RowsJustReadOr(scratch.Rows);
    RatingRows rating(rows, &chart.Rows, scratch);
    const ChartLiftMatch rules = ListingRules(pc);
    RowPose pose; // every row's pose starts afresh in PoseChartRow
    // The ratings of rows an earlier search rated for the very lift; those
    // worked out here are kept with the chart for the next.
    std::vector<KeptRating>& rated = scratch.Rated;
    rated.clear();
    auto listed = [&](int rowNumber, const ChartRow& stored) {
        const auto at = static_cast<std::uint32_t>(rowNumber - 1);
        const auto angle = static_cast<float>(RadToDeg(pose.BoomAngle));
        // Only a lift at the row's own radius (any but an exact setup's).
        const bool ownRadius = std::bit_cast<std::uint32_t>(pose.Radius) ==
                               std::bit_cast<std::uint32_t>(stored.Radius);
        if (ownRadius && kept)
            if (const float* c = kept->Find(at, pose.JibOffset, angle)) return *c;
        // A lift that no offset or angle of the chart's rows can rate is
        // rated 0 (as from no rows), and the rows are not grouped for it.
        const ListedRowValues* values = &rating.ChartValues();
        float capacity = std::min(stored.Capacity, 0.0f);
        if (RowValuesMayRate(rules, pose.JibOffset, angle, *values)) {
            const std::span<const int> near = rating.NearRow(at, values);
            capacity = ListedCapacity(rows, near, out.TowerCrane, rules, stored, pose, *values);
        }
        if (ownRadius) rated.push_back(RatingOf(at, pose.JibOffset, angle, capacity));
        return capacity;
    };
    PoseCache& poses = scratch.Poses;
    poses.Forget();
    // Only a tower's rows are posed again as the tower (PoseSearchRow); the
    // others are the boom's poses as they stand.
    const bool tower = TraitsOf(cp).Tower;

    // The reach of the room behind the crane toward the load, the same for
    // every row of the job.
    const bool hasRear = job.RearObstructionDistance > 0;
    const float room = job.RearObstructionDistance - job.RearClearance;
    const double rearCos =
        hasRear && job.LiftOffset != 0
            ? std::cos(static_cast<double>(DirectionAngle(room + job.LiftDepth, job.LiftOffset)))
            : 1.0;
    // What the rows are sorted out by before they are posed, read once a
    // chart (the poses between rows could not change it, but the compiler
    // cannot know that).
    const bool skipJibRows = set.IgnoreChartFlags[0], skipBoomRows = set.IgnoreChartFlags[1];
    const bool byJibLength = set.ResultGrouping == 2;
    const float percentage = set.SearchChartPercentage, gross = job.GrossLoadWeight;
    const bool rearInLine = job.LiftOffset == 0;
    const float rearReach = room + job.LiftDepth + cp.HeelDistance;
    const double rearReachAcross = cp.HeelDistance * rearCos + job.LiftDepth + room;
    for (const float stepped : SteppedJibOffsets(code, set)) {
        int rowNumber = 0;
        for (const ChartRow& stored : rows) {
            ++rowNumber;
            ChartRow r = stored;
            if (skipJibRows && r.JibLength > 0) continue;
            if (skipBoomRows && r.JibLength == 0) continue;
            if (stepped > 0) r.JibOffset = stepped;

            const std::size_t slot =
                byJibLength ? CandidateOfJibLength(cands, jibSlots, r.JibLength) : 0;

            if (hasRear) {
                if (rearInLine) {
                    if (rearReach < r.Radius) continue;
                } else if (rearReachAcross < rearCos * r.Radius) {
                    continue;
                }
            }
            if (neededRadius > r.Radius) continue;
            if (!CoversLoad(r.Capacity, percentage, gross)) continue;

            float shortfall = 0;
            const PoseResult posed =
                tower ? PoseSearchRow(cp, dims, job, r, stored.JibLength, pose, shortfall, poses)
                      : PoseChartRowInElevation(cp, job, r, pose, shortfall, poses);
            if (pose.SetupDecided) out.State.CurrentSetupDistance = pose.SetupDistance;
            if (posed == PoseResult::NoPlanRoom) {
                out.Discards.Count(23, shortfall);
                continue;
            }
            if (posed == PoseResult::BeyondReach) {
                ++out.BeyondReachRows;
                continue;
            }
            if (posed != PoseResult::Posed) {
                ++out.UnposableRows;
                continue;
            }
            Rejection rj;
            TestRow(ctx, tc, chart.Description, pose, rj);
            if (rj.Reason != 0) {
                out.Discards.Count(rj.Reason, rj.Shortfall);
                continue;
            }
            if (rj.Dropped) continue;

            Candidate& c = cands[slot];
            auto beats = [&](float capacity) {
                return capacity > c.Capacity ||
                       (capacity == c.Capacity && pose.SetupDistance < c.Setup);
            };
            // The capacity listed is what the capacity check rates the lift
            // at the posed radius, never more than the row's own: a row that
            // could not be kept even with its own is not rated.
            if (!beats(r.Capacity)) continue;
            const float capacity = listed(rowNumber, stored);
            if (!CoversLoad(capacity, percentage, gross)) {
                ++out.UnratedRows;
                continue;
            }
            if (!beats(capacity)) continue;
            out.Taken = true;
            // The texts are the chart's, whichever of its rows is kept.
            if (!c.Filled) c.Row.Texts = {std::string(), pc.FileName, chart.ConfigFile};
            c.Filled = true;
            c.Capacity = capacity;
            c.Setup = pose.SetupDistance;
            c.Row.Values = {static_cast<float>(rowNumber),
                            stored.BoomLength,
                            static_cast<float>(RadToDeg(pose.BoomAngle)),
                            stored.JibLength,
                            pose.JibOffset,
                            capacity / job.GrossLoadWeight,
                            pose.Radius,
                            TipHeightToTenth(pose.Highest),
                            pose.SetupDistance};
            if (ctx.ShowTakenRow) KeepTakenRow(out, pose);
        }
    }
    if (out.TakenRow) out.TakenRow->Title = chart.Description;
    // Every candidate that holds a row, once, after the last pass.
    for (const Candidate& c : cands)
        if (c.Filled) out.Rows.push_back(c.Row);
    if (out.Taken) out.State.WorkingArea = chart.WorkingArea;
    KeptVerdict verdict;
    if (keepVerdict && VerdictOf(out, ctx.JobKey, cfg.Source, verdict))
        KeepEvaluation(chart, kept.get(), cfg.TypeCode, rated, std::move(verdict));
    else
        KeepAddedRatings(chart, kept.get(), cfg.TypeCode, rated);
    return out;
}

} // namespace veltrano
