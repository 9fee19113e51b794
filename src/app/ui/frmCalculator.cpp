/*
 * Builds the duty cycle calculator window and runs its sums. Typing in a distance or winch entry
 * fires a change handler that refreshes the computed boxes: the two radii, the angle and the hook
 * speed. The Calculate button then checks the entries, reads the radii and hook speed back from
 * those boxes, works the angle out afresh, and passes the lot to ComputeCycleResult. The boxes are
 * therefore the working state and not just a display: text becomes a number through valueOf and
 * goes back through format. Results reach the list and the output boxes only after the whole
 * calculation has succeeded.
 */
#include "app/ui/frmCalculator.h"

#include "app/duty_cycle.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace veltrano {

namespace {

using Id = ProgramTextId;

QString T(Id id) {
    return QString::fromStdString(ProgramText(id));
}

// Client area of the design, in twips.
constexpr int kClientWidthTwips = 8685;
// With the fallback of 15 twips per pixel the design comes to 579 by 372 pixels.
constexpr int kClientHeightTwips = 5580;

// What a box is called in a message about it.
const Id kCenterDistNames[4] = {Id::CalcSourceAcross, Id::CalcSourceUp, Id::CalcTargetDown,
                                Id::CalcTargetAcross};
// Position i here, in kSpeedDefaults and in txtSpeed means the same speed, so the three must be
// reordered together. Position 2 is the computed hook speed; the click handler and
// WinchSpeed_Change rely on these numbers.
const Id kSpeedLabels[5] = {Id::CalcReeves, Id::CalcWinchSpeed, Id::CalcEffectiveWinchSpeed,
                            Id::CalcSwingSpeed, Id::CalcBoomSpeed};
// Starting texts are set before any handler is connected, so nothing computes position 2 at start:
// its "5" has to agree with the 2 and 10 beside it.
const char* kSpeedDefaults[5] = {"2", "10", "5", "5", "7"};
const Id kGroundLabels[2] = {Id::CalcBelowGround, Id::CalcAboveGround};
const Id kInputLabels[3] = {Id::CalcHoursPerDay, Id::CalcDaysPerWeek, Id::CalcWeeksPerYear};
const char* kInputDefaults[3] = {"7", "5", "50"};
const Id kResultLabels[5] = {Id::CalcOneCycle, Id::CalcPerDay, Id::CalcPerWeek, Id::CalcPerMonth,
                             Id::CalcPerYear};

// The fixed plan diagram: pin, source and target, their axes and dimension
// lines. It does not follow the entered values.
class CycleDiagram : public QWidget {
public:
    using QWidget::QWidget;
    // These points also place the entry boxes in buildDiagram, so moving one shifts both the
    // drawing and the boxes. The widget is fixed at 296 by 152 there, and the lowest tick, at y
    // 144, must stay inside it.
    static constexpr QPoint pin{62, 76};
    static constexpr QPoint source{226, 32};
    static constexpr QPoint target{226, 120};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen dashed(Qt::darkGray, 1, Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(pin.x(), source.y(), pin.x(), target.y());
        p.drawLine(pin.x(), source.y(), source.x(), source.y());
        p.drawLine(pin.x(), target.y(), target.x(), target.y());
        QPen solid(Qt::black, 1);
        // The pen set here draws the dimension lines with their ticks, the two radius lines and
        // the outlines of the circles.
        p.setPen(solid);
        // Dimension lines: across above the source, across below the target,
        // and up and down on the left of the pin.
        const int top = source.y() - 20, bottom = target.y() + 20, left = pin.x() - 20;
        p.drawLine(pin.x(), top, source.x(), top);
        p.drawLine(pin.x(), bottom, target.x(), bottom);
        p.drawLine(left, source.y(), left, target.y());
        for (int x : {pin.x(), source.x()})
            p.drawLine(x, top - 4, x, top + 4);
        for (int x : {pin.x(), target.x()})
            p.drawLine(x, bottom - 4, x, bottom + 4);
        for (int y : {source.y(), pin.y(), target.y()})
            p.drawLine(left - 4, y, left + 4, y);
        p.drawLine(pin, source);
        p.drawLine(pin, target);
        // The filled circles come after the lines so that they cover the line ends meeting at
        // their centres.
        p.setBrush(Qt::black);
        p.drawEllipse(pin, 7, 7);
        p.setBrush(Qt::blue);
        p.drawEllipse(source, 8, 8);
        p.setBrush(Qt::red);
        p.drawEllipse(target, 8, 8);
        p.setPen(Qt::black);
        p.drawText(QRect(pin.x() - 16, pin.y() + 9, 60, 30), Qt::AlignHCenter | Qt::TextWordWrap,
                   T(Id::CalcCenterPin));
        p.drawText(source.x() + 12, source.y() + 4, T(Id::CalcSource));
        p.drawText(target.x() + 12, target.y() + 4, T(Id::CalcTarget));
    }
};

QLineEdit* box(QWidget* parent, const char* text, bool editable) {
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    // Read-only and disabled keep the user out and take the box out of the Tab order, but setText
    // still works on it, which is how the handlers fill the computed boxes.
    e->setReadOnly(!editable);
    e->setEnabled(editable);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(58);
    return e;
}

// The user's decimal separator, when it is a single plain character.
char decimalPoint() {
    const QString point = QLocale::system().decimalPoint();
    // A separator outside ASCII, such as the Arabic U+066B, does not fit the single char that
    // FormatDecimals is given, so a point is used instead.
    return point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
}

// The list draws a tab up to the next multiple of its tab stop: every time
// starts in the first stop clear of the longest name, in any language.
QStringList AlignedAtTab(const std::vector<std::string>& lines, const QFontMetrics& metrics) {
    constexpr int kTabStop = 80; // the text layout's default
    QStringList names, times;
    int widest = 0;
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        const int tab = text.indexOf('\t');
        names << (tab < 0 ? text : text.left(tab));
        // Drops however many tabs the line came with; the number needed is worked out again below.
        times << (tab < 0 ? QString() : text.mid(tab).remove('\t'));
        // A line without a tab has no time to line up, so a long one does not push the column to
        // the right.
        if (tab >= 0) widest = std::max(widest, metrics.horizontalAdvance(names.back()));
    }
    // The added 1 leaves a gap even when the name ends exactly on a stop: a widest name of 130
    // pixels gives column 160, and one of 160 gives 240.
    const int column = (widest / kTabStop + 1) * kTabStop;
    QStringList out;
    for (int i = 0; i < names.size(); ++i) {
        if (times[i].isEmpty()) {
            out << names[i];
            continue;
        }
        // The last stop at or before the end of the name. With the column at 160, a name 50 wide
        // has reached 0 and gets two tabs, one 130 wide has reached 80 and gets one. No name here
        // is wider than the widest, so the count is at least one.
        const int reached = metrics.horizontalAdvance(names[i]) / kTabStop * kTabStop;
        out << names[i] + QString((column - reached) / kTabStop, '\t') + times[i];
    }
    return out;
}

} // namespace

frmCalculator::frmCalculator(QWidget* owner) : QDialog(owner) {
    setObjectName("frmCalculator");
    setWindowTitle(T(Id::CalcTitle));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    // The design's small dialog font, so that everything fits the design size.
    QFont small = font();
    // Set before the children are made, because buildDiagram measures a box and a label while
    // building and places them by those sizes.
    small.setPointSizeF(8);
    setFont(small);
    // A value not set yet would divide by zero in the size below; 15 twips per pixel is the 96 dpi
    // screen.
    const int tx = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    const int ty = app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15;

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    auto* distances = new QGroupBox(T(Id::CalcDistancesFromPin), this);
    buildDiagram(distances);
    left->addWidget(distances);

    auto* inputsRow = new QHBoxLayout;
    auto* inputs = new QGroupBox(T(Id::CalcInputs), this);
    auto* inputsForm = new QFormLayout(inputs);
    inputsForm->setContentsMargins(4, 2, 4, 4);
    inputsForm->setHorizontalSpacing(4);
    inputsForm->setVerticalSpacing(2);
    for (int i = 0; i < 3; ++i) {
        txtProductionInputs[i] = box(inputs, kInputDefaults[i], true);
        txtProductionInputs[i]->setObjectName(QString("txtProductionInputs_%1").arg(i));
        // Narrower than the width box() gives, to leave room for the captions and the button in
        // the same row.
        txtProductionInputs[i]->setFixedWidth(40);
        inputsForm->addRow(T(kInputLabels[i]), txtProductionInputs[i]);
    }
    inputsRow->addWidget(inputs, 1);
    cmdCaclulateResults = new QPushButton(T(Id::CalcCalculate), this);
    cmdCaclulateResults->setObjectName("cmdCaclulateResults");
    cmdCaclulateResults->setDefault(true);
    cmdCaclulateResults->setAutoDefault(true);
    inputsRow->addWidget(cmdCaclulateResults, 0, Qt::AlignVCenter);
    left->addLayout(inputsRow);

    lstResults = new QListWidget(this);
    lstResults->setObjectName("lstResults");
    left->addWidget(lstResults, 1);

    auto* speeds = new QGroupBox(T(Id::CalcSpeeds), this);
    auto* speedsForm = new QFormLayout(speeds);
    speedsForm->setContentsMargins(6, 2, 6, 4);
    speedsForm->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        // Position 2 is locked because WinchSpeed_Change computes it from positions 0 and 1.
        txtSpeed[i] = box(speeds, kSpeedDefaults[i], i != 2);
        txtSpeed[i]->setObjectName(QString("txtSpeed_%1").arg(i));
        speedsForm->addRow(T(kSpeedLabels[i]), txtSpeed[i]);
    }
    // The hook speed follows the reeving and the winch's line speed.
    for (int i : {0, 1})
        connect(txtSpeed[i], &QLineEdit::textChanged, this, &frmCalculator::WinchSpeed_Change);
    right->addWidget(speeds);

    auto* ground = new QGroupBox(T(Id::CalcGroundDistances), this);
    auto* groundForm = new QFormLayout(ground);
    groundForm->setContentsMargins(6, 2, 6, 4);
    groundForm->setVerticalSpacing(2);
    for (int i = 0; i < 2; ++i) {
        txtGroundDist[i] = box(ground, "10", true);
        txtGroundDist[i]->setObjectName(QString("txtGroundDist_%1").arg(i));
        groundForm->addRow(T(kGroundLabels[i]), txtGroundDist[i]);
    }
    right->addWidget(ground);

    auto* outputs = new QGroupBox(T(Id::CalcOutputs), this);
    auto* outputsForm = new QFormLayout(outputs);
    outputsForm->setContentsMargins(6, 2, 6, 4);
    outputsForm->setVerticalSpacing(2);
    for (int i = 0; i < 5; ++i) {
        txtProductionResults[i] = box(outputs, "", false);
        txtProductionResults[i]->setObjectName(QString("txtProductionResults_%1").arg(i));
        if (i == 0) {
            auto* row = new QHBoxLayout;
            row->addWidget(txtProductionResults[i]);
            row->addWidget(new QLabel(T(Id::CalcMinutes), outputs));
            outputsForm->addRow(T(kResultLabels[i]), row);
        } else {
            outputsForm->addRow(T(kResultLabels[i]), txtProductionResults[i]);
        }
    }
    right->addWidget(outputs);
    right->addStretch(1);

    connect(cmdCaclulateResults, &QPushButton::clicked, this,
            &frmCalculator::cmdCaclulateResults_Click);
    // The design size, or wider where a language's captions need it.
    setFixedSize(
        QSize(kClientWidthTwips / tx, kClientHeightTwips / ty).expandedTo(minimumSizeHint()));
}

// Lays the distance entries over the drawing by coordinates instead of by a layout, using the
// points CycleDiagram paints from. The boxes and labels are children of the diagram, so they move
// and are deleted with it.
void frmCalculator::buildDiagram(QWidget* frame) {
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 4);
    auto* diagram = new CycleDiagram(frame);
    diagram->setFixedSize(296, 152);
    layout->addWidget(diagram);
    const QPoint pin = CycleDiagram::pin, src = CycleDiagram::source, tgt = CycleDiagram::target;
    const char* m = "m";
    auto place = [&](QLineEdit* e, int x, int y) {
        e->setParent(diagram);
        e->move(x, y);
    };
    for (int i = 0; i < 4; ++i) {
        txtCenterDist[i] = box(diagram, "5", true);
        txtCenterDist[i]->setFixedWidth(44);
        txtCenterDist[i]->setObjectName(QString("txtCenterDist_%1").arg(i));
        // Connected after the box has its "5", so no handler runs while the radius and angle boxes
        // are still to be made. Boxes 0 and 1 belong to the source, 2 and 3 to the target.
        connect(txtCenterDist[i], &QLineEdit::textChanged, this,
                i <= 1 ? &frmCalculator::SourcePoint_Change : &frmCalculator::TargetPoint_Change);
    }
    // The same offset of 20 that paintEvent uses for its dimension lines; the two have to change
    // together or the boxes leave their lines.
    const int top = src.y() - 20, bottom = tgt.y() + 20,
              boxH = txtCenterDist[0]->sizeHint().height();
    // Roughly centred on its dimension line: x is (62 + 226) / 2 - 20 = 124, and a box 20 high
    // gets y 12 - 10 = 2, so the line runs behind its middle.
    place(txtCenterDist[0], (pin.x() + src.x()) / 2 - 20, top - boxH / 2);
    place(txtCenterDist[3], (pin.x() + tgt.x()) / 2 - 20, bottom - boxH / 2);
    place(txtCenterDist[1], 0, (src.y() + pin.y()) / 2 - boxH / 2);
    place(txtCenterDist[2], 0, (pin.y() + tgt.y()) / 2 - boxH / 2);
    for (int i = 0; i < 4; ++i) {
        // At 36 wide, the two boxes at x 0 stay clear of the vertical dimension line, which is at
        // x 42 with ticks starting at 38.
        txtCenterDist[i]->setFixedWidth(36);
        auto* unit = new QLabel(m, diagram);
        const bool beside = i == 0 || i == 3;
        // The unit stands 2 pixels to the right of the boxes on the horizontal lines, but below
        // those at the left, where the dimension line leaves no room beside them.
        unit->move(txtCenterDist[i]->x() + (beside ? 38 : 2),
                   txtCenterDist[i]->y() + (beside ? 2 : boxH));
    }
    // Written out to match the starting distances, as no handler has run yet: a point 5 across and
    // 5 up is 7.07 from the pin, and the two points are 90 degrees apart. Change these together
    // with the "5" above.
    txtLoadRadius[0] = box(diagram, "7.07", false);
    txtLoadRadius[1] = box(diagram, "7.07", false);
    txtLoadRadius[0]->setObjectName("txtLoadRadius_0");
    txtLoadRadius[1]->setObjectName("txtLoadRadius_1");
    txtLoadRadius[0]->setFixedWidth(44);
    txtLoadRadius[1]->setFixedWidth(44);
    place(txtLoadRadius[0], pin.x() + 40, pin.y() - 14 - boxH);
    place(txtLoadRadius[1], pin.x() + 40, pin.y() + 14);
    txtAngle = box(diagram, "90.0", false);
    txtAngle->setObjectName("txtAngle");
    txtAngle->setFixedWidth(44);
    place(txtAngle, src.x() + 6, pin.y() - boxH / 2);
    auto* angleLabel = new QLabel(T(Id::CalcAngle), diagram);
    // Ending just left of its box, however long the language's word is.
    angleLabel->adjustSize();
    angleLabel->move(txtAngle->x() - 2 - angleLabel->width(), pin.y() - boxH / 2 + 3);
    // Tab through the entries in the order they are read.
    setTabOrder(txtCenterDist[0], txtCenterDist[1]);
    setTabOrder(txtCenterDist[1], txtCenterDist[2]);
    setTabOrder(txtCenterDist[2], txtCenterDist[3]);
}

// Gives no value for a blank, unreadable or non-finite entry, so one test covers the three cases
// and callers may dereference the result once it has passed.
std::optional<double> frmCalculator::valueOf(const QLineEdit* b) const {
    const QString text = b->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    // The one reader of typed numbers: "2.5" or the locale's "2,5", never
    // "2,5" read as 25 where "," groups thousands.
    const std::optional<double> v = ReadEntryNumber(text.toStdString());
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// Uses the user's decimal separator, as the computed boxes filled through here are read back by
// valueOf when Calculate is pressed.
QString frmCalculator::format(double value, int minDecimals, int maxDecimals) const {
    return QString::fromStdString(FormatDecimals(value, minDecimals, maxDecimals, decimalPoint()));
}

// Returns the swing angle between the two points, not a cycle time. Once the four entries are
// known to be good, an empty result can come only from SwingAngle, and the click handler relies on
// that to choose its message.
std::optional<float> frmCalculator::ComputeCycle() const {
    auto x = valueOf(txtCenterDist[0]), y = valueOf(txtCenterDist[1]);
    auto v = valueOf(txtCenterDist[2]), h = valueOf(txtCenterDist[3]);
    if (!x || !y || !v || !h) return std::nullopt;
    return SwingAngle({*x, *y, *v, *h});
}

void frmCalculator::SourcePoint_Change() {
    PointChanged(*txtCenterDist[0], *txtCenterDist[1], *txtLoadRadius[0]);
}

void frmCalculator::TargetPoint_Change() {
    // The target's pair is down and then across, the reverse of the source's across and then up.
    PointChanged(*txtCenterDist[2], *txtCenterDist[3], *txtLoadRadius[1]);
}

void frmCalculator::PointChanged(const QLineEdit& x, const QLineEdit& y, QLineEdit& radius) {
    // A live update gives up quietly on an entry it cannot use: the box it
    // was about to change keeps its text, and so does the angle after it.
    // The radius needs both coordinates of the point edited.
    if (!x.text().isEmpty() && !y.text().isEmpty()) {
        auto p = valueOf(&x), q = valueOf(&y);
        if (!p || !q) return;
        radius.setText(format(LoadRadius(*p, *q), 1, 2));
    }
    // The angle needs both points, so one blank box keeps the old angle. This also ends the update
    // when the box just cleared is one of the edited pair, whose radius was skipped above.
    for (auto* e : txtCenterDist)
        if (e->text().isEmpty()) return;
    if (auto angle = ComputeCycle()) txtAngle->setText(format(*angle, 1, 1));
}

void frmCalculator::WinchSpeed_Change() {
    if (txtSpeed[0]->text().isEmpty() || txtSpeed[1]->text().isEmpty()) return;
    auto reeves = valueOf(txtSpeed[0]), winch = valueOf(txtSpeed[1]);
    if (!reeves || !winch) return;
    // Writing box 2 starts no further update, since only boxes 0 and 1 are connected to this
    // handler.
    if (auto hook = EffectiveWinchSpeed(*reeves, *winch)) txtSpeed[2]->setText(format(*hook, 1, 2));
}

void frmCalculator::cmdCaclulateResults_Click() {
    // Returns nothing, which lets each failed check below show its message and leave the handler
    // in one statement.
    auto warn = [this](const std::string& text) {
        MsgBox(text, mb::OKOnly | mb::Exclamation, ProgramText(Id::CalcTitle));
    };
    struct Entry {
        const QLineEdit* box;
        std::string name;
    };
    // Holds the 14 entries in the order in which problems are reported. Blanks are looked for
    // through the whole list first, so a blank last entry is reported before a first entry that is
    // not a number. The computed hook speed is included; the radii are not and get their own test
    // further down.
    std::vector<Entry> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({txtCenterDist[i], ProgramText(kCenterDistNames[i])});
    for (int i = 0; i < 2; ++i)
        entries.push_back({txtGroundDist[i], ProgramText(kGroundLabels[i])});
    for (int i = 0; i < 5; ++i)
        entries.push_back({txtSpeed[i], ProgramText(kSpeedLabels[i])});
    for (int i = 0; i < 3; ++i)
        entries.push_back({txtProductionInputs[i], ProgramText(kInputLabels[i])});
    // Every entry is checked before anything on screen changes.
    for (const auto& e : entries)
        if (e.box->text().trimmed().isEmpty())
            return warn(FillText(ProgramText(Id::CalcEnterValue), {e.name}));
    for (const auto& e : entries)
        if (!valueOf(e.box))
            return warn(
                FillText(ProgramText(Id::CalcNotANumber), {e.name, e.box->text().toStdString()}));
    auto angle = ComputeCycle();
    if (!angle) return warn(ProgramText(Id::CalcOnThePin));
    // Kept aside until the calculation has succeeded, so a refused one leaves the shown angle
    // alone.
    const QString angleText = format(*angle, 1, 1);
    // The times use the values as the boxes show them: the angle rounded to
    // one decimal, the radii as displayed.
    CycleInputs in;
    // Rounds by way of text: 47.3456 becomes 47.3. No separator is passed here, unlike in
    // angleText, because this text goes straight to ParseNumber and is not shown.
    in.angle = ParseNumber(FormatDecimals(*angle, 1, 1)).value_or(0.0);
    // Dereferenced without a test, here and in the lines down to the weeks, because these boxes
    // were in the list just checked. An entry added to the inputs must be added to that list too.
    in.swingSpeed = *valueOf(txtSpeed[3]);
    in.depth = *valueOf(txtGroundDist[0]);
    in.height = *valueOf(txtGroundDist[1]);
    in.effectiveWinch = *valueOf(txtSpeed[2]);
    in.boomSpeed = *valueOf(txtSpeed[4]);
    in.hours = *valueOf(txtProductionInputs[0]);
    in.days = *valueOf(txtProductionInputs[1]);
    in.weeks = *valueOf(txtProductionInputs[2]);
    // Read from the boxes, so with both source distances at 5 the sum uses 7.07 and not 7.0711.
    auto r0 = valueOf(txtLoadRadius[0]), r1 = valueOf(txtLoadRadius[1]);
    if (!r0 || !r1) return warn(ProgramText(Id::CalcNoRadii));
    in.sourceRadius = *r0;
    in.targetRadius = *r1;
    CycleOutcome out = ComputeCycleResult(in, texts().UILanguage);
    // Nothing on screen has been touched yet, so after a refusal the previous list and outputs
    // stay as they were.
    if (!out.result) return warn(out.error);

    txtAngle->setText(angleText);
    // Without this a second press would add its steps below those of the first.
    lstResults->clear();
    // The English lines carry their own tabs; another language's times are
    // lined up after its longest name.
    const std::vector<std::string> steps =
        CycleStepLines(*out.result, decimalPoint(), texts().UILanguage);
    if (texts().UILanguage == lang::English)
        for (const std::string& line : steps)
            lstResults->addItem(QString::fromStdString(line));
    else
        lstResults->addItems(AlignedAtTab(steps, lstResults->fontMetrics()));
    const CycleResult& r = *out.result;
    // In the order of kResultLabels, which captions the boxes by the same position.
    const double values[5] = {r.cycle, r.perDay, r.perWeek, r.perMonth, r.perYear};
    for (int i = 0; i < 5; ++i)
        txtProductionResults[i]->setText(format(values[i], 1, 1));
}

// Makes a new window at each call and returns while it is open. The window deletes itself when
// closed, and goes with its owner if that is deleted first, so a caller keeping the pointer must
// guard it, for example with a QPointer.
frmCalculator* ShowDutyCycleCalculator(QWidget* owner) {
    auto* window = new frmCalculator(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    if (owner) {
        QRect area = owner->frameGeometry();
        // The size is already final, as the constructor fixed it: a 579 by 372 window over an
        // owner centred at (960, 540) goes to (671, 354). Without an owner the placing is left to
        // Qt and the window system.
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    return window;
}

} // namespace veltrano
