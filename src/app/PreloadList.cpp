/*
 * Builds the lists of sheets, armatures and skeletons to load before the world map or a fight;
 * nothing is loaded here. Each of the two list functions fills a local list, to which the helpers
 * append in the order they are called. The world map's list hardly varies, while a fight's follows
 * the mode and stage, which choose tiles, foes and traps, and the skills the player has learned.
 * Data tables and flags are read on the way, so they must be ready before a list is asked for.
 */
#include "app/PreloadList.h"

#include <set>

#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "data/Tables.h"

namespace zeko {
namespace {

using enum Preload::Kind;
using Names = std::initializer_list<const char*>;

constexpr int kEnemiesPerChapter = 3;
constexpr int kTutorialTiles = 4;
constexpr int kScriptedBossStage = 3;
constexpr int kSpikeTower = 1;
constexpr int kWitchStage = 5;
constexpr const char* kWoodenSpikes = "actor/enemy/ZEKO2-muTouCi";

// Prefix and name are joined as they are, with no separator added, so a prefix has to bring its
// own slash or the first part of the file name.
void add(PreloadList& list, Preload::Kind kind, const std::string& prefix, Names names) {
    for (const char* name : names) list.push_back({kind, prefix + name});
}

void addArmature(PreloadList& list, std::string path) {
    list.push_back({Armature, std::move(path)});
}

void addPets(PreloadList& list) {
    add(list, Armature, "actor/pet/ZEKO-ChongWu-",
        {"CaoJingLi", "HuLi", "GuaiWa", "XiaoFenZhu", "ShiZi", "DanSu", "YanHu", "WenXi", "GaoTu", "NiNa", "LuSi",
         "LiGu"});
}

/// The chapter whose scenery and trap a fight uses.
int chapterOf(GameMode mode, int stageID) {
    // The tutorial has no chapter and borrows tile set 4. In the normal game consecutive stages
    // share a chapter, hence the division; in the other modes each stage moves on by one chapter
    // and wraps round after the last.
    if (mode == GameModeTeach) return kTutorialTiles;
    return mode == GameModeNormal ? stageID / kStagesPerChapter : stageID % kChapterCount;
}

/// The enemy's armature and, unless `alone`, that of its attack.
void addEnemyRow(PreloadList& list, const EnemyDataTable* enemy, bool alone = false) {
    // Keyed by the enemy's id, not by its place in the table. An enemy that is not listed here
    // adds just its own armature.
    static const std::map<int, const char*> kAttackArmatures{{1, "ZEKO2-MoGuBullet"},
                                                             {5, "ZEKO-ChanRao"},
                                                             {7, "ZEKO-KuLouFaShiAttack"},
                                                             {11, "ZEKO-EnemyExplosion"},
                                                             {13, "ZEKO-MoLiQiu"}};
    // Callers pass on the result of a table lookup unchecked, so a missing row ends here and adds
    // nothing.
    if (!enemy) return;
    addArmature(list, "actor/enemy/" + enemy->getArmatureName());
    const auto attack = kAttackArmatures.find(enemy->getID());
    if (!alone && attack != kAttackArmatures.end()) add(list, Armature, "actor/enemy/", {attack->second});
}

/// The stages name their enemies by their place in the table.
void addEnemyAt(PreloadList& list, int position) {
    addEnemyRow(list, EnemyDataTable::getRow(position));
}

/// The towers and the rushes name theirs by id; an id that the table lacks brings nothing.
void addEnemyByID(PreloadList& list, int id) {
    if (!EnemyDataTable::findRow([id](const EnemyDataTable& row) { return row.getID() == id; })) return;
    // The row for level 1 will do for any level wanted, since just the armature name and the id
    // are taken from it.
    addEnemyRow(list, EnemyDataTable::getEnemyDataByLevel(id, 1));
}

void addBoss(PreloadList& list, int id) {
    if (const BossDataTable* boss = BossDataTable::getRow(id))
        addArmature(list, "actor/boss/" + boss->getArmatureName());
}

void addChapterEnemies(PreloadList& list, int chapter) {
    // Ids run on from chapter to chapter, three to each: chapter 0 has 0 to 2, and chapter 2 has 2
    // * 3 = 6 to 8.
    for (int i = 0; i < kEnemiesPerChapter; ++i) addEnemyByID(list, chapter * kEnemiesPerChapter + i);
}

void addStageFoes(PreloadList& list, int stageID) {
    if (stageID == kScriptedBossStage) addArmature(list, "actor/hero/skill/ZEKO-HeroSkill_15");
    if (const StageDataTable* stage = StageDataTable::getStageData(stageID)) {
        std::set<int> added;
        for (const auto& group : stage->EnemyDataVector) {
            // Several groups of a stage may bring the same enemy; insert reports true for the
            // first one alone, so its armature is listed once.
            if (added.insert(group.enemyID).second) addEnemyAt(list, group.enemyID);
        }
    }
    // Stages count from 0, so the last of a chapter is the one whose successor divides evenly. If
    // a chapter had 5 stages, stage 4 would pass, as 4 + 1 = 5, and would bring boss 4 / 5 = 0.
    if ((stageID + 1) % kStagesPerChapter == 0) addBoss(list, stageID / kStagesPerChapter);
    // This stage also needs boss 0 as long as the flag for its appearance is unset.
    if (stageID == kScriptedBossStage && !flags::isSet(keys::kIsCreatedBossToStage3)) addBoss(list, 0);
}

void addFoes(PreloadList& list, GameMode mode, int stageID) {
    if (mode == GameModeTeach) {
        // The tutorial's enemy is the first row of the table, listed without the armature of its
        // attack.
        addEnemyRow(list, EnemyDataTable::getRow(0), true);
        add(list, Armature, "actor/",
            {"boss/ZEKO-JianMo", "hero/skill/ZEKO-HeroSkill_01", "hero/skill/ZEKO-HeroSkill_03"});
    } else if (mode == GameModeNormal) {
        addStageFoes(list, stageID);
    } else if (isTaskMode(mode)) {
        // In task mode the stage number serves directly as chapter and as boss id: stage 1 brings
        // enemies 3 to 5, boss 1 and the wooden spikes.
        addChapterEnemies(list, stageID);
        addBoss(list, stageID);
        if (stageID == kSpikeTower) addArmature(list, kWoodenSpikes);
    } else if (isEndlessMode(mode)) {
        addArmature(list, kWoodenSpikes);
        // Endless stages can outnumber the chapters, so the boss id wraps round; the enemies of
        // these fights are not listed.
        addBoss(list, stageID % kChapterCount);
    } else {
        // Stages 0 to 4 have a chapter's enemies, the last of them ids 12 to 14. From stage 5 on
        // the spikes take their place, and the boss still goes by the stage number.
        stageID < kWitchStage ? addChapterEnemies(list, stageID) : addArmature(list, kWoodenSpikes);
        addBoss(list, stageID);
    }
}

void addLearnedSkills(PreloadList& list) {
    for (const int hero : {kHeroOne, kHeroTwo}) {
        for (int id = 0; id < kSkillsPerHero; ++id) {
            const ActorSkillDataTable* skill = ActorSkillDataTable::getActorSkillData(hero, id);
            // A skill below level 1 has not been learned, and one without a file name has no
            // armature to load. Without the second check the bare folder would be listed as a
            // path.
            if (!skill || skill->getLevel() < 1 || skill->getFileName().empty()) continue;
            addArmature(list, "actor/hero/skill/" + skill->getFileName());
        }
    }
}

void addStageTraps(PreloadList& list, GameMode mode, int stageID) {
    const std::string prefix = "actor/ZEKO2-XJ-00";
    // The witch's stage uses the traps of all five numbers, together with her bullet and an extra
    // character. Other stages need one trap, that of their chapter, and the tutorial none.
    if (mode == GameModeMoku && stageID == kWitchStage) {
        add(list, Armature, prefix, {"0", "1", "2", "3", "4"});
        add(list, Armature, "actor/", {"boss/ZEKO2-MoNvBullet", "npc/ZEKO2-NpcGongZhu"});
    } else if (mode != GameModeTeach) {
        addArmature(list, prefix + std::to_string(chapterOf(mode, stageID)));
    }
}

}  // namespace

PreloadList listWorldMapAssets(bool startUp) {
    PreloadList list;
    if (startUp) {
        add(list, Skeleton, "actor/hero/", {"ZEKO-Hero0/heroOne", "ZEKO-Hero1/heroTwo"});
        // The third hero's skeleton is needed just until the first game has been finished.
        if (!flags::isSet(keys::kIsFinishFirstGame)) {
            add(list, Skeleton, "actor/hero/", {"ZEKO-Hero2/heroThree"});
        }
        add(list, Skeleton, "actor/enemy/", {"moGu", "muTou", "shiTou"});
    }
    add(list, Armature, "actor/", {"hero/ZEKO-HeroUpgrade", "ZEKO-DropBiglGold", "ZEKO-DropSmallGold"});
    addPets(list);
    addArmature(list, "actor/ZEKO2-buttonClick");
    add(list, Skeleton, "actor/npc/", {"Villager"});
    add(list, Sheet, "ui/",
        {"actorIcon/actorIcon-0", "actorScene/actorScene-0", "goods/goods-0", "goods/imgUI_qualityFrame-0",
         "goods/imgUI_qualityGoods-0", "goods/imgUI_newYearText-0", "drugScene/drugScene-0",
         "dialogueScene/dialogueScene-0", "skillScene/skillScene-0", "worldScene/worldScene-0", "taskScene/taskScene-0",
         "fightScene/fightScene-0", "storeScene/storeScene-0", "storeScene/storeSceneGift-0", "signScene/signScene-0",
         "rechargeScene/rechargeScene-0", "menuScene/menuScene-0", "activityScene/activityScene-0"});
    return list;
}

PreloadList listFightAssets(GameMode mode, int stageID) {
    PreloadList list;
    add(list, Sheet, "ui/",
        {"skillScene/skillScene-0", "goods/goods-0", "goods/imgUI_qualityFrame-0", "goods/imgUI_qualityGoods-0",
         "goods/imgUI_newYearText-0", "drugScene/drugScene-0", "actorIcon/actorIcon-0", "fightScene/fightScene-0"});
    add(list, Sheet, "", {"actor/hurtNum", "actor/imgCustomPlist", "map/imgMapCloud0"});
    if (mode == GameModeMoku) {
        add(list, Sheet, "map/", {"imgMapTile200-0"});
    } else {
        // Each chapter's tiles are split over two sheets: chapter 2 gives map/imgMapTile2-0 and
        // map/imgMapTile2-1. The mode handled above has a single sheet for all its stages instead.
        add(list, Sheet, "map/imgMapTile" + std::to_string(chapterOf(mode, stageID)), {"-0", "-1"});
    }
    add(list, Armature, "actor/byAttack/ZEKO-ByAttack-",
        {"0003", "0010", "0015", "0016", "0021", "0027", "0028", "0029", "0030", "0031"});
    add(list, Armature, "actor/",
        {"ZEKO-NextStagePortal", "EnemyEnter", "ZEKO-Warning", "ZEKO-EnemyMagic", "enemy/ZEKO-DeadGuiHun"});
    addPets(list);
    add(list, Armature, "actor/", {"ZEKO-DefenseLight", "ZEKO2-buttonClick"});
    addFoes(list, mode, stageID);
    add(list, Armature, "actor/",
        {"ZEKO-DropBiglGold", "ZEKO-DropSmallGold", "hero/JumpCloud", "hero/ZEKO-HeroUpgrade", "hero/ZEKO2-changeVX"});
    addLearnedSkills(list);
    addArmature(list, "actor/hero/ZEKO-SkillBuf");
    add(list, Armature, "actor/ZEKO-XianJing-", {"0", "1", "2", "3"});
    addStageTraps(list, mode, stageID);
    add(list, Armature, "actor/",
        {"hero/ZEKO-ZhiLiao", "ZEKO-DropGoodBox", "ZEKO-Effect-0", "ZEKO2-GameEnd",
         "hero/zhaoHuanShou/ZEKO2-ZhaoHuanShou-0"});
    return list;
}

}  // namespace zeko
