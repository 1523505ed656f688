#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The party top: the party on its stage, with the way into the party editor and the upgrades.
class PartyTopScene : public AppGameScene {
public:
    class Parameter final : public Object {
    public:
        Action<> OnComplete;
    };

private:
    VELK_REFLECT(PartyTopScene);
    void StartImpl() override {
        VELK_PENDING("PartyTopScene");
        CloseAtOnce();
    }
};

} // namespace Velk
