/*
 * Fills the skill detail's properties and steers its 3D preview. Setup stores the skill and level
 * that PlayPreview later reads, so a replay needs no arguments. The unit and the skill to perform
 * reach the renderer's view model separately, through SetupPreviewModel and SetSkillParam.
 */
#include "outgame/units/SkillDetailPopViewModel.h"

#include "actors/character/Character.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {
namespace {

bool IsFlick(ComboCommandType type) {
    return type == ComboCommandType::FlickForward || type == ComboCommandType::FlickLeft ||
           type == ComboCommandType::FlickRight || type == ComboCommandType::FlickBack;
}

} // namespace

// The renderer's view model has to exist from the start, because Setup calls PlayPreview, which
// uses Model() without a null check.
SkillDetailPopViewModel::SkillDetailPopViewModel() {
    m_Model.Set(Make<UIModelRendererViewModel>());
}

Ptr<UIModelRendererViewModel> SkillDetailPopViewModel::Model() const {
    return m_Model.Get().As<UIModelRendererViewModel>();
}

// The info must not be null, though its Skill may be: name, command and description then keep
// their earlier values.
void SkillDetailPopViewModel::Setup(const std::string& title, const Ptr<PlayerSkillInfo>& info) {
    m_Skill = info->Skill;
    m_SkillLevel = info->Level();
    m_Title.Set(title);
    // Reads m_Skill and m_SkillLevel, so it has to come after both are set.
    PlayPreview();
    if (m_Skill) {
        m_SkillName.Set(m_Skill->Name);
        m_ComboCommandType.Set(m_Skill->CommandType);
        m_Description.Set(m_Skill->Description);
    }
    // Hidden first and shown again only for flick skills, so a view model reused for another kind
    // of skill does not keep the old SP and level on show.
    m_ConsumedSpActive.Set(false);
    m_LevelActive.Set(false);
    m_TotalLevelActive.Set(info->IsTotalLevel());
    // Level 0 is ranked as level 1.
    m_SkillRank.Set(PlayerSkillUtils::ConvertTotalLevelToRank(Database::I().PlayerSkillCommonDatas().All(),
                                                              std::max(1, info->Level())));
    if (m_Skill && IsFlick(m_Skill->CommandType)) {
        // The info's own status takes precedence over the skill's; with neither, the SP cost shows
        // as 0.
        const Ptr<PlayerSkillStatusModel> status = info->Status ? info->Status : m_Skill->PlayerSkillStatus();
        m_ConsumedSp.Set(status ? status->ConsumedSp : 0);
        m_ConsumedSpActive.Set(true);
        m_Level.Set(info->Level());
        m_MaxLevel.Set(info->MaxLevel());
        m_LevelActive.Set(info->Level() > 0);
    }
    m_EasyBreakActivate.Set(false);
    m_EasyBreakMonsters.Clear();
}

void SkillDetailPopViewModel::SetupPreviewModel(const Ptr<PlayableCharacterModel>& previewCharacter,
                                                const Ptr<MountMonsterModel>& previewMonster,
                                                const std::vector<Ptr<PlayerSkillInfo>>& skills) {
    const auto unit = Make<UIModelRendererSkillPlayerParam>();
    unit->PlayableCharacter = previewCharacter;
    unit->MountMonster = previewMonster;
    for (const Ptr<PlayerSkillInfo>& info : skills)
        unit->Skills.push_back(info->Skill);
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(unit);
    Model()->Setup(renderData);
}

void SkillDetailPopViewModel::PlayPreview() {
    const auto param = Make<UIModelRendererPlayerSkillBindParam>();
    param->Skill = m_Skill;
    param->Level = std::max(1, m_SkillLevel);
    Model()->SetSkillParam(param);
}

void SkillDetailPopViewModel::StopPreview() {
    // A fresh parameter carries no skill from this view model, while m_Skill stays, so PlayPreview
    // can start it again.
    Model()->SetSkillParam(Make<UIModelRendererPlayerSkillBindParam>());
}

} // namespace Velk
