/*
 * Sets the selected crane's net load through SetSelectedLoadWeight and reports a refusal as a
 * non-fatal gtest failure, so the calling test runs on afterwards.
 */
#include "support/load_weight.h"

#include "jobspec/job_crane_values.h"
#include "project/lift_project.h"

#include <gtest/gtest.h>

namespace veltrano::test {

void SetSelectedCraneLoadWeight(LiftProject& project, float pounds) {
    const Status given = SetSelectedLoadWeight(project.SelectedCrane(), project.Rigging, pounds);
    if (!given) ADD_FAILURE() << given.error().description;
}

void SetSelectedCraneLoadWeight(float pounds) {
    SetSelectedCraneLoadWeight(liftProject(), pounds);
}

} // namespace veltrano::test
