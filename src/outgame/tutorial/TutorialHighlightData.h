#pragma once

#include "app/input/pad/GamePadIconTypePopupMask.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"
#include "episode/EpisodeManager.h"
#include "outgame/tutorial/UITutorialStep.h"

namespace Velk {

VELK_ENUM(TutorialHighlightType, Highlight = 0, Dialog = 1, SceneEvent = 2, WaitScene = 3, UninteractableForSecond = 4,
          PlayEpisode = 5, PushScene = 6, HighlightGamePad = 7, Wait = 8);

VELK_ENUM(UITutorialHighlightEffectType, None = 0, Small = 1, Large = 2);

/// A UI object found by name: which of several active siblings of that name, from 0.
struct TutorialDynamicObjectInfo {
    std::string SceneObjectName;
    int32_t Index = 0;
};

/// Where a step's arrow goes: at a fixed place, or beside a target.
struct PositionData {
    VELK_MEMBER_ENUM(PositionType, Absolute = 0, Relative = 1);

    PositionType Type = PositionType::Absolute;
    TutorialDynamicObjectInfo Target;
    Vector3 Position;
    Vector3 EffectOffset;
};

/// One step of a guided tutorial.
struct TutorialHighlightSingleData {
    /// The arrow's angle in degrees.
    VELK_MEMBER_ENUM(Direction, Up = 180, Right = 90, Down = 0, Left = -90);

    TutorialHighlightType HighlightType = TutorialHighlightType::Highlight;
    /// A name of `UITutorialStep`: the step as screens and UI elements know it.
    std::string Step;
    std::vector<TutorialDynamicObjectInfo> HighlightDynamicObjects;
    std::vector<TutorialDynamicObjectInfo> DisableDynamicSelectables;
    bool NaviArrowEnabled = true;
    PositionData NaviArrowPosData;
    Direction NaviArrowDirection = Direction::Down;
    bool HasBackground = true;
    /// False: the panel is transparent and still blocks.
    bool IsVisibleBackground = true;
    bool isAutoProceedNextStep = true;
    bool DoTrackTarget = false;
    UITutorialHighlightEffectType EffectType = UITutorialHighlightEffectType::Small;
    GamePadIconType TargetGamePadIcon = GamePadIconType::A;
    GamePadIconTypePopupMask EnableGamePadButton;
    std::string DialogName;
    std::string EventName;
    /// The full type name of the screen waited for, such as "Velk.HomeTopScene".
    std::string SceneName;
    std::string PushSceneName;
    /// Not read.
    std::string WaitName;
    std::string EpisodeName;
    bool DoSystemFade = true;
    bool KeepFade = false;
    EpisodeTransitionType StartTransition = EpisodeTransitionType::Fade;
    EpisodeTransitionType EndTransition = EpisodeTransitionType::Fade;
    /// The registered class of the scene event's or pushed screen's parameter, read from `ParamJson`.
    std::string ParamJsonClassName;
    std::string ParamJson;
    float uninteractableTime = 0;
    bool IsAutoStartOnSceneChange = false;
    bool IsAutoFinishOnSceneChange = false;
    bool StartImmediately = false;
    /// Counts as a dialog step.
    bool isConfirmHighlight = false;
    bool IsDisableVirtualStick = false;
    bool IsInputLock = false;
    bool IsChangeUIPadInputState = false;

    /// `Step` as a member; `None` for a name that is none.
    UITutorialStep GetStep() const;
    bool IsHighlight() const {
        return HighlightType == TutorialHighlightType::Highlight ||
               HighlightType == TutorialHighlightType::HighlightGamePad;
    }
};

/// A guided tutorial's steps, flattened.
class TutorialHighlight final : public Object {
public:
    int HighlightDataCount() const { return static_cast<int>(m_HighlightSingleDataList.size()); }
    /// None at or past the end.
    const TutorialHighlightSingleData* GetHighlightData(int index) const;
    void Setup(std::vector<TutorialHighlightSingleData> steps) { m_HighlightSingleDataList = std::move(steps); }

private:
    std::vector<TutorialHighlightSingleData> m_HighlightSingleDataList;
};

/// Steps kept as one data asset ("TutorialHighlight_...").
class TutorialHighlightData : public Asset {
public:
    std::vector<TutorialHighlightSingleData> m_HighlightData;

private:
    VELK_REFLECT(TutorialHighlightData);
};

struct TutorialHighlightDataSetByMapEventState {
    std::vector<Ptr<TutorialHighlightData>> dataList;
};

/// A guided tutorial ("TutorialHighlightSet_..."): only its first state is read.
class TutorialHighlightDataSet : public Asset {
public:
    /// The steps of the first state's data, one after another.
    Ptr<TutorialHighlight> GetSequenceData() const;

    std::vector<TutorialHighlightDataSetByMapEventState> m_DataSet;

private:
    VELK_REFLECT(TutorialHighlightDataSet);
};

} // namespace Velk
