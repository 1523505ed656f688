#pragma once

namespace Velk {

class NativeUtil {
public:
    /// Opens the game's page in the platform's store.
    static void LaunchMyselfMarket();
};

} // namespace Velk
