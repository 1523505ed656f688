#pragma once

#include "app/scenes/UIScene.h"
#include "engine/render/RenderTexture.h"
#include "outgame/breeding/Breeding.h"

namespace Velk {

class BreedingResultPassiveSkill;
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

/// The breeding's result: the egg and the child born from it, the child's abilities, then the child's detail over
/// the breeding screen, or the skill training or ability change that the abilities' footer chose.
class BreedingResultScene : public UIScene<BreedingResultSceneParameter> {
public:
    using Parameter = BreedingResultSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingResult";

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

    const Ptr<BreedingResultViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(BreedingResultScene);

    void Skip();
    void OpenAbility();
    bool OnNextType(const Value& next);
    void OnCompleteShowUI() override;
    void OpenDetail();
    /// Once: the breeding locked the notification banners until the result is done.
    void UnlockNotification();

    Ptr<BreedingResultViewModel> m_ViewModel;
    bool m_IsSkipped = false;
    bool m_IsAbilityOpened = false;
    bool m_IsNotificationUnlocked = false;
    bool m_IsDetailOpened = false;
    Breeding::NextEndBreedingType m_NextType = Breeding::NextEndBreedingType::Next;
};

} // namespace Velk
