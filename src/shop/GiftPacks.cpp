/*
 * Builds the contents of a gift pack as a plain list of items and applies such a list to the
 * player's data. contentsOf and storeContentsOf only read game data and the player's progress; the
 * changes happen in grant, which sends each item through grantItem and then queues money and props
 * once for the whole list. take adds the taken mark and, for experience, a message on the levels
 * gained. That message compares two readings of the heroes' levels, so the first must be made
 * before the grant and the second after it.
 */
#include "shop/GiftPacks.h"

#include <algorithm>
#include <array>

#include "app/Channel.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"
#include "ui/TipDialog.h"

namespace zeko::gift {
namespace {

using enum Kind;

constexpr int kMinute = 60;
constexpr int kOutfitHoles = 2;

using Levels = std::array<int, kHeroCount>;

// The result is indexed with kHeroOne and kHeroTwo, so the order here has to match those
// constants.
Levels heroLevels() {
    return {ActorDataTable::hero(kHeroOne)->getLevel(), ActorDataTable::hero(kHeroTwo)->getLevel()};
}

// Reads the current levels itself, so call it after the experience is given, with levels taken
// beforehand. A hero who went from 10 to 12 gets a line with 2 and 12.
std::string describeRise(const Levels& before, const std::string& separator) {
    const Levels now = heroLevels();
    const auto line = [&](const char* nameKey, size_t hero) {
        return fmt::format("{}{}{}{}", CommonUtil::GetTextValue(nameKey), now[hero] - before[hero],
                           CommonUtil::GetTextValue("succeedExpDan4"), now[hero]);
    };
    return line("succeedExpDan2", kHeroOne) + separator + line("succeedExpDan3", kHeroTwo);
}

void showRise(const Levels& before, const std::string& title, Node* parent) {
    const std::string message = CommonUtil::GetTextValue("succeedExpDan1") + "\n\n" + describeRise(before, "\n");
    TipDialog::createDialog(title, message)->show(parent);
}

// Five bottles turned into points, since the stock of potions is kept in points. If the table
// lacks the item, the error is logged and 0 is returned, so the rest of the pack can still be
// given.
int manualPotionPoints() {
    constexpr int kGreatHpPotion = 404;
    constexpr int kPotions = 5;
    const auto* potion = PropsBaseDataTable::getPropsDataTableByPropID(kGreatHpPotion);
    if (!potion) logError("The game data has no item {}", kGreatHpPotion);
    return potion ? kPotions * potion->getGetCount() : 0;
}

// Gold and one piece for each equipment slot, all of the growing grade and made for the given
// hero.
Contents outfitOf(int heroID) {
    Contents contents{{Gold, 300000}};
    for (int sort = 0; sort < eq_sort::kSlotCount; ++sort) {
        contents.push_back({Equipment, 1, equipment::id(heroID, sort, equipment::kGrowingGrade)});
    }
    return contents;
}

bool isOutfit(int giftID) {
    return giftID == kFirstOutfit + kHeroOne || giftID == kFirstOutfit + kHeroTwo;
}

// Experience and month card days queue their own writes here, while gold, ingots and props rely on
// grant to queue them after the loop. That is why grantExperience may call this directly, but a
// caller giving money or props has to go through grant.
void grantItem(const Item& item) {
    UserDataTable* player = UserDataTable::player();
    // Pets, gems and equipment are inserted one record at a time: an amount of 4 makes four
    // inserts, and zero or less makes none.
    const auto repeat = [&item](const auto& insert) {
        for (int i = 0; i < item.amount; ++i) insert();
    };
    switch (item.kind) {
        case Gold: return player->addGold(item.amount);
        case Ingots: return player->addIngots(item.amount);
        case Props: return UserPropsDataTable::addStock(item.id, item.amount);
        case Pet: return repeat([&] { UserPetDataTable::insertPetData(item.id, 1); });
        case Gem: return repeat([&] { UserGemDataTable::insertGemData(item.id); });
        case Equipment: return repeat([&] { UserEquipmentDataTable::insertEquipmentData(item.id, 1, kOutfitHoles); });
        case Experience: ActorDataTable::addAllActorExp(item.amount); return ActorDataTable::setDBUpdateSql();
        case MonthCardDays: player->setVipDay(item.amount); return player->queueUpdate({{"vipDay", item.amount}});
    }
}

}  // namespace

Contents contentsOf(int giftID, int materialTier) {
    using namespace props;
    switch (giftID) {
        case kStarter:
            return {{Gold, 8888},
                    {Props, 10, kFirstStrengthenStone},
                    {Props, 1, kFirstRankUpStone},
                    {Props, 1800, kHpPotion}};
        case kPower:
            return {{Ingots, 20},
                    {Props, 50 * kMinute, kAttackSpeedBoost},
                    {Props, 20 * kMinute, kDamageBoost},
                    {Props, 180000, kHpPotion}};
        case kAnna: return {{Ingots, 20}, {Pet, 1, pet::kAnna}, {Props, 3000, kMpPotion}};
        case kLaini: return {{Ingots, 20}, {Pet, 1, pet::kLaini}, {Props, 3000, kHpPotion}};
        case kManual: return {{Ingots, 40}, {Props, manualPotionPoints(), kHpPotion}, {Experience, 262000}};
        case kStones:
            // The tier is added to both first ids, so tier 2 gives the stones two ids further on.
            // The gem ignores the tier and is chosen from the player's stage at the moment of the
            // call.
            return {{Props, 100, kFirstStrengthenStone + materialTier},
                    {Props, 10, kFirstRankUpStone + materialTier},
                    {Gold, 200000},
                    {Gem, 4, currentGemID()}};
        case kFirstOutfit + kHeroOne:
        // Subtracting kFirstOutfit turns the pack id back into the hero: pack 7 is hero 1.
        case kFirstOutfit + kHeroTwo: return outfitOf(giftID - kFirstOutfit);
        case kMonthCard: return {{Ingots, 50}, {Gold, 8888}, {MonthCardDays, 30}};
        default: logError("There is no gift pack {}", giftID); return {};
    }
}

Contents storeContentsOf(int giftID, int materialTier) {
    Contents contents = contentsOf(giftID, materialTier);
    // Removes every props item from the manual, which leaves its ingots and experience.
    if (giftID == kManual) std::erase_if(contents, [](const Item& item) { return item.kind == Props; });
    return contents;
}

std::string nameOf(int giftID) {
    // Indexed by pack id, so the order must follow the constants from kStarter to kMonthCard.
    // Other ids, such as the list page's -1, get an empty name.
    constexpr std::array kNames{"1角购",      "要你命3千", "救活安娜", "赖尼很萌", "速成宝典",
                                "强化大礼包", "九天神装",  "天绝神装", "月卡"};
    return giftID >= 0 && giftID < std::ssize(kNames) ? kNames[static_cast<size_t>(giftID)] : "";
}

// Integer division: stages 0 to 9 give tier 0 and stage 25 gives tier 2, up to kLastOrdinaryGrade.
int currentMaterialTier() {
    constexpr int kStagesPerTier = 10;
    return std::min(UserDataTable::player()->getStageID() / kStagesPerTier, equipment::kLastOrdinaryGrade);
}

// The added 1 moves each step one stage earlier: stage 6 gives 7 / 8 = 0, stage 7 gives 1, and
// from stage 39 on it stays at 5.
int currentGemID() {
    constexpr int kStagesPerGem = 8;
    constexpr int kBestGem = 5;
    return std::min((UserDataTable::player()->getStageID() + 1) / kStagesPerGem, kBestGem);
}

bool isTaken(int giftID) {
    return flags::isSet(keys::isBuyGifted(giftID));
}

bool isOffered(int giftID) {
    if (isOutfit(giftID) && !channel::hasOutfitGifts()) return false;
    // The power and stones packs can be taken repeatedly, so their taken mark is ignored.
    return giftID == kPower || giftID == kStones || !isTaken(giftID);
}

void grant(const Contents& contents) {
    for (const Item& item : contents) grantItem(item);
    UserDataTable::queueMoney();
    UserPropsDataTable::setDBUpdateSql();
}

void take(int giftID, const Contents& contents, Node* messageParent) {
    flags::set(keys::isBuyGifted(giftID));
    // Must be read before the grant; afterwards the old levels are gone and the message would tell
    // a rise of zero.
    const Levels before = heroLevels();
    grant(contents);
    if (std::ranges::count(contents, Experience, &Item::kind) > 0) showRise(before, nameOf(giftID), messageParent);
}

void showTakenToast(int giftID) {
    constexpr float kMonthCardSeconds = 2.5f;
    if (giftID == kMonthCard) return CommonUtil::showToast("成功购买月卡，月卡已放入背包，请查收", kMonthCardSeconds);
    CommonUtil::showToast("成功购买：【" + nameOf(giftID) + "】");
}

std::string grantExperience(int exp, const std::string& separator) {
    const Levels before = heroLevels();
    grantItem({Experience, exp});
    return describeRise(before, separator);
}

void grantExperienceWithMessage(int exp, const std::string& title, Node* parent) {
    const Levels before = heroLevels();
    grantItem({Experience, exp});
    showRise(before, title, parent);
}

}  // namespace zeko::gift
