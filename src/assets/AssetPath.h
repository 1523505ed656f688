#pragma once

#include "assets/AssetPathCategory.h"

/// The bundle and asset names of everything that the game loads from bundles, by category:
///
///     AssetPath::MonsterIcon::NameData(12)     // {"ui/monster/icon/m_0000012", "m_0000012"}
namespace Velk::AssetPath {

using AbilityIcon = Category<"ui/ability/icon/abi_{0:D6}", int32_t>;
using AccessoryIcon_L = Category<"ui/accessory/largeicon/acc_{0:D13}_l", uint64_t>;
using AccessroyIcon_N = Category<"ui/accessory/normalicon/acc_{0:D13}", uint64_t>;
/// AI kind ("opt" companion monster, "mns" enemy, "cmn" search), AI id.
using AIBT = Category<"ai/{0}_{1:D6}", Name, int32_t>;
/// Sprite-atlas tag in lower case.
using Atlas = Category<"ui/atlas/{0}", Name>;
using BreederMission = Category<"ui/home/breedermission/{0}", Name>;
/// Size ("large" or "small"), emblem icon id.
using BreederMissionEmblem = Grouped<"ui/item/breedermissionemblem/{0}/bme_{1:D6}", "bme_{0:D6}", Name, int32_t>;
using BreederMissionHint = Category<"ui/home/breedermissionhint/{0}", Name>;
using Bullet = Category<"bullet/{0}", Name>;
using Camera = Category<"camera/{0}", Name>;
using CameraCut = Category<"gacha/cameracut/{0}", Name>;
using CharacterIcon = Category<"ui/character/icon/h_{0:D6}", int32_t>;
using CharacterImage = Category<"ui/character/image/characterimg_{0:D8}", int32_t>;
/// Usage ("banner" or "list_item"), elemental type.
using CharacterQuestBg = Category<"ui/questmenu/characterquest/characterquest_{0}_bg_{1:D2}", Name, int32_t>;
using CharacterShopBanner = Localized<"ui/charactershop/banner/charactershop_banner_{0:D7}", "_en", int32_t>;
using CharacterShopTop = Localized<"ui/charactershop/top/charactershop_top_{0:D7}", "_en", int32_t>;
using CommonAsset = SharedBundle<"map/common/asset">;
/// Dungeon part visual name in lower case.
using DungeonAsset = WholeBundle<"map/dungeon/asset/{0}", Name>;
using DungeonScene = Category<"map/dungeon/scene/{0:D11}", uint64_t>;
using DungeonVisualPreset = Category<"map/dungeon/preset/dungeonvisualpreset_{0}", Name>;
using Effect = Category<"effect/{0}", Name>;
using Egg = Category<"ui/item/egg/egg_{0:D5}", int32_t>;
using EmoteIconBalloon = Category<"ui/episode/emoteicon/balloon/episodecharaemoteiconballoon_{0:D3}", int32_t>;
/// Motion id, kind ("transition" or "motion").
using Enemy_Animation = Category<"character/enemy/animation/en_{0:D6}_{1}_list", int32_t, Name>;
/// Sequence or motion id, kind ("seq" or "motion").
using Enemy_Attack = Category<"character/enemy/attack/en_{0:D6}_{1}_list", int32_t, Name>;
using Enemy_Episode = Category<"character/enemy/episode/{0}", Name>;
/// Sequence or motion id, kind ("seq" or "motion").
using Enemy_OptionSkill = Category<"character/enemy/optionskill/en_{0:D6}_{1}_list", int32_t, Name>;
using Enemy_Sequence = Category<"character/enemy/sequence/en_{0:D6}_seq_list", int32_t>;
using EntireMapBackground = Category<"ui/entiremap/background/entire_background_{0}", Name>;
using Episode_BG_Chapter = Category<"episode/texture/bg/chapter/episode_bg_cpt{0}_{1}_{2}", Name, Name, Name>;
using Episode_BG_Character = Category<"episode/texture/bg/character/episode_bg_chr{0}_{1}_{2}", Name, Name, Name>;
using Episode_BG_Event = Category<"episode/texture/bg/event/episode_bg_evt{0}_{1}_{2}", Name, Name, Name>;
using Episode_BgPrefab = Category<"episode/effectbg/bgprefab/{0}", Name>;
using Episode_Character =
    Category<"episode/texture/character/episode_character_{0:D5}{1:D3}_{2:D3}", int32_t, int32_t, int32_t>;
using Episode_CharacterParam = Category<"episode/displayconfig/characterparam/h_charaid_config_{0:D9}", int32_t>;
using Episode_CharacterTypeParam =
    Category<"episode/displayconfig/charactertypeparam/h_type_config_{0:D2}_{1:D2}", int32_t, int32_t>;
/// Data-set name in lower case.
using Episode_DataSet = Localized<"episode/dataset/{0}", "_en", Name>;
using Episode_Emotion = Category<"episode/emotion/episode_emotion_{0:D3}", int32_t>;
using Episode_Item = Category<"episode/texture/item/episode_item_{0:D6}", int32_t>;
using Episode_LightSetting = Category<"episode/map/lightsetting/episode_light_{0:D3}", int32_t>;
using Episode_MapSetting = Category<"episode/map/mapsetting/episode_map_{0:D3}", int32_t>;
using Episode_MonsterModelParam = Category<"episode/displayconfig/monstermodelparam/m_modelid_config_{0:D9}", int32_t>;
using Episode_MonsterTypeParam = Category<"episode/displayconfig/monstertypeparam/m_type_config_{0:D9}", int32_t>;
using Episode_MountMonsterTypeParam =
    Category<"episode/displayconfig/mountmonstertypeparam/mm_type_config_{0:D2}", int32_t>;
using Episode_Prop_Model = Category<"episode/prop/model/prop_{0:D4}", int32_t>;
using Episode_Prop_Motion = Category<"episode/prop/motion/{0}", Name>;
using EpisodeMapAsset = WholeBundle<"episode/map/asset/{0}", Name>;
/// Map scene id, episode number.
using EpisodeScene = Category<"episode/scene/{0:D11}_ep_{1:D3}", uint64_t, int32_t>;
using EventGroupBanner = Category<"ui/questmenu/eventgroupbanner/event_banner_{0:D5}", int32_t>;
using FaceAtlas = Category<"character/faceatlas/{0}", Name>;
using FarmAnimationSet = WholeBundle<"farm/animationset/{0}", Name>;
using FarmAsset = WholeBundle<"map/town/asset/tw102/{0:D5}", int32_t>;
using FarmBreeding = Category<"farm/breeding/{0}", Name>;
/// Prefix, name.
using FarmFieldAnimation = Category<"farm/field/animation/{0}_{1}", Name, Name>;
using FarmFieldModel = Category<"farm/field/model/{0}", Name>;
using FarmHatching = Category<"farm/hatching/{0}", Name>;
using FarmInfoImage = Category<"ui/farm/farminfoimage/outgame_img_farm_info_{0:D2}", int32_t>;
using FarmScenePrefab = Category<"farm/sceneprefab/{0}", Name>;
using FarmTraining = Category<"ui/farm/training/frm_train_{0:D4}", int32_t>;
using FarmTrainingStart = Category<"farm/trainingstart/{0}", Name>;
using FieldAsset = WholeBundle<"map/field/asset/{0}", Name>;
using FieldScene = Category<"map/field/scene/{0:D11}", uint64_t>;
using GachaAnimation = SharedBundle<"gacha/animation">;
/// Character icon id, image number.
using GachaCharacter = Category<"gacha/character/gacha_character_h_{0:D6}_{1:D3}", int32_t, int32_t>;
using GachaImage = Category<"gacha/texture/{0}", Name>;
using GachaScene = Category<"gacha/scene/{0}", Name>;
/// Gimmick asset name in lower case.
using Gimmick = Category<"map/gimmick/{0}", Name>;
using GraphicsCommon = SharedBundle<"graphics_common">;
using HomeAsset = WholeBundle<"map/town/asset/tw101/{0}", Name>;
/// Personality, body shape, clip number.
using Human_Talk_Common = Category<"character/human/talk/common/h_{0:D2}_{1:D2}_{2:D3}", int32_t, int32_t, int32_t>;
/// Personality, body shape, clip number.
using Human_Talk_Common_Set =
    Category<"character/human/talk/common_set/h_{0:D2}_{1:D2}_{2:D3}", int32_t, int32_t, int32_t>;
using Human_Talk_DataCommon =
    Category<"character/human/talk/datacommon/h_{0:D2}_{1:D2}_{2:D3}", int32_t, int32_t, int32_t>;
using Human_Talk_EpisodeUnique_Set = Category<"character/human/talk/episodeunique_set/{0}", Name>;
/// Gender, mount type, body shape.
using Human_Talk_PartyTop =
    Category<"character/human/talk/partytop/pt_{0:D2}_{1:D2}_{2:D2}", int32_t, int32_t, int32_t>;
/// Model id, clip number.
using Human_Talk_Unique = Category<"character/human/talk/unique/h_{0:D6}_{1:D3}", int32_t, int32_t>;
/// Character profile id, clip number.
using Human_Talk_Unique_Set = Category<"character/human/talk/unique_set/h_{0:D6}_{1:D3}", int32_t, int32_t>;
using HumanModel = Category<"character/human/model/h_{0:D6}", int32_t>;
using HumanModel_Outgame = Category<"character/human/outgamemodel/h_{0:D6}_og", int32_t>;
using ItemSymbol = Category<"ui/item/itemsymbol/icon/symbol_{0:D3}", int32_t>;
using LimitBreakMaterialIcon = Category<"ui/item/limitbreakmaterial/lim_{0:D4}", int32_t>;
using MapData = Category<"map/data/{0}", Name>;
using MaterialIcon = Category<"ui/item/material/mat_{0:D5}", int32_t>;
using MiniMapDungeon = WholeBundle<"ui/minimap/fieldtexture/dungeon/{0}", Name>;
using MiniMapField = Category<"ui/minimap/fieldtexture/field/{0}", Name>;
using MiniMapSetting = Category<"map/field/minimapsetting/{0}", Name>;
using Monster_Talk_EpisodeUnique = Category<"character/monster/talk/episodeunique/{0}", Name>;
/// Motion id, clip id.
using Monster_Talk_Unique = Category<"character/monster/talk/unique/m_{0:D7}_{1:D3}", int32_t, int32_t>;
using MonsterIcon = Category<"ui/monster/icon/m_{0:D7}", int32_t>;
using MonsterModel = Category<"character/monster/model/m_{0:D7}", int32_t>;
using MonsterPatternTexture = Category<"character/monster/patterntexture/m_ptn_{0}", Name>;
using MountMonster_Talk_AnimationSet = Category<"character/monster/talk/animationset/m_{0:D2}", int32_t>;
/// Mount type, clip id.
using MountMonster_Talk_Common =
    Category<"character/monster/talk/mountmonstercommon/m_{0:D2}_{1:D3}", int32_t, int32_t>;
/// Usage ("topbanner" or "logo"), image id.
using PackageQuest = Localized<"ui/questmenu/packagequest/packagequest_{0}_{1:D7}", "_en", Name, int32_t>;
/// Body ("m" or a gender text), number, number, kind ("transition", "motion" or "submotion"), suffix.
using Player_Animation =
    Category<"character/player/animation/p{0}_{1:D2}_{2:D6}_{3}_list{4}", Name, int32_t, int32_t, Name, Name>;
/// Mount type, attack id, suffix.
using Player_Attack =
    Grouped<"character/player/attack/mount{0:D2}/attack_{1:D8}{2}", "attack_{0:D8}{1}", int32_t, int32_t, Name>;
using Player_Episode = Category<"character/player/episode/{0}", Name>;
using Player_Sequence = Category<"character/player/sequence/pm_{0:D2}_{1:D6}_seq_list", int32_t, int32_t>;
/// Mount type, talk id, suffix.
using Player_Talk =
    Grouped<"character/player/talk/mount{0:D2}/talk_{1:D8}{2}", "talk_{0:D8}{1}", int32_t, int32_t, Name>;
using Player_Town = Category<"character/player/town/{0}", Name>;
/// List group, list name.
using PreDownload = Grouped<"system/predownload/{0}/{1}", "{0}", Name, Name>;
using QuestGroupIcon = Category<"ui/questmenu/questgroupicon/quest_{0:D5}", int32_t>;
using QuestMenuMapImage = Category<"ui/questmenu/questmenumapimage/{0:D6}", int32_t>;
using QuestOnlyItem = Category<"ui/item/questonlyitem/qonly_{0:D4}", int32_t>;
/// Image id, usage ("top", "banner", "banner2" or "buttonicon").
using RankingQuest = Category<"ui/rankingquest/rq_{0:D7}_{1}", int32_t, Name>;
/// Episode kind, part, chapter, story.
using Scenario = Localized<"episode/scenario/{0}_{1}_{2}_{3}", "-en", Name, Name, Name, Name>;
using Shader = SharedBundle<"shader">;
using ShopCameraClip = Category<"gacha/cameraclip/cam_{0}", Name>;
/// Bank kind in lower case, sound id.
using Sound = Category<"sound/{0}_{1:D8}", Name, int32_t>;
using Stamp = Category<"ui/stamp/{0}", Name>;
using StartupDialog = Category<"system/startupdialog/{0}", Name>;
using Tips = Category<"ui/tips/{0}", Name>;
using Title = Category<"ui/title/tit_{0:D8}", int32_t>;
/// Performance ("arrival" or "departure"), cut name.
using TownFieldAnimation = Category<"town/field/animation/{0}_{1}", Name, Name>;
using TownScene = Category<"map/town/scene/{0:D11}", uint64_t>;
using UI_Character_Animation = Category<"ui/character/animation/{0}", Name>;
using UI_Prefabs = Category<"ui/prefabs/{0}", Name>;
using UI_Tutorial = Category<"ui/tutorial/{0}", Name>;
using UniqueMotionList = Category<"character/human/uniquemotionlist/{0}", Name>;
using UpgradeMaterial = Category<"ui/item/upgradematerial/upg_{0:D5}", int32_t>;
using UtilityTicketIcon = Category<"ui/item/utilityticket/icon/tic_{0:D3}", int32_t>;
using Visual = Category<"visual/vd_{0:D8}", int32_t>;
/// Card id, voice number.
using Voice = Grouped<"voice/{0:D8}/v{1:D7}", "v{0:D7}", int32_t, int32_t>;
using Weapon = Category<"character/weapon/wep_{0:D7}", int32_t>;
using WeaponIcon = Category<"ui/weapon/icon/wep_{0:D7}", int32_t>;

} // namespace Velk::AssetPath
