// Pictures of rigged loads as the builder makes them: every body type, the
// hitches without spreader bars and the spreader-bar rigs, each in
// elevation (X across, Y up) and in plan (X across, Z up), drawn straight
// from the parts by a small drawer of the test's own. Saved under
// docs/screens/loads/rigged/.
#include "loads/rigged/rigged_load_builder.h"
#include "support/test_env.h"
#include "support/ui/screens.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace veltrano;

namespace {

// One cell of a sheet: SaveSheet computes `d` once and draws the result twice under the title,
// elevation on the left and plan on the right.
struct Panel {
    QString title;
    RiggedLoadDescription d;
};

// Fills the body and hitch fields alone; the spreader fields keep their defaults. Sizes travel as
// text in feet and inches, but an entry can also be a bare number, such as "13" for the bundle.
// Both vectors come by value, so a list shared by several panels is copied for each call and the
// moves empty just the copies.
RiggedLoadDescription Desc(std::int16_t type, std::vector<std::string> dims, std::int16_t hitch,
                           std::vector<std::string> hitchDims) {
    RiggedLoadDescription d;
    d.RiggedLoadType = type;
    d.RiggedLoadDimensions = std::move(dims);
    d.HitchType = hitch;
    d.HitchDims = std::move(hitchDims);
    return d;
}

// Length comes last, after the sling, and all six arguments are floats, so a swapped pair still
// compiles. Bar(1, 1, 6, 10, 6, 12) is type 1, height 1, TopDist 6, BotDist 10, sling 6 and length
// 12.
SpreaderBar Bar(float type, float height, float topDist, float botDist, float sling, float length) {
    SpreaderBar b;
    b.BarType = type;
    b.Height = height;
    b.Width = 0.6f;
    b.Length = length;
    b.TopDist = topDist;
    b.BotDist = botDist;
    b.SlingLength = sling;
    return b;
}

// A record describes a level, not a bar: n = 3 with two records is three bars on two levels, n = 2
// with one record is two bars on one level. The load is the same 16 x 4 x 8 ft box each time, with
// hitch 0 and no hitch sizes.
RiggedLoadDescription Bars(std::int16_t n, std::vector<SpreaderBar> records, std::int16_t slings,
                           bool straight, std::int16_t alignment = 1) {
    RiggedLoadDescription d = Desc(1, {"16' 0''", "4' 0''", "8' 0''"}, 0, {});
    auto& s = d.Spreaders;
    s.NumSpreaderBars = n;
    // Has to be read before `records` is moved from further down.
    s.NumSpreaderBarLevels = static_cast<std::int32_t>(records.size());
    s.SlingsPerBottomSpreaderBar = slings;
    s.SpreaderBarAlignment = alignment;
    s.SpreaderBarLowerSlingLength = 8;
    s.PickPointDistBetweenInnerPoints = 4;
    s.PickPointDistBetweenInnerAndOuterPoints = 4;
    s.SpreaderBars = std::move(records);
    d.KeepLowerSlingsStraight = straight;
    return d;
}

// One view of the parts in a square of `size` pixels at (ox, oy): feet to
// pixels by `scale`, the hook 30 pixels below the top in elevation and in
// the middle in plan.
void DrawView(QPainter& p, const RiggedLoadBuild& b, bool plan, int ox, int oy, int size,
              double scale) {
    // Paired with the restore at the end. Without it the clip would stay on and cut off the next
    // panel's title, which lies outside this square.
    p.save();
    p.setClipRect(ox, oy, size, size);
    p.fillRect(ox, oy, size, size, QColor(250, 250, 250));
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawRect(ox, oy, size - 1, size - 1);
    const double cx = ox + size / 2.0, cy = plan ? oy + size / 2.0 : oy + 30.0;
    auto at = [&](double x, double y, double z) {
        // Pixel rows grow downwards, so Y in elevation and Z in plan are subtracted. At scale 10 a
        // point 12 ft below the hook (y = -12) lands at cy + 120.
        return QPointF(cx + x * scale, plan ? cy - z * scale : cy - y * scale);
    };
    // In plan the higher parts cover the lower ones.
    std::vector<RiggedLoadPart> parts = b.Parts;
    // Later painting covers earlier, so the copy is sorted by upper edge, lowest first. The stable
    // sort leaves parts with equal tops in the builder's order, which elevation uses unchanged.
    if (plan)
        std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& c) {
            return std::max(a.Y1, a.Y2) < std::max(c.Y1, c.Y2);
        });
    for (const RiggedLoadPart& part : parts) {
        const QColor colour(part.Red, part.Green, part.Blue);
        // Codes 6 to 9 are lines: drawn between their two end points, they skip the box drawing
        // below, which would turn a sloping sling into a rectangle.
        if (part.TypeCode >= 6 && part.TypeCode <= 9) {
            const RiggedLoadSegment s = SegmentOfLinePart(part);
            p.setPen(QPen(QColor(0, 0, 0), 1.5));
            p.drawLine(at(s.a.x, s.a.y, s.a.z), at(s.b.x, s.b.y, s.b.z));
            continue;
        }
        // The flipped axis can put the second corner above the first: in plan, Z from -3 to 3 at
        // scale 10 gives a height of -60, which normalized() turns into 60.
        const QRectF r =
            QRectF(at(part.X1, part.Y1, part.Z1), at(part.X2, part.Y2, part.Z2)).normalized();
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(part.LoadBody ? QColor(200, 100, 100) : colour);
        // A cylinder shows its round face where its axis points at the viewer.
        const bool round = (plan && part.TypeCode == 3) || (!plan && part.TypeCode == 4);
        if (round)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    // The hook point and the pick points.
    p.setPen(QPen(QColor(0, 90, 200), 2));
    const QPointF hook = at(0, 0, 0);
    p.drawLine(hook - QPointF(6, 0), hook + QPointF(6, 0));
    p.drawLine(hook - QPointF(0, 6), hook + QPointF(0, 6));
    p.setPen(QPen(QColor(0, 160, 0), 2));
    // The part loop leaves its last fill colour set, which would fill the circles.
    p.setBrush(Qt::NoBrush);
    // A point with all three coordinates zero counts as unfilled and gets no circle.
    for (const Point4& q : b.Points.PickPoints)
        if (q.x != 0 || q.y != 0 || q.z != 0) p.drawEllipse(at(q.x, q.y, q.z), 3, 3);
    p.setPen(QColor(60, 60, 60));
    p.drawText(ox + 6, oy + size - 8, plan ? "plan" : "elevation");
    p.restore();
}

// Returns false at the first panel that fails to compute or isn't built, and then saves no sheet
// at all.
bool SaveSheet(const std::vector<Panel>& panels, const QString& name) {
    constexpr int kView = 300, kTitle = 24, kColumns = 3;
    // Rounds up, so a part-filled last row still gets its space: 7 panels make (7 + 2) / 3 = 3
    // rows.
    const int rows = (static_cast<int>(panels.size()) + kColumns - 1) / kColumns;
    QImage image(kColumns * (2 * kView + 20), rows * (kView + kTitle + 10), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const int x = col * (2 * kView + 20) + 5, y = row * (kView + kTitle + 10) + 5;
        auto b = ComputeRiggedLoad(panels[i].d);
        if (!b.ok() || !b->Built) return false;
        // A scale that fits the deepest part and the widest.
        double depth = 1, wide = 1;
        // Depth counts only what lies below the hook. Width takes X and Z together, so both views
        // share one scale. Both start at 1, which keeps the divisions below off zero.
        for (const auto& part : b->Parts) {
            depth = std::max({depth, -static_cast<double>(part.Y1), -static_cast<double>(part.Y2)});
            for (float v : {part.X1, part.X2, part.Z1, part.Z2})
                wide = std::max(wide, std::fabs(static_cast<double>(v)));
        }
        // The 50 pixels cover the 30 above the hook and 20 below the load; 15 stay free at either
        // side. Depth 12.5 and width 8 give min(250 / 12.5, 135 / 8) = 16.875 pixels per foot.
        const double scale = std::min((kView - 50) / depth, (kView / 2.0 - 15) / wide);
        p.setPen(Qt::black);
        p.drawText(x, y + 16,
                   panels[i].title +
                       QString("   (load height %1 ft)").arg(b->LoadHeight, 0, 'f', 2));
        DrawView(p, *b, false, x, y + kTitle, kView, scale);
        DrawView(p, *b, true, x + kView + 10, y + kTitle, kView, scale);
    }
    // Painting must be finished before the image is saved.
    p.end();
    return test::SaveScreen(image, "loads/rigged", name);
}

const std::vector<std::string> kLeg{"0' 0''", "6' 0''"};
const std::vector<std::string> kFourLegs{"1' 0''", "8' 0''", "2' 0''"};

} // namespace

// A slot passes when its panels all build and the sheet is saved; what the pictures show is not
// compared with anything.
class RiggedLoadScreens : public QObject {
    Q_OBJECT
private slots:
    void bodies() {
        test::TestEnv env;
        const std::vector<std::string> pick9{"7' 0''", "0' 0''", "0' 0''",  "0' 0''", "0' 0''",
                                             "2' 0''", "4' 0''", "10' 0''", "4' 0''"};
        // The two type 15 panels differ only in their last size, "1" or "2", the side named in the
        // title.
        const std::vector<Panel> panels{
            {"1 box", Desc(1, {"12' 0''", "4' 0''", "6' 0''"}, 11, kFourLegs)},
            {"4 cylinder along X", Desc(4, {"14' 0''", "3' 0''"}, 11, kFourLegs)},
            {"6 upright cylinder", Desc(6, {"6' 0''", "8' 0''"}, 11, kFourLegs)},
            {"7 capped cylinder", Desc(7, {"6' 0''", "8' 0''", "3' 0''"}, 8, kLeg)},
            {"8 I section",
             Desc(8, {"14' 0''", "3' 0''", "2' 0''", "0' 4''", "0' 6''"}, 9, {"2' 0''", "7' 0''"})},
            {"9 channel",
             Desc(9, {"14' 0''", "3' 0''", "2' 0''", "0' 4''", "0' 6''"}, 9, {"2' 0''", "7' 0''"})},
            {"10 hollow section", Desc(10, {"14' 0''", "3' 0''", "3' 0''", "0' 4''", "0' 4''"}, 9,
                                       {"2' 0''", "7' 0''"})},
            {"11 angle", Desc(11, {"14' 0''", "3' 0''", "3' 0''", "0' 4''", "0' 4''"}, 9,
                              {"2' 0''", "7' 0''"})},
            {"12 bundle of 13", Desc(12, {"16' 0''", "1' 0''", "13"}, 7, {"3' 0''", "8' 0''"})},
            {"15 stepped, side 1",
             Desc(15, {"12' 0''", "4' 0''", "6' 0''", "4' 0''", "1' 6''", "1"}, 14, pick9)},
            {"15 stepped, side 2",
             Desc(15, {"12' 0''", "4' 0''", "6' 0''", "4' 0''", "1' 6''", "2"}, 14, pick9)},
            {"16 offset box",
             Desc(16, {"12' 0''", "4' 0''", "6' 0''", "2' 0''", "0' 0''", "1' 0''"}, 14, pick9)},
        };
        QVERIFY(SaveSheet(panels, "bodies.png"));
    }

    void hitches() {
        test::TestEnv env;
        const std::vector<std::string> box{"16' 0''", "4' 0''", "6' 0''"};
        std::vector<std::string> pick13{"7' 0''", "0' 0''",  "0' 0''",  "0' 0''", "0' 0''",
                                        "2' 0''", "1' 0''",  "14' 0''", "1' 0''", "2' 0''",
                                        "5' 0''", "14' 0''", "5' 0''"};
        // The box stays the same so that the hitches can be compared; hitch 10 alone carries an
        // upright cylinder.
        const std::vector<Panel> panels{
            {"hitch 1: one basket", Desc(1, box, 1, {"0' 0''", "9' 0''", "4' 0''"})},
            {"hitch 3: two baskets, gathered", Desc(1, box, 3, {"3' 0''", "9' 0''", "4' 0''"})},
            {"hitch 7: two baskets to the hook", Desc(1, box, 7, {"3' 0''", "9' 0''"})},
            {"hitch 8: one leg", Desc(1, box, 8, {"0' 0''", "9' 0''"})},
            {"hitch 9: two legs", Desc(1, box, 9, {"3' 0''", "9' 0''"})},
            {"hitch 10: three legs", Desc(6, {"8' 0''", "4' 0''"}, 10, {"3' 0''", "9' 0''"})},
            {"hitch 11: four legs", Desc(1, box, 11, {"1' 0''", "9' 0''", "3' 0''"})},
            {"hitch 13: gathered end legs", Desc(1, box, 13, {"0' 0''", "9' 0''", "4' 0''"})},
            {"hitch 14: four custom points", Desc(1, box, 14, pick13)},
        };
        QVERIFY(SaveSheet(panels, "hitches.png"));
    }

    void spreaderBars() {
        test::TestEnv env;
        // The first two panels differ only in the straight flag and stand side by side.
        // SlingsPerBottomSpreaderBar is not the total: 1 goes with the two-sling panel, 2 with the
        // four-sling one.
        const std::vector<Panel> panels{
            {"one bar, two lower slings", Bars(1, {Bar(1, 1, 6, 10, 6, 12)}, 1, false)},
            {"one bar, kept straight", Bars(1, {Bar(1, 1, 6, 10, 6, 12)}, 1, true)},
            {"one bar, four lower slings", Bars(1, {Bar(2, 1, 6, 10, 6, 12)}, 2, false)},
            {"one round bar along Z", Bars(1, {Bar(0, 0.8f, 4, 6, 6, 8)}, 1, false, 0)},
            {"two parallel bars", Bars(2, {Bar(1, 1, 0, 6, 10, 9)}, 1, false)},
            {"a top bar over two bars",
             Bars(3, {Bar(2, 1, 4, 8, 6, 10), Bar(1, 0.8f, 2, 6, 5, 8)}, 1, false)},
        };
        QVERIFY(SaveSheet(panels, "spreader_bars.png"));
    }
};

// The generated main creates the Qt application object, which drawing text on an image needs.
QTEST_MAIN(RiggedLoadScreens)
#include "test_rigged_load_screens.moc"
