#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

struct CharacterQuestGroupModel;

/// What still locks a character quest group; its scout button hands the group back to the list below, which opens
/// the shop with the characters that the group needs.
class CharacterQuestReleaseConditionDialogSceneScene : public UIScene<CharacterQuestGroupModel> {
public:
    VELK_MEMBER_ENUM(Event, ClickScout = 0);
    static constexpr const char* LAYOUT = "New/Quest/DialogBase_W920_H626_CharacterQuestReleaseCondition";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(CharacterQuestReleaseConditionDialogSceneScene);
};

} // namespace Velk
