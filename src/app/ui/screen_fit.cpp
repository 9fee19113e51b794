#include "app/ui/screen_fit.h"

#include "app/ui/fit_text.h"
#include "app/window_layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace veltrano {

namespace {

PixelRect ToPixelRect(const QRect& r) {
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool IsPlacedWindow(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::Sheet:
        break;
    default:
        return false; // menus, tool tips, splash pictures, the desktop
    }
    return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::LanguageChange && w->isWindow() && w->isVisible()) {
            // The window takes its new captions first.
            QPointer<QWidget> later(w);
            QTimer::singleShot(0, w, [later] {
                if (later) FitCutCaptions(later);
            });
            return false;
        }
        if (event->type() != QEvent::Show || !IsPlacedWindow(w)) return false;
        FitTitle(w);
        FitWindowOnScreen(w);
        FitCutCaptions(w);
        // The window manager adds its frame once the window is mapped: fit
        // again with the real title bar.
        QPointer<QWidget> later(w);
        for (int ms : {60, 300})
            QTimer::singleShot(ms, w, [later] {
                if (later && later->isVisible()) FitWindowOnScreen(later);
            });
        return false;
    }
};

// The title bar and borders of the last decorated window: a window not yet
// mapped gets the same.
QMargins& lastFrame() {
    static QMargins m;
    return m;
}

} // namespace

int TitleBarWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarRoom;
}

void FitTitle(QWidget* window) {
    if (!IsPlacedWindow(window) || window->windowTitle().isEmpty()) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().width() : window->width();
    const int need = std::min(most, TitleBarWidth(window->windowTitle()));
    const int more = need - window->width();
    if (more <= 0) return;
    if (QLayout* l = window->layout(); l && l->sizeConstraint() == QLayout::SetFixedSize) {
        // A layout that fixes the window's size keeps its height; the width
        // is the title's.
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        window->setFixedSize(need, window->height());
    } else if (window->maximumWidth() == window->minimumWidth())
        window->setFixedWidth(need);
    else if (window->maximumWidth() >= need)
        window->resize(need, window->height());
    else
        return;
    // Controls placed by hand stay together in the middle of the wider window.
    if (window->layout()) return;
    for (QObject* o : window->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
            c->move(c->x() + more / 2, c->y());
}

void FitWindowOnScreen(QWidget* window) {
    if (!IsPlacedWindow(window)) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    if (frame == inner && !(window->windowFlags() & Qt::FramelessWindowHint))
        frame = inner.marginsAdded(lastFrame());
    else if (frame != inner)
        lastFrame() = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // A window sized for the design screen (by a fixed or a smallest size)
    // gives up what this screen lacks.
    const bool fixedW = window->maximumWidth() == window->minimumWidth();
    const bool fixedH = window->maximumHeight() == window->minimumHeight();
    const PixelRect fit = FitFrameInWorkArea(ToPixelRect(frame), ToPixelRect(inner),
                                             ToPixelRect(screen->availableGeometry()), 0, 0);
    const QSize size(fit.right - fit.left, fit.bottom - fit.top);
    if (size != inner.size()) {
        if (fixedW || fixedH) {
            window->setFixedSize(size);
        } else {
            if (window->minimumWidth() > size.width() || window->minimumHeight() > size.height())
                window->setMinimumSize(std::min(window->minimumWidth(), size.width()),
                                       std::min(window->minimumHeight(), size.height()));
            window->resize(size);
        }
    }
    // The inner area is placed itself: a move of the frame goes wrong while
    // the window system has not told the frame yet.
    const QRect target(fit.left, fit.top, size.width(), size.height());
    if (target.topLeft() != inner.topLeft()) window->setGeometry(target);
}

bool CaptionCut(const QLabel* label) {
    if (!label || !label->isVisibleTo(label->window()) || label->wordWrap()) return false;
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return false;
    if (!label->pixmap().isNull()) return false;
    const int room =
        label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) > room;
}

namespace {

// The width a button's caption has: a check box or option button's beside
// its mark.
int CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton box;
    box.initFrom(button);
    if (qobject_cast<const QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &box, button).width();
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &box, button)
            .width();
    return button->width() - 8;
}

} // namespace

bool CaptionCut(const QAbstractButton* button) {
    if (!button || !button->isVisibleTo(button->window()) || button->text().isEmpty()) return false;
    if (!button->icon().isNull()) return false;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return QFontMetrics(button->font()).horizontalAdvance(text) > CaptionRoom(button);
}

namespace {

// The room a control may take beside and below it in its parent without
// reaching a sibling that shares its rows (beside) or its columns (below).
struct FreeRoom {
    int left = 0, right = 0, above = 0, below = 0;
};

bool PlacedByHand(const QWidget* c) {
    const QWidget* p = c->parentWidget();
    return p && !c->isWindow() && !(p->layout() && p->layout()->indexOf(c) >= 0);
}

FreeRoom FreeRoomBeside(const QWidget* c) {
    constexpr int kGap = 4;
    const QWidget* p = c->parentWidget();
    const QRect g = c->geometry();
    const QRect inside = p->contentsRect();
    int leftLimit = inside.left() + kGap, rightLimit = inside.right() - kGap;
    int topLimit = inside.top() + kGap, bottomLimit = inside.bottom() - kGap;
    for (const QObject* o : p->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == c || s->isWindow() || s->isHidden()) continue;
        const QRect r = s->geometry();
        // A frame or picture the control stands on is no neighbour.
        if (r.contains(g) || r.intersects(g)) continue;
        const bool sameRows = r.top() <= g.bottom() && r.bottom() >= g.top();
        const bool sameColumns = r.left() <= g.right() && r.right() >= g.left();
        if (sameRows && r.left() > g.right()) rightLimit = std::min(rightLimit, r.left() - kGap);
        if (sameRows && r.right() < g.left()) leftLimit = std::max(leftLimit, r.right() + kGap);
        if (sameColumns && r.top() > g.bottom())
            bottomLimit = std::min(bottomLimit, r.top() - kGap);
        if (sameColumns && r.bottom() < g.top()) topLimit = std::max(topLimit, r.bottom() + kGap);
    }
    return {std::max(0, g.left() - leftLimit), std::max(0, rightLimit - g.right()),
            std::max(0, g.top() - topLimit), std::max(0, bottomLimit - g.bottom())};
}

// Widens a control by up to `need` pixels into the free room beside it, on
// the side its caption leans to; gives the pixels it found.
int WidenBy(QWidget* c, int need, Qt::Alignment align) {
    if (need <= 0 || !PlacedByHand(c)) return 0;
    const FreeRoom free = FreeRoomBeside(c);
    int left = 0, right = 0;
    if (align & Qt::AlignRight) {
        left = std::min(need, free.left);
        right = std::min(need - left, free.right);
    } else if (align & Qt::AlignHCenter) {
        left = std::min(need / 2, free.left);
        right = std::min(need - left, free.right);
        left = std::min(need - right, free.left);
    } else {
        right = std::min(need, free.right);
        left = std::min(need - right, free.left);
    }
    if (left + right == 0) return 0;
    QRect g = c->geometry();
    g.setLeft(g.left() - left);
    g.setRight(g.right() + right);
    c->setGeometry(g);
    return left + right;
}

int TextWidth(const QWidget* c, QString text) {
    text.replace("&&", "\x01").remove('&').replace("\x01", "&");
    int wide = 0;
    for (const QString& line : text.split('\n'))
        wide = std::max(wide, QFontMetrics(c->font()).horizontalAdvance(line));
    return wide;
}

// The height a wrapped label's text takes at its width.
int WrappedHeight(const QLabel* l) {
    return QFontMetrics(l->font())
        .boundingRect(QRect(0, 0, l->contentsRect().width(), 1 << 20),
                      int(l->alignment()) | Qt::TextWordWrap, l->text())
        .height();
}

bool WrappedLabelCut(const QLabel* l) {
    if (!l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        !l->pixmap().isNull())
        return false;
    return WrappedHeight(l) > l->contentsRect().height();
}

// Makes a label `more` pixels taller into the free room below it, then
// above it; false (and nothing changed) when the room is not there.
bool TallerBy(QLabel* l, int more) {
    if (more <= 0) return true;
    const FreeRoom free = FreeRoomBeside(l);
    if (more > free.below + free.above) return false;
    const int down = std::min(more, free.below);
    QRect g = l->geometry();
    g.setBottom(g.bottom() + down);
    g.setTop(g.top() - (more - down));
    l->setGeometry(g);
    return true;
}

// A cut label takes the room free beside it; a label of several words that
// still does not fit breaks into lines where the room below holds them.
void MendLabel(QLabel* l) {
    if (l->wordWrap()) {
        if (!WrappedLabelCut(l) || !PlacedByHand(l)) return;
        const int more = WrappedHeight(l) - l->contentsRect().height();
        if (TallerBy(l, more)) return;
        // Not enough height: wide enough for one line less at a time.
        const int one = TextWidth(l, l->text()) - l->contentsRect().width();
        WidenBy(l, one, l->alignment());
        return;
    }
    const int room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
    WidenBy(l, TextWidth(l, l->text()) - room + 2, l->alignment());
    if (!CaptionCut(l) || !PlacedByHand(l) || !l->text().contains(' ') || l->text().contains('\n'))
        return;
    QLabel probe;
    probe.setFont(l->font());
    probe.setWordWrap(true);
    probe.setText(l->text());
    probe.setAlignment(l->alignment());
    probe.resize(l->size());
    const int high = WrappedHeight(&probe) + (l->height() - l->contentsRect().height());
    if (high > l->height() && TallerBy(l, high - l->height())) l->setWordWrap(true);
}

void MendButton(QAbstractButton* b) {
    const bool mark = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    WidenBy(b, TextWidth(b, b->text()) - CaptionRoom(b) + 2,
            mark ? Qt::AlignLeft : Qt::AlignHCenter);
}

} // namespace

void FitCutCaptions(QWidget* window) {
    if (!window) return;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->textFormat() == Qt::RichText || !l->pixmap().isNull()) continue;
        if (CaptionCut(l) || WrappedLabelCut(l)) MendLabel(l);
        if (CaptionCut(l) || WrappedLabelCut(l)) FitToWidth(l);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (CaptionCut(b)) MendButton(b);
        if (CaptionCut(b)) FitToWidth(b);
    }
    // A frame's title beside its border.
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (!g->title().isEmpty())
            WidenBy(g, TextWidth(g, g->title()) - (g->width() - 16) + 2, Qt::AlignLeft);
}

void KeepWindowsOnScreen(QApplication& app) {
    app.installEventFilter(new ScreenFitFilter(&app));
}

} // namespace veltrano
