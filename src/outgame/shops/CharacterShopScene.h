#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The character shop, where characters are scouted.
class CharacterShopScene : public AppGameScene {
private:
    VELK_REFLECT(CharacterShopScene);
    void StartImpl() override {
        VELK_PENDING("CharacterShopScene");
        CloseAtOnce();
    }
};

} // namespace Velk
