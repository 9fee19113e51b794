// The crane types this program has a model for. Registered explicitly rather
// than by static initialisers, which a static library would drop.
#include "models/lattice126/model126.h"
#include "models/lattice127/model127.h"
#include "models/lattice128/model128.h"
#include "models/lattice129/model129.h"
#include "models/lattice130/model130.h"
#include "models/lattice131/model131.h"
#include "models/lattice136_139/model136.h"
#include "models/lattice136_139/model139.h"
#include "models/lattice140/model140.h"
#include "models/telescopic_carrier/model221.h"
#include "models/telescopic_carrier/model223.h"
#include "models/telescopic_carrier/model224_225.h"
#include "models/telescopic_crawler/model226.h"
#include "models/telescopic_crawler/model229.h"
#include "models/tower300/model300.h"
#include "scene/crane_type_registry.h"

namespace veltrano {

void RegisterBuiltInCraneTypes() {
    RegisterCraneType126();
    RegisterCraneType127();
    RegisterCraneType128();
    RegisterCraneType129();
    RegisterCraneType130();
    RegisterCraneType131();
    RegisterCraneType136();
    RegisterCraneType139();
    RegisterCraneType140();
    RegisterCraneType221();
    RegisterCraneType223();
    RegisterCraneTypes224And225();
    RegisterCraneType226();
    RegisterCraneType229();
    RegisterCraneType300();
}

} // namespace veltrano
