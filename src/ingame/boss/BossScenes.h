/*
 * Declares an encounter scene whose start step only invokes VELK_PENDING.
 */
#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

class BossEncountDirectionScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("BossEncountDirectionScene"); }
};

} // namespace Velk
