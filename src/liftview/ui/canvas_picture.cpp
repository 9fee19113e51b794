/*
 * Asks for a file name, grabs the widget as an image and writes it as PNG. Cancelling ends
 * quietly; a failed save shows a message with the path.
 */
#include "liftview/ui/canvas_picture.h"

#include "platform/dialog_port.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"

#include <QImage>
#include <QSaveFile>
#include <QWidget>

#include <filesystem>

namespace veltrano {

void SaveCanvasPicture(QWidget& canvas, const std::string& initialName) {
    FileDialogRequest request;
    request.filter = "PNG Pictures (*.png)|*.png";
    request.initialFolder = prefs().ProjectDir;
    request.initialName = initialName;
    auto chosen = dialogs().SaveFileName(request);
    if (!chosen || chosen->empty()) return;
    std::string path = *chosen;
    if (std::filesystem::path(path).extension().empty()) path += ".png";
    const QImage shot = canvas.grab().toImage();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // part-way leaves an existing picture as it was.
    QSaveFile file(QString::fromStdString(path));
    const bool saved = !shot.isNull() && file.open(QIODevice::WriteOnly) &&
                       shot.save(&file, "PNG") && file.commit();
    if (!saved)
        MsgBox(FillText(ProgramText(ProgramTextId::PictureNotSaved), {path}), mb::Exclamation);
}

} // namespace veltrano
