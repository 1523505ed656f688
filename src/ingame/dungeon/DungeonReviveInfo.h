#pragma once

namespace Velk {

struct ReviveConfigModel;

/// The revive rules of the running quest, with the revivals and rescues so far.
class DungeonReviveInfo final : public Object {
public:
    explicit DungeonReviveInfo(Ptr<ReviveConfigModel> config) : m_Config(std::move(config)) {
        VELK_PENDING("DungeonReviveInfo");
    }

private:
    Ptr<ReviveConfigModel> m_Config;
};

} // namespace Velk
