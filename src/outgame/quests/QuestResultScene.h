#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The rewards and records of a finished quest.
class QuestResultScene : public AppGameScene {
private:
    void StartImpl() override { VELK_PENDING("QuestResultScene"); }
};

} // namespace Velk
