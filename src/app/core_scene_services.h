#pragma once
// The scene services that core areas provide for one another (the shared
// hook drawer, the site-object pass, the re-pose behind the chart lookups,
// the pad loads printed on the view). Windows install their own on top when
// they open.
namespace veltrano {

void InstallCoreSceneServices();

} // namespace veltrano
