#include "outgame/shops/CharacterShopCutScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "engine/core/format/Format.h"
#include "outgame/gacha/UIGachaEmission.h"
#include "outgame/lists/MountTypeExtension.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/CharacterShop/UICharacterShopResult";
constexpr int LAYOUT_PRIORITY = 1;
constexpr float SCENE_TYPE_BLEND = 1.2F;
constexpr int32_t ANY_OTHER_SE = 9040035;

/// The arrival sounds by mount type: of a female character, and of any other.
struct ScoutSounds {
    MountType mountType;
    int32_t female;
    int32_t other;
};
constexpr ScoutSounds SCOUT_SOUNDS[] = {
    {MountType::Strike, 9040027, 9040035},
    {MountType::Power, 9040029, 9040032},
    {MountType::Wide, 9040030, 9040033},
    {MountType::HeavyMagic, 9040031, 9040034},
};

const char* ShortName(Gender gender) {
    switch (gender) {
    case Gender::Female:
        return "f";
    case Gender::Male:
        return "m";
    default:
        return "";
    }
}

} // namespace

VELK_REGISTER(CharacterShopCutScene) {
    VELK_SCENE_EVENT(CharacterShopCutScene::NAME_FRAME_ACTIVATE_EVENT, OnNameActivate);
    VELK_SCENE_EVENT(CharacterShopCutScene::Event::PlayCurrentCharaVoice, PlayCurrentCharaVoice);
    VELK_SCENE_EVENT(CharacterShopCutScene::Event::PlayCurrentCharaSE, PlayCurrentCharaSE);
}
VELK_REGISTER(CharacterShopCutSceneParameter) {}

void CharacterShopCutSceneViewModel::Setup(std::string name, std::string prefixName, Rarity rarity,
                                           ElementalType element, WeaponType weapon) {
    m_CharacterName.Set(std::move(name));
    m_CharacterPrefixName.Set(std::move(prefixName));
    m_Rarity.Set(ToNumber(rarity));
    m_ElementalType.Set(ToNumber(element));
    m_WeaponType.Set(ToNumber(weapon));
}

void CharacterShopCutSceneViewModel::SetWoFadeColor(float r, float g, float b, float a) {
    m_WoFadeColor.Set(Format("{},{},{},{}", r, g, b, a));
}

std::string CharacterShopCutScene::ClipName(Gender gender, MountType mountType, int32_t bodyShape, Rarity rarity) {
    return Format("g{0}_{1:D2}_{2:D2}_{3:D1}", ShortName(gender), ToNumber(mountType), bodyShape,
                  rarity == Rarity::Star4 ? 0 : 1);
}

int32_t CharacterShopCutScene::GetScoutSE(Gender gender, MountType mountType) {
    for (const ScoutSounds& sounds : SCOUT_SOUNDS) {
        if (sounds.mountType == mountType)
            return gender == Gender::Female ? sounds.female : sounds.other;
    }
    return ANY_OTHER_SE;
}

Routine CharacterShopCutScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_Instance = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    // Until a character is set up, and when none can be, the tap still closes the cut scene.
    m_ViewModel = Make<CharacterShopCutSceneViewModel>();
    m_ViewModel->OnClickScreenTap.Add(this, &CharacterShopCutScene::OnClickScreenTap);
    m_Instance->SetViewModel(m_ViewModel);
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Gacha, SCENE_TYPE_BLEND);
    m_CharacterSEDict.clear();
    if (param) {
        for (const Ptr<PlayableCharacterModel>& model : param->Models) {
            if (!model)
                continue;
            m_CharacterQueue.push_back(model->PlayableCharacterId);
            const Ptr<CharacterModel> character = model->Character();
            const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
            if (model->Rarity == Rarity::Star4)
                m_CharacterSEDict[model->CharacterId] =
                    GetScoutSE(profile ? profile->Gender : Gender::Other, model->MountType);
        }
        if (!param->HalfDirection)
            SoundManager::PushMusic(MUSIC);
    }
    // A layout that cannot be loaded counts as loaded, so this always goes on.
    co_await WaitUntil([instance = m_Instance] { return instance->IsLoaded(); });
    if (!m_CharacterQueue.empty()) {
        const int32_t first = m_CharacterQueue.front();
        m_CharacterQueue.pop_front();
        SetupCharacter(first);
    }
    if (param && param->HalfDirection) {
        m_ViewModel->SetDoorEffectActive(false);
        m_ViewModel->SetWoFadeColor(0, 0, 0, 1);
    }
    // Without the stage's timeline, which would raise it at the right moment of the motion, the name shows at once.
    OnNameActivate();
    if (param)
        param->OnCutSceneStart();
}

void CharacterShopCutScene::SetupCharacter(int32_t playableCharacterId) {
    const Ptr<Parameter> param = Param();
    if (!param)
        return;
    const auto found = std::ranges::find_if(param->Models, [&](const Ptr<PlayableCharacterModel>& model) {
        return model && model->PlayableCharacterId == playableCharacterId;
    });
    if (found == param->Models.end())
        return;
    const PlayableCharacterModel& model = **found;
    m_CurrentCharacterId = model.CharacterId;
    m_CurrentPlayableCharacterId = model.PlayableCharacterId;
    const Ptr<CharacterModel> character = model.Character();
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    const auto viewModel = Make<CharacterShopCutSceneViewModel>();
    viewModel->Setup(profile     ? std::string(profile->Name)
                     : character ? std::string(character->Name)
                                 : std::string(),
                     character ? std::string(character->AnotherName) : std::string(), model.Rarity, model.ElementalType,
                     MountTypeExtension::ToWeaponType(model.MountType));
    viewModel->OnClickScreenTap.Add(this, &CharacterShopCutScene::OnClickScreenTap);
    m_ViewModel->Dispose();
    m_ViewModel = viewModel;
    m_Instance->SetViewModel(viewModel);
    ShowModel(model);
}

void CharacterShopCutScene::ShowModel(const PlayableCharacterModel& model) {
    if (!m_ModelRenderer)
        if (const auto found = FindComponentsUI<UIModelRenderer>(Inactive::Include); !found.empty())
            m_ModelRenderer = found.front();
    if (!m_ModelRenderer)
        return;
    m_ModelRenderer->Clear();
    const Ptr<CharacterModel> character = model.Character();
    if (character && ResourceManager::IsValid())
        m_ModelRenderer->LoadAndControllCharacterModel(character, UIGachaEmission::SampleWeaponOf(model), false);
}

void CharacterShopCutScene::OnClickScreenTap() {
    if (m_Completing)
        return;
    if (m_CharacterQueue.empty()) {
        m_Completing = true;
        Complete();
        return;
    }
    const int32_t next = m_CharacterQueue.front();
    m_CharacterQueue.pop_front();
    SetupCharacter(next);
    m_ViewModel->SetNameFrameActive(false);
    m_ViewModel->SetDoorEffectActive(false);
    OnNameActivate();
}

bool CharacterShopCutScene::OnNameActivate() {
    m_ViewModel->SetNameFrameActive(true);
    return true;
}

bool CharacterShopCutScene::PlayCurrentCharaVoice() {
    SoundManager::PlayVoice(m_CurrentCharacterId, VOICE_NUMBER, 0);
    return true;
}

bool CharacterShopCutScene::PlayCurrentCharaSE() {
    if (const auto sound = m_CharacterSEDict.find(m_CurrentCharacterId); sound != m_CharacterSEDict.end())
        SoundManager::PlaySEforUX(sound->second, 1, 1);
    return true;
}

void CharacterShopCutScene::FinishImpl() {
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Gacha, SCENE_TYPE_BLEND);
    const Ptr<Parameter> param = Param();
    if (param && !param->HalfDirection)
        SoundManager::ExitMusic();
    if (param)
        param->OnComplete();
}

} // namespace Velk
