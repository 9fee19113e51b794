/*
 * Holds the one shared FormsState, built at the first call.
 */
#include "app/ui/forms.h"

namespace veltrano {

FormsState& forms() {
    static FormsState state;
    return state;
}

} // namespace veltrano
