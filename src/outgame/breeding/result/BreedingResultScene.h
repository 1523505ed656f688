#pragma once

#include "app/scenes/UIScene.h"
#include "engine/render/RenderTexture.h"

namespace Velk {

class BreedingResultPassiveSkill;
class BreedingResultPlayerSkill;
class BreedingResultViewModel;
struct MountMonsterBornResultModel;
struct UserMountMonsterModel;

/// What the breeding result is opened with: the born monster with its skills as the result marks them, and its two
/// parents as they were, the male first.
class BreedingResultSceneParameter final : public Object {
public:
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

/// The breeding's result: the egg and the child born from it, then the child's detail over the breeding screen.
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
    void OpenDetail();

    Ptr<BreedingResultViewModel> m_ViewModel;
    bool m_IsSkipped = false;
    bool m_IsDetailOpened = false;
};

} // namespace Velk
