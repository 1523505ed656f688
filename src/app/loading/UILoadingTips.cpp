#include "app/loading/UILoadingTips.h"

namespace Velk {

VELK_REGISTER(UILoadingTips) {}

} // namespace Velk
