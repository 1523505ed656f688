#include "platform/native/NativeAsset.h"

namespace Velk {

void NativeAsset::Init(const std::string&, const std::string&) {
    VELK_PENDING("NativeAsset::Init");
}

bool NativeAsset::GetNativeAsset(const std::string&) {
    VELK_PENDING("NativeAsset::GetNativeAsset");
    return true;
}

} // namespace Velk
