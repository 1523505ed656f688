/*
 * Checks how game settings are read from the saved store and written to it. The static accessors
 * of IngameSaveData handle single values and fall back to defaults, while OptionData gathers the
 * settings into one record, resets its battle part and saves what differs. Several tests write
 * through one side and read through the other, so both must agree on the stored values.
 */
#include "outgame/settings/OptionData.h"
#include "app/systemui/UIManager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "net/store/SaveData.h"
#include "outgame/settings/IngameSaveData.h"
#include "support/engine/Frames.h"
#include "support/game/SoundStage.h"
#include "support/services/TestServer.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using Ingame = IngameSaveData;

/// The store is enciphered with the keys of the development server's settings.
class OptionDataTest : public ::testing::Test {
protected:
    void StartManagers() {
        Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Graphics/GraphicsManager")));
        RunFrames();
    }

    TestServer server;
};

TEST_F(OptionDataTest, AnEmptyStoreReadsTheDefaults) {
    EXPECT_EQ(Ingame::InGameUILayoutSetting(), UILayout::TYPE_A);
    EXPECT_EQ(Ingame::CameraDistanceSetting(), 0.75f);
    EXPECT_EQ(Ingame::CameraHeightSetting(), Ingame::Setting::Middle);
    EXPECT_TRUE(Ingame::AutoLockonEnabled());
    EXPECT_FALSE(Ingame::RotateMinimapEnabled());
    EXPECT_TRUE(Ingame::UseDefaultVirtualStick());
    EXPECT_FALSE(Ingame::DisablePassiveSkillCutin());
    EXPECT_EQ(Ingame::GamePadCameraSpeedSetting(), 0.5f);
    EXPECT_TRUE(Ingame::FarmProgressNotificationEnabled());
    EXPECT_FALSE(Ingame::SubNotificationPollingEnabled());
    EXPECT_FALSE(Ingame::AutoActivateVoiceChatEnabled());

    // This switch cannot be turned off: after the setter the getter still answers true, and no key
    // has been written to the store.
    Ingame::SetVirtualStickCtrlEnabled(false);
    EXPECT_TRUE(Ingame::VirtualStickCtrlEnabled());
    EXPECT_FALSE(SaveData::IsData(SaveData::Key::BattleSetting, "VIRTUAL_STICK_CTRL_SETTING"));
}

TEST_F(OptionDataTest, AStoredFlagIsOnAboveZero) {
    // The flag is stored as a whole number and compared with zero, not with one: 2 reads as on
    // like 1, and -1 as off like 0.
    for (const auto [stored, isOn] : {std::pair{2, true}, {1, true}, {0, false}, {-1, false}}) {
        SaveData::SetInt(SaveData::Key::BattleSetting, "AUTO_LOCKON_SETTING", stored);
        EXPECT_EQ(Ingame::AutoLockonEnabled(), isOn) << stored;
    }
}

TEST_F(OptionDataTest, ABattleResetKeepsTheLayoutButNotTheCamera) {
    Ingame::SetInGameUILayoutSetting(UILayout::TYPE_B);
    Ingame::SetCameraDistanceSetting(0.2f);
    Ingame::SetDisablePassiveSkillCutin(true);
    OptionData options;
    options.InitializeBattle();
    EXPECT_EQ(options.battle.UiLayout, UILayout::TYPE_B);
    EXPECT_TRUE(options.battle.DisablePassiveSkillCutin);
    // The reset acts on the record and the store alike: the 0.2 stored above is 0.75 in both,
    // while the layout and the cut-in flag come from the store unchanged.
    EXPECT_EQ(options.battle.CameraDistanceSetting, 0.75f);
    EXPECT_EQ(Ingame::CameraDistanceSetting(), 0.75f);
}

TEST_F(OptionDataTest, SavingWritesOnlyWhatChangedAndTellsTheSystemOnce) {
    const SoundStage sounds;
    StartManagers();
    Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/System/UIManager")));
    RunFrames(2);
    std::vector<UILayout> layouts;
    UIManager::I()->OnChangeLayout.Add([&](UILayout layout) { layouts.push_back(layout); });

    OptionData options = OptionData::LoadOptionData();
    EXPECT_EQ(options.pcinput.KeyBindOverrideJson, "");
    EXPECT_EQ(options.pcinput.GamepadCursorSpeed, 0.5f);
    // Loading cached the cursor speed's default in the store, so that nothing differs from it.
    EXPECT_FALSE(OptionData::SaveOptionData(options));
    EXPECT_TRUE(layouts.empty());

    options.battle.UiLayout = UILayout::TYPE_B;
    EXPECT_TRUE(OptionData::SaveOptionData(options));
    // The first save brought the store level with the record, so the second finds no difference
    // and returns false. The list below therefore holds TYPE_B once.
    EXPECT_FALSE(OptionData::SaveOptionData(options));
    EXPECT_EQ(layouts, std::vector{UILayout::TYPE_B});
}

} // namespace
} // namespace Velk
