#pragma once

// Node tags. A dialog that is being built replaces an open one of the same tag on the running scene.
namespace zeko::tags {

inline constexpr int kToast = 10001;
inline constexpr int kSpotlight = 10012;
inline constexpr int kTipIcon = 10013;
inline constexpr int kTeachTip = 61001;

inline constexpr int kMapScreen = 50001;  ///< The world map and the chapter map.
inline constexpr int kMenuScreen = 60001;
inline constexpr int kListScreen = 60002;  ///< The tasks and the black market.

inline constexpr int kExitDialog = 20001;
inline constexpr int kCurlLoadDialog = 20004;
inline constexpr int kEquipmentMsgDialog = 20005;
inline constexpr int kPauseDialog = 20006;
inline constexpr int kStageEntryDialog = 20008;
inline constexpr int kDialogueDialog = 20011;
inline constexpr int kGameEndDialog = 20012;
inline constexpr int kSoundSetDialog = 20013;
inline constexpr int kSignDialog = 20015;
inline constexpr int kTipDialog = 20017;
inline constexpr int kGemMsgDialog = 20019;
inline constexpr int kIconTipDialog = 20021;
inline constexpr int kRechargeDialog = 20022;
inline constexpr int kRewardGoodsTipDialog = 20024;
inline constexpr int kGiftDialog = 20029;
inline constexpr int kNoticeDialog = 20031;
inline constexpr int kPetMsgDialog = 20033;
inline constexpr int kActorTitleSelDialog = 20034;
inline constexpr int kIngotToGoldDialog = 20035;
inline constexpr int kSelActorIconDialog = 20036;
inline constexpr int kBluetoothSelDialog = 20037;
inline constexpr int kBluetoothMainRoomDialog = 20038;
inline constexpr int kPropsMsgDialog = 20039;
inline constexpr int kActorDressUpDialog = 20040;
inline constexpr int kVxEqMsgDialog = 20041;
inline constexpr int kSzBuyTipDialog = 20043;
inline constexpr int kEquipmentQualityUpgradeDialog = 20044;
inline constexpr int kNewYearPropsMsgDialog = 20045;

}  // namespace zeko::tags
