/*
 * Passes asset requests to the platform library through TryCall, which drops its exceptions, so
 * the 1 below says nothing about success.
 */
#include "platform/native/NativeAsset.h"

#include "platform/native/NativeBridge.h"

namespace NivoraNative::NativeAsset {

void Init(const std::string& token, const std::string& host) {
    // The library takes the host before the token.
    NativeBridge::TryCall([&](INativeLibrary& library) { library.SetAssetService(host, token); });
}

int GetNativeAsset(const std::string& name) {
    NativeBridge::TryCall([&](INativeLibrary& library) { library.GetAsset(name); });
    return 1;
}

} // namespace NivoraNative::NativeAsset
