# The layers of the core, lower first (docs/architecture.md). Areas in one
# entry are peers: they may include one another. Read by the layer check and
# by the build, which makes each layer its own library.
set(VELTRANO_CORE_LAYERS
    "util platform"
    "geometry text settings"
    "cranedata loads"
    "scene parts models"
    "charts library jobspec"
    "liftview search site files collision print wizard cad update runner tower"
    "project"
    "app")
