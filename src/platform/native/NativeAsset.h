#pragma once

#include "platform/native/NativeLibrary.h"

/// The platform library's asset service. Its failures are ignored.
namespace NivoraNative::NativeAsset {

void Init(const std::string& token, const std::string& host);
/// Always 1.
int GetNativeAsset(const std::string& name);

} // namespace NivoraNative::NativeAsset
