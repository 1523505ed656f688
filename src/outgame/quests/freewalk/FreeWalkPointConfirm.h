#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"

// The confirmations that free-walk points are spent: on opening a quest, and on a departure that costs or boosts.

namespace Velk {

/// The free-walk points that the player owns, as the registry holds them; 0 without a player.
int32_t OwnedFreeWalkPoint();

/// The points owned before and after the spending; after is negative when they fall short.
class ConsumeFreeWalkPointConfirmDialogViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickOk) { OnClickOk.Invoke(); }
    VELK_EVENT(ClickCancel) { OnClickCancel.Invoke(); }

    void Setup(int32_t requirePoint, int32_t possessionPoint);
    int32_t BeforePoint() const { return m_BeforePoint.Get(); }
    int32_t AfterPoint() const { return m_AfterPoint.Get(); }

    Action<> OnClickOk;
    Action<> OnClickCancel;

private:
    Property<int32_t> m_BeforePoint{this, "BeforePoint"};
    Property<int32_t> m_AfterPoint{this, "AfterPoint"};
};

/// What the departure's confirmation is given.
class FreeWalkQuestConfirmBoostDialogParameter final : public Object {
public:
    static constexpr const char* BOOST_LAYOUT = "New/Map/DialogBase_W788_H405_AdventureBoost";
    static constexpr const char* CONFIRM_LAYOUT = "New/Map/DialogBase_W788_H405_AdventureGetOut";

    /// A departure with a boost.
    static Ptr<FreeWalkQuestConfirmBoostDialogParameter> BoostConfirm(int32_t requirePoint, int32_t possessionPoint,
                                                                      Action<> onCompleteOk);
    /// A departure that only costs points.
    static Ptr<FreeWalkQuestConfirmBoostDialogParameter> Confirm(int32_t requirePoint, int32_t possessionPoint,
                                                                 Action<> onCompleteOk);

    int32_t RequirePoint = 0;
    int32_t PossessionPoint = 0;
    Action<> OnCompleteOk;
    std::string AssetPath;
};

/// Confirms the points that a departure spends. OK tells the caller each time and leaves the dialog open: the entry
/// closes every screen over the home.
class FreeWalkQuestConfirmBoostDialogScene : public UIScene<FreeWalkQuestConfirmBoostDialogParameter> {
public:
    using Parameter = FreeWalkQuestConfirmBoostDialogParameter;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<ConsumeFreeWalkPointConfirmDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FreeWalkQuestConfirmBoostDialogScene);

    Ptr<ConsumeFreeWalkPointConfirmDialogViewModel> m_ViewModel;
};

/// What opening a waiting quest for points is given.
class FreeWalkReleaseConfirmDialogParameter final : public Object {
public:
    int32_t RequirePoint = 0;
    int32_t PossessionPoint = 0;
    int32_t QuestId = 0;
    /// Once the server has opened the quest.
    Action<> OnCompleteOk;
};

/// Confirms the price of a waiting quest and has the server open it: one request at a time, and the dialog stays
/// for another try when it fails.
class FreeWalkReleaseConfirmDialogScene : public UIScene<FreeWalkReleaseConfirmDialogParameter> {
public:
    using Parameter = FreeWalkReleaseConfirmDialogParameter;
    static constexpr const char* ASSET_PATH = "New/Map/DialogBase_W788_H405_AdventureUnLock";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    const Ptr<ConsumeFreeWalkPointConfirmDialogViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsRequesting() const { return m_IsRequesting; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(FreeWalkReleaseConfirmDialogScene);

    void OnClickOk();

    Ptr<ConsumeFreeWalkPointConfirmDialogViewModel> m_ViewModel;
    bool m_IsRequesting = false;
};

} // namespace Velk
