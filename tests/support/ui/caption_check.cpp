/*
 * Measures the texts of Qt windows against the room their controls give them, and separately lists
 * the texts a window can show. The fit check walks each window by kind of control, works out the
 * room left by the style or by neighbouring controls, and adds one line per text that is too wide
 * or too high. The listing walks similar controls but measures nothing, and also takes in tabs,
 * menus and the entries of closed combo boxes. Both strip mnemonic marks and skip hidden controls
 * through the same helpers.
 */
#include "support/ui/caption_check.h"

#include "app/ui/screen_fit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

namespace veltrano::test {

namespace {

// A single & marks a shortcut letter and is not drawn, while && draws one &. The pairs are parked
// as \x01 while the single marks go, so "Save && &Exit" becomes "Save & Exit".
QString WithoutMarks(QString text) {
    return text.replace("&&", "\x01").remove('&').replace("\x01", "&");
}

// Names a control as window/control by object name, so a finding can be traced to its widget.
QString Where(const QWidget* c) {
    return QString("%1/%2").arg(c->window()->objectName(), c->objectName());
}

// Asks whether the control would show once its window does, so a window not yet on screen can be
// examined too. Controls on a hidden page do not count.
bool Shown(const QWidget* c) {
    return c->isVisibleTo(c->window());
}

// The headings of a table, list or tree's header, by section.
QStringList Headings(const QHeaderView* header) {
    QStringList out;
    const QAbstractItemModel* m = header->model();
    if (!m) return out;
    // s is a logical section index, the same that isSectionHidden and sectionSize take, so
    // headings and widths stay paired when columns are moved.
    for (int s = 0; s < header->count(); ++s)
        out << m->headerData(s, header->orientation(), Qt::DisplayRole).toString();
    return out;
}

} // namespace

// An empty list means that nothing measured was too large. Each finding gives the control, its
// text and the needed and available pixels; null windows are skipped.
QStringList CaptionsThatDoNotFit(const std::vector<QWidget*>& windows) {
    QStringList cut;
    // Checks a caption that does not wrap by itself: its widest line against the width, and its
    // height only when it has line breaks of its own.
    auto check = [&](QWidget* c, QString text) {
        if (!Shown(c) || text.isEmpty()) return;
        text = WithoutMarks(text);
        // A check box or option button has what its mark leaves.
        QRect place = c->contentsRect();
        // The style needs the control's own state, size and font to say where the text begins
        // after the tick or dot.
        QStyleOptionButton box;
        box.initFrom(c);
        if (qobject_cast<QCheckBox*>(c))
            place = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &box, c);
        else if (qobject_cast<QRadioButton*>(c))
            place = c->style()->subElementRect(QStyle::SE_RadioButtonContents, &box, c);
        int room = place.width();
        // A control placed inside or over a label (a tick at its end)
        // covers what the text would show under it.
        if (auto* label = qobject_cast<QLabel*>(c)) {
            // Only a child starting right of the text's left edge narrows the room: one at x 80 in
            // a label whose text starts at 0 leaves 80 px. The nearest child wins.
            for (QWidget* inside : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (inside->isVisibleTo(c) && inside->x() > place.left())
                    room = std::min(room, inside->x() - place.left());
            if (QWidget* parent = label->parentWidget())
                for (QWidget* over : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (over != c && over->isVisibleTo(parent) &&
                        over->geometry().intersects(c->geometry()) && over->x() > c->x())
                        room = std::min(room, over->x() - c->x() - place.left());
        }
        // Lines are measured one by one, since horizontalAdvance would treat the whole caption as
        // a single line.
        int wide = 0; // the widest line
        for (const QString& line : text.split('\n'))
            wide = std::max(wide, QFontMetrics(c->font()).horizontalAdvance(line));
        const QString at = Where(c) + ": " + text;
        const QString pt = QString(" %1pt").arg(c->font().pointSizeF());
        // A text exactly as wide as its room passes.
        if (wide > room) cut << at + QString(" (%1 > %2 px)").arg(wide).arg(room) + pt;
        // Lines broken by the caption itself have to fit its height too.
        if (text.contains('\n')) {
            // The height of 1 << 20 leaves the rectangle practically open downwards, so the result
            // is the height the text needs. Without the word-wrap flag, only the caption's own
            // breaks start new lines.
            const int high =
                QFontMetrics(c->font()).boundingRect(QRect(0, 0, room, 1 << 20), 0, text).height();
            if (high > place.height())
                cut << at + QString(" (%1 > %2 px high)").arg(high).arg(place.height()) + pt;
        }
    };
    // A wrapped label has to hold all its lines.
    auto checkWrapped = [&](QLabel* l) {
        QString text = l->text();
        if (!Shown(l) || text.isEmpty()) return;
        text = WithoutMarks(text);
        const QRect room = l->contentsRect();
        // Wraps the text at the label's present width, so the window must have its final layout
        // before the check.
        const int high = QFontMetrics(l->font())
                             .boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                           int(l->alignment()) | Qt::TextWordWrap, text)
                             .height();
        if (high > room.height())
            cut << QString("%1: %2 (%3 > %4 px high)")
                           .arg(Where(l), text)
                           .arg(high)
                           .arg(room.height()) +
                       QString(" %1pt").arg(l->font().pointSizeF());
    };
    for (QWidget* w : windows) {
        if (!w) continue;
        // The title beside the title bar's icon and buttons.
        const QString title = w->windowTitle();
        // Only a window on screen has its title checked, unlike its controls, which need not be on
        // screen.
        if (!title.isEmpty() && w->isVisible() && TitleBarWidth(title) > w->width())
            cut << QString("%1/title: %2 (%3 > %4 px)")
                       .arg(w->objectName(), title)
                       .arg(TitleBarWidth(title))
                       .arg(w->width());
        for (QLabel* l : w->findChildren<QLabel*>()) {
            // Font metrics would count the tags of rich text as letters, and a label with a
            // picture shows no text.
            if (l->textFormat() == Qt::RichText || !l->pixmap().isNull()) continue;
            if (l->wordWrap())
                checkWrapped(l);
            else
                check(l, l->text());
        }
        // Push buttons with an icon are passed over, because the room taken by the icon is not
        // worked out here. Other button classes, such as tool buttons, are not measured.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if ((qobject_cast<QPushButton*>(b) && b->icon().isNull()) ||
                qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                check(b, b->text());
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            if (!Shown(g) || g->title().isEmpty()) continue;
            // Sixteen pixels of the box's width are kept from the title, so a box 200 px wide
            // leaves 184.
            const int room = g->width() - 16;
            const int wide = QFontMetrics(g->font()).horizontalAdvance(WithoutMarks(g->title()));
            if (wide > room)
                cut << QString("%1: %2 (%3 > %4 px)").arg(Where(g), g->title()).arg(wide).arg(room);
        }
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            // Measures the chosen text only; the other entries of the list are not checked.
            if (!Shown(c) || c->currentText().isEmpty()) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            // initFrom fills in only what all widgets share, so the editable flag is set by hand;
            // a style may place the text field differently for it.
            o.editable = c->isEditable();
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &o,
                                                           QStyle::SC_ComboBoxEditField, c);
            const int wide = QFontMetrics(c->font()).horizontalAdvance(c->currentText());
            if (wide > field.width())
                cut << QString("%1: %2 (%3 > %4 px)")
                           .arg(Where(c), c->currentText())
                           .arg(wide)
                           .arg(field.width());
        }
        for (QHeaderView* h : w->findChildren<QHeaderView*>()) {
            if (!Shown(h) || h->orientation() != Qt::Horizontal) continue;
            const QStringList heads = Headings(h);
            for (int s = 0; s < heads.size(); ++s) {
                // Hidden or zero-width sections show no heading, and without this test they would
                // be reported as too narrow.
                if (h->isSectionHidden(s) || heads[s].isEmpty() || h->sectionSize(s) == 0) continue;
                // The heading keeps the style's margins on both sides.
                const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                // A section of 100 px with a margin of 4 leaves 92.
                const int room = h->sectionSize(s) - 2 * margin;
                int wide = 0;
                // A heading that breaks into lines needs room for its longest
                // word, and the header's height for its lines.
                const bool wraps = int(h->defaultAlignment()) & Qt::TextWordWrap;
                const QFontMetrics fm(h->font());
                // With wrapping on, "Boom length" is measured as "Boom" and "length", and the
                // wider word counts; otherwise only line breaks divide it.
                for (const QString& line :
                     heads[s].split(wraps ? QRegularExpression("[\\s]") : QRegularExpression("\n")))
                    wide = std::max(wide, fm.horizontalAdvance(line));
                // With no room left there is no width to wrap to; the width check below still
                // reports such a heading.
                if (wraps && room > 0) {
                    const int high = fm.boundingRect(QRect(0, 0, room, 1 << 20),
                                                     Qt::AlignCenter | Qt::TextWordWrap, heads[s])
                                         .height();
                    if (high > h->height() - 2 * margin)
                        cut << QString("%1/%2[%3]: %4 (%5 > %6 px high)")
                                   .arg(w->objectName(), h->parentWidget()->objectName())
                                   .arg(s)
                                   .arg(heads[s])
                                   .arg(high)
                                   .arg(h->height() - 2 * margin);
                }
                if (wide > room)
                    cut << QString("%1/%2[%3]: %4 (%5 > %6 px)")
                               .arg(w->objectName(), h->parentWidget()->objectName())
                               .arg(s)
                               .arg(heads[s])
                               .arg(wide)
                               .arg(room);
            }
        }
    }
    return cut;
}

// Lists where each text stands together with the text, in the order of the passes below. Tabs and
// fixed combo boxes give all their entries, not only the current one, so texts that appear after a
// click are included.
std::vector<ShownText> TextsShownBy(QWidget* window) {
    std::vector<ShownText> out;
    auto add = [&](const QString& where, const QString& text) {
        // Blank texts are dropped here, so the passes can hand over whatever they find. The text
        // is kept untrimmed.
        if (!text.trimmed().isEmpty()) out.push_back({where, WithoutMarks(text)});
    };
    add(window->objectName() + "/title", window->windowTitle());
    // Rich text is passed on as an empty string, which add drops, so no markup gets into the list.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (Shown(l)) add(Where(l), l->textFormat() == Qt::RichText ? QString() : l->text());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (Shown(b)) add(Where(b), b->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (Shown(g)) add(Where(g), g->title());
    for (QTabBar* t : window->findChildren<QTabBar*>())
        if (Shown(t))
            for (int k = 0; k < t->count(); ++k)
                add(Where(t), t->tabText(k));
    // Editable combo boxes are left out, as their text can be typed by the user.
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (Shown(c) && !c->isEditable())
            for (int k = 0; k < c->count(); ++k)
                add(Where(c), c->itemText(k));
    for (QHeaderView* h : window->findChildren<QHeaderView*>())
        if (Shown(h) && h->orientation() == Qt::Horizontal)
            for (const QString& head : Headings(h))
                add(window->objectName() + "/" + h->parentWidget()->objectName(), head);
    // Menus are taken without the Shown test, because a popup menu stays hidden until it is
    // opened. An action that opens a submenu is skipped: findChildren searches all levels, so a
    // submenu belonging to the window gives its title in its own turn.
    for (QMenu* m : window->findChildren<QMenu*>()) {
        add(window->objectName() + "/" + m->objectName(), m->title());
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->isVisible() && !a->menu())
                add(window->objectName() + "/" + m->objectName(), a->text());
    }
    return out;
}

} // namespace veltrano::test
