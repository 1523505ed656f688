#include "platform/native/NativeUtil.h"

namespace Velk {

void NativeUtil::LaunchMyselfMarket() {
    VELK_PENDING("NativeUtil::LaunchMyselfMarket");
}

} // namespace Velk
