#pragma once

namespace Velk {

VELK_ENUM(InAppNotificationType, SideQuestAcceptable = 0, SideQuestClear = 1, MissionClear = 2, FastTravelActivate = 3,
          InviteMultiDungeon = 4, InviteFriendBreeding = 5, FarmUpdate = 6, BreederMissionComplete = 7, Other = 8);

/// Fills in one of the notification banner's views.
class INotificationContent {
public:
    virtual ~INotificationContent() = default;
    virtual void Setup(InAppNotificationType type, const std::string& description) = 0;
};

/// A content that also reads the entry's parameter, after Setup.
class IRequireParamNotification {
public:
    virtual ~IRequireParamNotification() = default;
    virtual void SetupParam(const Ptr<Object>& parameter) = 0;
};

/// A content that plays a clip of its own in place of the banner's.
class IHasUniqueAnimationKey {
public:
    virtual ~IHasUniqueAnimationKey() = default;
    virtual std::string GetAnimationKey() const = 0;
};

} // namespace Velk
