#pragma once

#include "app/scenes/AppGameScene.h"
#include "app/sceneui/SharedUIType.h"
#include "combat/boss/BossBattle.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"

namespace Velk {

class Character;
class EncountDirectionController;
struct EnemyUnitModel;
class GeneralBossDirectionData;
class SoundHolder;
class UIEncountDirection;
struct EnemyDataSetModel;

/// What a boss encounter direction is asked to show.
struct UIEncountDirectionSceneParam final : Object {
    /// The first is the lead target.
    std::vector<Handle<Character>> TargetEnemies;
    /// Every enemy of the fight; none outside a fight.
    std::optional<std::vector<Handle<Character>>> BattleEnemies;
    BossBattle::EncountDirectionType DirectionType = BossBattle::EncountDirectionType::None;
    bool m_ShouldUIHide = false;
    Action<> onStartEncountDirection;
    Action<> onFinish;

    bool ShouldUIHide() const { return m_ShouldUIHide; }
    /// The cut-in kinds never hide the HUD.
    bool IsHideInGameUI() const;
};

/// A boss encounter direction over play: it gathers the boss's own episode or the camera flight's settings, hides
/// the HUD when asked, plays one direction on the shared encounter layout (with a skip button for the camera flight),
/// gives the HUD back, and completes once it is the top screen again.
class BossEncountDirectionScene : public AppGameSceneOf<UIEncountDirectionSceneParam>, public IRequireSharedSceneUI {
public:
    using UIEncountDirectionSceneParam = Velk::UIEncountDirectionSceneParam;
    static constexpr const char* BOSS_ENCOUNT_COMMENTATORVOICE = "BOSS_ENCOUNT_COMMENTATORVOICE";
    static constexpr int32_t COMMENTATOR_ID = 50001;
    static constexpr const char* GENERAL_DIRECTION_PARAM = "UI/New/InGameMain/Dungeon/general_boss_direction_data";
    static constexpr const char* SKIP_BUTTON_UI = "New/UISkipButton";
    static constexpr int SKIP_BUTTON_PRIORITY = 50;

    GameSceneType GetGameSceneType() const override;
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIBossEncountDirection; }

    /// Whether the encounter of that parameter plays the episode with the immediate skip.
    static bool IsImmediatelySkip(const UIEncountDirectionSceneParam& param, const std::string& episodeAssetName);
    /// The episode a lone dungeon boss names, or empty: several bosses and the cut-in kinds never play one.
    static std::string EpisodeNameOf(const UIEncountDirectionSceneParam& param);
    /// The grade the stage's enemy data gives the monster of that enemy unit, if it gives one.
    static std::optional<int32_t> TryGetTargetGrade(const Ptr<EnemyDataSetModel>& dataSet, const EnemyUnitModel& unit);

    const Ptr<EncountDirectionController>& CurrentDirection() const { return m_CurrentDirection; }

private:
    VELK_REFLECT(BossEncountDirectionScene);
    Routine OnCreateSceneImpl() override;
    void OnCompleteDestroyScene() override;
    void FinishImpl() override {}
    /// Finds the boss's own episode and preloads it, or loads the camera flight's settings.
    Routine LoadEpisodeDirection();
    /// Chooses and preloads the commentator's line for a lead boss met for the first time; done at once otherwise.
    Ptr<Future<>> LoadCommon();
    void ReleaseCommentatorVoice();
    void OpenDirection(std::string episodeAssetName);
    Routine Direction(Handle<UIEncountDirection> ui, std::string episodeAssetName);
    void Skip();
    bool PlayCommentatorVoice(const Value& param);
    void LoadGeneralDirectionData();

    Ptr<GeneralBossDirectionData> m_GeneralDirectionData;
    Ptr<EnemyDataSetModel> m_CachedDataSet;
    UnidentifiedCommentVoiceController m_CommentVoiceCtl;
    Ptr<SoundHolder> m_CommentatorVoiceSoundHolder;
    /// The commentator's card and line, once one is chosen.
    std::optional<std::pair<int32_t, int32_t>> m_CurrentCommentatorVoiceInfo;
    Ptr<EncountDirectionController> m_CurrentDirection;
    std::string m_EpisodeAssetName;
};

} // namespace Velk
