/*
 * Edits the pictures on the four sides and the top of one box. The position list picks the side
 * the other controls work on, and its index (0 to 4) is the side number handed to the functions
 * that read or change the object. Each change goes straight into the object; choosing or clearing
 * a picture then shows the side again from what is stored, and the caller's redraw comes last. A
 * guard flag keeps filling the controls from counting as a change by the user.
 */
#include "site/ui/frmObjectImages.h"

#include "platform/dialog_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "settings/preferences_state.h"
#include "site/side_pictures.h"
#include "text/ui_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace veltrano {

// `object` is held by reference and must outlive the dialog. `redraw` may be empty: it is tested
// before each call, since calling an empty std::function throws.
frmObjectImages::frmObjectImages(SiteObject& object, std::function<void()> redraw, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint), object_(object), redraw_(std::move(redraw)) {
    setObjectName("frmObjectImages");
    setWindowTitle("Object Images");
    auto* g = new QGridLayout(this);
    cmbPosition = new QComboBox(this);
    cmbPosition->setObjectName("cmbPosition");
    cmbPosition->addItems({"Right Side of Object", "Front Side of Object", "Left Side of Object",
                           "Rear Side of Object", "Top of Object"});
    // Connected after the items are in: adding them makes index 0 current, and ShowSideImage would
    // then run before the label and the options exist.
    connect(cmbPosition, &QComboBox::currentIndexChanged, this, [this] { ShowSideImage(); });
    lblFilename = new QLabel(this);
    lblFilename->setObjectName("lblFilename");
    lblFilename->setFrameShape(QFrame::Box);
    lblFilename->setMinimumWidth(320);
    cmdBrowse = new QPushButton("Choose Image...", this);
    cmdBrowse->setObjectName("cmdBrowse");
    cmdClear = new QPushButton("Clear Image", this);
    cmdClear->setObjectName("cmdClear");
    optPosition[0] = new QRadioButton("Fit to Object", this);
    optPosition[1] = new QRadioButton("Keep Image Scale", this);
    optPosition[0]->setObjectName("optPosition0");
    optPosition[1]->setObjectName("optPosition1");
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFixedSize(200, 150);
    Picture1->setStyleSheet("background: white; border: 1px solid #808080;");
    cmdOK = new QPushButton(QString::fromStdString(UIText(159)), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    g->addWidget(cmbPosition, 0, 0, 1, 2);
    g->addWidget(lblFilename, 1, 0, 1, 2);
    g->addWidget(cmdBrowse, 2, 0);
    g->addWidget(cmdClear, 2, 1);
    g->addWidget(optPosition[0], 3, 0);
    g->addWidget(optPosition[1], 3, 1);
    g->addWidget(Picture1, 0, 2, 4, 1);
    g->addWidget(cmdOK, 4, 2);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmObjectImages::cmdBrowse_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmObjectImages::ClearResultRow);
    // OK only closes the dialog. The changes are already in the object, so leaving with Esc does
    // not take them back either.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The two options are exclusive: the second one's change is every change.
    connect(optPosition[1], &QRadioButton::toggled, this, [this] { ChooseImageFit(); });
    ShowSideImage();
}

void frmObjectImages::ShowSideImage() {
    const int side = cmbPosition->currentIndex();
    guard_ = true;
    lblFilename->setText(QString::fromStdString(SideImageName(object_, side)));
    // Checking one option unchecks the other, so the right one is switched on rather than the
    // wrong one off. A fit other than 1 shows as "Fit to Object". The guard matters here: going
    // from a side with fit 0 to one with fit 1 toggles the second option.
    optPosition[SideImageFit(object_, side) == 1 ? 1 : 0]->setChecked(true);
    guard_ = false;
    PreviewSideImage();
}

void frmObjectImages::PreviewSideImage() {
    Picture1->clear();
    const PictureRef& pic = SidePicture(object_, cmbPosition->currentIndex());
    if (!pic || pic->empty()) return;
    // The preview is stretched to its frame whichever fit is chosen: a 400 x 100 picture also
    // fills 200 x 150.
    Picture1->setPixmap(
        QPixmap::fromImage(ToQImage(*pic))
            .scaled(Picture1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void frmObjectImages::cmdBrowse_Click() {
    const int side = cmbPosition->currentIndex();
    FileDialogRequest req;
    req.title = UIText(1521);
    // Only what the picture reader can show; Windows metafiles are refused.
    req.filter = "Pictures|*.png;*.jpg;*.jpeg;*.bmp;*.dib;*.gif;*.ico;*.cur;*.svg";
    const std::string current = SideImageName(object_, side);
    if (!current.empty()) {
        // The stored name is split so that the dialog opens on the present picture:
        // "pics/wall.png" gives folder "pics" and name "wall.png".
        const std::filesystem::path p = std::filesystem::u8path(current);
        req.initialFolder = p.parent_path().string();
        req.initialName = p.filename().string();
    } else {
        // The user's project folder, never the program's own.
        req.initialFolder = prefs().ProjectDir;
    }
    const auto chosen = dialogs().OpenFileName(req);
    if (!chosen || chosen->empty()) return;
    const Status st = ChooseSidePicture(object_, side, *chosen);
    if (!st) {
        MsgBox(st.error().description, mb::Exclamation);
        return; // the side keeps its picture
    }
    ShowSideImage();
    if (redraw_) redraw_();
}

void frmObjectImages::ClearResultRow() {
    ClearSidePicture(object_, cmbPosition->currentIndex());
    ShowSideImage();
    if (redraw_) redraw_();
}

void frmObjectImages::ChooseImageFit() {
    if (guard_) return;
    // SideImageFit gives a reference, so this writes into the object. The toggle arrives both when
    // the second option goes on (1) and when it goes off (0).
    SideImageFit(object_, cmbPosition->currentIndex()) = optPosition[1]->isChecked() ? 1 : 0;
    if (redraw_) redraw_();
}

} // namespace veltrano
