#pragma once
// The site-object pass of the scene update, installed into the scene
// services: the site drawer (site/site_drawer.h) and the scene orders.
namespace veltrano {

struct SceneServices;

// Installs the pass into `services` (the scene's); again after every reset.
void InstallSiteSceneServices(SceneServices& services);

} // namespace veltrano
