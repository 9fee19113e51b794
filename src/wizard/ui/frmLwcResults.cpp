// Before any Qt header: the text table has a member named like a Qt keyword.
#include "text/program_texts.h"

#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "text/ui_text.h"

#include "wizard/ui/frmLwcResults.h"

#include "app/ui/fit_text.h"
#include "app/ui/twips.h"
#include "app/ui/window_layout.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "platform/dialog_port.h"
#include "platform/text_file.h"
#include "search/search_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The font comes in by value, so the caller's base font stays as it was and can be sized again for
// another label.
QFont Sized(QFont f, double points, bool bold = false) {
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Returns a reference into the run's results. SearchCraneClass replaces those results, so the
// reference must not be kept across a new search.
const std::vector<LwcCraneEntry>& EntriesOf(const FinderResult& r, bool nonOptimal) {
    return nonOptimal ? r.NonOptimal : r.Optimal;
}

} // namespace

// The run is taken over by value and kept for the window's life, because a change of crane class
// evaluates it again. The Build methods must come before LayOutControls, which places the widgets
// they create. Captions and list lines are missing until PrepareToShow is called.
frmLwcResults::frmLwcResults(QWidget* owner, FinderRun run)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint),
      run_(std::move(run)) {
    setObjectName("frmLwcResults");
    // Closing also deletes the window, so a handler that has work left after close() first copies
    // what it needs into locals.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // Tahoma 8.25, the found-count sentence 9.75 bold.
    QFont base = WizardFont();
    base.setPointSizeF(8.25);
    setFont(base);
    BuildLists(base);
    BuildGraph();
    BuildButtons();
    LayOutControls();

    // Both follow-up actions are replaceable function objects. These defaults press the job
    // specification's own commands and do nothing when that window does not exist.
    RunCraneSearch = [] {
        if (frmJobSpec::Exists()) frmJobSpec::Instance().Command1_Click();
    };
    SpecifyCrane = [] {
        if (frmJobSpec::Exists()) frmJobSpec::Instance().JSmnuCraneSpec_Click();
    };

    // Load: the graph's titles, each with the unit its numbers are in, and
    // the load markers.
    const bool metric = prefs().MetricUnits != 0;
    axisX_->setTitleText(Q(UIText(metric ? 406 : 405)));
    axisY_->setTitleText(Q(UIText(174) + " " + UIText(metric ? 169 : 168)));
}

// The found-count sentence, the three choices and the two lists with their
// captions and Clear buttons.
void frmLwcResults::BuildLists(const QFont& base) {
    // The widths (twips) the captions break into lines at.
    const int captionWidths[4] = {4515, 2955, 2895, 3705};
    for (int k = 0; k < 4; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("lblCaption_%1").arg(k));
        // The pixel width travels with the label as a property. SetLwcResultsCaptions and
        // FillLwcLists read it back when they break the text into lines.
        l->setProperty("wrapWidth", TwX(captionWidths[k]));
        lblCaption[static_cast<std::size_t>(k)] = l;
    }
    // The larger bold font has to be in place before FillLwcLists sets the sentence, since the
    // line breaks are worked out with the label's own font.
    lblCaption[0]->setFont(Sized(base, 9.75, true));
    lblCaption[3]->setToolTip(
        "Clicking on a crane name will display its capacity graph on the right");

    for (int k = 0; k < 3; ++k) {
        auto* o = new QRadioButton(this);
        o->setObjectName(QString("optSelect_%1").arg(k));
        optSelect[static_cast<std::size_t>(k)] = o;
    }
    // The third option says the ticks were set by hand: a click on it changes none.
    connect(optSelect[0], &QAbstractButton::clicked, this, [this] { TickOptimalCranes(); });
    // The clicked signal comes from a click and not from setChecked. Code that only marks an
    // option therefore leaves the ticks alone, and FillLwcLists calls the Tick methods itself.
    connect(optSelect[1], &QAbstractButton::clicked, this, [this] { TickAllCranes(); });
    for (int k = 0; k < 2; ++k) {
        auto* b = new DesignButton(QSize(TwX(735), TwY(255)), this);
        b->setObjectName(QString("cmdClear_%1").arg(k));
        b->setAutoDefault(false);
        cmdClear[static_cast<std::size_t>(k)] = b;
    }
    connect(cmdClear[0], &QAbstractButton::clicked, this, [this] { ClearTicks(*lstOptimal); });
    connect(cmdClear[1], &QAbstractButton::clicked, this, [this] { ClearTicks(*lstNonOptimal); });
    // Both lists get the same wiring. The captured flag tells each handler which half of the
    // results its rows belong to.
    auto makeList = [this](const char* name, bool nonOptimal) {
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        l->setMinimumSize(TwX(3765), TwY(1185));
        // This also fires while the lists are cleared and filled. DrawGraph then returns early
        // because IgnoreControlEvents is set.
        connect(l, &QListWidget::currentRowChanged, this,
                [this, nonOptimal](int) { DrawGraph(nonOptimal); });
        // Each list keeps its own current row. Going back to the row still current in the other
        // list raises no currentRowChanged, so without this handler the graph would go on showing
        // the crane from the list left behind.
        connect(l, &QListWidget::itemClicked, this, [this, l, nonOptimal](QListWidgetItem*) {
            // A click on the line already selected draws it again.
            GraphFromNonOptimal = nonOptimal;
            if (!IgnoreControlEvents && l->currentRow() >= 0) DrawGraph(nonOptimal);
        });
        // A changed tick is one kind of item change, and ticks set by code raise the signal too,
        // once per line. The guard keeps such bulk changes from recomputing the option at every
        // line.
        connect(l, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
            if (!IgnoreControlEvents) UpdateLwcSelectOption();
        });
        return l;
    };
    lstOptimal = makeList("lstOptimal", false);
    lstNonOptimal = makeList("lstNonOptimal", true);
}

// The crane's name over its capacity graph: the average and the maximum
// capacities and the load, each line naming the row of a radius clicked.
void frmLwcResults::BuildGraph() {
    lblCraneDescription = new QLabel("---", this);
    lblCraneDescription->setObjectName("lblCraneDescription");
    lblCraneDescription->setAlignment(Qt::AlignCenter);
    MarkNoToolTip(lblCraneDescription);

    chart_ = new QChart();
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    average_ = new QLineSeries(chart_);
    maximum_ = new QLineSeries(chart_);
    load_ = new QLineSeries(chart_);
    loadMarkers_ = new QScatterSeries(chart_);
    average_->setPen(QPen(QColor(0, 0, 192), 2));
    maximum_->setPen(QPen(QColor(192, 0, 0), 2));
    load_->setPen(QPen(QColor(0, 160, 0), 2));
    loadMarkers_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    loadMarkers_->setMarkerSize(10);
    loadMarkers_->setColor(QColor(0, 255, 0));
    loadMarkers_->setBorderColor(QColor(0, 128, 0));
    // The series must be in the chart before the axes are attached below; Qt refuses to attach an
    // axis to a series that has no chart.
    for (QXYSeries* s : {static_cast<QXYSeries*>(average_), static_cast<QXYSeries*>(maximum_),
                         static_cast<QXYSeries*>(load_), static_cast<QXYSeries*>(loadMarkers_)})
        chart_->addSeries(s);
    auto* axisX = axisX_ = new QValueAxis(chart_);
    auto* axisY = axisY_ = new QValueAxis(chart_);
    axisX->setLabelFormat("%.0f");
    axisY->setLabelFormat("%.0f");
    chart_->addAxis(axisX, Qt::AlignBottom);
    chart_->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* s : chart_->series()) {
        s->attachAxis(axisX);
        s->attachAxis(axisY);
    }
    // A click on a line names the row that rates the radius clicked.
    auto rowAt = [this](const QPointF& p) {
        const auto& r = graph_.GraphRadii;
        // Finds the first radius not below the clicked one, which needs GraphRadii in ascending
        // order. With radii 10, 12 and 14, a click at 11.5 gives row 1 (radius 12), and so does
        // 12.005 because of the 0.01 tolerance. A click past 14.01 gives 3, one past the end,
        // which PointSelected turns away.
        return static_cast<int>(std::lower_bound(r.begin(), r.end(), p.x() - 0.01) - r.begin());
    };
    // The first argument is the series number PointSelected expects: 1 for average, 2 for maximum,
    // 3 for the load, whether drawn as a line or as markers.
    connect(average_, &QLineSeries::clicked, this,
            [this, rowAt](const QPointF& p) { PointSelected(1, rowAt(p)); });
    connect(maximum_, &QLineSeries::clicked, this,
            [this, rowAt](const QPointF& p) { PointSelected(2, rowAt(p)); });
    connect(load_, &QLineSeries::clicked, this,
            [this, rowAt](const QPointF& p) { PointSelected(3, rowAt(p)); });
    connect(loadMarkers_, &QScatterSeries::clicked, this,
            [this, rowAt](const QPointF& p) { PointSelected(3, rowAt(p)); });
    // The view takes ownership of the chart, which was created without a parent. The series and
    // axes are the chart's children and go with it.
    MSChart1 = new QChartView(chart_, this);
    MSChart1->setObjectName("MSChart1");
    MSChart1->setMinimumSize(TwX(4665), TwY(3945));
    MSChart1->setRenderHint(QPainter::Antialiasing);
    MSChart1->setToolTip(
        "Click on a data point to view the exact capacity and load radius information");
}

// The smoothing tick, the note, the crane class and Back, Specify Crane and
// Next in its blue rectangle.
void frmLwcResults::BuildButtons() {
    chkSmoothGraph = new QCheckBox(this);
    chkSmoothGraph->setObjectName("chkSmoothGraph");
    // Off at start: the graph shows the capacities as the charts give them.
    chkSmoothGraph->setChecked(false);
    chkSmoothGraph->setToolTip("A smooth graph never rises with the radius: where a larger "
                               "radius rates more, the line keeps the smaller capacity before it");
    connect(chkSmoothGraph, &QCheckBox::clicked, this, [this] { chkSmoothGraph_Click(); });

    lblConfirmNote = new QLabel(this);
    lblConfirmNote->setObjectName("lblConfirmNote");
    MarkNoToolTip(lblConfirmNote);

    fmCraneType = new QGroupBox(this);
    fmCraneType->setObjectName("fmCraneType");
    auto* classes = new QVBoxLayout(fmCraneType);
    classes->setContentsMargins(TwX(90), TwY(60), TwX(90), TwY(60));
    classes->setSpacing(0);
    // Index 0 is lattice and index 1 telescopic. Having the group box as parent makes these two
    // exclusive between themselves, apart from the three tick choices, which are children of the
    // window.
    for (int k = 0; k < 2; ++k) {
        auto* o = new QRadioButton(fmCraneType);
        o->setObjectName(QString("optCraneType_%1").arg(k));
        classes->addWidget(o);
        optCraneType[static_cast<std::size_t>(k)] = o;
    }
    connect(optCraneType[0], &QAbstractButton::clicked, this, [this] { ChooseLattice(); });
    connect(optCraneType[1], &QAbstractButton::clicked, this, [this] { ChooseTelescopic(); });

    cmdBack = new DesignButton(QSize(TwX(1095), TwY(375)), this);
    cmdBack->setObjectName("cmdBack");
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would then press
    // one of them. The window's other buttons are set the same way.
    cmdBack->setAutoDefault(false);
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    cmdCraneSpec = new DesignButton(QSize(TwX(1935), TwY(495)), this);
    cmdCraneSpec->setObjectName("cmdCraneSpec");
    cmdCraneSpec->setAutoDefault(false);
    connect(cmdCraneSpec, &QPushButton::clicked, this, [this] { cmdCraneSpec_Click(); });
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    // Without this the frame would not paint the blue palette colour set below.
    Shape1->setAutoFillBackground(true);
    QPalette blue = Shape1->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    Shape1->setPalette(blue);
    cmdNext = new DesignButton(QSize(TwX(1935), TwY(495)), this);
    cmdNext->setObjectName("cmdNext");
    cmdNext->setAutoDefault(false);
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    // The frame and the button share the same area, so the button must be on top to be seen and
    // clicked.
    cmdNext->raise();
}

void frmLwcResults::LayOutControls() {
    // On the left the found-count sentence, the three choices, and the two
    // lists each under its caption with its Clear button, then the note; on
    // the right the crane's name over its capacity graph, the smoothing
    // tick, the crane class, Back, Specify Crane over Next in its blue
    // rectangle, and the note on the crane search across the bottom.
    auto* left = new QVBoxLayout;
    left->setSpacing(TwY(45));
    left->addWidget(lblCaption[0]);
    for (QRadioButton* o : optSelect)
        left->addWidget(o);
    for (int k = 0; k < 2; ++k) {
        auto* heading = new QHBoxLayout;
        // Captions 1 and 2 head the lists. Caption 0 is the found-count sentence and caption 3 the
        // note below the lists.
        heading->addWidget(lblCaption[static_cast<std::size_t>(k + 1)], 1, Qt::AlignBottom);
        heading->addWidget(cmdClear[static_cast<std::size_t>(k)], 0, Qt::AlignBottom);
        left->addSpacing(TwY(60));
        left->addLayout(heading);
        left->addWidget(k == 0 ? lstOptimal : lstNonOptimal, 1);
    }
    left->addWidget(lblCaption[3]);
    auto* next = new QGridLayout;
    next->setContentsMargins(0, 0, 0, 0);
    next->setSpacing(0);
    // The frame spans all nine cells and the button sits in the middle one. The outer rows and
    // columns are held at this width, which leaves a blue border showing round the button.
    const int rim = TwX(75);
    next->setRowMinimumHeight(0, rim);
    next->setRowMinimumHeight(2, rim);
    next->setColumnMinimumWidth(0, rim);
    next->setColumnMinimumWidth(2, rim);
    next->addWidget(Shape1, 0, 0, 3, 3);
    next->addWidget(cmdNext, 1, 1);
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(TwX(150));
    buttons->setVerticalSpacing(TwY(90));
    buttons->addWidget(fmCraneType, 0, 0, 2, 1, Qt::AlignBottom);
    // The empty stretching column takes up spare width, keeping the crane class at the left and
    // the buttons at the right.
    buttons->setColumnStretch(1, 1);
    buttons->addWidget(cmdCraneSpec, 0, 3, Qt::AlignHCenter);
    buttons->addWidget(cmdBack, 1, 2, Qt::AlignVCenter);
    buttons->addLayout(next, 1, 3);
    auto* right = new QVBoxLayout;
    right->setSpacing(TwY(45));
    right->addWidget(lblCraneDescription);
    right->addWidget(MSChart1, 1);
    right->addWidget(chkSmoothGraph);
    right->addLayout(buttons);
    right->addWidget(lblConfirmNote);
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(90), TwX(60), TwY(30));
    root->setSpacing(TwX(120));
    root->addLayout(left, 2);
    root->addLayout(right, 3);
}

void frmLwcResults::SetLwcResultsCaptions() {
    setWindowTitle(Q(UIText(1485)));
    // The choices break into lines at their design width (4425 twips, less
    // the option's mark).
    for (int k = 0; k < 3; ++k)
        optSelect[static_cast<std::size_t>(k)]->setText(
            BreakIntoLines(Q(UIText(1497 + k)), font(), TwX(4425) - 24));
    // Starts at 1 because caption 0 contains counts and is written by FillLwcLists. The text
    // numbers follow on from the three choices: those use 1497 to 1499, these 1500 to 1502.
    for (int k = 1; k < 4; ++k)
        lblCaption[static_cast<std::size_t>(k)]->setText(
            BreakIntoLines(Q(UIText(1499 + k)), lblCaption[static_cast<std::size_t>(k)]->font(),
                           lblCaption[static_cast<std::size_t>(k)]->property("wrapWidth").toInt()));
    for (auto* b : cmdClear)
        b->setText(Q(UIText(1484)));
    chkSmoothGraph->setText(Q(UIText(1503)));
    fmCraneType->setTitle(Q(UIText(403)));
    optCraneType[0]->setText(Q(UIText(156)));
    optCraneType[1]->setText(Q(UIText(155)));
    cmdBack->setText(Q(UIText(1400)));
    cmdCraneSpec->setText(Q(UIText(199)));
    // The second line is a fixed English text, so it is added for language 0 only.
    cmdNext->setText(Q(UIText(413) + (texts().UILanguage == 0 ? "\n(load charts required)" : "")));
    average_->setName(Q(UIText(1504)));
    maximum_->setName(Q(UIText(1505)));
    load_->setName(Q(UIText(1506)));
    // Line and markers share one name because DrawGraph shows just one of them at a time.
    loadMarkers_->setName(Q(UIText(1506)));
    lblConfirmNote->setText(Q(ProgramText(ProgramTextId::CraneSearchChecksEveryChoice)));
    lblConfirmNote->setToolTip("A capacity summary merges all load charts of a configuration; the "
                               "crane search checks each choice against its charts.");
}

// Call this after construction and before showing. It drops any crane selection stored earlier,
// marks the job's class and fills the lists. The sizing comes last because it depends on the
// finished texts.
void frmLwcResults::PrepareToShow() {
    SetLwcResultsCaptions();
    ClearOptimalCraneSelection();
    IgnoreControlEvents = true;
    const bool telescopic = jobSpec().CraneClass == craneclass::Telescopic;
    optCraneType[telescopic ? 1 : 0]->setChecked(true);
    IgnoreControlEvents = false;
    FillLwcLists();
    // Sized to its captions and the found-count sentence, centred on its owner.
    FitStepWindow(this, QSize(TwX(9480), TwY(6120)));
    CenterOverCurrentForm(this);
}

// Builds one line per result entry, in the same order. DrawGraph and TickedConfigFiles rely on
// this: row k of a list is entry k of its vector. It runs at the start and again after each change
// of crane class.
void frmLwcResults::FillLwcLists() {
    const auto& r = run_.Results;
    lblCaption[0]->setText(
        BreakIntoLines(Q(UIText(1486) + std::to_string(r.Optimal.size() + r.NonOptimal.size()) +
                         UIText(1487) + std::to_string(r.Optimal.size()) + UIText(1488)),
                       lblCaption[0]->font(), lblCaption[0]->property("wrapWidth").toInt()));
    // Clearing moves the current row, and setting an item's flags or tick reports a change. The
    // guard mutes all of that until both lists are complete.
    IgnoreControlEvents = true;
    lstOptimal->clear();
    lstNonOptimal->clear();
    for (const auto* entries : {&r.Optimal, &r.NonOptimal}) {
        // Comparing addresses tells which vector this is, so the test also holds when both vectors
        // have equal contents.
        QListWidget* list = entries == &r.Optimal ? lstOptimal : lstNonOptimal;
        for (const LwcCraneEntry& e : *entries) {
            auto* item = new QListWidgetItem(Q(NormalizeCraneName(e.description)), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    IgnoreControlEvents = false;
    // The last choice applied is the one that stays. With 3 optimal and 5 other cranes, the 3 end
    // up ticked under the first option. With 0 and 5, all 5 are ticked under the second, so the
    // window does not open with nothing chosen.
    optSelect[1]->setChecked(true);
    TickAllCranes();
    optSelect[0]->setChecked(true);
    TickOptimalCranes();
    if (lstOptimal->count() == 0) {
        optSelect[1]->setChecked(true);
        TickAllCranes();
    }
    // Both lists get a current row with drawing muted, so the graph is drawn once below, from the
    // optimal list if it has lines.
    IgnoreControlEvents = true;
    if (lstOptimal->count() > 0) lstOptimal->setCurrentRow(0);
    if (lstNonOptimal->count() > 0) lstNonOptimal->setCurrentRow(0);
    IgnoreControlEvents = false;
    if (lstOptimal->count() > 0) {
        DrawGraph(false);
    } else if (lstNonOptimal->count() > 0) {
        DrawGraph(true);
    } else {
        MsgBox(UIText(1489), mb::OKOnly, UIText(1490));
        ClearGraph();
    }
}

void frmLwcResults::ClearGraph() {
    // The stored graph is reset along with the drawn series, so no row of the previous crane can
    // be looked up.
    graph_ = CapacityGraph{};
    average_->clear();
    maximum_->clear();
    load_->clear();
    loadMarkers_->clear();
}

// Draws the list's current crane from its capacity summary, which is read from disk at each call.
// The source list is noted even when drawing is muted, and chkSmoothGraph_Click uses it to redraw
// the same crane.
void frmLwcResults::DrawGraph(bool fromNonOptimal) {
    GraphFromNonOptimal = fromNonOptimal;
    if (IgnoreControlEvents) return;
    QListWidget* list = fromNonOptimal ? lstNonOptimal : lstOptimal;
    const int row = list->currentRow();
    list->setToolTip(row >= 0 ? list->item(row)->text() : QString());
    ClearGraph();
    const auto& entries = EntriesOf(run_.Results, fromNonOptimal);
    // The crane is found by its line, never by its name: two cranes may
    // carry the same description.
    if (row < 0 || row >= static_cast<int>(entries.size())) return;
    const LwcCraneEntry& e = entries[static_cast<std::size_t>(row)];
    lblCraneDescription->setText(Q(NormalizeCraneName(e.description)));
    // A failed read is passed on as the same kind of error as a failed parse, so the one test
    // below handles both.
    auto bytes = ReadFileBytes(e.path);
    auto rows = bytes ? ParseCapacitySummary(DecodeText(*bytes), GetFileName(e.path))
                      : Result<std::vector<SummaryRow>>(bytes.error());
    if (!rows) {
        lblCraneDescription->setText(
            Q(FillText(ProgramText(ProgramTextId::CapacitySummaryUnreadable),
                       {NormalizeCraneName(e.description)})));
        UpdateLwcSelectOption();
        return;
    }
    const auto& c = run_.Criteria;
    // The load is worked out anew from the selected crane record and the current rigging, while
    // the radius range comes from the run's criteria.
    graph_ =
        BuildCapacityGraph(*rows, chkSmoothGraph->isChecked(),
                           GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging),
                           c.LwcMinRadius, c.LwcMaxRadius);
    for (const GraphPoint& p : graph_.AverageSteps)
        average_->append(p.X, p.Y);
    for (const GraphPoint& p : graph_.MaximumSteps)
        maximum_->append(p.X, p.Y);
    // A line series needs two points to show anything. A range of one radius, or a single load
    // point, is therefore drawn with markers.
    const bool single = c.LwcMinRadius == c.LwcMaxRadius || graph_.LoadPoints.size() == 1;
    for (const GraphPoint& p : graph_.LoadPoints)
        (single ? static_cast<QXYSeries*>(loadMarkers_) : static_cast<QXYSeries*>(load_))
            ->append(p.X, p.Y);
    loadMarkers_->setVisible(single);
    load_->setVisible(!single);
    double xMax = 0, yMax = 0;
    double xMin = graph_.GraphRadii.empty() ? 0 : graph_.GraphRadii.front();
    for (float x : graph_.GraphRadii)
        xMax = std::max<double>(xMax, x);
    for (double y : graph_.Maximum)
        yMax = std::max(yMax, y);
    for (const GraphPoint& p : graph_.LoadPoints)
        yMax = std::max(yMax, p.Y);
    // At least 1, so a summary with a single radius still gets an axis with some width and the
    // logarithm below has a positive argument.
    const double span = std::max(xMax - xMin, 1.0);
    // About seven labels at a round step.
    const double raw = span / 7;
    // The power of ten at or below the raw step; the loop then takes the first of 1, 2, 5 or 10
    // times it that is large enough. For radii 12 to 100 the span is 88 and the raw step about
    // 12.6, so the magnitude is 10 and the step 20.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    // Each end gets a margin of 5 percent and is then rounded outwards to a whole step. In the
    // same example 7.6 goes down to 0 and 104.4 up to 120. The lower end is kept from falling
    // below 0.
    const double from = std::floor((xMin - span * 0.05) / step) * step;
    axisX_->setRange(std::max(0.0, from), std::ceil((xMax + span * 0.05) / step) * step);
    // Dynamic ticks are counted from the anchor at 0, so the labels fall on multiples of the step
    // wherever the axis starts.
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(0);
    axisX_->setTickInterval(step);
    // Leaves 8 percent of room above the highest value, or uses 0 to 1 when there is none. The
    // next call may widen this to rounded numbers.
    axisY_->setRange(0, yMax > 0 ? yMax * 1.08 : 1);
    axisY_->applyNiceNumbers();
    UpdateLwcSelectOption();
}

void frmLwcResults::PointSelected(int series, int row) {
    // The row may be one past the end after a click beyond the last radius, or out of range when
    // no graph is loaded.
    if (row < 0 || row >= static_cast<int>(graph_.GraphRadii.size())) return;
    double value = 0;
    if (series == 1)
        value = graph_.Average[static_cast<std::size_t>(row)];
    else if (series == 2)
        value = graph_.Maximum[static_cast<std::size_t>(row)];
    else if (series == 3 && graph_.Load[static_cast<std::size_t>(row)])
        value = *graph_.Load[static_cast<std::size_t>(row)];
    else {
        // Reached for a row without a load value, since Load is optional per radius. No message
        // appears, but the chart's hint about clicking is removed, as it is after a successful
        // click.
        MSChart1->setToolTip({});
        return;
    }
    MsgBox(GraphPointMessage(series, value, graph_.GraphRadii[static_cast<std::size_t>(row)],
                             prefs().MetricUnits != 0),
           mb::OKOnly, " ");
    MSChart1->setToolTip({});
}

// Each tick that changes raises itemChanged, so both callers set IgnoreControlEvents around this.
void frmLwcResults::SetTicks(QListWidget* list, bool ticked) {
    for (int k = 0; k < list->count(); ++k)
        list->item(k)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void frmLwcResults::TickOptimalCranes() {
    TickLists(false);
}

void frmLwcResults::TickAllCranes() {
    TickLists(true);
}

// Does not touch the options: the caller or the user's click has already marked the right one.
void frmLwcResults::TickLists(bool nonOptimalToo) {
    if (IgnoreControlEvents) return;
    IgnoreControlEvents = true;
    SetTicks(lstOptimal, true);
    SetTicks(lstNonOptimal, nonOptimalToo);
    IgnoreControlEvents = false;
}

// Works out the option from the ticks, the reverse of TickLists. With 3 optimal and 5 other
// cranes, ticks of 3 and 0 give the first option, 3 and 5 the second, 2 and 0 the third. The order
// matters: when there are no other cranes, ticking all the optimal ones matches both tests and the
// first wins.
void frmLwcResults::UpdateLwcSelectOption() {
    auto ticked = [](QListWidget* l) {
        int n = 0;
        for (int k = 0; k < l->count(); ++k)
            n += l->item(k)->checkState() == Qt::Checked;
        return n;
    };
    const int j = ticked(lstOptimal), l = ticked(lstNonOptimal);
    IgnoreControlEvents = true;
    if (j == lstOptimal->count() && j > 0 && l == 0)
        optSelect[0]->setChecked(true);
    else if (j == lstOptimal->count() && l == lstNonOptimal->count())
        optSelect[1]->setChecked(true);
    else
        optSelect[2]->setChecked(true);
    IgnoreControlEvents = false;
}

// Empties one list and leaves the other's ticks as they are, so the choice is marked as set by
// hand.
void frmLwcResults::ClearTicks(QListWidget& list) {
    IgnoreControlEvents = true;
    SetTicks(&list, false);
    optSelect[2]->setChecked(true);
    IgnoreControlEvents = false;
    cmdNext->setFocus();
}

void frmLwcResults::chkSmoothGraph_Click() {
    DrawGraph(GraphFromNonOptimal);
}

void frmLwcResults::ChooseLattice() {
    SearchCraneClass(false);
}

void frmLwcResults::ChooseTelescopic() {
    SearchCraneClass(true);
}

// Changes the job's crane class and evaluates the run again with its existing summary names and
// criteria. The call blocks until the new lists are filled.
void frmLwcResults::SearchCraneClass(bool telescopic) {
    if (IgnoreControlEvents) return;
    // The job specification's own option sets the job's crane class.
    if (frmJobSpec::Exists()) {
        auto& js = frmJobSpec::Instance();
        // The job specification orders its options the other way round: 0 is telescopic and 1
        // lattice. It is clicked rather than checked so that its own click handling runs, and left
        // alone if already set.
        QRadioButton* o = js.optCraneType[telescopic ? 0 : 1];
        if (!o->isChecked()) o->click();
        if (isVisible()) activateWindow();
    } else {
        jobSpec().CraneClass = telescopic ? craneclass::Telescopic : craneclass::Lattice;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    IgnoreControlEvents = true;
    // Shows a placeholder line in each list. The repaint is immediate because the search below
    // runs on this thread and holds up the event loop. Disabling the lists keeps the placeholder
    // from being picked.
    for (QListWidget* l : {lstOptimal, lstNonOptimal}) {
        l->clear();
        l->addItem(Q(UIText(1496)));
        l->setCurrentRow(-1);
        l->setEnabled(false);
        l->repaint();
    }
    IgnoreControlEvents = false;
    FinderRun& f = run_;
    // From here until FillLwcLists has run, the list rows do not match the results.
    f.Results = FindOptimalCranes(
        f.LwcSummaryNames, craneData().DataDir, jobSpec().CraneClass,
        GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), f.Criteria);
    FillLwcLists();
    for (QListWidget* l : {lstOptimal, lstNonOptimal})
        l->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (isVisible()) cmdNext->setFocus();
}

std::vector<std::string> frmLwcResults::TickedConfigFiles() const {
    // The tick vector has as many places as there are entries, whatever the list holds, so place k
    // always speaks for entry k and a missing line counts as not ticked.
    auto ticks = [](QListWidget* l, std::size_t n) {
        std::vector<bool> t(n, false);
        for (int k = 0; k < l->count() && static_cast<std::size_t>(k) < n; ++k)
            t[static_cast<std::size_t>(k)] = l->item(k)->checkState() == Qt::Checked;
        return t;
    };
    const auto& r = run_.Results;
    return SelectedConfigFiles(r.Optimal, ticks(lstOptimal, r.Optimal.size()), r.NonOptimal,
                               ticks(lstNonOptimal, r.NonOptimal.size()));
}

void frmLwcResults::ClearOptimalCraneSelection() {
    // Leaves exactly one blank entry at index 0. Chosen files are appended after it, so two ticked
    // cranes make a vector of three with the files at 1 and 2.
    liftProject().Search.OptimalCraneSelection.assign(1, std::string());
}

void frmLwcResults::StoreOptimalCraneSelection() {
    ClearOptimalCraneSelection();
    auto& sel = liftProject().Search.OptimalCraneSelection;
    for (const std::string& file : TickedConfigFiles())
        sel.push_back(file);
}

void frmLwcResults::cmdNext_Click() {
    // The ticks must be read while the lists still exist, so the selection is stored in the
    // project before the window closes.
    StoreOptimalCraneSelection();
    // The window may be gone once the search's filter has run.
    const auto search = RunCraneSearch;
    close();
    if (search) search();
    ClearOptimalCraneSelection();
}

void frmLwcResults::cmdCraneSpec_Click() {
    // Stores the ticks as Next does, but leaves the selection in the project after the crane
    // specification has been called.
    StoreOptimalCraneSelection();
    const auto specify = SpecifyCrane;
    close();
    if (specify) specify();
}

void frmLwcResults::cmdBack_Click() {
    SetCurrentWizardWindow(WizardWindow::LwcResults, this);
    // The new window gets this window's owner as its parent, not this window, which is about to be
    // deleted along with its children.
    auto* options = new frmLwcOptions(parentWidget());
    // Back keeps the folder the run evaluated for the next one.
    options->Finder.LwcDataFolder = run_.LwcDataFolder;
    options->PrepareToShow();
    SetCurrentWizardWindow(WizardWindow::LwcOptions, options);
    options->show();
    close();
}

} // namespace veltrano
