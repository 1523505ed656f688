#pragma once

namespace Velk {

class DungeonGenerateAutoAdditionalData;
class DungeonGenerateInfoData;
class DungeonPartInstallData;

/// The parts of one layout and the area of its start part.
struct DungeonInstalledPartsData final : Object {
    std::vector<Ptr<DungeonPartInstallData>> list;
    /// The area id of the start part; -1 for none.
    int32_t startInstallDataNo = -1;
};

/// One layout of a floor: an ordinary floor has one, the final floor of an auto-generated dungeon one per boss round.
struct DungeonFloorLayoutData final : Object {
    int32_t no = 1;
    Ptr<DungeonInstalledPartsData> installPartsData = Make<DungeonInstalledPartsData>();
    Ptr<DungeonGenerateAutoAdditionalData> additionalData;
};

/// The layouts of the current floor.
class DungeonFloorLayout final : public Object {
public:
    explicit DungeonFloorLayout(std::vector<Ptr<DungeonFloorLayoutData>> dataList) : m_DataList(std::move(dataList)) {}

    /// The first layout of that number; without one a new layout numbered 1 with no parts and no additional data.
    Ptr<DungeonFloorLayoutData> Get(int32_t no) const;
    const std::vector<Ptr<DungeonFloorLayoutData>>& DataList() const { return m_DataList; }

private:
    std::vector<Ptr<DungeonFloorLayoutData>> m_DataList;
};

/// Turns a floor's installations into its layouts.
namespace DungeonFloorLayoutBuilder {

std::vector<Ptr<DungeonFloorLayoutData>> Build(const Ptr<DungeonGenerateInfoData>& generateInfo);
/// One record per installation, in order.
std::vector<Ptr<DungeonPartInstallData>> ConvertToInstallDataList(const DungeonGenerateInfoData& generateInfo);

} // namespace DungeonFloorLayoutBuilder

} // namespace Velk
