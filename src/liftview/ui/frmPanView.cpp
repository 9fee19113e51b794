#include "liftview/ui/frmPanView.h"

#include "cad/cad_state.h"
#include "cad/ui/frmVDScale.h"

#include "liftview/lift_view_state.h"
#include "liftview/ui/view_panning.h"
#include "settings/app_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace veltrano {

namespace {
frmPanView* g_pad = nullptr;

// The global Y just below the owner's menu bar; none when it has no menu bar.
std::optional<int> BelowMenuBar(const QWidget& owner) {
    const QMenuBar* bar = owner.findChild<QMenuBar*>();
    if (!bar || !bar->isVisibleTo(&owner)) return std::nullopt;
    return owner.mapToGlobal(QPoint(0, bar->geometry().bottom() + 1)).y() + 4;
}

// The pad's frame never over the owner's menu bar: the owner's title bar
// and menu bar are taller here than the pad's spot allows for. Until the
// window manager has framed the pad, its title bar is taken to be as tall
// as the owner's.
void KeepBelowMenuBar(QWidget& pad, const QWidget& owner) {
    const std::optional<int> below = BelowMenuBar(owner);
    if (!below) return;
    int title = pad.geometry().top() - pad.frameGeometry().top();
    if (title <= 0) title = owner.geometry().top() - owner.frameGeometry().top();
    const int frameTop = pad.geometry().top() - std::max(title, 0);
    if (frameTop < *below) pad.move(pad.pos().x(), pad.pos().y() + *below - frameTop);
}
} // namespace

frmPanView::frmPanView(QWidget* owner) : QDialog(owner, Qt::Tool) {
    setObjectName("frmPanView");
    setWindowTitle(ToQ(UIText(650)));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    auto arrow = [this, grid](const char* name, Qt::ArrowType type, int row, int col, bool big,
                              void (*shift)(float)) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setArrowType(type);
        b->setFixedSize(big ? 30 : 20, big ? 30 : 20);
        grid->addWidget(b, row, col, Qt::AlignCenter);
        const float amount = big ? 500.0f : 100.0f;
        connect(b, &QToolButton::clicked, this, [shift, amount] { shift(amount); });
    };
    // Outer ring: big steps; inner ring: small steps.
    arrow("arrowup", Qt::UpArrow, 0, 2, true, ShiftViewDown);
    arrow("arrow_up_sm", Qt::UpArrow, 1, 2, false, ShiftViewDown);
    arrow("arrowlt", Qt::LeftArrow, 2, 0, true, ShiftViewRight);
    arrow("arrow_lt_sm", Qt::LeftArrow, 2, 1, false, ShiftViewRight);
    arrow("arrow_rt_sm", Qt::RightArrow, 2, 3, false, ShiftViewLeft);
    arrow("arrowrt", Qt::RightArrow, 2, 4, true, ShiftViewLeft);
    arrow("arrow_dn_sm", Qt::DownArrow, 3, 2, false, ShiftViewUp);
    arrow("arrowdn", Qt::DownArrow, 4, 2, true, ShiftViewUp);
    // After a CAD conversion: the CAD Objects window in place of the pad.
    auto* cad = new QToolButton(this);
    cad->setObjectName("lblCad");
    cad->setText("CAD");
    cad->setAutoRaise(true);
    cad->setVisible(cadState().CadObjectsImported);
    grid->addWidget(cad, 0, 4, Qt::AlignCenter);
    connect(cad, &QToolButton::clicked, this, [owner] {
        CloseIfShown();
        frmVDScale::ShowFor(owner);
    });
}

frmPanView* frmPanView::Current() {
    return g_pad;
}

void frmPanView::ShowFor(QWidget* owner, const std::string& callerForm) {
    app().CallerForm = callerForm;
    if (!g_pad) {
        g_pad = new frmPanView(owner);
        // 1665 twips right of and 735 twips below the owner's top left corner.
        if (owner) g_pad->move(owner->pos() + QPoint(1665 / 15, 735 / 15));
    }
    g_pad->show();
    g_pad->raise();
    if (owner) {
        KeepBelowMenuBar(*g_pad, *owner);
        // Once more after the window manager has put its frame round the pad.
        QPointer<QWidget> keep(owner);
        QTimer::singleShot(150, g_pad, [keep] {
            if (g_pad && keep) KeepBelowMenuBar(*g_pad, *keep);
        });
    }
}

void frmPanView::HideIfShown() {
    if (g_pad) g_pad->hide();
}

void frmPanView::CloseIfShown() {
    if (!g_pad) return;
    frmPanView* p = g_pad;
    g_pad = nullptr;
    p->hide();
    p->deleteLater();
}

void frmPanView::closeEvent(QCloseEvent* e) {
    if (g_pad == this) {
        g_pad = nullptr;
        deleteLater();
    }
    e->accept();
}

} // namespace veltrano
