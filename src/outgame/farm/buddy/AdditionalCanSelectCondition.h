#pragma once

namespace Velk {

/// An extra rule of whether a list entry may be chosen, and what covers its thumbnail when it may not.
class AdditionalCanSelectCondition : public Object {
public:
    virtual bool CanSelect() const = 0;
    /// None unless a rule says otherwise.
    virtual std::optional<std::string> DisplayOverlayText() const { return std::nullopt; }
};

} // namespace Velk
