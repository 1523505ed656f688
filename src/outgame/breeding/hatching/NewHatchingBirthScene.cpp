/*
 * Plays one monster's birth and then gives control back to the scene that pushed it. Creation
 * loads the layout, the birth's assets and the effects in turn, and only then hands three
 * callbacks to the view model: the voice, the move to the abilities and the skip. On the normal
 * path the ability scene is pushed on top, and the birth completes when its own UI is shown again.
 * On a skip the stack is told first and the birth completes directly. Sound scene, birth assets
 * and effect loader are given back as destruction starts.
 */
#include "outgame/breeding/hatching/NewHatchingBirthScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/tween/Tweens.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingAbilityScene.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(NewHatchingBirthScene) {}

Routine NewHatchingBirthScene::OnCreateSceneImpl() {
    // Paired with the change back to Breeding in OnStartDestroyScene, with the same blend time.
    SoundManager::ChangeSceneType(SoundDef::SCENE_TYPE::BreedingCutScene, SOUND_SCENE_BLEND);
    m_ViewModel = Manage(Make<BreedingResultViewModel>());
    m_ViewModel->SetSkipButtonActive(true);
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    const Ptr<Parameter> param = Param();
    // Parameter and result may both be null, as when the stack pushes an empty parameter for a
    // null model. The birth is then built without a monster, and the check after loading closes
    // the scene.
    const Ptr<MountMonsterBornResultModel> result = param ? param->Result : nullptr;
    m_Birth = Make<HatchingBirth>(result ? result->UserMountMonster() : nullptr, result ? result->Egg : nullptr,
                                  param ? param->RenderTexture : nullptr, true, false,
                                  result ? std::string_view(result->NewMountMonsterEncounterText) : std::string_view());
    co_await m_Birth->Load();
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    co_await HatchingBirthViewModel::LoadEffects();
    layout->SetViewModel(m_ViewModel);
    if (!m_Birth->IsAssetLoaded() || !m_Birth->UserMountMonster) {
        // Without its set-up, or a monster that the registry lacks, there is no performance to play: the birth ends
        // at once and the stack goes on.
        CloseAtOnce();
        co_return;
    }
    m_ViewModel->PlayHatching(m_Birth, {this, &NewHatchingBirthScene::OnPlayMonsterVoice},
                              {this, &NewHatchingBirthScene::OnToAbilityScene},
                              {this, &NewHatchingBirthScene::OnSkipPerformance});
}

void NewHatchingBirthScene::OnPlayMonsterVoice() {
    m_Birth->PlayBirthVoice();
}

void NewHatchingBirthScene::OnToAbilityScene() {
    m_ViewModel->SetSkipButtonActive(false);
    // Marks that the next completed show of this UI is the return from the abilities, which
    // OnCompleteShowUI takes as the end of the birth.
    m_IsAbilityOpened = true;
    Push<BreedingAbilityScene>(Value(Param()));
}

void NewHatchingBirthScene::OnSkipPerformance() {
    // Sent before Complete, because the stack chooses between the next birth and the list when it
    // resumes.
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(Value(StackHatchingBirthScene::Events::ClickSkip), Value());
    m_ViewModel->ResetHatching(true);
    Complete();
}

void NewHatchingBirthScene::OnCompleteShowUI() {
    UIScene::OnCompleteShowUI();
    // The UI's first showing also arrives here, before the abilities were opened, and must not end
    // the birth.
    if (!m_IsAbilityOpened)
        return;
    m_IsAbilityOpened = false;
    m_ViewModel->ResetHatching(false);
    Complete();
}

void NewHatchingBirthScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    SoundManager::ChangeSceneType(SoundDef::SCENE_TYPE::Breeding, SOUND_SCENE_BLEND);
    if (m_Birth)
        m_Birth->Release();
    // The member is emptied before Dispose runs, so a repeated call finds nothing to dispose.
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

Routine NewHatchingBirthScene::OnDestroyScene() {
    co_await UIScene::OnDestroyScene();
    // Memory is released only after the base has finished destroying the scene, and only while the
    // game manager still exists.
    if (GameManager::IsValid())
        co_await GameManager::I()->ReleaseMemory();
}

bool NewHatchingBirthScene::Escape() {
    // On standalone Windows the key acts as the skip button; elsewhere it does nothing, yet it is
    // still reported as handled.
    if (GameManager::IsStandaloneWin())
        m_ViewModel->ClickSkip();
    return true;
}

} // namespace Velk
