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
#include "models/lattice141/model141.h"
#include "models/telescopic_carrier/model221.h"
#include "models/telescopic_carrier/model223.h"
#include "models/telescopic_carrier/model224_225.h"
#include "models/telescopic_crawler/model226.h"
#include "models/telescopic_crawler/model229.h"
#include "models/tower300/model300.h"
#include "scene/crane_type_registry.h"

namespace veltrano {

namespace {

// What the crane data files of each type code are. The codes without a model
// here are read, listed and searched, but never posed or drawn.
struct FileTypeRow {
    std::int16_t Code;
    CraneFileTraits File;
};

constexpr bool L = true; // lattice
constexpr bool T = true; // telescopic
constexpr bool C = true; // crawler
constexpr bool J = true; // luffing-jib list
constexpr bool M = true; // tower-length list
constexpr bool X = true; // extra configuration list
constexpr bool W = true; // posed by the working boom length
constexpr bool _ = false;
constexpr RoughTerrainRule No = RoughTerrainRule::Never;
constexpr RoughTerrainRule RT = RoughTerrainRule::Always;
constexpr RoughTerrainRule One = RoughTerrainRule::WhenBuiltAsOne;

// clang-format off
constexpr FileTypeRow kFileTypes[] = {
    //       Known Lattice Tele Crawler Luffing Tower Extra Working RoughTerrain
    {101, {true, L, _, C, _, _, _, _, No}},
    {102, {true, L, _, C, _, _, _, _, No}},
    {103, {true, L, _, C, _, M, _, _, No}},
    {104, {true, L, _, _, _, _, _, _, No}},
    {105, {true, L, _, C, _, _, _, _, No}},
    {106, {true, L, _, C, _, _, _, _, No}},
    {107, {true, L, _, _, _, _, _, _, No}},
    {108, {true, L, _, _, _, _, X, _, No}},
    {109, {true, L, _, C, J, _, _, _, No}},
    {110, {true, L, _, C, _, _, X, _, No}},
    {111, {true, L, _, C, _, _, _, _, No}},
    {112, {true, L, _, C, _, M, _, _, No}},
    {113, {true, L, _, C, _, _, X, _, No}},
    {126, {true, L, _, C, _, _, _, _, No}},
    {127, {true, L, _, C, _, M, _, _, No}},
    {128, {true, L, _, C, _, _, _, _, No}},
    {129, {true, L, _, C, J, _, _, _, No}},
    {130, {true, L, _, C, J, M, _, _, No}},
    {131, {true, L, _, C, J, _, _, _, No}},
    {136, {true, L, _, _, _, _, _, _, No}},
    {139, {true, L, _, _, J, _, _, _, No}},
    {140, {true, L, _, _, _, M, _, _, No}},
    {141, {true, L, _, _, J, M, _, _, No}},
    {201, {true, _, T, _, _, _, _, _, No}},
    {202, {true, _, T, _, _, _, _, _, RT}},
    {203, {true, _, T, _, J, _, _, _, No}},
    {204, {true, _, T, _, _, _, _, _, RT}},
    {221, {true, _, T, _, _, _, _, W, One}},
    {223, {true, _, T, _, J, _, _, W, One}},
    {224, {true, _, T, _, _, _, _, W, One}},
    {225, {true, _, T, _, J, _, _, W, One}},
    {226, {true, _, T, C, _, _, _, W, No}},
    {229, {true, _, T, C, J, _, _, W, No}},
    {300, {true, L, _, _, J, _, _, _, No}},
};
// clang-format on

} // namespace

void RegisterBuiltInCraneTypes() {
    // The file traits first: a model type takes its code's.
    for (const FileTypeRow& row : kFileTypes)
        RegisterCraneFileType(row.Code, row.File);
    RegisterCraneType126();
    RegisterCraneType127();
    RegisterCraneType128();
    RegisterCraneType129();
    RegisterCraneType130();
    RegisterCraneType131();
    RegisterCraneType136();
    RegisterCraneType139();
    RegisterCraneType140();
    RegisterCraneType141();
    RegisterCraneType221();
    RegisterCraneType223();
    RegisterCraneTypes224And225();
    RegisterCraneType226();
    RegisterCraneType229();
    RegisterCraneType300();
}

} // namespace veltrano
