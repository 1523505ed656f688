#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "engine/math/Vector2.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Engine {
struct InputContext;
}

namespace Velk {

class FreeWalkRandomReleaseVoiceController;
class Model;
class GamePadControllInfo;
class UIPadInput;
class UIWorldMap;
struct FreeWalkQuestGroupModel;
struct FreeWalkQuestModel;
struct IFreeWalkQuestTopParam;

/// What the world map is opened with.
class WorldMapSceneParameter final : public Object {
public:
    /// The quest to show first, if any: the map then asks for that quest's place alone.
    std::optional<int32_t> questId;
    /// The home's characters hide while the map is open.
    bool isOpenedByHome = false;
    /// Handed to the quest list: there is no way back to the choice of place.
    bool isSingleQuest = false;
    /// Opened through the field's gate: the header's home button closes the map.
    bool fromGate = false;
    /// When a quest is entered from the map.
    Action<> onEnterQuest;
};

/// What the quest list asks of the map as it opens and closes: a place to bring into view.
class WorldMapFocusIconParameter final : public Object {
public:
    Ptr<FreeWalkQuestGroupModel> Model;
    /// Added to the place's position.
    Vector2 Offset;
    bool FocusIconActivate = false;
    bool DoBadgeUpdate = false;
    bool DeactivateOtherIcon = false;
    /// Once the map has moved.
    Action<> OnMoveFinished;
};

/// The world map of the free-walk quests: a point per place, each opening the list of its quests.
class WorldMapScene : public UIScene<WorldMapSceneParameter>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    using Parameter = WorldMapSceneParameter;
    using FocusIconParameter = WorldMapFocusIconParameter;
    VELK_MEMBER_ENUM(Event, ToFieldMap = 0, OnClose = 1, OnBack = 2, SelectPrevMap = 3, ToOpenPlacePerformance = 4,
                     CompleteReleaseQuestPerformance = 5, FocusIcon = 6, ActiveAllIcon = 7, DeactivateFocusIcon = 8,
                     UpdateFreeWalkQuestList = 9);

    static constexpr const char* PrefabPath = "New/Map/UIWorldMap";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return false; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }

    /// Opens the place's quest list, asking for its quests the first time; `onCompleteSceneCreate` once the list is
    /// up.
    void ToQuestGroupFieldMap(const Ptr<FreeWalkQuestGroupModel>& group, Action<> onCompleteSceneCreate = {});
    /// The map's set-up is over: places announced, or the focused one centred.
    void OnCompleteSetupWorldMapUI();

    const Handle<UIWorldMap>& WorldMap() const { return m_UIWorldMap; }
    bool IsInputLocked() const { return m_UIInputLock; }
    /// Whether the quests of the place are kept from an earlier answer.
    bool HasCachedList(int32_t mapGroupId) const { return m_ListResponseCache.contains(mapGroupId); }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void PauseImpl() override;
    void ResumeImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(WorldMapScene);

    void OnGamePadEditGuide(GamePadControllInfo& info) const;
    void RegisterGamePad();
    void UnRegisterGamePad();
    void StartRightStickUpdate();
    void StopRightStickUpdate();
    void OnRightStickStarted(const InputContext& context);
    void OnRightStickPerformed(const InputContext& context);
    void OnRightStickCanceled(const InputContext& context);
    Routine RightStickUpdate();
    void PushQuestSelect(const Ptr<FreeWalkQuestGroupModel>& group, Action<> onCompleteSceneCreate);
    Routine PushPlacePerformance(Value param);
    void SetActiveHomeCharacter(bool active) const;
    /// The answer as the map reads it; none before it came.
    const IFreeWalkQuestTopParam* Response() const;

    bool ClickBack();
    bool ClickHome();
    bool OnToFieldMap(const Value& value);
    bool OnCloseMap();
    bool OnToOpenPlacePerformance(const Value& value);
    bool OnCompleteReleaseQuestPerformance(const Value& value);
    bool OnFocusIcon(const Value& value);
    bool OnActiveAllIcon();
    bool OnDeactivateFocusIcon();
    bool OnUpdateFreeWalkQuestList(const Value& value);

    Handle<UIWorldMap> m_UIWorldMap;
    /// The top or the quest's info answer.
    Ptr<Model> m_Response;
    std::map<int32_t, std::vector<Ptr<FreeWalkQuestModel>>> m_ListResponseCache;
    bool m_HelpActiveLock = false;
    bool m_UIInputLock = false;
    Handle<UIPadInput> m_PadInputController;
    bool m_IsRegisterGamePad = false;
    std::vector<Subscription> m_RightStickHandlers;
    Vector2 m_RightStickValue;
    RoutineHandle m_RightStickUpdate;
    Ptr<FreeWalkRandomReleaseVoiceController> m_ReleaseVoiceCtl;
};

} // namespace Velk
