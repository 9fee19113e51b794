#include "library/ui/frmCraneConfig.h"

#include "app/ui/forms.h"
#include "cranedata/crane_data_state.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrano {

frmCraneConfig::frmCraneConfig(QWidget* craneLibrary) : craneLibrary_(craneLibrary) {
    setObjectName("frmCraneConfig");
    setWindowTitle("Crane Configuration");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    const auto& cd = craneData();
    lblCrane = new QLabel(QString::fromStdString(cd.CurrentCraneDescription.empty()
                                                     ? cd.CraneTitle
                                                     : cd.CurrentCraneDescription),
                          this);
    lblNotice = new QLabel("Choosing the boom and jib configuration of this crane is not "
                           "available in this version of the program yet.",
                           this);
    lblNotice->setWordWrap(true);
    cmdPrevious = new QPushButton("&Previous", this);
    layout->addWidget(lblCrane);
    layout->addWidget(lblNotice);
    layout->addWidget(cmdPrevious);
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { Previous(); });
    resize(420, 160);
}

void frmCraneConfig::Previous() {
    if (craneLibrary_) {
        craneLibrary_->show();
        forms().CurrentForm = craneLibrary_;
    }
    close();
}

} // namespace veltrano
