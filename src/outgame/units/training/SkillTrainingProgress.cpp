/*
 * Looks up the wording of the training screens, each method returning one entry of the text store
 * by its id. Nothing is cached here, so a caller gets what the store returns at the moment of the
 * call. The ids come from several groups (page, status, heading, button, system), and the group
 * decides which TextHolder call reads it.
 */
#include "outgame/units/training/SkillTrainingProgress.h"

#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

std::string SkillTrainingText::Training() {
    return TextHolder::Get(TextIdPage::InTeaching);
}
std::string SkillTrainingText::Trained() {
    return TextHolder::StatusTxt(TextIdStatus::Instructed);
}
std::string SkillTrainingText::NoTrainableAbility() {
    return TextHolder::StatusTxt(TextIdStatus::TypeMisMatch);
}
std::string SkillTrainingText::NoEmptySlot() {
    return TextHolder::StatusTxt(TextIdStatus::NoPossession);
}
std::string SkillTrainingText::TopTitle() {
    return TextHolder::HeadingTxt(TextIdHeading::TeachingAbility);
}
std::string SkillTrainingText::MonsterSelectTitle() {
    return TextHolder::HeadingTxt(TextIdHeading::SelectBuddySkillTraining);
}
std::string SkillTrainingText::CharacterSelectTitle() {
    return TextHolder::Get(TextIdPage::SelectCharacter);
}
std::string SkillTrainingText::ConfirmationTitle() {
    return TextHolder::HeadingTxt(TextIdHeading::FinalConfirmation);
}
std::string SkillTrainingText::BulkTrainingTitle() {
    return TextHolder::ButtonTxt(TextIdButton::RecommendedTeaching);
}
// The two texts of one notice: its title is taken from the button texts, its message from the
// system texts.
std::string SkillTrainingText::NoCharacterExistsTitle() {
    return TextHolder::ButtonTxt(TextIdButton::OK3);
}
std::string SkillTrainingText::NoCharacterExistsMessage() {
    return TextHolder::SystemTxt(TextIdSystem::NohaveTeachCharacter);
}

} // namespace Velk
