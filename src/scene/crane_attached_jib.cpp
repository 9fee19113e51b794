/*
 * Switches off a crane's attached jib, and matches the selected crane by address, so an equal copy
 * does not count.
 */
#include "scene/crane_attached_jib.h"

#include "cranedata/capacity_state.h"
#include "cranedata/config_code.h"
#include "scene/scene_state.h"

namespace veltrano {

ConfigurationValues* LoadedConfigurationOf(const Crane& crane, Crane& selected) {
    return &crane == &selected ? &selected.Data.ConfigurationParameters : nullptr;
}

void EndAttachedJib(Crane& crane, ConfigurationValues* configuration) {
    // Stands in when no configuration is given, and is dropped on return.
    ConfigurationValues notLoaded;
    SuspendAttachedJib(crane, crane, configuration ? *configuration : notLoaded);
    crane.AttachedJibOn = false;
}

} // namespace veltrano
