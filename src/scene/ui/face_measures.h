#pragma once
// Texts measured in one face, kept for the process. Measuring a text shapes
// it afresh each time, and a redraw measures every label of the site again
// though neither the label nor its face changed: a text's measure in a face
// on a device of one resolution is the same every time, so it is measured
// once. The faces are keyed by everything that sets a measure (the face as
// resolved, its size and style, the device's kind and resolution); the
// program adds no fonts while it runs. Safe to use from any thread.
#include <QString>

#include <optional>
#include <string>

namespace veltrano {

struct PixelExtent;

// The key of a face measured on a device of that kind and resolution.
QString FaceMeasureKey(const QString& fontKey, int deviceType, int dpiX, int dpiY);

// The pixel extent of `text` measured earlier in the face of `faceKey`.
std::optional<PixelExtent> FindFacePixels(const QString& faceKey, const std::string& text);
void KeepFacePixels(const QString& faceKey, const std::string& text, PixelExtent extent);

// A measure in ems of `text` in the face of `faceKey`.
std::optional<double> FindFaceEms(const QString& faceKey, const std::string& text);
void KeepFaceEms(const QString& faceKey, const std::string& text, double ems);

} // namespace veltrano
