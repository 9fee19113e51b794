#include "scene/ui/qpainter_target.h"

#include "platform/qt/qt_picture_reader.h"
#include "scene/picture.h"
#include "scene/ui/face_measures.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrano {

namespace {

QColor ToQColor(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

constexpr double kPiExact = 3.14159265358979323846;

// Twice the signed area of a pixel polygon.
long long TwiceArea(std::span<const PixelPoint> points) {
    long long a = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const PixelPoint& p = points[i];
        const PixelPoint& q = points[(i + 1) % n];
        a += static_cast<long long>(p.x) * q.y - static_cast<long long>(q.x) * p.y;
    }
    return a;
}

// The face as a rectangle when its four corners make one with edges along
// the axes, as most faces of boxes seen from above or from the side do.
std::optional<QRectF> AxisRectangle(const QPolygon& face) {
    if (face.size() != 4) return std::nullopt;
    const bool firstAcross = face[0].y() == face[1].y();
    for (int i = 0; i < 4; ++i) {
        const QPoint a = face[i], b = face[(i + 1) % 4];
        const bool across = (i % 2 == 0) == firstAcross;
        if (across ? a.y() != b.y() || a.x() == b.x() : a.x() != b.x() || a.y() == b.y())
            return std::nullopt;
    }
    const int left = std::min(face[0].x(), face[2].x()), right = std::max(face[0].x(), face[2].x());
    const int top = std::min(face[0].y(), face[2].y()), bottom = std::max(face[0].y(), face[2].y());
    return QRectF(left, top, right - left, bottom - top);
}

} // namespace

bool QPainterTarget::OffDevice(double left, double top, double right, double bottom,
                               double margin) const {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return right < -margin || bottom < -margin || left > pixels_.width() + margin ||
           top > pixels_.height() + margin;
}

QPainterTarget::QPainterTarget(QPainter& painter, QSize pixels, TargetKind kind, CanvasOwner owner)
    : DrawingTarget(kind, owner), painter_(&painter), pixels_(pixels) {
    SetPixelScaleMode();
}

QPainterTarget::QPainterTarget(QPaintDevice& device, TargetKind kind, CanvasOwner owner)
    : DrawingTarget(kind, owner), owned_(std::make_unique<QPainter>(&device)),
      painter_(owned_.get()), pixels_(device.width(), device.height()) {
    SetPixelScaleMode();
}

QPainterTarget::~QPainterTarget() {
    if (painter_->isActive()) FlushFace();
    if (owned_ && owned_->isActive()) owned_->end();
}

bool QPainterTarget::TakeFaceEdge(QPointF from, QPointF to, const QPen& pen) {
    if (!holdingFace_) return false;
    const int n = static_cast<int>(heldFace_.size());
    auto corner = [&](int i) { return QPointF(heldFace_[i % n]); };
    // Corners that repeat make edges of no length, which are never drawn.
    int k = faceEdges_;
    while (k < n && corner(k) == corner(k + 1))
        ++k;
    if (k >= n || from != corner(k) || to != corner(k + 1) || (faceEdges_ > 0 && pen != facePen_)) {
        FlushFace();
        return false;
    }
    facePen_ = pen;
    faceEdges_ = k + 1;
    while (faceEdges_ < n && corner(faceEdges_) == corner(faceEdges_ + 1))
        ++faceEdges_;
    if (faceEdges_ < n) return true;
    holdingFace_ = false;
    painter_->setPen(facePen_);
    DrawHeldFace();
    return true;
}

void QPainterTarget::DrawHeldFace() {
    painter_->setBrush(heldFaceColour_);
    // A PDF page takes a rectangle as one operator where a polygon takes a
    // line for each corner: the page is smaller and quicker to write, and
    // shows the same.
    if (painter_->paintEngine()->type() == QPaintEngine::Pdf)
        if (const std::optional<QRectF> r = AxisRectangle(heldFace_)) {
            painter_->drawRect(*r);
            return;
        }
    painter_->drawPolygon(heldFace_, Qt::OddEvenFill);
}

void QPainterTarget::StrokeWith(const QPen& pen) {
    painter_->setPen(pen);
    // A PDF page writes the fill colour again after each change between
    // outlined and plain fills; a stroke needs none.
    painter_->setBrush(Qt::NoBrush);
}

void QPainterTarget::FlushLine() {
    if (heldLine_.size() < 2) return;
    StrokeWith(linePen_);
    painter_->drawPolyline(heldLine_);
    heldLine_.clear();
}

void QPainterTarget::FlushFace() {
    FlushLine();
    if (!holdingFace_) return;
    holdingFace_ = false;
    painter_->setPen(Qt::NoPen);
    DrawHeldFace();
    const int n = static_cast<int>(heldFace_.size());
    StrokeWith(facePen_);
    for (int i = 0; i < faceEdges_; ++i) {
        const QPointF a(heldFace_[i]), b(heldFace_[(i + 1) % n]);
        if (a != b) painter_->drawLine(a, b);
    }
}

double QPainterTarget::TwipsPerPixelX() const {
    const QPaintDevice* d = painter_->device();
    return d && d->logicalDpiX() > 0 ? 1440.0 / d->logicalDpiX() : 15.0;
}

double QPainterTarget::TwipsPerPixelY() const {
    const QPaintDevice* d = painter_->device();
    return d && d->logicalDpiY() > 0 ? 1440.0 / d->logicalDpiY() : 15.0;
}

const QPen& QPainterTarget::LinePen(Rgb colour) const {
    const PenKey key{colour, DrawWidth, drawStyle};
    if (penKey_ == key) return pen_;
    penKey_ = key;
    pen_ = QPen(ToQColor(colour));
    pen_.setWidthF(LinePenWidth());
    switch (drawStyle) {
    case DrawStyle::Dash:
        pen_.setStyle(Qt::DashLine);
        break;
    case DrawStyle::Dot:
        pen_.setStyle(Qt::DotLine);
        break;
    default:
        pen_.setStyle(Qt::SolidLine);
        break;
    }
    pen_.setCapStyle(Qt::RoundCap);
    pen_.setJoinStyle(Qt::RoundJoin);
    return pen_;
}

namespace {

// The face a font name is drawn in: the name's own family where this desktop
// has it, else the face the program's own captions are drawn in, as
// resolved. Asking the font database runs a whole font-matching pass, and a
// page switches fonts at every label and title block line, so each name's
// answer is kept for the process: the program adds no fonts while it runs.
// The captions' face is asked again only when the application's font changes.
QString DrawnFamily(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, bool> known;
    static std::optional<QFont> captionFont;
    static QString captionFamily;
    const std::lock_guard<std::mutex> lock(mutex);
    const QString family = QString::fromStdString(name).trimmed();
    if (!family.isEmpty()) {
        auto [at, added] = known.try_emplace(name, false);
        if (added) at->second = QFontDatabase::hasFamily(family);
        if (at->second) return family;
    }
    const QFont application = QGuiApplication::font();
    if (!captionFont || *captionFont != application) {
        captionFont = application;
        captionFamily = QFontInfo(application).family();
        if (captionFamily.isEmpty()) captionFamily = QStringLiteral("Sans Serif");
    }
    return captionFamily;
}

} // namespace

QFont WithoutLigatures(QFont font) {
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

const QFont& QPainterTarget::CurrentFont() const {
    if (fontKey_ == Font) return font_;
    fontKey_ = Font;
    // A family this desktop lacks ("MS Sans Serif", "Arial") and the empty
    // name become the program's own sans face, never whatever serif face the
    // font matcher would pick.
    font_ = QFont(DrawnFamily(Font.name));
    font_.setStyleHint(QFont::SansSerif);
    font_.setPointSizeF(Font.size > 0 ? Font.size : 8.0);
    font_.setBold(Font.bold);
    font_.setItalic(Font.italic);
    font_ = WithoutLigatures(font_);
    const QPaintDevice* device = painter_->device();
    metrics_.emplace(font_, device);
    faceKey_ =
        FaceMeasureKey(font_.key(), device ? device->devType() : 0,
                       device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0);
    return font_;
}

const QFontMetrics& QPainterTarget::CurrentMetrics() const {
    CurrentFont();
    return *metrics_;
}

void QPainterTarget::Cls() {
    FlushFace();
    painter_->fillRect(QRect(QPoint(0, 0), pixels_), ToQColor(BackColor));
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

void QPainterTarget::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    const QPointF a(ToPixelX(x1), ToPixelY(y1)), b(ToPixelX(x2), ToPixelY(y2));
    NoteInkLine(a.x(), a.y(), b.x(), b.y(), LinePenWidth());
    // What the device cannot show is not sent: on paper it would only swell
    // the page the printer receives, on screen it only costs time.
    if (OffDevice(a.x(), a.y(), b.x(), b.y(), LinePenWidth() + 2)) return;
    const QPen& pen = LinePen(colour);
    if (kind() == TargetKind::Printer) {
        // Whole printer pixels: a few hundredths of a millimetre at most.
        const QPointF from(std::round(a.x()), std::round(a.y()));
        const QPointF to(std::round(b.x()), std::round(b.y()));
        if (from == to) return; // a dot too small to print
        // A dashed or dotted edge keeps its own pattern from its start.
        if (pen.style() == Qt::SolidLine && TakeFaceEdge(from, to, pen)) return;
        // A line that goes on from the end of the one before in the same solid
        // pen joins it in one polyline: one path on the page, not one each.
        if (pen.style() == Qt::SolidLine && heldLine_.size() >= 2 && pen == linePen_ &&
            heldLine_.back() == from) {
            // Going on straight in the same direction only moves the end.
            const QPointF before = heldLine_[heldLine_.size() - 2];
            const QPointF d1 = from - before, d2 = to - from;
            if (d1.x() * d2.y() == d1.y() * d2.x() && d1.x() * d2.x() + d1.y() * d2.y() > 0)
                heldLine_.back() = to;
            else
                heldLine_.push_back(to);
            return;
        }
        FlushFace();
        if (pen.style() == Qt::SolidLine) {
            linePen_ = pen;
            heldLine_ = {from, to};
            return;
        }
        StrokeWith(pen);
        painter_->drawLine(from, to);
        return;
    }
    painter_->setPen(pen);
    painter_->drawLine(a, b);
}

void QPainterTarget::Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    const QRectF r =
        QRectF(QPointF(ToPixelX(x1), ToPixelY(y1)), QPointF(ToPixelX(x2), ToPixelY(y2)))
            .normalized();
    NoteInkBox(r.left(), r.top(), r.right(), r.bottom(), filled, LinePenWidth());
    if (OffDevice(r.left(), r.top(), r.right(), r.bottom(), filled ? 1 : LinePenWidth() + 2))
        return;
    FlushFace();
    if (filled) {
        painter_->fillRect(r, ToQColor(colour));
        return;
    }
    painter_->setPen(LinePen(colour));
    painter_->setBrush(fillStyle == FillStyle::Solid ? QBrush(ToQColor(FillColor)) : Qt::NoBrush);
    painter_->drawRect(r);
}

void QPainterTarget::Circle(double x, double y, double radius, Rgb colour, double start, double end,
                            double aspect) {
    // The radius is measured across; the height follows the aspect in pixels.
    const double rx = std::fabs(radius / UnitsPerPixelX());
    const double ry = rx * aspect;
    const QRectF r(ToPixelX(x) - rx, ToPixelY(y) - ry, 2 * rx, 2 * ry);
    NoteInkBox(r.left(), r.top(), r.right(), r.bottom(), fillStyle == FillStyle::Solid,
               LinePenWidth());
    if (OffDevice(r.left(), r.top(), r.right(), r.bottom(), LinePenWidth() + 2)) return;
    FlushFace();
    painter_->setPen(LinePen(colour));
    // Like a classic canvas, a full circle or ellipse is filled with the fill
    // colour while the fill style is solid.
    painter_->setBrush(fillStyle == FillStyle::Solid ? QBrush(ToQColor(FillColor)) : Qt::NoBrush);
    if (start == end) {
        painter_->drawEllipse(r);
        return;
    }
    double span = end - start;
    while (span < 0)
        span += 2 * kPiExact;
    const int startSixteenths = static_cast<int>(std::lround(start * 180.0 / kPiExact * 16.0));
    const int spanSixteenths = static_cast<int>(std::lround(span * 180.0 / kPiExact * 16.0));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawArc(r, startSixteenths, spanSixteenths);
}

std::string TextMeasures::Key(const CanvasFont& font, const std::string& text) {
    std::string key = font.name;
    key += '\0';
    key += std::to_string(font.size);
    key += font.bold ? 'b' : '-';
    key += font.italic ? 'i' : '-';
    key += text;
    return key;
}

const PixelExtent* TextMeasures::Find(const CanvasFont& font, const std::string& text) const {
    const auto at = kept_.find(Key(font, text));
    return at == kept_.end() ? nullptr : &at->second;
}

void TextMeasures::Keep(const CanvasFont& font, const std::string& text, PixelExtent extent) {
    kept_.insert_or_assign(Key(font, text), extent);
}

PixelExtent QPainterTarget::MeasureTextPixels(const std::string& text) const {
    if (keptMeasures)
        if (const PixelExtent* kept = keptMeasures->Find(Font, text)) return *kept;
    const PixelExtent e = FaceExtent(text);
    if (keptMeasures) keptMeasures->Keep(Font, text, e);
    return e;
}

PixelExtent QPainterTarget::FaceExtent(const std::string& text) const {
    const QFontMetrics& m = CurrentMetrics();
    if (const std::optional<PixelExtent> kept = FindFacePixels(faceKey_, text)) return *kept;
    const PixelExtent e{m.horizontalAdvance(QString::fromStdString(text)), m.height()};
    KeepFacePixels(faceKey_, text, e);
    return e;
}

double QPainterTarget::TextEmWidth(const std::string& text) const {
    // The face as the target writes it, at 100 points on a 1200 dpi image:
    // large enough that no hinting of a small size changes its advances.
    constexpr double kPoints = 100, kDpi = 1200;
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(std::lround(kDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    if (!emFace_ || emFaceOf_ != Font) {
        QFont face = CurrentFont();
        face.setPointSizeF(kPoints);
        if (!emFace_ || emFace_->first != face) {
            emFace_.emplace(face, QFontMetricsF(face, &device));
            emFaceKey_ = face.key();
        }
        emFaceOf_ = Font;
    }
    if (const std::optional<double> kept = FindFaceEms(emFaceKey_, text)) return *kept;
    const double width = emFace_->second.horizontalAdvance(QString::fromStdString(text));
    const double ems = width / (kPoints * kDpi / 72.0);
    KeepFaceEms(emFaceKey_, text, ems);
    return ems;
}

void QPainterTarget::DrawText(double x, double y, const std::string& text, double angle) {
    const QFontMetrics& m = CurrentMetrics();
    // Text wholly off the device is not sent: turned or not, it lies within
    // its length and height of where it starts. Its length is measured only
    // where its start lies off the device: a text starting on it is sent.
    const double px = ToPixelX(x), py = ToPixelY(y);
    const double h = m.height();
    const bool startsOff = angle == 0.0 ? OffDevice(px, py, px + h, py + h, 2)
                                        : OffDevice(px - h, py - h, px + h, py + h, 2);
    if (startsOff) {
        const double reach = FaceExtent(text).cx + h;
        if (angle == 0.0 ? OffDevice(px, py, px + reach, py + h, 2)
                         : OffDevice(px - reach, py - reach, px + reach, py + reach, 2))
            return;
    }
    FlushFace();
    const QString s = QString::fromStdString(text);
    // Text leaves what lies under it visible and is never underlined.
    painter_->setBackgroundMode(Qt::TransparentMode);
    painter_->setFont(CurrentFont());
    painter_->setPen(ToQColor(ForeColor));
    if (angle == 0.0) {
        painter_->drawText(QPointF(px, py + m.ascent()), s);
        return;
    }
    painter_->save();
    painter_->translate(px, py);
    painter_->rotate(-angle); // counter-clockwise on the page
    painter_->drawText(QPointF(0, m.ascent()), s);
    painter_->restore();
}

void QPainterTarget::FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill, bool withPen) {
    if (points.empty()) return;
    NoteInkPolygon(points);
    int left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const PixelPoint& p : points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    if (OffDevice(left, top, right, bottom, 2)) return;
    // A face seen edge-on fills nothing; its pen, when it has one, still draws.
    if (!withPen && TwiceArea(points) == 0) return;
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const PixelPoint& p : points)
        poly << QPoint(p.x, p.y);
    FlushFace();
    if (kind() == TargetKind::Printer && !withPen) {
        // Held until it is known whether its outline follows.
        heldFace_ = poly;
        heldFaceColour_ = ToQColor(fill);
        faceEdges_ = 0;
        holdingFace_ = true;
        return;
    }
    // Every primitive sets the pen and brush it draws with, so none is kept.
    painter_->setBrush(ToQColor(fill));
    if (withPen)
        painter_->setPen(QPen(ToQColor(fill), 1));
    else
        painter_->setPen(Qt::NoPen);
    painter_->drawPolygon(poly, Qt::OddEvenFill);
}

void QPainterTarget::StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                                         bool dashed) {
    NoteInkLine(from.x, from.y, to.x, to.y, width);
    if (OffDevice(from.x, from.y, to.x, to.y, width + 2)) return;
    FlushFace();
    QPen pen(ToQColor(colour));
    pen.setWidth(width < 1 ? 1 : width);
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter_->setPen(pen);
    painter_->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QPainterTarget::PaintPicture(const Picture& picture, double x, double y, double width,
                                  double height, bool keepScale) {
    if (picture.empty() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) ||
        !std::isfinite(height))
        return;
    const double px = ToPixelX(x), py = ToPixelY(y);
    const double pw = ToPixelX(x + width) - px, ph = ToPixelY(y + height) - py;
    if (std::fabs(pw) < 0.5 || std::fabs(ph) < 0.5) return;
    FlushFace();
    const QImage image = ToQImage(picture);
    QRectF source(0, 0, picture.width, picture.height);
    if (keepScale) {
        // The picture's own size: 96 dots per inch on this device.
        const double sx = 15.0 / TwipsPerPixelX(), sy = 15.0 / TwipsPerPixelY();
        source.setWidth(std::min<double>(picture.width, std::fabs(pw) / sx));
        source.setHeight(std::min<double>(picture.height, std::fabs(ph) / sy));
        const double w = source.width() * sx * (pw < 0 ? -1 : 1);
        const double h = source.height() * sy * (ph < 0 ? -1 : 1);
        painter_->save();
        painter_->translate(px, py);
        painter_->scale(w / source.width(), h / source.height());
        painter_->drawImage(QPointF(0, 0), image, source);
        painter_->restore();
        return;
    }
    painter_->save();
    painter_->translate(px, py);
    painter_->scale(pw / picture.width, ph / picture.height);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QPointF(0, 0), image);
    painter_->restore();
}

} // namespace veltrano
