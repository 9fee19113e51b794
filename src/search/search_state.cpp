/*
 * Keeps one shared state; a reset assigns over it, so references stay valid.
 */
#include "search/search_state.h"

namespace veltrano {

static SearchState g_search;

SearchState& searchState() {
    return g_search;
}
void ResetSearchState() {
    g_search = SearchState{};
}

} // namespace veltrano
