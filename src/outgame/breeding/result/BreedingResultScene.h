#pragma once

#include "app/scenes/UIScene.h"
#include "engine/render/RenderTexture.h"
#include "outgame/breeding/Breeding.h"

namespace Velk {

class BreedingResultPassiveSkill;
class HatchingBirth;
class SceneUIEffectLoader;
class UIPadInputController;
class BreedingResultPlayerSkill;
class BreedingResultViewModel;
class BreedingViewController;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What the breeding result is opened with: the born monster with its skills as the result marks them, and its two
/// parents as they were, the male first.
class BreedingResultSceneParameter final : public Object {
public:
    /// The breeding screen's; none after a plain hatching.
    Ptr<BreedingViewController> ViewController;
    Ptr<MountMonsterBornResultModel> Result;
    std::vector<Ptr<BreedingResultPassiveSkill>> PassiveSkills;
    std::vector<Ptr<BreedingResultPlayerSkill>> PlayerSkills;
    std::vector<Ptr<UserMountMonsterModel>> Parents;
    /// Called when the result screen is gone.
    Action<> OnDestroy;
    /// Replaces the close of the born monster's detail.
    Action<> ReplacedCloseMonsterDetail;
    /// The picture of the birth, as large as the screen.
    Ptr<Engine::RenderTexture> RenderTexture;

    /// The result with the born monster's skill lists, the flick skills marked against the parents.
    static Ptr<BreedingResultSceneParameter> Of(Ptr<MountMonsterBornResultModel> result,
                                                std::vector<Ptr<UserMountMonsterModel>> parents);
};

/// The breeding's result: a skip while the direction plays, then the child's birth, which walks off to its
/// abilities, then the child's detail over the breeding screen, or the skill training or ability change that the
/// abilities' footer chose.
class BreedingResultScene : public UIScene<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingResult";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

    static constexpr int TEXTURE_DEPTH = 32;

    const Ptr<BreedingResultViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<HatchingBirth>& Birth() const { return m_Birth; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(BreedingResultScene);

    void Skip();
    /// Once the direction has ended, played out, skipped or never staged: the child's birth.
    void OnEndDirection();
    void OnCompleteComment();
    /// Once: the pad shows no guide over the birth and the abilities.
    void EmptyPadGuide();
    void OpenAbility();
    bool OnNextType(const Value& next);
    void OnCompleteShowUI() override;
    void OpenDetail();
    /// Once: the breeding locked the notification banners until the result is done.
    void UnlockNotification();

    Ptr<BreedingResultViewModel> m_ViewModel;
    Ptr<HatchingBirth> m_Birth;
    Ptr<Engine::RenderTexture> m_Texture;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Ptr<UIPadInputController> m_PadInputController;
    Subscription m_DirectionEnd;
    bool m_IsSkipped = false;
    bool m_IsCreated = false;
    bool m_IsHatchingStarted = false;
    bool m_IsPadGuideEmptied = false;
    bool m_IsAbilityOpened = false;
    bool m_IsNotificationUnlocked = false;
    bool m_IsDetailOpened = false;
    Breeding::NextEndBreedingType m_NextType = Breeding::NextEndBreedingType::Next;
};

} // namespace Velk
