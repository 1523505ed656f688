/*
 * Converts a floor's installations into records and groups these into layouts that can be looked
 * up by number. IsUseSingleLayout decides the grouping: one layout per record, or one layout
 * numbered 1 that holds them all. Layouts keep the converted records by pointer, so nothing is
 * duplicated in their part lists.
 */
#include "ingame/dungeon/DungeonFloorLayout.h"

#include "data/dungeons/DungeonInstallationRecords.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"

namespace Velk {

// A miss yields a fresh object that is not added to m_DataList, so the result is never null but
// changes made to it are lost. Asking for 3 where just 1 and 2 exist returns a layout whose no is
// 1.
Ptr<DungeonFloorLayoutData> DungeonFloorLayout::Get(int32_t no) const {
    for (const Ptr<DungeonFloorLayoutData>& layout : m_DataList)
        if (layout && layout->no == no)
            return layout;
    return Make<DungeonFloorLayoutData>();
}

namespace DungeonFloorLayoutBuilder {

std::vector<Ptr<DungeonPartInstallData>> ConvertToInstallDataList(const DungeonGenerateInfoData& generateInfo) {
    std::vector<Ptr<DungeonPartInstallData>> records;
    for (const Ptr<DungeonPartInstallationModel>& installation : generateInfo.DungeonPartInstallations) {
        if (!installation)
            continue;
        const auto record = Make<DungeonPartInstallData>();
        record->SetupPartInstallation(*installation);
        records.push_back(record);
    }
    return records;
}

std::vector<Ptr<DungeonFloorLayoutData>> Build(const Ptr<DungeonGenerateInfoData>& generateInfo) {
    std::vector<Ptr<DungeonFloorLayoutData>> layouts;
    if (!generateInfo)
        return layouts;
    const auto all = Make<DungeonGenerateAutoAdditionalData>();
    all->InstallDataList() = ConvertToInstallDataList(*generateInfo);
    // The first installation marked as entrance wins; with none marked the start area stays 0.
    int32_t entranceArea = 0;
    for (const Ptr<DungeonPartInstallationModel>& installation : generateInfo->DungeonPartInstallations)
        if (installation && installation->IsFloorEntrance) {
            entranceArea = installation->AreaId;
            break;
        }
    if (generateInfo->IsUseSingleLayout()) {
        // Each layout starts in its own record's area, not the entrance's, and takes its number
        // from layoutNo, not from the position in the list.
        for (const Ptr<DungeonPartInstallData>& record : all->InstallDataList()) {
            const auto layout = Make<DungeonFloorLayoutData>();
            layout->no = record->layoutNo;
            layout->installPartsData->list = {record};
            layout->installPartsData->startInstallDataNo = record->AreaId;
            layout->additionalData = Make<DungeonGenerateAutoAdditionalData>();
            layout->additionalData->Copy(*all, record->AreaId);
            layouts.push_back(layout);
        }
        return layouts;
    }
    const auto layout = Make<DungeonFloorLayoutData>();
    layout->no = 1;
    layout->installPartsData->list = all->InstallDataList();
    layout->installPartsData->startInstallDataNo = entranceArea;
    layout->additionalData = Make<DungeonGenerateAutoAdditionalData>();
    layout->additionalData->Copy(all);
    layouts.push_back(layout);
    return layouts;
}

} // namespace DungeonFloorLayoutBuilder

} // namespace Velk
