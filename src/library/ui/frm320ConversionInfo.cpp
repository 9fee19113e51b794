#include "library/ui/frm320ConversionInfo.h"

#include "app/ui/forms.h"
#include "app/ui/screen_fit.h"
#include "app/ui/twips.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

frm320ConversionInfo* g_window = nullptr;

double Tpp(bool x) {
    const int t = x ? app().TwipsPerPixelX : app().TwipsPerPixelY;
    return t > 0 ? t : 15.0;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* style) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(style);
    return l;
}

constexpr const char* kCaptionStyle = "background:rgb(0,0,128); color:white;";
constexpr const char* kValueStyle = "background:rgb(255,255,0); color:black; border:1px solid "
                                    "#808080;";

// Caption label index of a length field (2 to 7).
int CaptionOf(OldField f) {
    return 2 + static_cast<int>(f);
}

} // namespace

frm320ConversionInfo& frm320ConversionInfo::Instance() {
    if (!g_window) g_window = new frm320ConversionInfo();
    return *g_window;
}

bool frm320ConversionInfo::IsLoaded() {
    return g_window != nullptr;
}

void frm320ConversionInfo::Unload() {
    if (!g_window) return;
    frm320ConversionInfo* w = g_window;
    w->closingByCode_ = true;
    w->close();
    g_window = nullptr;
    delete w;
}

frm320ConversionInfo::frm320ConversionInfo() {
    setObjectName("frm320ConversionInfo");
    // Owned by the window that asked: when that one goes, so does this.
    connect(this, &QObject::destroyed, [] { g_window = nullptr; });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet("#frm320ConversionInfo { background:#d4d0c8; }");
    static const char* kNames[8] = {"Crane Name:",        "Crane Description:", "Boom Length",
                                    "Jib Length",         "Jib Offset",         "Tower Height",
                                    "Luffing Jib Length", "Mast Length"};
    for (int i = 0; i < 8; ++i) {
        Label1[i] = MakeLabel(this, QString("Label1_%1").arg(i), kCaptionStyle);
        Label1[i]->setText(kNames[i]);
    }
    lblCraneName = MakeLabel(this, "lblCraneName", kValueStyle);
    lblCraneDescription = MakeLabel(this, "lblCraneDescription", kValueStyle);
    lblCraneDescription->setWordWrap(true);
    lblBoomLength = MakeLabel(this, "lblBoomLength", kValueStyle);
    lblJibLength = MakeLabel(this, "lblJibLength", kValueStyle);
    lblJibOffset = MakeLabel(this, "lblJibOffset", kValueStyle);
    lblTowerHeight = MakeLabel(this, "lblTowerHeight", kValueStyle);
    lblLuffingLength = MakeLabel(this, "lblLuffingLength", kValueStyle);
    lblMastLength = MakeLabel(this, "lblMastLength", kValueStyle);
    for (QLabel* l : Label1)
        l->setMinimumHeight(TwY(255));
    for (int f = 0; f < kOldFieldCount; ++f) {
        FieldLabel(static_cast<OldField>(f))->setMinimumHeight(TwY(255));
        MarkNoToolTip(FieldLabel(static_cast<OldField>(f)));
    }

    // The name and the description each on a row, the caption left of its
    // value; the lengths on a row below, each caption over its value. The
    // window is as large as the rows that show, never narrower than its
    // design width or its title.
    auto* column = column_ = new QVBoxLayout(this);
    column->setContentsMargins(TwX(kOldRowLeftTwips), TwY(60),
                               TwX(kOldWindowWidthTwips - kOldRowRightTwips), TwY(60));
    column->setSpacing(TwY(45));
    const auto captionRow = [this, column](QLabel* caption, QLabel* value, int valueHeight) {
        auto* row = new QHBoxLayout;
        row->setSpacing(TwX(195));
        row->addSpacing(TwX(30));
        caption->setMinimumWidth(TwX(1635));
        value->setMinimumSize(TwX(6825), TwY(valueHeight));
        row->addWidget(caption, 0, Qt::AlignTop);
        row->addWidget(value, 1);
        column->addLayout(row);
    };
    captionRow(Label1[0], lblCraneName, 255);
    captionRow(Label1[1], lblCraneDescription, 450);
    lengths_ = new QHBoxLayout;
    lengths_->setSpacing(2);
    column->addLayout(lengths_);
    designWidth_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addItem(designWidth_);
    column->setSizeConstraint(QLayout::SetFixedSize);
    AddLanguageKeys(this);
    // The length row is arranged for the crane's kind when it shows.
    ShowRows(false, false, false);
}

void frm320ConversionInfo::ArrangeLengths(const OldFieldRow& row) {
    while (QLayoutItem* item = lengths_->takeAt(0)) {
        if (QLayout* l = item->layout())
            while (QLayoutItem* inner = l->takeAt(0))
                delete inner;
        delete item;
    }
    for (int f = 0; f < kOldFieldCount; ++f) {
        FieldLabel(static_cast<OldField>(f))->hide();
        Label1[CaptionOf(static_cast<OldField>(f))]->hide();
    }
    // The design's free room before each field is its weight of the room
    // the window has to spare; a longer caption takes its room from there.
    for (const OldFieldColumn& c : row.columns) {
        QLabel* caption = Label1[CaptionOf(c.field)];
        QLabel* value = FieldLabel(c.field);
        caption->setMinimumWidth(TwX(c.width));
        value->setMinimumWidth(TwX(c.width));
        auto* field = new QVBoxLayout;
        field->setSpacing(0);
        field->addWidget(caption);
        field->addWidget(value);
        lengths_->addStretch(c.gapBefore);
        lengths_->addLayout(field);
        caption->show();
        value->show();
    }
    lengths_->addStretch(row.gapAfter);
}

void frm320ConversionInfo::ShowRows(bool name, bool description, bool lengths) {
    lblCraneName->setVisible(name);
    Label1[0]->setVisible(name);
    lblCraneDescription->setVisible(description);
    Label1[1]->setVisible(description);
    if (!lengths)
        for (int f = 0; f < kOldFieldCount; ++f) {
            FieldLabel(static_cast<OldField>(f))->hide();
            Label1[CaptionOf(static_cast<OldField>(f))]->hide();
        }
}

void frm320ConversionInfo::FitLayout() {
    const QMargins m = column_->contentsMargins();
    const int room = std::max(TwX(kOldWindowWidthTwips), TitleBarWidth(windowTitle()));
    designWidth_->changeSize(room - m.left() - m.right(), 0, QSizePolicy::Fixed,
                             QSizePolicy::Fixed);
    column_->invalidate();
    column_->activate();
}

QLabel* frm320ConversionInfo::FieldLabel(OldField field) const {
    switch (field) {
    case OldField::Boom:
        return lblBoomLength;
    case OldField::Jib:
        return lblJibLength;
    case OldField::JibOffset:
        return lblJibOffset;
    case OldField::TowerHeight:
        return lblTowerHeight;
    case OldField::LuffingJib:
        return lblLuffingLength;
    case OldField::MastLength:
        return lblMastLength;
    }
    return nullptr;
}

void frm320ConversionInfo::ShowInfo() {
    const JobFilesState& j = jobFiles();
    const bool metric = prefs().MetricUnits == 1;
    SetPlainCaption(lblBoomLength, FormatOldLength(j.OldBoomLength, metric));
    SetPlainCaption(lblJibLength, FormatOldLength(j.OldJibLength, metric));
    SetPlainCaption(lblLuffingLength, FormatOldLength(j.OldLuffingJibLength, metric));
    SetPlainCaption(lblTowerHeight, FormatOldLength(j.OldTowerHeight, metric));
    SetPlainCaption(lblMastLength, FormatOldLength(j.OldMastLength, metric));
    SetPlainCaption(lblJibOffset, FormatOldJibOffset(j.OldJibOffset));
    SetPlainCaption(lblCraneName, j.OldCraneName);
    SetPlainCaption(lblCraneDescription, OldCraneDescriptionText(j.OldCraneDescription));
    const auto captions = OldProjectCaptions(texts().UILanguage);
    for (int i = 0; i < 8; ++i)
        SetPlainCaption(Label1[i], captions[static_cast<std::size_t>(i)]);
    setWindowTitle(ToQ(OldProjectWindowCaption(j.OldProjectFileTitle)));
    SetLabelToolTips(this);
    FitLayout();
}

OldWindowPlace frm320ConversionInfo::CurrentPlace() const {
    const QRect f = frameGeometry();
    return OldWindowPlace{static_cast<std::int32_t>(std::lround(f.y() * Tpp(false))),
                          static_cast<std::int32_t>(std::lround(f.x() * Tpp(true)))};
}

void frm320ConversionInfo::MoveToTwips(OldWindowPlace place) {
    move(static_cast<int>(std::lround(place.left / Tpp(true))),
         static_cast<int>(std::lround(place.top / Tpp(false))));
}

void frm320ConversionInfo::StoreCurrentPlace() {
    StoreOldProjectWindowPlace(CurrentPlace());
}

void frm320ConversionInfo::MoveToStoredPlace() {
    if (auto p = StoredOldProjectWindowPlace()) MoveToTwips(*p);
}

void frm320ConversionInfo::ShowOnTop(QWidget* CurForm, std::int16_t display_flag) {
    ShowInfo();
    OldWindowPlace place = ReadOldProjectWindowPlace();
    switch (display_flag) {
    case CraneLibrary: {
        ShowRows(true, false, false);
        FitLayout();
        if (!StoredOldProjectWindowPlace()) {
            // Just below the library's crane label, at this window's own left.
            place = CurrentPlace();
            if (CurForm) {
                const QRect lib = CurForm->frameGeometry();
                int labelBottom = 0;
                if (auto* label = CurForm->findChild<QWidget*>("Label3"))
                    labelBottom = label->mapTo(CurForm, QPoint(0, label->height())).y();
                const double perPixel = CurForm->height() > 0
                                            ? lib.height() * Tpp(false) / CurForm->height()
                                            : Tpp(false);
                place.top = static_cast<std::int32_t>(
                    std::lround(lib.y() * Tpp(false) + (labelBottom + 120) * perPixel));
            }
            StoreOldProjectWindowPlace(place);
        }
        break;
    }
    case CraneConfiguration: {
        const CraneData& cd = selectedCraneData();
        const int jibCount = cd.JibLengthList.empty() ? 0 : static_cast<int>(cd.JibLengthList[0]);
        ShowRows(false, false, true);
        ArrangeLengths(OldFieldRowFor(craneChoice().CraneTypeCode, jibCount));
        FitLayout();
        break;
    }
    case ChartSelection: {
        ShowRows(false, true, false);
        FitLayout();
        if (CurForm) {
            int labelTop = 0;
            if (auto* label = CurForm->findChild<QWidget*>("Label1"))
                labelTop = label->mapTo(CurForm, QPoint(0, 0)).y();
            place.top = static_cast<std::int32_t>(std::lround(
                labelTop * Tpp(false) + CurForm->frameGeometry().y() * Tpp(false) - 400));
        }
        break;
    }
    default:
        break;
    }
    if (CurForm && parentWidget() != CurForm) setParent(CurForm, windowFlags());
    MoveToTwips(place);
    show();
    NeedToShow = false;
}

void frm320ConversionInfo::closeEvent(QCloseEvent* e) {
    if (closingByCode_) {
        e->accept();
        return;
    }
    if (MsgBox(UIText(1134), mb::OKCancel) != mb::OK) {
        e->ignore();
        return;
    }
    EndOldProjectConversion();
    if (QWidget* form = forms().CurrentForm) form->setFocus();
    e->accept();
    // Gone for the rest of the conversion.
    if (g_window == this) {
        g_window = nullptr;
        deleteLater();
    }
}

// A language switch re-captions the window at once.
void frm320ConversionInfo::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ShowInfo();
    }
}

} // namespace veltrano
