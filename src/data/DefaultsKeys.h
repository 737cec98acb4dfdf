/*
 * Supplies the names under which progress, settings and one-time events are kept in the user
 * defaults, for code such as the helpers in Flags.h, which take a key as a string. Fixed entries
 * are compile-time constants; entries that exist once per hero, stage, tower or gift pack are
 * built on demand by appending the decimal id to a fixed prefix. Nothing is read or saved here.
 * Because a value can be found again only under the exact text it was saved with, renaming a
 * constant or function is harmless, but editing a string makes existing saves look as if the value
 * had never been written.
 */
#pragma once

#include <string>

// The user-default keys that more than one part of the game uses. Saves depend on their spelling, slips included.

namespace zeko::keys {

// Start-up
inline constexpr const char* kBaseDBVersion = "baseDBVersion";
inline constexpr const char* kIsFinishInitDBData = "isFinishInitDBData";
inline constexpr const char* kIsFinishInitDrug = "isFinishInitDrug";
inline constexpr const char* kIsFinishFirstStory = "isFinishFirstStory";
inline constexpr const char* kIsFinishFirstGame = "isFinishFirstGame";
inline constexpr const char* kIsFinishNewYearTip = "isFinishNewYearTip";
// The string has an underscore that the constant's name lacks, so a key's text can't be worked out
// from its constant. Copy the literal when comparing with saved data.
inline constexpr const char* kIsRewardVersion20 = "isRewardVersion_20";
inline constexpr const char* kIsOpenKTPlay = "isOpenKTPlay";

// Days and timed gifts
inline constexpr const char* kWebDay = "webDay";
inline constexpr const char* kNowSystemDay = "nowSystemDay";
inline constexpr const char* kSignDay = "signDay";
inline constexpr const char* kIsFinishInitTimeReward = "isFinishInitTimeReward";
inline constexpr const char* kTimeRewardTime = "timeRewardTime";
inline constexpr const char* kTimeGiftRewardID = "timeGiftRewardID";
inline constexpr const char* kLevelGiftRewardID = "levelGiftRewardID";

// Heroes and fight settings
inline constexpr const char* kNowSelHeroID = "nowSelHeroID";
inline constexpr const char* kIsUnLockHeroTwo = "isUnLockHeroTwo";
inline constexpr const char* kAutoUseDrugPercent = "autoUseDrugPercent";
inline constexpr const char* kHpPropsUseTime = "hpPropsUseTime";
inline constexpr const char* kMpPropsUseTime = "mpPropsUseTime";
inline constexpr const char* kIsScaleMinMap = "isScaleMinMap";
inline constexpr const char* kUserActorIconID = "userActorIconID";
inline constexpr const char* kIsFinishSetActorIcon = "isFinishSetActorIcon";

// Towers
inline constexpr const char* kTaskStageSaveDay = "taskStageSaveDay";
// One entry without a tower number, unlike taskStageDanValue further down, so the towers share
// whatever is saved under it.
inline constexpr const char* kTaskStageFightOverCount = "taskStageFightOverCount";
inline constexpr const char* kEndlessStageDanValue = "endlessStageDanValue";
// Extends the text of the key above but is a separate entry: writing one leaves the other as it
// was.
inline constexpr const char* kEndlessStageDanValueLevel = "endlessStageDanValueLevel";

// Story events that happen once
inline constexpr const char* kIsCreatedBossToStage3 = "isCreatedBossToStage_3";
inline constexpr const char* kIsThreeStageChangeHero = "isThreeStageChangeHero";
inline constexpr const char* kIsFinishDropClothes = "isFinishDropClothes";
inline constexpr const char* kIsFinishDropHelmet = "isFinishDropHelmet";
// No underscore before the 2, while the next two keys have one before their number. A shared
// helper that joined "_" and the id would produce isFinishDialogue_2 and miss the saved flag.
inline constexpr const char* kIsFinishDialogue2 = "isFinishDialogue2";
inline constexpr const char* kIsFinishDialogue10000 = "isFinishDialogue_10000";
inline constexpr const char* kIsFinishDialogue10001 = "isFinishDialogue_10001";
inline constexpr const char* kIsFinishShare = "isFinishShare";

// The step that a guide has reached
inline constexpr const char* kQianghuaTeachID = "qianghuaTeachID";
inline constexpr const char* kBianQiangTeachID = "bianQiangTeachID";
inline constexpr const char* kFightStoreTeachTipID = "fightStoreTeachTipID";

// Guides that are done
inline constexpr const char* kIsFinishBlackStoreOpt = "isFinishBlackStoreOpt";
inline constexpr const char* kIsFinishDrugOpt = "isFinishDrugOpt";
inline constexpr const char* kIsFinishDrugTeach = "isFinishDrugTeach";
inline constexpr const char* kIsFinishDrugTeachDialogue = "isFinishDrugTeachDialogue";
inline constexpr const char* kIsFinishEquipmentOpt = "isFinishEquipmentOpt";
inline constexpr const char* kIsFinishFirstLevelRewardTip = "isFinishFirstLevelRewardTip";
inline constexpr const char* kIsFinishFirstTimeRewardTip = "isFinishFirstTimeRewardTip";
inline constexpr const char* kIsFinishFirstMaterialNotEnough = "isFinishFirstMaterialNotEnough";
// Written with a capital H, whereas qianghuaTeachID above has a small one. Making the two agree
// would change a saved key.
inline constexpr const char* kIsFinishQiangHuaTeachDialogue = "isFinishQiangHuaTeachDialogue";
inline constexpr const char* kIsFinishScaleMapOpt = "isFinishScaleMapOpt";
inline constexpr const char* kIsFinishShengJieOpt = "isFinishShengJieOpt";
inline constexpr const char* kIsFinishSign = "isFinishSign";
inline constexpr const char* kIsFinishSkillOpt = "isFinishSkillOpt";
inline constexpr const char* kIsFinishSkillTeach = "isFinishSkillTeach";
inline constexpr const char* kIsFinishSkillTeachDialogue = "isFinishSkillTeachDialogue";
// The word Skill keeps this apart from isFinishStartStage(4), which gives isFinishStartStage_4, so
// both can be saved for the same stage.
inline constexpr const char* kIsFinishStartStageSkill4 = "isFinishStartStageSkill_4";
inline constexpr const char* kIsFinishStartStageTask4 = "isFinishStartStageTask_4";
inline constexpr const char* kIsFinishStoreOpt = "isFinishStoreOpt";
inline constexpr const char* kIsFinishTaskOpt = "isFinishTaskOpt";
inline constexpr const char* kIsFinishTaskStageOpt = "isFinishTaskStageOpt";
inline constexpr const char* kIsFinishUseSkillTeach = "isFinishUseSkillTeach";
inline constexpr const char* kIsFinishVxTeachTip = "isFinishVxTeachTip";

// One key for each hero, stage, tower or gift pack
// clang-format off
inline std::string actorSelHeadID(int heroID) { return "actorSelHeadID_" + std::to_string(heroID); }
// Hero 0 gives actorSelClothesID_0 and hero 1 gives actorSelClothesID_1. The id isn't checked:
// kNoHero would give actorSelClothesID_-1, an ordinary key of its own. These functions return a
// temporary string, so a pointer taken from it with c_str() must not outlive the expression,
// unlike the constants above.
inline std::string actorSelClothesID(int heroID) { return "actorSelClothesID_" + std::to_string(heroID); }
inline std::string actorSelWeaponID(int heroID) { return "actorSelWeaponID_" + std::to_string(heroID); }
inline std::string actorUseTitle(int heroID) { return "actorUseTitle_" + std::to_string(heroID); }
inline std::string isShowSZ(int heroID) { return "isShowSZ_" + std::to_string(heroID); }
inline std::string stageClearID(int stageID) { return "stageClearID_" + std::to_string(stageID); }
// The spelling "Scroe" is part of the saved key and has to stay.
inline std::string stageScroeLevel(int stageID) { return "stageScroeLevel_" + std::to_string(stageID); }
inline std::string isFinishStartStage(int stageID) { return "isFinishStartStage_" + std::to_string(stageID); }
inline std::string loseCount(int stageID) { return "loseCount_" + std::to_string(stageID); }
inline std::string thisStageWinCount(int stageID) { return "thisStageWinCount_" + std::to_string(stageID); }
inline std::string taskStageDanValue(int tower) { return "taskStageDanValue_" + std::to_string(tower); }
inline std::string taskStageDanValueLevel(int tower) { return "taskStageDanValueLevel_" + std::to_string(tower); }
// The two zeros are fixed text, not padding to a width: pack 3 gives isBuyGifted_003 and pack 12
// gives isBuyGifted_0012.
inline std::string isBuyGifted(int giftID) { return "isBuyGifted_00" + std::to_string(giftID); }
// Has no zeros before the id, so pack 3 gives isShowedGift_3; the suffix built for isBuyGifted
// can't be reused here.
inline std::string isShowedGift(int giftID) { return "isShowedGift_" + std::to_string(giftID); }
inline std::string isFinishFirstShowGift(int giftID) { return "isFinishFirstShowGift_" + std::to_string(giftID); }
// clang-format on

}  // namespace zeko::keys
