#pragma once
// The pose of a crane on the site and what its kinematics report. Each crane
// on the site owns its pose; the current-crane pose is the selected crane's.
namespace veltrano {

struct CranePose {
    float CarrierAngle = 0.0f;     // heading of the carrier or crawlers, degrees
    float SwingAngle = 180.0f;     // upper works relative to the carrier, degrees
    float BoomAngle = 60.0f;       // above horizontal, degrees
    float CranePositionX = -15.0f; // feet
    float CranePositionY = 0.0f;
    float CranePositionZ = 0.0f;
    float LoadRadius = 0.0f; // slewing centre to hoist point, feet
    float TipHeight = 0.0f;  // boom tip above the crane base, feet
    // Top of the hook's range above the ground, feet: the hoist sheave less the
    // hook allowance, plus pedestal and matting.
    float MaxHookHeight = 0.0f;
    // Tower crane: the trolley centre along the jib from the jib foot, feet.
    float TrolleyDistance = 0.0f;
    bool operator==(const CranePose&) const = default;
};

// The selected crane's pose (the scene area keeps the cranes on the site).
CranePose& pose();
// Puts the selected crane's pose back to the program's start values.
void ResetCranePose();

// Rotation terms of the carrier and swing matrices. Their fixed signs make a
// carrier angle of 0 point the crane's forward axis along world -X.
double CarrierCos(const CranePose& p);
double CarrierSin(const CranePose& p);
double SwingCos(const CranePose& p);
double SwingSin(const CranePose& p);

} // namespace veltrano
