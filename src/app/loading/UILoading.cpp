#include "app/loading/UILoading.h"

namespace Velk {

VELK_REGISTER(UILoading) {}

} // namespace Velk
