#pragma once

#include "app/dialogs/PopupScene.h"

namespace Velk {

class MultiJoinByNumberViewModel;

/// The dialog in which a player types a room's number to join it. The server decides whether the room may be joined.
class FriendBreedingJoinByNumberScene : public PopupScene<> {
public:
    static constexpr const char* LAYOUT = "New/Farm/Breeding/DialogBase_W920_H626_BreedingEnterNumber";
    static constexpr int32_t OPEN_SE = 1000012;
    /// Sent with the join's answer, which the friend breeding menu turns into the room's breeding screen.
    VELK_MEMBER_ENUM(SceneEvent, Join = 0);

    const Ptr<MultiJoinByNumberViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;
    void ResumeImpl() override;
    void OnCompleteOpenUI() override;

private:
    VELK_REFLECT(FriendBreedingJoinByNumberScene);

    Routine Join(int32_t number);

    Ptr<MultiJoinByNumberViewModel> m_ViewModel;
};

} // namespace Velk
