/*
 * Two stores shared by the whole process, one for pixel extents and one for widths in ems, map a
 * face key and a text to its measure. A caller asks with a Find function, measures when nothing
 * comes back, and hands the result to the matching Keep function.
 */
#include "scene/ui/face_measures.h"

#include "scene/drawing_target.h"

#include <QHash>

#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace veltrano {

namespace {

// More texts than a large site labels are kept; beyond it everything is
// measured afresh from an empty store.
constexpr std::size_t kMostKept = 100000;

// One mutex guards both the map and the count.
template <typename Measure> class KeptMeasures {
public:
    std::optional<Measure> Find(const QString& faceKey, const std::string& text) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto face = faces_.find(faceKey);
        if (face == faces_.end()) return std::nullopt;
        const auto at = face->second.find(text);
        if (at == face->second.end()) return std::nullopt;
        // Handed out as a copy made under the lock, so a later clearing of the store cannot pull
        // it away from the caller.
        return at->second;
    }

    void Keep(const QString& faceKey, const std::string& text, Measure measure) {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The limit is on the texts of all faces in this store together.
        if (count_ >= kMostKept) {
            faces_.clear();
            count_ = 0;
        }
        // Only a new text raises the count; keeping one again replaces its measure.
        if (faces_[faceKey].insert_or_assign(text, measure).second) ++count_;
    }

private:
    struct FaceHash {
        std::size_t operator()(const QString& key) const noexcept { return qHash(key); }
    };
    std::mutex mutex_;
    std::unordered_map<QString, std::unordered_map<std::string, Measure>, FaceHash> faces_;
    std::size_t count_ = 0;
};

// Built on first use, which the language makes safe when several threads arrive at once.
KeptMeasures<PixelExtent>& KeptPixels() {
    static KeptMeasures<PixelExtent> kept;
    return kept;
}

KeptMeasures<double>& KeptEms() {
    static KeptMeasures<double> kept;
    return kept;
}

} // namespace

// A font key F on device type 1 at 96 by 96 dpi gives "F@1:96x96".
QString FaceMeasureKey(const QString& fontKey, int deviceType, int dpiX, int dpiY) {
    return fontKey + QLatin1Char('@') + QString::number(deviceType) + QLatin1Char(':') +
           QString::number(dpiX) + QLatin1Char('x') + QString::number(dpiY);
}

std::optional<PixelExtent> FindFacePixels(const QString& faceKey, const std::string& text) {
    return KeptPixels().Find(faceKey, text);
}

void KeepFacePixels(const QString& faceKey, const std::string& text, PixelExtent extent) {
    KeptPixels().Keep(faceKey, text, extent);
}

std::optional<double> FindFaceEms(const QString& faceKey, const std::string& text) {
    return KeptEms().Find(faceKey, text);
}

void KeepFaceEms(const QString& faceKey, const std::string& text, double ems) {
    KeptEms().Keep(faceKey, text, ems);
}

} // namespace veltrano
