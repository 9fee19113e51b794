/*
 * Keeps one program-wide link to the job and search values; either callback may be empty, so each
 * is tested before it is called.
 */
#include "cranedata/crane_site_link.h"

#include <utility>

namespace veltrano {

namespace {
CraneSiteLink g_link;
} // namespace

void SetCraneSiteLink(CraneSiteLink link) {
    g_link = std::move(link);
}

CraneSiteValues ReadCraneSiteValues() {
    return g_link.Read ? g_link.Read() : CraneSiteValues{};
}

void StorePedestalHeight(float height) {
    if (g_link.StorePedestalHeight) g_link.StorePedestalHeight(height);
}

} // namespace veltrano
