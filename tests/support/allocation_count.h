#pragma once
// Every heap block a test program takes through operator new is counted:
// tests that code repeated many times (a pose, a redraw) takes none read the
// count before and after.
namespace veltrano::test {

long AllocationsSoFar();

} // namespace veltrano::test
