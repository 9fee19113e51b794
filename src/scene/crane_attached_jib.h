#pragma once
// The attached jib of one crane on the site, ended on its own record: what
// switching a project's rigging off does to the crane it lifts with.
namespace veltrano {

struct ConfigurationValues;
struct Crane;

// The configuration values `crane` is rated with while it is posed: the
// loaded crane data's while it is the open project's selected crane
// (`selected`); none for any other record, whose configuration is read again
// from its file when it is selected.
ConfigurationValues* LoadedConfigurationOf(const Crane& crane, Crane& selected);

// The attached jib of `crane` off, its values kept. While it was on, the
// crane's fixed-jib length and offset go with it, and so do value X and
// values A and T of `configuration` when one is given.
void EndAttachedJib(Crane& crane, ConfigurationValues* configuration);

} // namespace veltrano
