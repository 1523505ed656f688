#pragma once

#include "app/scenes/UIScene.h"
#include "support/engine/OffScreen.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Testing {

/// The veteran's training prices that most of the training screens' tests use: a Star3 slot costs 1000, and a minute
/// of cool time one orb.
constexpr const char* STAR3_TRAINING_DATA =
    R"({"RarityDependences": [{"Rarity": 3, "MoneyCost": 1000}], "CoolTimeReductionRequiredGoldPerMinutes": 1})";

/// A veteran signed in with the master data that the skill training reads, and the training's prices and cool times
/// as `trainingData` gives them; with `gameManager`, the game's manager stands beside the screens, as it does in play.
class SkillTrainingFixture : public testing::Test {
protected:
    explicit SkillTrainingFixture(const char* trainingData = STAR3_TRAINING_DATA, bool gameManager = false);

    TestServer server;
    OffScreen screen;
    std::string userId;
};

/// Counts the announcements that a training started, as the screens below the training's popups hear them.
class TrainingStartListener final : public Velk::UIScene<> {
public:
    int started = 0;

private:
    VELK_REFLECT(TrainingStartListener);
    bool OnStart() {
        ++started;
        return false;
    }
};

} // namespace Testing
