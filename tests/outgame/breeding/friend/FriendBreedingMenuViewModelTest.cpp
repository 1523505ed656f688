/*
 * Checks the friend breeding menu without a scene or server: a badge source is changed and the
 * view model's badge is read back, then commands are invoked by name and the handlers they reach
 * are recorded.
 */
#include "outgame/breeding/friend/FriendBreedingMenuViewModel.h"

#include "data/boot/CommonResourceModel.h"
#include "framework/binding/model/Events.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

Ptr<BadgeModel> Invitations(int32_t count) {
    // An invitation badge that is enabled only for a positive count, so Invitations(1) is enabled
    // with count 1.
    auto badge = Make<BadgeModel>();
    badge->Type = BadgeType::MountMonsterTopBreedingInvitation;
    badge->Enable = count > 0;
    badge->Count = count;
    return badge;
}

TEST(FriendBreedingMenuViewModelTest, TheInvitationBadgeFollowsTheBadgeModelFromNoneToABadgeAndBack) {
    const auto badge = Make<SimpleModel<Ptr<BadgeModel>>>();
    const auto menu = Make<FriendBreedingMenuViewModel>();
    menu->Setup(2, badge);
    EXPECT_EQ(menu->FriendBreedingRemains(), 2);
    ASSERT_TRUE(menu->InvitationBadge());
    EXPECT_FALSE(menu->InvitationBadge()->IsEnabled()) << "no badge of invitations in the registry";

    badge->Update(Invitations(1));
    EXPECT_TRUE(menu->InvitationBadge()->IsEnabled()) << "an invitation arrived while the menu was away";
    badge->Update(nullptr);
    EXPECT_FALSE(menu->InvitationBadge()->IsEnabled());
}

TEST(FriendBreedingMenuViewModelTest, EachButtonRaisesItsOwnEvent) {
    const auto menu = Make<FriendBreedingMenuViewModel>();
    // The events need no badge source, so null is passed here.
    menu->Setup(0, nullptr);
    std::string raised;
    menu->OnClickCreateRoom = {[&] { raised += "create "; }};
    menu->OnClickJoinRoom = {[&] { raised += "invitations "; }};
    menu->OnClickJoinByNumber = {[&] { raised += "number "; }};
    // The call order differs from the order of assignment, so the recorded string shows which
    // handler each name reached: ClickJoinRoom must append "invitations ".
    for (const char* command : {"ClickJoinByNumber", "ClickCreateRoom", "ClickJoinRoom"})
        EventProviderExtensions::SafeInvoke(menu->GetEventProvider(command));
    EXPECT_EQ(raised, "number create invitations ");
}

} // namespace
} // namespace Velk
