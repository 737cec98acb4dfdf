/*
 * Turns the death of a foe into pickups on the actor layer. The constructor copies what it needs
 * from the foe and the scene; dropGold then pays the gold and picks one item routine by game mode,
 * which the enemy and boss classes fill in with their own odds. Those routines roll first and then
 * call the shared pick and drop helpers, and each item pickup goes through add. Most rolls share
 * one random source, so adding or moving a draw shifts the results of those after it.
 */
#include "foes/Loot.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "app/MusicManager.h"
#include "data/DefaultsKeys.h"
#include "effects/DropGoodsArmature.h"
#include "effects/DropItem.h"
#include "engine/io/UserDefault.h"
#include "fight/FightScene.h"
#include "foes/BossArmature.h"
#include "foes/DropRolls.h"
#include "foes/EnemyArmature.h"
#include "foes/KillRewards.h"

namespace zeko {
namespace {

// The sizes of the dice.
constexpr int kThousand = 1'000;
constexpr int kTenThousand = 10'000;

constexpr int kOutlevelledDivisor = 5;
constexpr int kPotionChance = 30;  // per mille
constexpr int kFloorPotionPoints = 300;
constexpr int kRushHpPotionPoints = 500;
constexpr int kIngotsPerPickup = 2;
constexpr int kPillKinds = 8;

// What a new player's first kill and first elite are sure to drop.
constexpr int kFirstPiece = equipment::id(kHeroOne, eq_sort::kMissItem, 0);
constexpr int kFirstPieceStones = 3;
constexpr int kFirstElitePiece = equipment::id(kHeroOne, eq_sort::kHead, 0);

// The die starts at 1, so a threshold of 0 or less never succeeds and one equal to the die always
// does.
bool succeeds(int threshold, int die) {
    return CommonUtil::getRand(1, die) <= threshold;
}

// One throw decides for the whole list, where an enemy's rows are rolled one by one. The caller
// then picks from either the full list or an empty one, and an empty one drops nothing.
template <class Row>
std::vector<Row> allOrNone(const std::vector<Row>& rows, int threshold, int die) {
    return succeeds(threshold, die) ? rows : std::vector<Row>();
}

}  // namespace

// The members are initialised in the order of their declaration, and each may use those before it:
// levelGap_ needs scene_, and isOutlevelled_ needs levelGap_. Keep that order in the class. Items
// appear at half the foe's height above his position.
Loot::Loot(const ActorBase& foe, int foeLevel)
    : scene_(*foe.getFightScene()),
      mode_(scene_.getGameMode()),
      stage_(scene_.getStageID()),
      levelGap_(levelGap(scene_, foeLevel)),
      isOutlevelled_(isOutlevelled(levelGap_)),
      point_(foe.getPosition() + Vec2(0, foe.getActorSize().height / 2)) {}

void Loot::dropGold() {
    scene_.dropGold(rollGold(), point_);
    if (mode_ == GameModeNormal) {
        dropStageItems();
    } else if (mode_ == GameModeMoku) {
        dropRushItems();
    } else if (mode_ != GameModeTeach) {
        // Every mode but the normal, the tutorial and the Moku one ends up here, so a new mode
        // gets floor items unless it has a branch of its own.
        dropFloorItems();
    }
}

void Loot::pickEquipment(const std::vector<StageDataTable::DropEqData>& candidates) {
    if (candidates.empty()) return;
    // Each turn picks from the same unchanged list, so one row can drop more than once. The sound
    // is played once for the whole batch.
    for (int left = CommonUtil::rollDropCount(); left > 0; --left) {
        const auto& row = pickOne(candidates);
        dropEquipment(row.eqID, rollLevel(row));
    }
    playEffect(sounds::kDropEquipment);
}

void Loot::pickGems(const std::vector<StageDataTable::DropGemData>& candidates) {
    if (candidates.empty()) return;
    for (int left = CommonUtil::rollDropCount(); left > 0; --left) {
        add(DropGem::createDropGem(&scene_, pickOne(candidates).gemID, point_));
    }
    playEffect(sounds::kDropEquipment);
}

void Loot::pickProps(const std::vector<StageDataTable::DropPropsData>& candidates) {
    if (candidates.empty()) return;
    dropProps(pickOne(candidates).propsID);
    playEffect(sounds::kDropEquipment);
}

void Loot::dropEquipment(int eqID, int level) {
    add(DropEquipment::createDropEquipment(&scene_, eqID, level, point_));
}

void Loot::dropProps(int propsID, int count) {
    add(DropProps::createDropProps(&scene_, propsID, count, point_));
}

void Loot::dropIngots(int pickups) {
    // Three pickups make six ingots; zero or fewer make none.
    for (; pickups > 0; --pickups) {
        add(DropGoodsArmature::createDropGoods(&scene_, DropGoodsArmature::kIngot, point_, kIngotsPerPickup));
    }
}

// The first four towers have two pills each; the last one and the endless floors have them all.
void Loot::dropPill() {
    const int first = isVipMode(mode_) ? props::kFirstAdvancedPill : props::kFirstPill;
    const bool hasOwnPills = isTaskMode(mode_) && 2 * stage_ < kPillKinds;
    // On stage 2 of a tower the offset is 4 or 5; from stage 4 on it is anything from 0 to 7.
    dropProps(first + (hasOwnPills ? 2 * stage_ + CommonUtil::getRand(0, 1) : CommonUtil::getRand(0, kPillKinds - 1)));
}

void Loot::dropCostumeToken() {
    // Stages 0 and 1 give the first token, later ones the second.
    dropProps(props::kFirstCostumeToken + (stage_ > 1 ? 1 : 0));
}

void Loot::rollPotions(int perMille, int hpPoints, int mpPoints) {
    // The two rolls are independent, so a foe can drop both potions, one or none. The points
    // travel in the count argument of dropProps.
    if (succeeds(perMille, kThousand)) dropProps(props::kHpPotion, hpPoints);
    if (succeeds(perMille, kThousand)) dropProps(props::kMpPotion, mpPoints);
}

void Loot::rollFloorPotions() {
    rollPotions(potionChance(), (stage_ + 1) * kFloorPotionPoints, (stage_ + 1) * kFloorPotionPoints);
}

int Loot::stageGold() const {
    return scene_.getStageData()->getOneDropGoldValue();
}

int Loot::potionChance() const {
    // 30 per mille, or 6 for an outlevelled foe.
    return isOutlevelled_ ? kPotionChance / kOutlevelledDivisor : kPotionChance;
}

void Loot::add(ActorBase* pickup) {
    // A factory that returns null simply drops nothing.
    if (pickup) scene_.getActorLayer()->addChild(pickup);
}

// ---- Enemies

EnemyLoot::EnemyLoot(const EnemyArmature& enemy)
    : Loot(enemy, enemy.getEnemyData()->getLevel()), isElite_(enemy.getIsBoss()), isSpecial_(enemy.isSpecial()) {}

int EnemyLoot::rollGold() const {
    int gold = 0;
    // At most one of these sources is meant to apply; a mode that matches none leaves the gold at
    // 0.
    if (mode_ == GameModeNormal) gold = stageGold();
    if (isTaskMode(mode_)) gold = stage_ * 25 + 10;
    if (isEndlessMode(mode_)) gold = scene_.getSceneID() * 25 + 100;
    if (isOutlevelled_) gold = roundedShare(gold, kOutlevelledDivisor);
    // Set after the level cut, so the tutorial's 10 is never reduced, though the bonus below can
    // still raise it.
    if (mode_ == GameModeTeach) gold = 10;

    const HeroArmature& hero = *scene_.getHero();
    const bool hasSlayBonus = hero.getIsUpSlayBar() && hero.getIsActivationAllVxEq();
    // The bonus adds 10 to 100 percent and drops the fraction: 15 gold with a roll of 3 gives 19.
    return hasSlayBonus ? static_cast<int>(gold * (1 + 0.1 * CommonUtil::getRand(1, 10))) : gold;
}

double EnemyLoot::reduced(double chance) const {
    // A chance of 30 becomes 6.5. The half is added to any outlevelled chance, so even 0 comes out
    // as 0.5.
    return isOutlevelled_ ? chance / kOutlevelledDivisor + 0.5 : chance;
}

void EnemyLoot::dropStageItems() {
    dropFirstPieces();
    const StageDataTable& stage = *scene_.getStageData();
    const float luck = isElite_ ? 2 : 1;

    // The list's rates are percentages, scaled here to the fine die. Each row has its own roll,
    // and pickEquipment then chooses among the rows that passed. The level gap does not lower this
    // chance; it lowers only those that go through reduced().
    pickEquipment(rollCandidates(stage.DropEqDataVector, kFineDie,
                                 [&](const auto& row) { return static_cast<int>(row.rate * luck * kFinePerPercent); }));
    pickGems(rollCandidates(stage.DropGemDataVector, kThousand,
                            [&](const auto& row) { return reduced(row.rate * 10 * luck); }));
    // Only elites carry the finer props, and no more often than the list says.
    pickProps(rollCandidates(stage.DropPropsDataVector, kThousand, [&](const auto& row) {
        // With a rate of 2, an elite passes an ordinary prop at 40 per mille and a finer one at
        // 20; a common enemy has 20 and 0.
        if (row.propsID < props::kFirstRankUpStone) return reduced(row.rate * 10 * luck);
        return isElite_ ? reduced(row.rate * 10) : 0;
    }));
    // The plain constant, not potionChance(): here the level gap leaves an enemy's potions alone.
    rollPotions(kPotionChance, stage.getDropHPValue(), stage.getDropMPValue());
}

void EnemyLoot::dropFirstPieces() {
    // Common enemies and elites have a flag each, so neither first drop uses up the other. The
    // scene's flag stops a second gift in the same fight, and the stored one records it beyond the
    // fight. These gifts come on top of the ordinary rolls.
    if (!isElite_ && !scene_.getIsFinishDropClothes()) {
        scene_.setIsFinishDropClothes(true);
        UserDefault::getInstance()->setBool(keys::kIsFinishDropClothes, true);
        dropEquipment(kFirstPiece, 1);
        for (int i = 0; i < kFirstPieceStones; ++i) dropProps(props::kFirstStrengthenStone);
        playEffect(sounds::kDropEquipment);
    } else if (isElite_ && !scene_.getIsFinishDropHelmet()) {
        scene_.setIsFinishDropHelmet(true);
        UserDefault::getInstance()->setBool(keys::kIsFinishDropHelmet, true);
        dropEquipment(kFirstElitePiece, 1);
        playEffect(sounds::kDropEquipment);
    }
}

void EnemyLoot::dropFloorItems() {
    const bool isTower = isTaskMode(mode_);
    // Out of ten thousand: 1 percent for a common enemy, 50 for a special one in a tower and 5 for
    // a special one elsewhere. The pill and the token are rolled separately at this same chance.
    const int propsChance = !isSpecial_ ? 100 : isTower ? 5000 : 500;
    if (succeeds(propsChance, kTenThousand)) dropPill();
    if (isTower && succeeds(propsChance, kTenThousand)) dropCostumeToken();

    if (isVipMode(mode_)) {
        int ingotChance = isSpecial_ && isTower ? 1000 : 200;
        // A gap of 10 turns 200 into 200 / 2 + 1 = 101. A gap of 1 or less, or a foe of higher
        // level, leaves the chance whole.
        if (levelGap_ > 1) ingotChance = static_cast<int>(ingotChance / (1 + 0.1 * levelGap_) + 1);
        if (succeeds(ingotChance, kTenThousand)) dropIngots(isSpecial_ ? CommonUtil::getRand(1, 3) : 1);
    }
    rollFloorPotions();
}

// ---- Bosses

BossLoot::BossLoot(const BossArmature& boss)
    : Loot(boss, boss.getBossData()->getLevel()), splitIndex_(boss.getNowSplitIndex()) {}

int BossLoot::rollGold() const {
    if (mode_ == GameModeTeach) return 1;
    if (mode_ == GameModeNormal) return isOutlevelled_ ? roundedShare(stageGold(), kOutlevelledDivisor) : stageGold();
    if (isTaskMode(mode_)) return stage_ * 1250 + 10;
    if (isEndlessMode(mode_)) return scene_.getSceneID() * 625 + 100;
    // On stage 2 a boss with split index 0 pays 1000 * 3 + 2000 = 5000, and one with index 1 only
    // the 2000. An outlevelled boss pays half here, not a fifth.
    const int gold = 1000 * (stage_ + 1) * (1 - splitIndex_) + 2000;
    return isOutlevelled_ ? roundedShare(gold, 2) : gold;
}

void BossLoot::dropStageItems() {
    const StageDataTable& stage = *scene_.getStageData();
    // Each list passes with a chance of 10 percent. For an outlevelled boss that falls to 2
    // percent for equipment and gems, but only to 5 for props.
    pickEquipment(allOrNone(stage.DropEqDataVector, (isOutlevelled_ ? 2 : 10) * kFinePerPercent, kFineDie));
    pickGems(allOrNone(stage.DropGemDataVector, isOutlevelled_ ? 20 : 100, kThousand));
    pickProps(allOrNone(stage.DropPropsDataVector, isOutlevelled_ ? 50 : 100, kThousand));
    rollPotions(potionChance(), stage.getDropHPValue(), stage.getDropMPValue());
}

void BossLoot::dropFloorItems() {
    // The props roll cannot fail, but it is still thrown, and the draws after it depend on that.
    succeeds(kTenThousand, kTenThousand);
    // The richer payout waits until no boss of the endless floor is left to count; those before it
    // pay the common amount.
    const bool endsEndlessFloor = isEndlessMode(mode_) && scene_.getEndlessStageBossCount() <= 0;
    const int pills = endsEndlessFloor ? CommonUtil::getRand(8, 10) : CommonUtil::getRand(2, 4);
    for (int i = 0; i < pills; ++i) dropPill();
    if (isTaskMode(mode_)) dropCostumeToken();
    if (isVipMode(mode_)) dropIngots(endsEndlessFloor ? CommonUtil::getRand(4, 5) : 2);
    rollFloorPotions();
}

void BossLoot::dropRushItems() {
    const int rank = stage_ + 1;
    const auto rollPair = [this](int chance, int most, int firstID) {
        if (!succeeds(chance, kTenThousand)) return;
        // The kind is drawn anew for each item, so one batch can mix both of the pair.
        for (int left = CommonUtil::getRand(1, most); left > 0; --left) dropProps(firstID + CommonUtil::getRand(0, 1));
    };
    // The chance falls as the stage rises: stage 0 has 470 in ten thousand and stage 2 has 410.
    // The pair starts at the stage's own number, so neighbouring stages share one item.
    rollPair(500 - 30 * rank, 3, props::kFirstStarStone + stage_);
    rollPair(300 - 25 * rank, 2, props::kFirstNewYearItem + stage_);
    rollPotions(potionChance(), rank * kRushHpPotionPoints, rank * kFloorPotionPoints);
}

}  // namespace zeko
