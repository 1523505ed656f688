/*
 * Runs the screen side of one birth, from the egg to the end of the monster's move. Setup starts
 * loading the egg and the monster, and TryOpen sets the birth clip once the egg is loaded and
 * faded in and the monster is loaded, with absent parts counted as done. Cue methods then swap the
 * models and play effects and sounds, until CompleteBirthAnimation leads through the description
 * or straight into the move. Skip sets a flag that these cues check, and RaiseSkip reports the
 * skip.
 */
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"

#include "actors/character/Character.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/enemies/EnemyModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/breeding/hatching/EggProduction.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(UIModelHatchingBirthEggViewModel) {}
VELK_REGISTER(HatchingBirthViewModel) {}

namespace {

constexpr const char* MONSTER_CREATE_NAME = "Monster";
constexpr const char* EGG_NODE_NAME = "egg";

void PlaySystemSE(int32_t id) {
    SoundManager::PlaySE(id, 1, 1, false);
}

} // namespace

void UIModelHatchingBirthEggViewModel::Setup(Action<> onPlayed) {
    if (onPlayed)
        m_OnPlayed.Add(std::move(onPlayed));
}

void UIModelHatchingBirthEggViewModel::Play() {
    // The name may already be the shake from an earlier play, and then a notification makes the
    // listeners take it up again.
    if (m_UIAnimationName.Get() == SHAKE_ANIMATION)
        m_UIAnimationName.Notify();
    else
        m_UIAnimationName.Set(SHAKE_ANIMATION);
}

void UIModelHatchingBirthEggViewModel::Play1stSE() {
    PlaySystemSE(FIRST_SE);
}

void UIModelHatchingBirthEggViewModel::Play2ndSE() {
    PlaySystemSE(SECOND_SE);
}

Routine HatchingBirthViewModel::LoadEffects() {
    if (!EffectManager::IsValid())
        co_return;
    // The flag lives on the heap and the callback shares it, so a callback that comes after this
    // routine has ended still writes to valid memory.
    const auto loaded = std::make_shared<bool>(false);
    EffectManager::I()->LoadEffect(std::vector<std::string>(DynamicEffectNames.begin(), DynamicEffectNames.end()),
                                   [loaded](const EffectManager::Holders&) { *loaded = true; });
    co_await WaitUntil([loaded] { return *loaded; });
}

MountType HatchingBirthViewModel::MonsterMountType() const {
    const Ptr<MountMonsterModel> master =
        m_Model && m_Model->UserMountMonster ? m_Model->UserMountMonster->MountMonster() : nullptr;
    // Strike stands in when the monster or its master record is missing, so clip names can still
    // be built.
    return master ? master->MountType : MountType::Strike;
}

void HatchingBirthViewModel::Setup(const Ptr<HatchingBirth>& model) {
    m_Model = model;
    if (!model)
        return;
    // Without an egg record there is no egg to load: the birth starts from the monster.
    if (model->RequireEggAnimation && model->MonsterEggModel) {
        m_BirthAnimation.Set(HIDE_EGG_ANIM);
        m_EggRenderer = Make<UIModelRendererViewModel>();
        m_ModelRendererForEgg.Set(m_EggRenderer);
        const Ptr<UIModelRenderData> renderData = model->CreateEggRenderData();
        // The listener is added before Setup receives the data, so an egg that arrives at once is
        // not missed.
        renderData->OnLoadCompleteSceneObject.Add(this, &HatchingBirthViewModel::OnLoadEgg);
        m_EggRenderer->Setup(renderData);
    } else {
        m_IsEggLoaded = m_IsEggFaded = true;
    }
    if (const Ptr<UserMountMonsterModel> monster = model->UserMountMonster) {
        if (const Ptr<MountMonsterModel> master = monster->MountMonster())
            m_ElementalType.Set(master->ElementalType);
    } else {
        m_IsMonsterLoaded = true;
    }
    // At this point the performance can open only when there is neither an egg to show nor a
    // monster; otherwise a load callback or CompleteEggFade tries again.
    TryOpen();
    m_EnableMapSetting.Set(true);
    if (const Ptr<UserMountMonsterModel> monster = model->UserMountMonster) {
        m_MonsterRenderer = Make<SimpleCharacterCreatorViewModel>();
        m_ModelRendererForMonster.Set(m_MonsterRenderer);
        m_MonsterRenderTexture.Set(model->MountMonsterRenderTexture);
        m_MonsterCreate = Make<SimpleCharacterCreate>(MONSTER_CREATE_NAME);
        // m_MonsterCreate is assigned and listened to before the character is set, because the
        // handler ignores the states of any other object.
        m_MonsterCreate->OnStateChange.Add(this, &HatchingBirthViewModel::OnMonsterStateChange);
        // A monster without its master record has no model to load: the performance goes on without one.
        if (monster->MountMonster())
            m_MonsterCreate->SetCurrentCharacter(monster);
        else
            m_IsMonsterLoaded = true;
        m_MonsterRenderer->Setup(m_MonsterCreate);
        TryOpen();
    }
}

void HatchingBirthViewModel::RaiseSkip() {
    // The event is emptied before it is invoked, so it fires once even though OnLoadEgg and
    // TryOpen can both raise it for one skip.
    Action<> skip = std::exchange(OnSkipPerformance, Action<>());
    skip.Invoke();
}

void HatchingBirthViewModel::OnLoadEgg(const Handle<SceneObject>& loaded) {
    if (m_IsEggLoaded)
        return;
    if (loaded) {
        if (const Ptr<SceneObject> rig = m_Model->GetEggParentTemplate()) {
            const Handle<Transform> parent = loaded->GetTransform()->Parent();
            // The rig goes under the egg's old parent and the egg then moves under the rig's first
            // child, giving parent, rig, holder, egg. If the rig has no child, the egg stays where
            // it was.
            const Handle<SceneObject> instance = Instantiate(Handle<SceneObject>(rig), parent);
            const Handle<Transform> holder = instance && instance->GetTransform()->ChildCount() > 0
                                                 ? instance->GetTransform()->GetChild(0)
                                                 : nullptr;
            if (holder)
                loaded->SetParent(holder->GetSceneObject());
        }
        m_EggNode = TransformExtension::FindByName(loaded->GetTransform(), EGG_NODE_NAME);
    }
    m_EggViewModel = Make<UIModelHatchingBirthEggViewModel>();
    m_EggViewModel->Setup({});
    m_EggRenderer->SetViewModel(m_EggViewModel);
    // Set even when the load brought no egg, so that the performance can go on; m_EggNode is then
    // null and PlayEffect shows nothing.
    m_IsEggLoaded = true;
    if (m_IsEggPlayPending) {
        m_IsEggPlayPending = false;
        PlayEgg();
    }
    if (!m_IsSkip)
        m_BirthAnimation.Set(FADEIN_EGG_ANIM);
    else
        RaiseSkip();
    TryOpen();
}

void HatchingBirthViewModel::OnMonsterStateChange(const Ptr<SimpleCharacterCreate>& create) {
    // SetMonsterBirthClip uses a new object without this listener, so the states of that one are
    // not followed here.
    if (create != m_MonsterCreate || create->LoadingState() != SimpleCharacterCreate::State::Idling)
        return;
    const bool first = !m_IsMonsterLoaded;
    m_IsMonsterLoaded = true;
    // The loaded monster stays hidden until Switch3DModel shows it. When the value is already
    // false, a notification makes the listeners apply it again.
    if (m_IsShowMonster.Get())
        m_IsShowMonster.Set(false);
    else
        m_IsShowMonster.Notify();
    if (first && m_IsMonsterClipPending) {
        m_IsMonsterClipPending = false;
        SetMonsterBirthClip();
    }
    if (first)
        TryOpen();
}

void HatchingBirthViewModel::TryOpen() {
    if (m_IsOpened || !m_Model || !m_IsEggLoaded || !m_IsEggFaded || !m_IsMonsterLoaded)
        return;
    m_IsOpened = true;
    // A skip made while loading is answered here, in place of the birth clip.
    if (m_IsSkip) {
        RaiseSkip();
        return;
    }
    const std::string prefix = m_Model->IsBreedingResult ? TO_ABILITY_ANIM : ANIM_PERFORMANCE;
    // The background's burst plays with the birth clip until the element's own effect takes over.
    m_IsPlayEffectBirthBG.Set(true);
    // The clip name is the prefix and the mount type in lower case, so a Wide monster's name ends
    // in "wide".
    m_BirthAnimation.Set(prefix + Strings::ToLower(EnumName(MonsterMountType())));
}

void HatchingBirthViewModel::Skip() {
    m_IsSkip = true;
    // A skipped birth never reaches the element's effect, which would have stopped the background's.
    m_IsPlayEffectBirthBG.Set(false);
    const std::string current = m_BirthAnimation.Get();
    // While the egg or the monster is loading there is no clip to cut short: the flag is enough,
    // and OnLoadEgg or TryOpen raises the event later.
    if (current.empty() || current == HIDE_EGG_ANIM)
        return;
    m_BirthAnimation.Set(std::string());
    RaiseSkip();
}

void HatchingBirthViewModel::Reset(bool isEffectRelease) {
    m_MonsterRenderTexture.Set(nullptr);
    if (!isEffectRelease)
        return;
    for (EffectLease& effect : m_Effects)
        if (effect)
            effect->Release();
    m_Effects.clear();
}

void HatchingBirthViewModel::OnPlayEggAnimation() {
    if (!m_Model || !m_EggRenderer)
        return;
    if (!m_IsEggLoaded) {
        m_IsEggPlayPending = true;
        return;
    }
    PlayEgg();
}

void HatchingBirthViewModel::PlayEgg() {
    if (m_EggViewModel)
        m_EggViewModel->Play();
    for (const char* name : DynamicEffectNames)
        PlayEffect(name, m_EggNode);
}

void HatchingBirthViewModel::PlayEffect(const char* name, const Handle<Transform>& parent) {
    if (m_IsSkip || !parent || !EffectManager::IsValid())
        return;
    const int hash = EffectManager::NameToHash(name);
    // An effect whose load failed has nothing to play.
    const Ptr<EffectManager::EffectContainer> container = EffectManager::I()->GetContainer(hash);
    if (!container || !container->asset)
        return;
    // The effect follows the given node, and its lease is kept so that Reset can release it.
    EffectLease effect =
        EffectManager::I()->PlayAndTrackParent(hash, parent->Position(), parent->Rotation(), Vector3::One(), parent);
    if (effect)
        m_Effects.push_back(effect);
}

void HatchingBirthViewModel::OnPlayMonsterAnimation() {
    if (m_IsSkip || !m_MonsterRenderer)
        return;
    if (!m_IsMonsterLoaded) {
        m_IsMonsterClipPending = true;
        return;
    }
    SetMonsterBirthClip();
}

void HatchingBirthViewModel::SetMonsterBirthClip() {
    // A fresh request carries the same monster with its birth clip, and running Setup again hands
    // it to the renderer. A missing clip is passed on as null.
    const auto create = Make<SimpleCharacterCreate>(MONSTER_CREATE_NAME);
    create->SetCurrentCharacter(m_Model->UserMountMonster);
    create->SetClip(m_Model->GetMonsterBirthClip(MonsterMountType()));
    m_MonsterRenderer->Setup(create);
}

void HatchingBirthViewModel::Switch3DModel() {
    if (m_IsSkip || !m_Model)
        return;
    if (m_Model->UserMountMonster) {
        m_IsShowMonster.Set(true);
        if (m_EggRenderer)
            m_EggRenderer->EnableImage(false);
        return;
    }
    // With no monster to show, the performance ends at the egg: the clip is cleared, the screen
    // turns white and listeners are told through OnEndEggAnimation.
    m_BirthAnimation.Set(std::string());
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->Immediate(Color::White());
    OnEndEggAnimation.Invoke();
}

void HatchingBirthViewModel::PlayEffectResult() {
    if (m_IsSkip)
        return;
    m_IsPlayEffectBirthBG.Set(false);
    m_ElementEffect.Set(static_cast<int32_t>(m_ElementalType.Get()));
}

void HatchingBirthViewModel::PlaySEShowMonster() {
    if (!m_IsSkip)
        PlaySystemSE(SE_SHOW_MONSTER);
}

void HatchingBirthViewModel::PlaySEResult() {
    if (m_IsSkip)
        return;
    // An egg of Star1 or above takes the high rare sound; a birth without an egg record takes the
    // ordinary one.
    const bool highRare = m_Model && m_Model->MonsterEggModel && EggProduction::IsHighRare(*m_Model->MonsterEggModel);
    PlaySystemSE(highRare ? SE_RESULT_HIGH_RARE : SE_RESULT);
}

void HatchingBirthViewModel::PlayMonsterVoice() {
    if (!m_IsSkip)
        OnPlayMonsterVoice.Invoke();
}

void HatchingBirthViewModel::CompleteEggFade() {
    m_IsEggFaded = true;
    TryOpen();
}

void HatchingBirthViewModel::CompleteBirthAnimation() {
    if (m_IsSkip || !m_Model)
        return;
    // A first encounter holds the move back until the description is clicked away; otherwise the
    // move and the commentator's line start together.
    if (m_Model->NewMountMonster) {
        ShowDescription();
        return;
    }
    StartMove();
    m_Model->PlayCommentatorVoice();
}

void HatchingBirthViewModel::CompleteMoveAnimation() {
    OnToAbility.Invoke();
}

void HatchingBirthViewModel::ShowDescription() {
    m_IsShowNewMonsterDescription.Set(true);
    m_Description = Make<UnidentifiedMountMonsterDescriptionViewModel>();
    m_Description->Setup(m_Model->NewMountMonster->Rarity, std::string(m_Model->NewMountMonster->Text));
    m_Description->OnStartLastRarityAnimation.Add(this, [this] {
        // The exchange lets only the first report through, so the commentator's line plays once.
        if (std::exchange(m_IsLastStarHeard, true))
            return;
        m_Description->SetCommentAnimation(IN_ANIMATION);
        m_Model->PlayCommentatorVoice();
    });
    m_Description->OnCompleteCommentAnimation.Add(this, [this] {
        if (std::exchange(m_IsCommentHeard, true))
            return;
        // Clicks count only from here, after the comment animation has finished.
        m_IsEnableNextClick = true;
        OnCompleteCommentAnimationEvent.Invoke();
    });
    m_Description->OnClickNext.Add(this, &HatchingBirthViewModel::OnClickDescriptionNext);
    m_NewMountMonsterDescription.Set(m_Description);
    m_Description->SetBaseAnimation(IN_ANIMATION);
    if (ResourceManager::IsValid())
        ResourceManager::I()->StartRoutine(RevealRarity());
    else
        RoutineHost::Global().Start(RevealRarity());
}

Routine HatchingBirthViewModel::RevealRarity() {
    // The wait comes from the birth asset, 0.4 seconds by default and 0 without the asset.
    co_await WaitSeconds(m_Model->GetDetailToRarityTime());
    if (m_Description)
        m_Description->StartRarityAnimation();
}

void HatchingBirthViewModel::OnClickDescriptionNext() {
    if (!m_IsEnableNextClick)
        return;
    // Cleared first, so that a second click cannot start the move again.
    m_IsEnableNextClick = false;
    m_Description->SetBaseAnimation(OUT_ANIMATION);
    m_Description->SetCommentAnimation(OUT_ANIMATION);
    StartMove();
}

void HatchingBirthViewModel::StartMove() {
    // The clip is emptied here and set a frame later in Move, so that the two changes reach the
    // listeners separately.
    m_BirthAnimation.Set(std::string());
    if (ResourceManager::IsValid())
        ResourceManager::I()->StartRoutine(Move());
    else
        RoutineHost::Global().Start(Move());
}

Routine HatchingBirthViewModel::Move() {
    // Holds a reference so that this object outlives the wait for the next frame.
    const Ptr<HatchingBirthViewModel> self(this);
    co_await NextFrame();
    const MountType mountType = MonsterMountType();
    m_BirthAnimation.Set(MOVE_ANIM + Strings::ToLower(EnumName(mountType)));
    if (m_MonsterRenderer)
        m_MonsterRenderer->SetMountMonsterAnimationClip(m_Model->GetMonsterMoveClip(mountType));
}

} // namespace Velk
