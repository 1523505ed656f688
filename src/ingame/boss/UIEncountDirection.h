#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

namespace Nivora::DataBinding {
class ContextBinder;
}

namespace Velk {

class Character;
class EpisodeEncountDirectionParam;
class EpisodeEncountDirectionPostProcessParam;
class SimpleAnimationController;
class UIEffectController;
struct NewMountMonsterEncounterModel;

/// The boss encounter's layout: the name cut-ins of the three encounter kinds, the black fade with its effects, the
/// rare-boss cut-in that episodes show, and the panel of a mount monster met for the first time.
class UIEncountDirection : public UIWindowBase {
public:
    VELK_MEMBER_ENUM(AnimationStyle, FadeIn = 0, FadeOut = 1, RareBossDirection = 2);

    static constexpr const char* FADE_OUT_ANIMATION = "FadeOut";
    static constexpr const char* FADE_IN_ANIMATION = "FadeIn";
    static constexpr const char* SHOW_INFO_ANIMATION = "NormalBossUIDirection";
    static constexpr const char* SHOW_FIELD_CUTIN_ANIMATION = "FieldBossUIDirection";
    static constexpr const char* SHOW_SUDDEN_POP_CUTIN_ANIMATION = "SuddenPopUIDirection";
    static constexpr const char* SHOW_RAREBOSS_CUTIN_ANIMATION = "RareBossUIDirection";
    static constexpr const char* SHOW_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION = "UnidentifiedRareBossUIDirection";
    static constexpr const char* HIDE_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION = "UnidentifiedRareBossUIDirectionHide";
    /// The fixed line shown with a boss's name.
    static constexpr const char* CONCEPT_LANGUAGE_LINE = "THREATER";

    void Setup(std::vector<Handle<Character>> targets) { m_Targets = std::move(targets); }
    /// Shows the first-met monster's panel and its commentator exactly when a record is given.
    void SetupNewMountMonsterUi(const Ptr<NewMountMonsterEncounterModel>& record);

    // With `wait` each ends as its animation does; without, in the step it starts.
    Routine BlackFade(bool wait);
    Routine BlackFadeOut(bool wait);
    Routine FieldBossDirection(bool wait);
    Routine SuddenPopBossDirection(bool wait);
    Routine NormalBossDirection(bool wait);
    Routine RareBossDirection(std::string bossName);

    /// An episode's boss cut-in: the rare-boss cut-in, or a black fade. Starts its routine here and returns at once.
    void ShowRareBossDirection(const Ptr<EpisodeEncountDirectionParam>& parameter);
    /// Closes an episode's boss cut-in, after a tap when the first-met monster's panel shows, then completes the
    /// command. Starts its routine here and returns at once.
    void PostProcess(const Ptr<EpisodeEncountDirectionPostProcessParam>& parameter);

    /// The names one under the other, joined by "&" lines.
    static std::string CreateBossNameText(const std::vector<Handle<Character>>& targets);
    /// Ends every cut-in at once and hides the window.
    void ImmediatelyEnd();

    const std::vector<Handle<Character>>& Targets() const { return m_Targets; }

private:
    VELK_REFLECT(UIEncountDirection);
    void WhenCreated() override;
    Routine Play(Handle<SimpleAnimationController> player, std::string name, bool wait);
    Routine PostProcessRoutine(Ptr<EpisodeEncountDirectionPostProcessParam> parameter);
    bool IsShowingNewMountMonster() const;
    static void SetActive(const Handle<SceneObject>& root, bool active);

    std::vector<Handle<Character>> m_Targets;
    Handle<Engine::Text> m_BossName;
    Handle<Engine::Text> m_ConceptLanguageBossName;
    Handle<SimpleAnimationController> m_FadeAnimationController;
    Handle<SimpleAnimationController> m_DirectionAnimationController;
    std::vector<Handle<UIEffectController>> m_FadeEffect;
    Handle<SceneObject> m_NewMountMonsterUiRoot;
    Handle<SceneObject> m_CommentatorRoot;
    Handle<DataBinding::ContextBinder> m_Context;
    Handle<SceneObject> m_TouchScreenRoot;
};

} // namespace Velk
