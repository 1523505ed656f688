/*
 * Marks the alert call as pending; none of its arguments are used.
 */
#include "app/dialogs/Alert.h"

namespace Velk {

void Alert::Show(std::string, std::string, std::string, Action<>, bool, Action<>, bool) {
    VELK_PENDING("Alert::Show");
}

} // namespace Velk
