#pragma once
// The crane-data package test of the developer mode.
namespace veltrano {

class frmTestPackage {
public:
    // Starts a package test run for the crane chosen next in the crane
    // library. Not available in this version: the user is told so.
    static void Start();
};

} // namespace veltrano
