/*
 * Turns the lattice jib of a telescopic carrier crane into a list of named drawing steps and then
 * paints that list. DrawTeleLatticeJib gathers entries and angles into TeleLatticeJibInputs,
 * TeleLatticeJibPlan answers with the steps, and the drawing loop resolves their names through
 * TeleLatticeJibPoint and sends them to the canvas or the CAD target. The plan holds no
 * coordinates, so the choice and order of parts depend on the inputs alone. Order matters twice:
 * later steps paint over earlier ones on a canvas, and a width step governs the lines that follow
 * it.
 */
#include "collision/swing/tele_lattice_jib.h"

#include "geometry/angles.h"
#include "models/telescopic_carrier/lattice_jib221.h"
#include "models/telescopic_crawler/tele_parts.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"
#include "scene/primitives.h"
#include "text/program_texts.h"

#include <cmath>

namespace veltrano {

namespace {

// Builds a corner name from a group letter and a corner number: "F" and 3 give "F3", which
// TeleLatticeJibPoint resolves to index 2 of the foot corners.
std::string N(const std::string& group, int k) {
    return group + std::to_string(k);
}

// Collects steps in call order; nothing is drawn while the plan is built. Set cad before the first
// call, since CanvasWidth and CadWidth drop their step on the other target.
struct PlanWriter {
    std::vector<JibStep> steps;
    bool cad = false;

    // The first two names form one rung and the last two the other, with a facing c and b facing
    // d. Giving one name twice shrinks that rung to a point.
    void Panel(const std::string& a, const std::string& b, const std::string& c,
               const std::string& d) {
        steps.push_back({JibStepKind::Panel, {a, b, c, d}, 1.0f});
    }
    void Line(const std::string& a, const std::string& b) {
        steps.push_back({JibStepKind::Line, {a, b, "", ""}, 1.0f});
    }
    // Unlike Line, this step carries its own width, and nothing puts the earlier width back
    // afterwards.
    void Rope(const std::string& a, const std::string& b, float width) {
        steps.push_back({JibStepKind::Rope, {a, b, "", ""}, width});
    }
    void Width(float w) { steps.push_back({JibStepKind::Width, {}, w}); }
    void CanvasWidth(float w) {
        if (!cad) Width(w);
    }
    void CadWidth(float w) {
        if (cad) Width(w);
    }
    // Corner 4 lies opposite corner 1, so the outline runs 1-2-4-3-1. Joining the corners in plain
    // number order would draw the diagonals 2-3 and 4-1.
    void Rect(const std::string& g) {
        Line(N(g, 1), N(g, 2));
        Line(N(g, 2), N(g, 4));
        Line(N(g, 4), N(g, 3));
        Line(N(g, 3), N(g, 1));
    }
    void Chords(const std::string& g, const std::string& k) {
        for (int i = 1; i <= 4; ++i)
            Line(N(g, i), N(k, i));
    }
    // The side faces stand on the corner pairs 1-2, 3-4, 1-3 and 2-4, the same edges Rect draws;
    // the diagonal pairs get no lacing.
    void Panels(const std::string& g, const std::string& k) {
        Panel(N(g, 1), N(g, 2), N(k, 1), N(k, 2));
        Panel(N(g, 3), N(g, 4), N(k, 3), N(k, 4));
        Panel(N(g, 1), N(g, 3), N(k, 1), N(k, 3));
        Panel(N(g, 2), N(g, 4), N(k, 2), N(k, 4));
    }
    // The repeated t is a rung of no length, so the lacing on all four faces narrows to the tip.
    void ApexPanels(const std::string& t, const std::string& g) {
        Panel(t, t, N(g, 1), N(g, 2));
        Panel(t, t, N(g, 3), N(g, 4));
        Panel(t, t, N(g, 1), N(g, 3));
        Panel(t, t, N(g, 2), N(g, 4));
    }
    void ApexLines(const std::string& t, const std::string& g) {
        for (int i = 1; i <= 4; ++i)
            Line(t, N(g, i));
    }
    // Corners 1 and 2 run to p, corners 3 and 4 to q. Faces 1-2 and 3-4 therefore close to a
    // point, while 2-4 and 1-3 end on the rung p-q. Keep the pin order the same as in
    // TaperedFootLines, or lacing and chords part.
    void TaperedFootPanels(const std::string& g, const std::string& p, const std::string& q) {
        Panel(N(g, 1), N(g, 2), p, p);
        Panel(N(g, 2), N(g, 4), p, q);
        Panel(N(g, 3), N(g, 4), q, q);
        Panel(N(g, 1), N(g, 3), p, q);
    }
    void TaperedFootLines(const std::string& g, const std::string& p, const std::string& q) {
        Line(N(g, 1), p);
        Line(N(g, 2), p);
        Line(N(g, 3), q);
        Line(N(g, 4), q);
    }
};

TeleLatticeJibRule PlanOf(const TeleLatticeJibInputs& in) {
    return CraneTraitsOf(static_cast<std::int16_t>(in.typeCode)).TeleLatticeJib;
}

// True for the types whose parts depend on the jib kind. Any other rule takes the plan's first
// strut branch, which does not look at jibKind.
bool ByJibKind(TeleLatticeJibRule rule) {
    return rule == TeleLatticeJibRule::Telescopic224 || rule == TeleLatticeJibRule::Telescopic225;
}

// The foot pins of the strut: by entry 161 for type 223 and for type 224 on
// a canvas, the root pair A4, A3 otherwise.
std::pair<std::string, std::string> StrutPins(const TeleLatticeJibInputs& in) {
    const TeleLatticeJibRule rule = PlanOf(in);
    if (rule == TeleLatticeJibRule::Telescopic223 ||
        (rule == TeleLatticeJibRule::Telescopic224 && !in.cad)) {
        // The comparison is exact: a value of 1.5, or the 0 of an entry that was not read, falls
        // through to A4, A3.
        if (in.entry161 == 1.0f) return {"B2", "B1"};
        if (in.entry161 == 2.0f) return {"A2", "A1"};
    }
    return {"A4", "A3"};
}

// A point a plan names that holds numbers; a point not yet placed is left out.
bool Drawable(const Point4* p) {
    return p && std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z);
}

} // namespace

std::vector<JibStep> TeleLatticeJibPlan(const TeleLatticeJibInputs& in) {
    PlanWriter p;
    p.cad = in.cad;
    const TeleLatticeJibRule rule = PlanOf(in);
    const bool type223 = rule == TeleLatticeJibRule::Telescopic223;
    const bool type22x = ByJibKind(rule);
    const bool ropeKind = type22x && (in.jibKind == 511 || in.jibKind == 501);
    const bool canvasRopes = ropeKind && in.entry149 > 0.0f && in.entry148 != 0.0f;
    auto ropes = [&] {
        p.Rope("A3", "F3", in.ropeWidth);
        p.Rope("A4", "F4", in.ropeWidth);
    };

    // The rope lines lie behind the jib while the upper works face away.
    if (!in.cad && canvasRopes && in.heading <= 0.0f) ropes();
    // CAD gets the jib width ahead of the lacing panels. A canvas gets it after them, through
    // CanvasWidth, so there it starts with the chords.
    p.CadWidth(in.jibWidth);

    // The jib body.
    if (type223 && in.tilt != 0.0f) {
        p.Panels("O", "H");
        p.Panels("I", "O");
        p.Panels("M", "F");
        p.CanvasWidth(in.jibWidth);
        p.Chords("H", "O");
        p.Rect("O");
        p.Chords("I", "M");
        p.Chords("I", "O");
    } else {
        p.Panels("M", "H");
        p.Panels("M", "F");
        p.CanvasWidth(in.jibWidth);
        p.Chords("H", "M");
    }
    p.Rect("H");
    // Placed here so that on a canvas the telescopic jib covers the jib body and is itself covered
    // by the foot drawn next.
    p.steps.push_back({JibStepKind::TeleJib, {}, 1.0f});

    // The jib foot at the boom head.
    if (in.entry149 > 0.0f && type22x) {
        // Entry 149 above zero selects this foot for types 224 and 225, and entry 148 picks its
        // form: nonzero brings F3 and F4 to A1 and A2, zero joins F to A corner by corner.
        p.Line("A1", "F1");
        p.Line("A2", "F2");
        if (in.entry148 != 0.0f) {
            if (!in.cad) {
                p.Panel("F2", "F1", "A2", "A1");
                p.Panel("F4", "F3", "A2", "A1");
                p.Panel("F3", "F1", "A1", "A1");
                p.Panel("F4", "F2", "A2", "A2");
            }
            p.Line("A1", "F3");
            p.Line("A2", "F4");
        } else {
            if (!in.cad) p.Panels("F", "A");
            p.Line("A3", "F3");
            p.Line("A4", "F4");
        }
    } else {
        // This foot narrows to the pair A3, A4: odd F corners go to A3, even ones to A4. Repeating
        // a name closes the two side panels to a point.
        p.Panel("F1", "F2", "A3", "A4");
        p.Panel("F3", "F4", "A3", "A4");
        p.Panel("F3", "F1", "A3", "A3");
        p.Panel("F4", "F2", "A4", "A4");
        p.Line("A3", "F1");
        p.Line("A4", "F2");
        p.Line("A3", "F3");
        p.Line("A4", "F4");
        if (rule == TeleLatticeJibRule::Telescopic224 ||
            rule == TeleLatticeJibRule::Telescopic221) {
            p.Line("A1", "F1");
            p.Line("A2", "F2");
        }
    }
    p.Rect("A");
    p.Rect("F");
    p.Chords("M", "F");
    p.Rect("M");

    const auto [pinP, pinQ] = StrutPins(in);
    if (!type22x) {
        // Type 223: the strut with its stay and pendant.
        p.ApexPanels("t", "S");
        p.Panel("S2", "S4", "R2", "R4");
        p.Panel("S1", "S3", "R1", "R3");
        p.Panel("S3", "S4", "R3", "R4");
        p.Panel("S1", "S2", "R1", "R2");
        p.ApexLines("t", "S");
        p.Rect("S");
        p.Chords("R", "S");
        p.Rect("R");
        p.TaperedFootPanels("R", pinP, pinQ);
        p.TaperedFootLines("R", pinP, pinQ);
        // Thins the lines for stay and pendant, which would otherwise inherit the width of the jib
        // body.
        p.Width(1.0f);
        p.Line("st", "bh");
        p.Line("pe", "t");
        return p.steps;
    }

    const bool struts = in.jibKind == 512;
    // Entry 186 counts for kind 512 alone, the same condition under which DrawTeleLatticeJib reads
    // it.
    const bool second = struts && in.entry186 != 0.0f;
    if (struts) {
        if (!in.cad) {
            p.ApexPanels("t", "S");
            p.Panel("S2", "S4", "R2", "R4");
            p.Panel("S1", "S3", "R1", "R3");
            p.Panel("S4", "S3", "R4", "R3");
            p.Panel("S2", "S1", "R2", "R1");
        }
        p.ApexLines("t", "S");
        p.Rect("S");
        p.Chords("R", "S");
        p.Rect("R");
        if (!in.cad) {
            p.TaperedFootPanels("R", pinP, pinQ);
            p.TaperedFootLines("R", pinP, pinQ);
        } else {
            // The pins are written out but agree with StrutPins, which answers A4, A3 for types
            // 224 and 225 on the CAD target.
            p.Line("R1", "A4");
            p.Line("R2", "A4");
            p.Line("R3", "A3");
            p.Line("R4", "A3");
        }
    }
    if (second) {
        if (!in.cad) {
            p.ApexPanels("t2", "U");
            p.Panel("U2", "U4", "V2", "V4");
            p.Panel("U1", "U3", "V1", "V3");
            p.Panel("U4", "U3", "V4", "V3");
            p.Panel("U2", "U1", "V2", "V1");
            // P2 is named first because V1 and V2 run to it, as in the lines further down.
            p.TaperedFootPanels("V", "P2", "P1");
        }
        p.ApexLines("t2", "U");
        p.Rect("U");
        p.Chords("V", "U");
        p.Rect("V");
        p.Line("V1", "P2");
        p.Line("V2", "P2");
        p.Line("V3", "P1");
        p.Line("V4", "P1");
    }
    // The rope lines in front of the jib while the upper works face the
    // viewer; on the CAD target for the rope kinds whatever the entries hold.
    if (!in.cad && canvasRopes && in.heading > 0.0f) ropes();
    if (in.cad && ropeKind) ropes();
    if (!struts) return p.steps;
    p.Width(1.0f);
    p.Line("st", "bh");
    p.Line("pe", "t");
    if (second) {
        // With two struts the stay line passes from t over t2 to wa; with one it goes from t to wa
        // directly.
        p.Line("t", "t2");
        p.Line("t2", "wa");
    } else {
        p.Line("t", "wa");
    }
    return p.steps;
}

// The whole names are tried first, because "t2" also has the form of a letter and a corner digit
// and would end as nullptr in the switch. The result points into g and is valid no longer than g
// is.
const Point4* TeleLatticeJibPoint(const TeleLatticeJibPoints& g, const std::string& name) {
    struct Single {
        const char* name;
        const Point4 TeleLatticeJibPoints::*point;
    };
    static const Single singles[] = {{"T", &TeleLatticeJibPoints::JibTipPoint},
                                     {"t", &TeleLatticeJibPoints::JibStrutTip},
                                     {"t2", &TeleLatticeJibPoints::SecondStrutTip},
                                     {"st", &TeleLatticeJibPoints::JibStrutStayPoint},
                                     {"bh", &TeleLatticeJibPoints::BoomHeadStayPoint},
                                     {"pe", &TeleLatticeJibPoints::JibPendantPoint},
                                     {"wa", &TeleLatticeJibPoints::UpperWorksStayAnchor}};
    for (const Single& s : singles)
        if (name == s.name) return &(g.*s.point);
    // Guards the array index: "F4" gives k = 3, while "F5" or an empty name ends here with
    // nullptr.
    if (name.size() != 2 || name[1] < '1' || name[1] > '4') return nullptr;
    const auto k = static_cast<std::size_t>(name[1] - '1');
    switch (name[0]) {
    case 'F':
        return &g.JibFootCorners[k];
    case 'M':
        return &g.JibMidCorners[k];
    case 'H':
        return &g.JibHeadCorners[k];
    case 'A':
        return &g.JibRootPoints[k];
    case 'I':
        return &g.JibTiltInnerCorners[k];
    case 'O':
        return &g.JibTiltOuterCorners[k];
    case 'S':
        return &g.JibStrutHeadCorners[k];
    case 'R':
        return &g.JibStrutFootCorners[k];
    case 'U':
        return &g.SecondStrutHeadCorners[k];
    case 'V':
        return &g.SecondStrutFootCorners[k];
    case 'B':
        // This group holds two points, so "B3" passes the digit test above and has to be turned
        // away here.
        return k < 2 ? &g.JibRootAltPoints[k] : nullptr;
    case 'P':
        return k < 2 ? &g.SecondStrutPins[k] : nullptr;
    default:
        return nullptr;
    }
}

Status DrawTeleLatticeJib(const CraneTypeContext& c, DrawingTarget& t, bool jibHead,
                          const TeleLatticeJibPoints& points) {
    if (!jibHead) {
        // A crane with no lift record or no fixed jib length counts as success with nothing drawn.
        if (!c.Lift || !(c.Lift->FixedJibLength > 0.0f)) return Status{};
        return DrawLatticeJib221(c, t, c.ViewMode);
    }
    // Must come before the heading and tilt are read from the pose and the lift below.
    if (!CranePosed(c)) return NotPosedError();
    const std::vector<float>& dv = *c.DimensionVector;
    // Reads one unscaled entry by index. Entry 186 needs a vector of at least 187 values; a
    // shorter one yields the error instead of a read past the end.
    auto entry = [&](int n) -> Result<float> {
        if (static_cast<std::size_t>(n) >= dv.size())
            return AppError{9 /* subscript out of range */,
                            FillText(ProgramText(ProgramTextId::ClearanceDimensionEntryMissing),
                                     {std::to_string(n)})};
        return dv[static_cast<std::size_t>(n)];
    };
    TeleLatticeJibInputs in;
    in.typeCode = c.CraneTypeCode;
    in.cad = IsCadTarget(&t);
    // A swing of 170 and a carrier angle of 30 add up to 200, which folds to -160, so the plan
    // puts the canvas rope lines behind the jib.
    in.heading = WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle);
    in.tilt = c.Lift->Configuration.f;
    const TeleLatticeJibRule rule = PlanOf(in);
    const bool type22x = ByJibKind(rule);
    const Result<float> s35 = ScaledEntry(c, 35);
    if (!s35) return s35.error();
    // A scaled entry of 5 gives 5 / 1.25 = 4, and a line width factor of 2 makes it 8.
    in.jibWidth = AtLeastOne(*s35 / 1.25f * c.LineWidthFactor);
    if (type22x) {
        in.jibKind = c.Model ? c.Model->JibKindCode : 0;
        // The raw values are enough because the plan only compares them with zero; the rope width
        // below reads entry 148 again, scaled.
        for (auto [n, into] : {std::pair{148, &in.entry148}, std::pair{149, &in.entry149}}) {
            const Result<float> v = entry(n);
            if (!v) return v.error();
            *into = *v;
        }
        if (in.jibKind == 511 || in.jibKind == 501) {
            const Result<float> s148 = ScaledEntry(c, 148);
            if (!s148) return s148.error();
            in.ropeWidth = AtLeastOne(c.LineWidthFactor * *s148);
        }
        if (in.jibKind == 512) {
            const Result<float> v = entry(186);
            if (!v) return v.error();
            in.entry186 = *v;
        }
    }
    // Entry 161 is read just where StrutPins can make use of it, so a vector too short for it does
    // not stop the other cases. There it stays 0, which selects A4, A3.
    if (rule == TeleLatticeJibRule::Telescopic223 ||
        (rule == TeleLatticeJibRule::Telescopic224 && !in.cad && in.jibKind == 512)) {
        const Result<float> v = entry(161);
        if (!v) return v.error();
        in.entry161 = *v;
    }

    const Rgb colour = c.TelescopicCraneColor;
    for (const JibStep& s : TeleLatticeJibPlan(in)) {
        auto at = [&](int k) {
            return TeleLatticeJibPoint(points, s.at[static_cast<std::size_t>(k)]);
        };
        Status st;
        switch (s.kind) {
        case JibStepKind::Width:
            if (in.cad)
                SetCadLineWidth(s.width);
            else
                t.DrawWidth = s.width;
            break;
        case JibStepKind::TeleJib:
            st = DrawTeleJib(c, t, c.ViewMode);
            break;
        case JibStepKind::Panel: {
            const Point4 *a = at(0), *b = at(1), *p = at(2), *q = at(3);
            // One unplaced corner drops the whole panel; st keeps its success value and the plan
            // goes on.
            if (Drawable(a) && Drawable(b) && Drawable(p) && Drawable(q))
                st = DrawPanelLacing(LacingCraneOf(c), &t, kBlack, *a, *b, *p, *q, false);
            break;
        }
        case JibStepKind::Line:
        case JibStepKind::Rope: {
            const Point4 *a = at(0), *b = at(1);
            // Leaves the switch before the rope width is set, so a skipped rope does not change
            // the width of later lines.
            if (!Drawable(a) || !Drawable(b)) break;
            const bool rope = s.kind == JibStepKind::Rope;
            if (rope) {
                if (in.cad)
                    SetCadLineWidth(s.width);
                else
                    t.DrawWidth = s.width;
            }
            if (in.cad)
                st = DrawLine3D(&t, c.ViewMode, *a, *b, rope ? colour : kBlack);
            else
                t.Line(a->x, a->y, b->x, b->y, rope ? colour : t.ForeColor);
            break;
        }
        }
        // The first failed step ends the drawing; what was drawn before it stays.
        if (!st) return st;
    }
    return Status{};
}

} // namespace veltrano
