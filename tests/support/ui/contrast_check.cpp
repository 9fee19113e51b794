/*
 * Measures the contrast of a window's texts from one picture of the window. TextsThatDoNotRead
 * goes through the controls kind by kind and hands Checker a control, its text and the rectangle
 * where that text is drawn. Checker cuts the rectangle down to what can be seen, turns it into
 * picture pixels and lets MeasureArea find the background and text colours there. Faults collect
 * in the Checker in the order of the loops. The window must be visible on the screen before the
 * call, since hidden widgets have no visible region to measure.
 */
#include "support/ui/contrast_check.h"

#include "util/colour_contrast.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTextEdit>

namespace veltrano::test {

namespace {

SrgbColour ToRgb(QRgb c) {
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

// The result for one area. Both colours are kept without their alpha byte, so they can be compared
// directly with the masked highlight colour in Check.
struct Measure {
    double ratio = 21;
    QRgb text = 0, background = 0;
};

// The most frequent colour of the area is its background; the pixel that
// contrasts most with it is the core of the text's strokes.
Measure MeasureArea(const QImage& image, const QRect& area) {
    // Counts pixels by colour. In an area of 100 pixels with 80 white, 12 grey and 8 black, white
    // becomes the background and black the text colour, the grey being the blended edges of the
    // letters.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    Measure m;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), m.background = it.key();
    // Starts from a ratio of 1, that of two equal colours. An area of a single colour keeps it, so
    // a text drawn in its own background's colour is reported instead of passing for lack of a
    // second colour.
    m.ratio = 1;
    m.text = m.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double r = ContrastRatio(ToRgb(it.key()), ToRgb(m.background));
        if (r > m.ratio) m.ratio = r, m.text = it.key();
    }
    return m;
}

// Whether a control stacked above `w` or one of its parents covers the
// middle of `w`'s area: a panel laid over others shows its own texts.
bool Covered(QWidget* w, QWidget* window, const QRect& area) {
    QPoint middle = area.center();
    // Climbs from the control to the window. A widget's children() are in stacking order, so the
    // siblings after `c` lie above it. The middle is mapped to the parent first, because the
    // siblings' geometry is in the parent's coordinates.
    for (QWidget* c = w; c && c != window; c = c->parentWidget()) {
        QWidget* parent = c->parentWidget();
        if (!parent) break;
        middle = c->mapToParent(middle);
        const QObjectList& siblings = parent->children();
        for (qsizetype k = siblings.indexOf(c) + 1; k < siblings.size(); ++k) {
            auto* s = qobject_cast<QWidget*>(siblings[k]);
            if (s && !s->isWindow() && s->isVisible() && s->geometry().contains(middle))
                return true;
        }
    }
    return false;
}

// The first test matters because findChildren also returns controls of dialogs and popups that are
// children of this window, which are not in its picture.
bool Shown(QWidget* w, QWidget* window) {
    return w->window() == window && w->isVisibleTo(window) && w->isEnabled() && w->width() > 0 &&
           w->height() > 0;
}

// Holds the picture taken when it is made: a change to the window after that is not seen, and the
// window must outlive the Checker, which keeps a plain pointer to it.
class Checker {
public:
    explicit Checker(QWidget* window)
        : window_(window), image_(window->grab().toImage().convertToFormat(QImage::Format_RGB32)) {
        // The picture is in device pixels; the areas are in the window's.
        scale_ = window->devicePixelRatioF();
    }

    // The part `area` (in `w`'s coordinates, inset by `inset`) of what `w`
    // shows, where it can be seen.
    void Check(QWidget* w, const QString& text, QRect area, int inset = 1) {
        if (text.trimmed().isEmpty()) return;
        // The inset keeps borders out of the count, and the visible region cuts off what a parent
        // or a scroll area hides.
        area = area.adjusted(inset, inset, -inset, -inset) & w->visibleRegion().boundingRect();
        // What is left of a nearly hidden text is too small to show a whole stroke, and its ratio
        // would mean nothing.
        if (area.width() < 3 || area.height() < 5 || Covered(w, window_, area)) return;
        const QPoint at = w->mapTo(window_, area.topLeft());
        // With a scale of 2, an area of 30 by 12 at (10, 20) in the window is read as 60 by 24 at
        // (20, 40) in the picture.
        QRect inImage(QPoint(int(at.x() * scale_), int(at.y() * scale_)),
                      QSize(int(area.width() * scale_), int(area.height() * scale_)));
        // MeasureArea reads pixels without a bounds test, so the rectangle must lie within the
        // picture.
        inImage &= image_.rect();
        if (inImage.isEmpty()) return;
        const Measure m = MeasureArea(image_, inImage);
        if (m.ratio >= kReadableContrast) return;
        // The selection in the style's own highlight is the desktop's
        // choice, not the window's.
        const QRgb highlight = w->palette().color(QPalette::Highlight).rgb() & 0xffffff;
        if (m.text == highlight || m.background == highlight) return;
        faults_ << QString("%1/%2: %3 (%4:1, %5 on %6)")
                       .arg(window_->objectName(), w->objectName(), text.simplified().left(40))
                       .arg(m.ratio, 0, 'f', 2)
                       .arg(QColor(m.text).name(), QColor(m.background).name());
    }

    QStringList Faults() const { return faults_; }

private:
    QWidget* window_;
    QImage image_;
    qreal scale_ = 1;
    QStringList faults_;
};

// Checks the items directly under the view's root index, at most 40 rows and 20 columns, which
// bounds the time on a large model. Items scrolled out of the viewport give an empty rectangle and
// are passed over.
void CheckItems(Checker& c, QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    QWidget* port = view->viewport();
    const int rows = std::min(model->rowCount(view->rootIndex()), 40);
    const int columns = std::min(model->columnCount(view->rootIndex()), 20);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            const QModelIndex i = model->index(r, k, view->rootIndex());
            // A selected item is drawn in the selection's colours, not in the view's ordinary
            // ones.
            if (view->selectionModel() && view->selectionModel()->isSelected(i)) continue;
            const QRect cell = view->visualRect(i) & port->rect();
            if (!cell.isEmpty()) c.Check(port, i.data().toString(), cell);
        }
}

} // namespace

QStringList TextsThatDoNotRead(QWidget* window) {
    Checker c(window);
    // A label with a picture is left out, as its colours are those of the picture.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (Shown(l, window) && l->pixmap().isNull()) c.Check(l, l->text(), l->contentsRect());
    // Also finds the line edit inside an editable combo box, which is why the next loop passes
    // over editable boxes.
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (Shown(e, window)) c.Check(e, e->text(), e->rect(), 3);
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!Shown(box, window) || box->isEditable()) continue;
        // The style tells where it draws the current text, so that the arrow button's colours do
        // not enter the count.
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = false;
        opt.currentText = box->currentText();
        c.Check(box, box->currentText(),
                box->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                             QStyle::SC_ComboBoxEditField, box));
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!Shown(b, window) || !(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
            continue;
        // Leaves out the indicator, whose tick and border could pass for the text. With an
        // indicator of 13 pixels and a spacing of 6, measuring starts 19 pixels from the left.
        // Push buttons are not measured here.
        const int skip = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                         b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        c.Check(b, b->text(), b->rect().adjusted(skip, 0, 0, 0));
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!Shown(g, window) || g->title().isEmpty()) continue;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        // The sub-controls, the alignment and the check box must match the group box as drawn, as
        // they decide where the style puts the title. The rectangle it gives encloses just the
        // title, hence the inset of 0 below.
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = g->alignment();
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        c.Check(g, g->title(),
                g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g),
                0);
    }
    // The whole viewport is one area here, so one ratio stands for the whole text.
    for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>())
        if (Shown(t, window)) c.Check(t->viewport(), t->toPlainText(), t->viewport()->rect(), 2);
    for (QTextEdit* t : window->findChildren<QTextEdit*>())
        if (Shown(t, window)) c.Check(t->viewport(), t->toPlainText(), t->viewport()->rect(), 2);
    // A table's headings are item views too and would be found as children of the table; they are
    // left out.
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (Shown(v, window) && !qobject_cast<QHeaderView*>(v)) CheckItems(c, v);
    return c.Faults();
}

} // namespace veltrano::test
