#include "library/ui/frm320ConversionInfo.h"

#include "app/ui/fit_text.h"
#include "app/ui/forms.h"
#include "app/ui/twips.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace veltrano {

namespace {

frm320ConversionInfo* g_window = nullptr;

constexpr int kWidthTwips = 8760;
// The design heights include the title bar and borders.
constexpr int kFrameAllowancePx = 25;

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
    UseCompactFont(this);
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
    for (int f = 0; f < kOldFieldCount; ++f)
        MarkNoToolTip(FieldLabel(static_cast<OldField>(f)));

    // Design places: name and description captions left of their values,
    // each length caption 240 twips above its value.
    Label1[0]->setGeometry(TwRect(90, 60, 1635, 255));
    lblCraneName->setGeometry(TwRect(1830, 60, 6825, 255));
    Label1[1]->setGeometry(TwRect(90, 360, 1635, 255));
    lblCraneDescription->setGeometry(TwRect(1830, 360, 6825, 450));
    for (int f = 0; f < kOldFieldCount; ++f) {
        const auto field = static_cast<OldField>(f);
        const int left = OldFieldDesignLeft(field);
        FieldLabel(field)->setGeometry(TwRect(left, 1140, 1755, 255));
        Label1[CaptionOf(field)]->setGeometry(TwRect(left, 900, 1755, 255));
    }
    cmdLanguage = new LanguageKeyButton(this, [this] { ShowInfo(); });
    setFixedWidth(TwX(kWidthTwips));
    SetClientHeight(980);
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

void frm320ConversionInfo::SetClientHeight(int heightTwips) {
    setFixedHeight(std::max(TwY(heightTwips) - kFrameAllowancePx, TwY(300)));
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
    for (QLabel* l : Label1)
        FitToWidth(l);
    SetLabelToolTips(this);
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
    const auto showLengths = [this](bool on) {
        for (int f = 0; f < kOldFieldCount; ++f) {
            FieldLabel(static_cast<OldField>(f))->setVisible(on);
            Label1[CaptionOf(static_cast<OldField>(f))]->setVisible(on);
        }
    };
    OldWindowPlace place = ReadOldProjectWindowPlace();
    switch (display_flag) {
    case CraneLibrary: {
        showLengths(false);
        lblCraneName->show();
        Label1[0]->show();
        lblCraneDescription->hide();
        Label1[1]->hide();
        SetClientHeight(780);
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
        showLengths(true);
        for (int f = 0; f < kOldFieldCount; ++f) {
            const auto field = static_cast<OldField>(f);
            QLabel* value = FieldLabel(field);
            QLabel* caption = Label1[CaptionOf(field)];
            value->move(value->x(), TwY(300));
            caption->move(caption->x(), TwY(60));
        }
        if (auto layout = OldFieldLayout(craneChoice().CraneTypeCode, jibCount)) {
            for (int f = 0; f < kOldFieldCount; ++f) {
                const auto field = static_cast<OldField>(f);
                const OldFieldPlace& p = (*layout)[static_cast<std::size_t>(f)];
                QLabel* value = FieldLabel(field);
                QLabel* caption = Label1[CaptionOf(field)];
                if (p.left) {
                    value->move(TwX(*p.left), value->y());
                    caption->move(TwX(*p.left), caption->y());
                }
                value->setVisible(p.visible);
                caption->setVisible(p.visible);
            }
        }
        lblCraneName->hide();
        Label1[0]->hide();
        lblCraneDescription->hide();
        Label1[1]->hide();
        SetClientHeight(980);
        break;
    }
    case ChartSelection: {
        showLengths(false);
        lblCraneName->hide();
        Label1[0]->hide();
        lblCraneDescription->show();
        Label1[1]->show();
        lblCraneDescription->move(lblCraneDescription->x(), TwY(60));
        Label1[1]->move(Label1[1]->x(), TwY(60));
        SetClientHeight(980);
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

} // namespace veltrano
