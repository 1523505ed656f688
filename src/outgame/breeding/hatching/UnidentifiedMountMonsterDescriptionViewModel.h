#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

struct NewMountMonsterEncounterModel;

/// The panel that introduces a mount monster met for the first time: its name, element, role, grade and text, with
/// its rarity revealed star by star and a comment line after the last star.
class UnidentifiedMountMonsterDescriptionViewModel final : public VelkViewModel {
public:
    static constexpr const char* COMMENT_ANIMATIONKEY = "start";

    void Setup(const NewMountMonsterEncounterModel& encounter);
    /// Only the rarity and the text, as a hatching knows them.
    void Setup(Velk::Rarity rarity, std::string text);
    /// Reveals as many stars as the rarity has; a second call reveals nothing more.
    void StartRarityAnimation() { m_AnimatedRarity.Set(m_Rarity.Get()); }
    /// Plays the comment clip again even when it was the last one played.
    void StartCommentAnimation();
    void SetCommentAnimation(std::string name) { m_CommentAnimation.Set(std::move(name)); }
    void SetBaseAnimation(std::string name) { m_BaseAnimation.Set(std::move(name)); }

    Velk::Rarity Rarity() const { return m_Rarity.Get(); }
    Velk::Rarity AnimatedRarity() const { return m_AnimatedRarity.Get(); }

    Action<> OnStartLastRarityAnimation;
    Action<> OnCompleteCommentAnimation;
    Action<> OnClickNext;

private:
    void OnClickNextEvent() { OnClickNext(); }
    /// The star of that number has started; the last one is announced.
    void OnStartRarityAnimation(int star);
    void CompleteCommentAnimation() { OnCompleteCommentAnimation(); }

    Property<std::string> m_Name{this, "Name"};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<WeaponType> m_Role{this, "Role"};
    Property<Velk::Rarity> m_Rarity{this, "Rarity"};
    Property<int32_t> m_Grade{this, "Grade"};
    Property<Velk::Rarity> m_AnimatedRarity{this, "AnimatedRarity"};
    Property<std::string> m_Description{this, "Description"};
    Property<std::string> m_CommentAnimation{this, "CommentAnimation"};
    Property<std::string> m_BaseAnimation{this, "BaseAnimation"};
    DataBinding::EventMethod m_OnClickNextEvent{this, "OnClickNextEvent",
                                                &UnidentifiedMountMonsterDescriptionViewModel::OnClickNextEvent};
    DataBinding::EventMethod m_OnStartRarityAnimation{
        this, "OnStartRarityAnimation", &UnidentifiedMountMonsterDescriptionViewModel::OnStartRarityAnimation};
    DataBinding::EventMethod m_CompleteCommentAnimation{
        this, "CompleteCommentAnimation", &UnidentifiedMountMonsterDescriptionViewModel::CompleteCommentAnimation};
};

} // namespace Velk
