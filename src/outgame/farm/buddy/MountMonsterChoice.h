#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

class DetailPopParameterMountMonster;
class FarmBuddyAssignViewModel;
class FarmSelectableMountMonsterInfo;
class MountMonsterInfo;

/// What the buddy choice and the breeding's parent choice do alike with the monsters they list.
namespace MountMonsterChoice {

/// A monster's detail as the lists page it: assigned marks on, the parameter-maximum mark off.
Ptr<MountMonsterInfo> DetailInfo(const Ptr<UserMountMonsterModel>& monster);
/// Empty for none.
std::string IdOf(const Ptr<UserMountMonsterModel>& monster);
/// The sorted entries that are monsters, the placeholder left out.
std::vector<Ptr<FarmSelectableMountMonsterInfo>> Listed(const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& sorted);

/// Opens the monster's detail over the list; a favourite mark changed there shows on the list once it closes.
void ShowDetail(const Object* owner, const Ptr<FarmBuddyAssignViewModel>& viewModel,
                const Ptr<UserMountMonsterModel>& monster);
/// Asks the server to turn the monster's favourite mark; the list reads the mark again from the registry either way,
/// so that it shows what the server last said.
void ToggleFavorite(const Object* owner, const Ptr<FarmBuddyAssignViewModel>& viewModel,
                    const Ptr<UserMountMonsterModel>& monster);
/// Lets a detail opened on one monster page through all the listed ones, from that one; -1 for the start when it
/// is not listed. The listed entry of the shown monster, or none.
Ptr<FarmSelectableMountMonsterInfo> PageThrough(DetailPopParameterMountMonster& detail,
                                                const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& listed);
/// The listed entry of the monster that a detail was last turned to, as its closing names it; none when that names
/// none or one that is not listed.
Ptr<FarmSelectableMountMonsterInfo> LastSelected(const Value& param,
                                                 const std::vector<Ptr<FarmSelectableMountMonsterInfo>>& listed);

} // namespace MountMonsterChoice
} // namespace Velk
