#pragma once

#include "app/sceneui/windows/UISimpleTextPopup.h"
#include "data/stages/StageEnums.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Slider;
class Text;
} // namespace Engine

namespace Velk {

struct DungeonGimmickRemainingCountData;

/// The targets defeated of how many, as "{0}/{1}".
class UIDungeonChallengeMissionRemainEnemyPanel : public Component {
public:
    static constexpr const char* COUNT_FORMAT = "{0}/{1}";

    void ToggleShow(bool show);
    /// None gives the empty text.
    void UpdateText(const DungeonGimmickRemainingCountData* count);

private:
    VELK_REFLECT(UIDungeonChallengeMissionRemainEnemyPanel);

    Handle<SceneObject> m_RemainEnemyPanel;
    Handle<Engine::Text> m_RemainEnemyText;
};

/// The whole seconds left and the gauge of the time, which turns to its warning colour near the end.
class UIDungeonChallengeMissionRemainTimePanel : public Component {
public:
    void UpdateTimeText(float seconds);
    void UpdateTimeGuage(float rate);
    void UpdateRemainTime(float seconds, float rate);
    void UpdateRemainTime(float seconds) { UpdateTimeText(seconds); }
    void OnWarning();
    void ResetGuageColor();

private:
    VELK_REFLECT(UIDungeonChallengeMissionRemainTimePanel);
    void WhenCreated() override;

    Handle<SceneObject> m_RemainTimePanel;
    Handle<Engine::Text> m_RemainTimeText;
    std::string m_TimeFormat = "{0}";
    Handle<Engine::Slider> m_Guage;
    Handle<Engine::Image> m_GuageImage;
    Color m_GuageColorWarning;
    Color m_GuageColorDefault;
};

/// The banner that opens a challenge: its text, the difficulty's rank, its time and the number of its targets.
class UIDungeonMissionChallengeStartPopup : public UISimpleTextPopup {
public:
    void UpdateDifficultRank(ChallengeMissionDifficulty difficulty);
    void UpdateRemainTime(float seconds);
    /// Shows the whole count of a valid count, and hides it otherwise.
    void UpdateRemainEnemy(const DungeonGimmickRemainingCountData* count);

private:
    VELK_REFLECT(UIDungeonMissionChallengeStartPopup);

    Handle<Engine::Image> m_RankImage;
    /// By difficulty, from C.
    std::vector<Ptr<Engine::Sprite>> m_DifficultySpriteSet;
    Handle<UIDungeonChallengeMissionRemainTimePanel> m_RemainTimePanel;
    Handle<SceneObject> m_RemainEnemyCountRoot;
    Handle<Engine::Text> m_RemainEnemyCount;
};

} // namespace Velk
