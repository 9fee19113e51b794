#pragma once
// The fixed table of crane frames every crane type poses itself with, and the
// base matrices its set-up and kinematics fill. Slots are numbered 1..20;
// every type writes the same frame into the same slot.
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"

#include <array>

namespace veltrano {

// Some slots serve two families under two names: the telescopic types keep
// their jib in the slots the lattice luffing types keep the luffing-head jib.
enum class MatrixSlot : int {
    LuffingHeadJibFrame = 3,
    JibFrame = 3,         // telescopic types: BoomTipFrame x JibMatrix
    JibBaseFrame = 4,     // telescopic carriers: BoomTipFrame x JibBaseMatrix
    LuffingHeadFrame = 4, // luffing jib turned about the boom head: BoomFrame x LuffingHeadMatrix
    JibStrutFrame = 6,    // JibFrame x JibStrutMatrix
    BoomTipFrame = 9,
    BoomTipMatrix = 10,
    JibMatrix = 11,     // telescopic types: the jib at the boom head
    JibBaseMatrix = 12, // telescopic carriers: the jib's pivot without its offset
    LuffingHeadJibMatrix = 14,
    JibStrutMatrix = 14, // telescopic types with a luffing jib: its strut
    // The luffing jib's turn about a pivot on the boom's centre line at the
    // boom head (the luffing-jib angle, moved the boom length along).
    LuffingHeadMatrix = 15,
    BoomFrame = 16,
    BoomMatrix = 17,
    UpperWorksFrame = 18,
    SwingMatrix = 19,
    CarrierMatrix = 20,
};

inline constexpr int kCraneMatrixSlots = 20;

struct CraneMatrices {
    std::array<Matrix4, kCraneMatrixSlots> cells{}; // not "slots": Qt defines that word

    // Slot n, 1-based as the frame table numbers them.
    Matrix4& operator[](int slot) { return cells[static_cast<std::size_t>(slot - 1)]; }
    const Matrix4& operator[](int slot) const { return cells[static_cast<std::size_t>(slot - 1)]; }
    Matrix4& operator[](MatrixSlot s) { return (*this)[static_cast<int>(s)]; }
    const Matrix4& operator[](MatrixSlot s) const { return (*this)[static_cast<int>(s)]; }

    Matrix4& CarrierMatrix() { return (*this)[MatrixSlot::CarrierMatrix]; }
    Matrix4& SwingMatrix() { return (*this)[MatrixSlot::SwingMatrix]; }
    Matrix4& UpperWorksFrame() { return (*this)[MatrixSlot::UpperWorksFrame]; }
    Matrix4& BoomMatrix() { return (*this)[MatrixSlot::BoomMatrix]; }
    Matrix4& BoomFrame() { return (*this)[MatrixSlot::BoomFrame]; }
    Matrix4& BoomTipMatrix() { return (*this)[MatrixSlot::BoomTipMatrix]; }
    Matrix4& BoomTipFrame() { return (*this)[MatrixSlot::BoomTipFrame]; }
    Matrix4& LuffingHeadJibMatrix() { return (*this)[MatrixSlot::LuffingHeadJibMatrix]; }
    Matrix4& LuffingHeadJibFrame() { return (*this)[MatrixSlot::LuffingHeadJibFrame]; }
    Matrix4& LuffingHeadMatrix() { return (*this)[MatrixSlot::LuffingHeadMatrix]; }
    Matrix4& LuffingHeadFrame() { return (*this)[MatrixSlot::LuffingHeadFrame]; }
    Matrix4& JibMatrix() { return (*this)[MatrixSlot::JibMatrix]; }
    Matrix4& JibFrame() { return (*this)[MatrixSlot::JibFrame]; }
    Matrix4& JibBaseMatrix() { return (*this)[MatrixSlot::JibBaseMatrix]; }
    Matrix4& JibBaseFrame() { return (*this)[MatrixSlot::JibBaseFrame]; }
    Matrix4& JibStrutMatrix() { return (*this)[MatrixSlot::JibStrutMatrix]; }
    Matrix4& JibStrutFrame() { return (*this)[MatrixSlot::JibStrutFrame]; }
    const Matrix4& CarrierMatrix() const { return (*this)[MatrixSlot::CarrierMatrix]; }
    const Matrix4& UpperWorksFrame() const { return (*this)[MatrixSlot::UpperWorksFrame]; }
    const Matrix4& BoomFrame() const { return (*this)[MatrixSlot::BoomFrame]; }
    const Matrix4& BoomTipFrame() const { return (*this)[MatrixSlot::BoomTipFrame]; }
    const Matrix4& JibFrame() const { return (*this)[MatrixSlot::JibFrame]; }
    const Matrix4& LuffingHeadJibFrame() const { return (*this)[MatrixSlot::LuffingHeadJibFrame]; }
    const Matrix4& LuffingHeadFrame() const { return (*this)[MatrixSlot::LuffingHeadFrame]; }
    const Matrix4& JibBaseFrame() const { return (*this)[MatrixSlot::JibBaseFrame]; }
};

// Carrier heading and position: turns about the vertical by (180 - CarrierAngle)
// and moves to the crane position in drawing units.
void SetCarrierMatrix(Matrix4& m, const CranePose& pose, double drawingScale);
// Rewrites only the rotation and the X and Z translation, as the kinematics does.
void UpdateCarrierMatrix(Matrix4& m, const CranePose& pose, double drawingScale);
void SetSwingMatrix(Matrix4& m, const CranePose& pose);
// The same two, bringing `turn` to the carrier or swing angle and turning by it.
void SetCarrierMatrix(Matrix4& m, KeptTurn& turn, const CranePose& pose, double drawingScale);
void SetSwingMatrix(Matrix4& m, KeptTurn& turn, const CranePose& pose);
// Boom raised by boomAngle degrees about its foot pin (footX, footY) in the
// upper-works frame.
void SetBoomMatrix(Matrix4& m, float boomAngle, float footX, float footY);
// Rewrites only the rotation of the boom matrix.
void UpdateBoomRotation(Matrix4& m, float boomAngle);
// The same, bringing `turn` to the boom angle and turning by it.
void UpdateBoomRotation(Matrix4& m, KeptTurn& turn, float boomAngle);
// The part hinged at the boom head: turned by minus partAngle degrees, moved
// headX along the boom and headY below its axis.
void SetBoomTipMatrix(Matrix4& m, float partAngle, float headX, float headY);
// The same, bringing `turn` to the part's angle and turning by it.
void SetBoomTipMatrix(Matrix4& m, KeptTurn& turn, float partAngle, float headX, float headY);
// A rotation by minus `angle` degrees in the part's plane and a move along it.
void SetHingedPartMatrix(Matrix4& m, float angle, float along);
void SetHingedPartMatrix(Matrix4& m, KeptTurn& turn, float angle, float along);

// UpperWorksFrame = Carrier x Swing, BoomFrame = UpperWorks x Boom,
// BoomTipFrame = BoomFrame x BoomTipMatrix, in that order.
void ComposeMainFrames(CraneMatrices& t);

} // namespace veltrano
