#include "outgame/farm/FarmAnimationAsset.h"

namespace Velk {

VELK_REGISTER(FarmAnimationAsset) {
    VELK_FIELDS(m_Clip);
}

} // namespace Velk
