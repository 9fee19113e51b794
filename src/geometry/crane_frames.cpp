/*
 * Fills the crane's base matrices from a pose and multiplies them into frames. Carrier and swing
 * turn in the X-Z plane, boom and boom-head part in the X-Y plane. The Set functions rebuild a
 * whole matrix, while the Update functions rewrite some cells and rely on an earlier Set for the
 * rest. Overloads with a KeptTurn reuse its sine and cosine while the angle stays the same.
 * ComposeMainFrames comes last, once the base matrices are current.
 */
#include "geometry/crane_frames.h"

#include "geometry/angles.h"

#include <cmath>

namespace veltrano {

namespace {

// The carrier matrix turned by c = -cos and s = sin of the carrier angle.
void FillCarrierMatrix(Matrix4& m, float c, float s, const CranePose& pose, double drawingScale) {
    // Starting afresh keeps values of an earlier pose out of the cells not written below.
    m = Matrix4{};
    // A turn by 180 - a has cosine -cos(a) and sine sin(a), hence the negated cosine. At carrier
    // angle 0, c is -1 and s is 0, so the front, toward -X in the model, points to +X.
    m(0, 0) = c;
    m(0, 2) = s;
    m(0, 3) = static_cast<float>(pose.CranePositionX / drawingScale);
    m(1, 1) = 1.0f;
    m(1, 3) = static_cast<float>(pose.CranePositionY / drawingScale);
    m(2, 0) = -s;
    m(2, 2) = c;
    m(2, 3) = static_cast<float>(pose.CranePositionZ / drawingScale);
    m(3, 3) = 1.0f;
}

// The swing matrix turned by c = -cos and s = sin of the swing angle.
void FillSwingMatrix(Matrix4& m, float c, float s) {
    // The swing has no translation, so it turns about the carrier's own origin.
    m = Matrix4{};
    m(0, 0) = c;
    m(0, 2) = s;
    m(1, 1) = 1.0f;
    m(2, 0) = -s;
    m(2, 2) = c;
    m(3, 3) = 1.0f;
}

} // namespace

// The second row and the last are left alone, so the matrix must have been filled by
// SetCarrierMatrix, and a new CranePositionY takes effect only through that function.
void UpdateCarrierMatrix(Matrix4& m, const CranePose& pose, double drawingScale) {
    const float c = static_cast<float>(CarrierCos(pose));
    const float s = static_cast<float>(CarrierSin(pose));
    m(0, 0) = c;
    m(0, 1) = 0.0f;
    m(0, 2) = s;
    m(0, 3) = static_cast<float>(pose.CranePositionX / drawingScale);
    m(2, 0) = -s;
    m(2, 1) = 0.0f;
    m(2, 2) = c;
    m(2, 3) = static_cast<float>(pose.CranePositionZ / drawingScale);
}

void SetCarrierMatrix(Matrix4& m, const CranePose& pose, double drawingScale) {
    FillCarrierMatrix(m, static_cast<float>(CarrierCos(pose)), static_cast<float>(CarrierSin(pose)),
                      pose, drawingScale);
}

void SetCarrierMatrix(Matrix4& m, KeptTurn& turn, const CranePose& pose, double drawingScale) {
    const KeptTurn& t = TurnTo(turn, DegToRad(pose.CarrierAngle));
    // The kept turn holds the plain cosine; the sign for the half turn is applied here and not
    // stored.
    FillCarrierMatrix(m, static_cast<float>(-t.Cos), static_cast<float>(t.Sin), pose, drawingScale);
}

void SetSwingMatrix(Matrix4& m, KeptTurn& turn, const CranePose& pose) {
    const KeptTurn& t = TurnTo(turn, DegToRad(pose.SwingAngle));
    FillSwingMatrix(m, static_cast<float>(-t.Cos), static_cast<float>(t.Sin));
}

void SetSwingMatrix(Matrix4& m, const CranePose& pose) {
    FillSwingMatrix(m, static_cast<float>(SwingCos(pose)), static_cast<float>(SwingSin(pose)));
}

namespace {

// Touches four cells only, so the foot position survives a change of angle. At 90 degrees a point
// 100 along the boom lies 100 above the foot.
void FillBoomRotation(Matrix4& m, double cosB, double sinB) {
    const float c = static_cast<float>(cosB);
    const float s = static_cast<float>(sinB);
    m(0, 0) = c;
    m(0, 1) = -s;
    m(1, 0) = s;
    m(1, 1) = c;
}

} // namespace

void UpdateBoomRotation(Matrix4& m, float boomAngle) {
    const double b = DegToRad(boomAngle);
    FillBoomRotation(m, std::cos(b), std::sin(b));
}

void UpdateBoomRotation(Matrix4& m, KeptTurn& turn, float boomAngle) {
    const KeptTurn& t = TurnTo(turn, DegToRad(boomAngle));
    FillBoomRotation(m, t.Cos, t.Sin);
}

void SetBoomMatrix(Matrix4& m, float boomAngle, float footX, float footY) {
    m = Matrix4{};
    // Must follow the reset above, which would otherwise wipe the rotation.
    UpdateBoomRotation(m, boomAngle);
    m(0, 3) = footX;
    m(1, 3) = footY;
    m(2, 2) = 1.0f;
    m(3, 3) = 1.0f;
}

namespace {

void FillBoomTipMatrix(Matrix4& m, double cosA, double sinA, float headX, float headY) {
    m = Matrix4{};
    m(0, 0) = static_cast<float>(cosA);
    m(0, 1) = static_cast<float>(-sinA);
    m(0, 3) = headX;
    m(1, 0) = static_cast<float>(sinA);
    m(1, 1) = static_cast<float>(cosA);
    m(1, 3) = -headY;
    m(2, 2) = 1.0f;
    m(3, 3) = 1.0f;
}

} // namespace

void SetBoomTipMatrix(Matrix4& m, float partAngle, float headX, float headY) {
    // Negating the angle makes a positive one droop: at 30 degrees the sine is -0.5, and a point
    // 10 along the part lies 5 below its hinge.
    const double a = DegToRad(-static_cast<double>(partAngle));
    FillBoomTipMatrix(m, std::cos(a), std::sin(a), headX, headY);
}

void SetBoomTipMatrix(Matrix4& m, KeptTurn& turn, float partAngle, float headX, float headY) {
    // The turn is keyed on the negated angle, so a part angle of 0 is kept as -0 and is worked out
    // once even for a new KeptTurn.
    const KeptTurn& t = TurnTo(turn, DegToRad(-static_cast<double>(partAngle)));
    FillBoomTipMatrix(m, t.Cos, t.Sin, headX, headY);
}

void SetHingedPartMatrix(Matrix4& m, float angle, float along) {
    SetBoomTipMatrix(m, angle, along, 0.0f);
}

void SetHingedPartMatrix(Matrix4& m, KeptTurn& turn, float angle, float along) {
    SetBoomTipMatrix(m, turn, angle, along, 0.0f);
}

void ComposeMainFrames(CraneMatrices& t) {
    // Each product reads the frame written just before it, so the order is fixed. After a change
    // to the carrier matrix, all three must be made again.
    MultiplyMatricesInto(t.UpperWorksFrame(), t.CarrierMatrix(), t.SwingMatrix());
    MultiplyMatricesInto(t.BoomFrame(), t.UpperWorksFrame(), t.BoomMatrix());
    MultiplyMatricesInto(t.BoomTipFrame(), t.BoomFrame(), t.BoomTipMatrix());
}

} // namespace veltrano
