#pragma once

namespace Velk {

class NativeAsset {
public:
    static void Init(const std::string& token, const std::string& host);
    static bool GetNativeAsset(const std::string& name);
};

} // namespace Velk
