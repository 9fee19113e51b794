#pragma once
// Complex rigged loads imported from the sibling rigging product's project
// export. This version has no importer yet: asking for an import tells the
// user so and the load stays as it is.
namespace veltrano {

// True when a load was imported.
bool ImportRiggedLoad();

} // namespace veltrano
