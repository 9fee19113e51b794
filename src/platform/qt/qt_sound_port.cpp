/*
 * Plays warning sounds and the desktop's beep. The build decides which of two classes is compiled:
 * one plays through QSoundEffect, the other hands the path to PlaySoundFile.
 */
#include "platform/qt/qt_sound_port.h"

#include "app/ui/window_layout.h"

#include <QApplication>
#include <QString>
#include <QUrl>

#ifdef VELTRANO_HAVE_QT_MULTIMEDIA
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

namespace veltrano {

namespace {

#ifdef VELTRANO_HAVE_QT_MULTIMEDIA
class QtSoundPort : public SoundPort {
public:
    void Play(const std::string& wavPath) override {
        if (wavPath.empty() || QMediaDevices::audioOutputs().isEmpty()) return;
        if (!effect_) effect_ = std::make_unique<QSoundEffect>();
        const QUrl source = QUrl::fromLocalFile(QString::fromStdString(wavPath));
        if (effect_->source() != source) effect_->setSource(source);
        effect_->play();
    }
    void Beep() override { QApplication::beep(); }

private:
    // Made at the first sound and kept between calls, because play() returns at once and
    // destroying the effect would cut the sound off. The file is loaded again only when the path
    // changes.
    std::unique_ptr<QSoundEffect> effect_;
};
#else
class QtSoundPort : public SoundPort {
public:
    void Play(const std::string& wavPath) override { PlaySoundFile(wavPath); }
    void Beep() override { QApplication::beep(); }
};
#endif

} // namespace

std::unique_ptr<SoundPort> MakeQtSoundPort() {
    return std::make_unique<QtSoundPort>();
}

} // namespace veltrano
