#pragma once
// Reading pictures from files: the pictures on the sides of site objects and
// anything else the user names. The windows install a reader that decodes
// through the toolkit; the core checks the file first (a regular file of a
// bounded size, not a Windows metafile) and keeps each decoded picture by
// path, size and modification time, so a picture shown on many objects or
// drawn on every redraw is read once.
#include "platform/picture.h"
#include "util/app_error.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

// Files above this size are not read (bytes).
inline constexpr std::uintmax_t kMaxPictureFileBytes = 64u * 1024u * 1024u;
// Decoded pictures above this many pixels are refused.
inline constexpr std::int64_t kMaxPicturePixels = 40'000'000;

class PictureReader {
public:
    virtual ~PictureReader() = default;
    // Decodes the file (already checked to exist and to be small enough),
    // the format taken from its contents.
    virtual Result<PictureRef> Read(const std::string& path) = 0;
};

PictureReader* pictureReader();
void SetPictureReader(std::unique_ptr<PictureReader> reader);

// True when the first bytes are those of a Windows metafile (WMF, placeable
// or not, or EMF).
bool LooksLikeWindowsMetafile(const std::string& head);

// The picture in the file, from the cache when the file has not changed.
// Fails with a message naming the file and the reason: no such file, not a
// regular file, too large, a Windows metafile, no reader, or what the reader
// reports. Names that are addresses rather than files are refused.
Result<PictureRef> LoadPicture(const std::string& path);
// The same for a drawing that repaints: a file that could not be read is not
// tried again until it changes (its size or time, or it appears), and
// `newFailure` is true only the first time that file fails, so a drawing
// gives one message per file and leaves the picture out after that.
Result<PictureRef> LoadPictureForDrawing(const std::string& path, bool& newFailure);
// Messages about pictures a drawing left out, kept until the window that
// shows the drawing takes them (a drawing shows no dialog while it paints).
void NotePictureLeftOut(std::string message);
std::vector<std::string> TakePicturesLeftOut();
// Forgets every cached picture and every failure.
void ClearPictureCache();

} // namespace veltrano
