#include "app/loading/UILoadingMapRoot.h"

namespace Velk {

VELK_REGISTER(UILoadingMapRoot) {}

} // namespace Velk
