/*
 * Answers callers that ask whether a flick skill may be used.
 */
#pragma once

namespace Velk {

class EnchantStatus : public Object {
public:
    bool CanFlickSkill() const {
        VELK_PENDING("EnchantStatus::CanFlickSkill");
        return true;
    }
};

} // namespace Velk
