// Every foe, trap, skill and pickup in the running game with its real rig: each must act, hit and go away.

#include <gtest/gtest.h>

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/DefaultsKeys.h"
#include "data/Tables.h"
#include "effects/DropGoodsArmature.h"
#include "effects/DropItem.h"
#include "fight/FightScene.h"
#include "fight/map/KZObjectTMXLayer.h"
#include "foes/BossArmature.h"
#include "foes/EnemyArmature.h"
#include "foes/ZEKO2_XJ.h"
#include "support/Playtest.h"

namespace zeko {
namespace {

using enum ActorBase::ActorStatusEnum;

// Shared fixture of the suites below, which are aliases of it. enter() has to come first, because
// scene, hero and middle are not set before. Suites run with TEST_F have no parameter and must not
// call GetParam().
class Roster : public testing::TestWithParam<int> {
protected:
    static constexpr int kHeroHP = 10'000'000;
    static constexpr int kDummyHP = 1'000'000;
    static constexpr float kGround = 150;

    /// The waves stay away, and the map becomes one level floor with the hero standing idle in its middle.
    void enter(const std::string& fight) {
        game.play("include saves/title.play\nenter " + fight + "\nrun 1\nskip");
        scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
        ASSERT_TRUE(scene);
        scene->setIsCanControl(false);

        KZObjectTMXLayer& map = *scene->getMapLayer();
        // Fetched before the floor is replaced, so that the old lines outlive the switch for
        // actors that still refer to them.
        formerLines_ = map.getLinePointVector();
        map.setLinePointVector({KZMapLine::create({0, kGround}, {map.getMapSize().width, kGround})});
        map.setCollisionRectVector({});
        scene->getCollisionLayer()->removeAllChildren();

        hero = scene->getHero();
        middle = {map.getMapSize().width / 2, kGround + 5};
        for (ActorBase* actor : scene->findActors<ActorBase>()) {
            if (actor->isFoe()) putAt(*actor, middle + Vec2(300, 0));
        }
        restoreHero();
    }

    // Line contact and flight are reset along with the position, so that the actor lands at the
    // new spot instead of carrying on from the old one.
    static void putAt(ActorBase& actor, Vec2 position) {
        actor.place(position);
        actor.setIsLineIntersect(false);
        actor.restartFlight(0);
        actor.setStatus(StatusLand);
    }

    // Readies the hero for the next measurement: heroGetsHurt() compares with the full kHeroHP and
    // would answer at once if an earlier wound were left. A miss value of 0 keeps a blow from
    // being dodged.
    void restoreHero() {
        for (int buff = 0; buff < static_cast<int>(Buff::Count); ++buff) hero->cancelBuff(static_cast<Buff>(buff));
        hero->setTempHPValue(kHeroHP);
        hero->storeHPValue(kHeroHP);
        hero->setMissValue(0);
        putAt(*hero, middle);
    }

    // The returned reference keeps the actor alive after the scene has dropped it, so its status
    // or parent can still be asked for.
    template <class Actor>
    RefPtr<Actor> add(Actor* actor) {
        scene->getActorLayer()->addChild(actor);
        return actor;
    }

    bool heroGetsHurt(float seconds = 15) {
        return game.runUntil([&] { return hero->getHPValue() < kHeroHP; }, seconds);
    }

    /// A sturdy enemy on its feet that neither walks, strikes nor dodges.
    RefPtr<ActorBase> addDummy(float offsetX) {
        auto dummy = add(scene->createEnemy(0, 1, middle + Vec2(offsetX, 0), false));
        dummy->setTempHPValue(kDummyHP);
        dummy->setHPValue(kDummyHP);
        dummy->setMissValue(0);
        dummy->setIsCanCheckActor(false);
        EXPECT_TRUE(game.runUntil([&] { return dummy->isIn(StatusRunning); }, 5));
        return dummy;
    }

    /// Hands the controls over for no longer than the tap, so that no wave comes.
    void tapInFight(const std::string& button) {
        scene->setIsCanControl(true);
        game.tap(button);
        scene->setIsCanControl(false);
    }

    // Thrice the HP, since an armoured kind may take only a third of a blow.
    void kill(ActorBase& foe) {
        // For a dummy with 1,000,000 HP the attack is 3,000,000, and a third of that still takes
        // the whole 1,000,000.
        foe.showHurtLife({.attacker = hero, .attack = 3 * foe.getHPValue(), .hitEffect = "0010", .fixed = true});
        EXPECT_EQ(foe.getStatus(), StatusDead);
    }

    /// Dead bosses stay, hidden. Loot that nobody takes needs its eleven seconds.
    void expectNothingLeft() {
        const auto leftovers = [&] {
            std::vector<std::string> names;
            for (const Node* layer : {scene->getActorLayer(), scene->getEffectLayer()}) {
                for (Node* child : layer->getChildren()) {
                    const auto* actor = dynamic_cast<ActorBase*>(child);
                    // On the effect layer everything counts as left over. On the actor layer
                    // traps, pickups and enemies do, and other foes, such as bosses, while they
                    // are visible.
                    const bool isTransient = layer == scene->getEffectLayer() || dynamic_cast<Trap*>(child) ||
                                             dynamic_cast<DropActorBase*>(child) ||
                                             (actor && (actor->isEnemy() || (actor->isFoe() && actor->isVisible())));
                    if (isTransient) names.push_back(playtest::className(*child));
                }
            }
            return names;
        };
        // The first second lets things appear that a death has yet to bring in, or an empty moment
        // would pass for the end. The result of the wait is ignored, since the comparison then
        // names what stayed.
        game.run(1);
        game.runUntil([&] { return leftovers().empty(); }, 20);
        EXPECT_EQ(leftovers(), std::vector<std::string>());
    }

    Playtest game;
    FightScene* scene = nullptr;
    HeroArmature* hero = nullptr;
    Vec2 middle;

private:
    // Actors remember the line that they last stood on.
    KZObjectTMXLayer::List<KZMapLine> formerLines_;
};

using EveryEnemy = Roster;
INSTANTIATE_TEST_SUITE_P(FirstChapter, EveryEnemy, testing::Range(0, 3));
INSTANTIATE_TEST_SUITE_P(LaterChapters, EveryEnemy, testing::Range(3, 15));
// The range stops before its second number, so these are 100 to 104, which the test turns into
// towers 0 to 4.
INSTANTIATE_TEST_SUITE_P(Towers, EveryEnemy, testing::Range(100, 105));

TEST_P(EveryEnemy, HuntsHitsTwiceAndDies) {
    const int kind = GetParam();
    // A tower brings its own main enemy.
    enter(kind < 100 ? "stage 1" : fmt::format("tower {}", kind - 100));
    if (kind < 100) add(scene->createEnemy(kind, 1, middle + Vec2(380, 0), false));
    const auto enemies = scene->findActors<EnemyArmature>();
    ASSERT_EQ(enemies.size(), 1u);
    ASSERT_EQ(enemies.front()->getActorType(), kind);

    // Two blows show that the foe recovers from its own attack. The second that runs in between
    // lets the rest of the first blow pass before the HP are filled up again.
    for (int blow = 0; blow < 2; ++blow) {
        // A shooter that has backed out of range walks to the end of the map before it comes back.
        ASSERT_TRUE(heroGetsHurt(90));
        game.run(1);
        restoreHero();
    }
    const int gold = UserDataTable::player()->getGoldValue();
    kill(*enemies.front());
    expectNothingLeft();
    EXPECT_GT(UserDataTable::player()->getGoldValue(), gold);
}

using EveryBoss = Roster;
INSTANTIATE_TEST_SUITE_P(Types, EveryBoss, testing::Range(0, 6));

TEST_P(EveryBoss, HitsWhenCalm) {
    enter("stage 1");
    const auto boss = add(BossArmature::createBoss(scene, GetParam(), 1, middle - Vec2(600, 0)));
    scene->showBossBar(boss);
    EXPECT_TRUE(heroGetsHurt());
    EXPECT_FALSE(boss->isRaging());
    kill(*boss);
    expectNothingLeft();
}

TEST_P(EveryBoss, HitsWhenRaging) {
    enter("stage 1");
    const auto boss = add(BossArmature::createBoss(scene, GetParam(), 1, middle - Vec2(500, 0)));
    scene->showBossBar(boss);
    // The tree king's thorns come up at random, so it may take several rages, in between which the hero hides.
    ASSERT_TRUE(game.runUntil(
        [&] {
            // While the boss is calm the hero is hidden, and the boss is put back 500 to his left,
            // facing him. So the blow that ends the wait should come from a rage and not from a
            // calm attack.
            hero->setIsStealth(!boss->isRaging());
            if (!boss->isRaging()) boss->place({middle.x - 500, kGround});
            if (!boss->isRaging()) boss->setDir(kFacingRight);
            return hero->getHPValue() < kHeroHP;
        },
        150));
    kill(*boss);
    expectNothingLeft();
}

TEST_P(EveryBoss, SplitsInABossRushAndEveryGenerationHits) {
    enter(fmt::format("rush {}", GetParam()));
    // Four bosses split into two each, and those once more: 4, 8, 16. The last generation must not
    // split again, or the boss count would not come to 0.
    for (const size_t expected : {4u, 8u, 16u}) {
        auto bosses = scene->findActors<BossArmature>();
        // Dead bosses stay in the scene and would be counted along with the new generation.
        std::erase_if(bosses, [](const BossArmature* boss) { return boss->isIn(StatusDead); });
        ASSERT_EQ(bosses.size(), expected);
        restoreHero();
        EXPECT_TRUE(heroGetsHurt(30));
        for (BossArmature* boss : bosses) kill(*boss);
        game.run(2);
    }
    EXPECT_EQ(scene->getMokuStageBossCount(), 0);
    // A rush ends with its last boss, and takes with it the thorns that still lie in wait.
    for (Trap* trap : scene->findActors<Trap>()) trap->setStatus(StatusDead);
    expectNothingLeft();
}

using EveryTrap = Roster;
INSTANTIATE_TEST_SUITE_P(Kinds, EveryTrap, testing::Range(0, ZEKO2_XJ::kKindCount));

TEST_P(EveryTrap, ThrowsAfflictsAndEnds) {
    // Indexed by the trap's kind, 0 to 4. A new kind needs an entry here, since the suite runs up
    // to kKindCount.
    constexpr Buff kDebuffs[] = {Buff::Stun, Buff::Poison, Buff::Freeze, Buff::Poison, Buff::Weakness};
    enter("stage 1");
    add(ZEKO2_XJ::createZEKO2_XJ(scene, GetParam(), middle, 0, 5));
    ASSERT_TRUE(heroGetsHurt(1));
    EXPECT_EQ(hero->getStatus(), StatusBlow);
    EXPECT_TRUE(hero->hasBuff(kDebuffs[GetParam()]));
    expectNothingLeft();
}

using EverySkill = Roster;
/// Ten times the hero, plus the skill.
INSTANTIATE_TEST_SUITE_P(Warrior, EverySkill, testing::Values(1, 3, 4, 5));
INSTANTIATE_TEST_SUITE_P(Mage, EverySkill, testing::Values(11, 13, 14, 15));

TEST_P(EverySkill, IsCastByItsButtonHitsAndGoesAway) {
    // The parameter 13 means hero 1 with skill 3, and 4 means hero 0 with skill 4.
    const int heroID = GetParam() / 10;
    const int skillID = GetParam() % 10;
    game.play(fmt::format("include saves/veteran.play\nset {} {}", keys::kNowSelHeroID, heroID));
    enter("stage 1");
    ASSERT_EQ(hero->getActorType(), heroID);

    for (const bool isSoared : {false, true}) {
        SCOPED_TRACE(isSoared ? "soared" : "plain");
        ActorSkillDataTable* skill = ActorSkillDataTable::getActorSkillData(heroID, skillID);
        // Set on the skill's table row before the tap, so that the cast already finds it; the
        // second pass switches it on.
        skill->setIsSoaring(isSoared);
        const auto dummy = addDummy(220);
        hero->setDir(kFacingRight);
        tapInFight(fmt::format("btSkill{}", skillID));
        EXPECT_EQ(hero->getStatus(), StatusSkillShow);

        // Pressing the button is also a plain attack, which throws nobody.
        EXPECT_TRUE(game.runUntil([&] { return dummy->isIn(StatusBlow); }, 5));
        EXPECT_LT(dummy->getHPValue(), kDummyHP);
        // Waiting out the cooldown frees the button for the second pass. By then the hero's pose
        // and the background must be back to normal.
        game.run(static_cast<float>(skill->getCoolTime()));
        EXPECT_EQ(hero->getStatus(), StatusWaiting);
        EXPECT_EQ(scene->getBlackBgTime(), 0);
        kill(*dummy);
        expectNothingLeft();
    }
}

using TheClearingStrike = Roster;

TEST_F(TheClearingStrike, LandsOnEveryEnemyAndGoesAway) {
    enter("stage 1");
    UserDataTable::player()->setIngotValue(10);
    // One stands to the left and two to the right, at different distances. Each has to lose at
    // least half, which leaves it 500,000 or less.
    const RefPtr<ActorBase> dummies[] = {addDummy(-400), addDummy(200), addDummy(500)};
    tapInFight("btClear");
    for (const auto& dummy : dummies) {
        EXPECT_TRUE(game.runUntil([&] { return dummy->getHPValue() <= kDummyHP / 2; }, 2));
    }
    for (const auto& dummy : dummies) kill(*dummy);
    expectNothingLeft();
}

using EveryPickup = Roster;

TEST_F(EveryPickup, EndsUpWithThePlayer) {
    enter("stage 1");
    // A reference to the live row, so the reads at the end see the new balance, while the starting
    // amounts are copied.
    const UserDataTable& player = *UserDataTable::player();
    const int gold = player.getGoldValue();
    const int ingots = player.getIngotValue();
    const int potions = UserPropsDataTable::getHpDrugPropsCount();

    const Vec2 spot = middle + Vec2(400, 60);
    // The piles are worth 1, 2, 4 and 8, together 15. A wrong total tells which one was lost: 11
    // would mean the pile of 4.
    for (int pile = 0; pile < 4; ++pile) add(DropGoodsArmature::createDropGoods(scene, pile, spot, 1 << pile));
    add(DropGoodsArmature::createDropGoods(scene, DropGoodsArmature::kIngot, spot, 2));
    const RefPtr<ActorBase> items[] = {add(DropEquipment::createDropEquipment(scene, 1000, 1, spot)),
                                       add(DropGem::createDropGem(scene, 100, spot)),
                                       add(DropProps::createDropProps(scene, props::kHpPotion, 300, spot))};
    game.run(6);
    for (const auto& item : items) {
        hero->place(item->getPosition());
        game.run(0.1f);
        EXPECT_FALSE(item->getParent());
    }
    expectNothingLeft();
    EXPECT_EQ(player.getGoldValue(), gold + 15);
    EXPECT_EQ(player.getIngotValue(), ingots + 2);
    EXPECT_EQ(UserPropsDataTable::getHpDrugPropsCount(), potions + 300);
    EXPECT_EQ(scene->getDropEquipmentVector().size(), 1u);
    EXPECT_EQ(scene->getDropGemVector().size(), 1u);
}

using ALongFight = Roster;

TEST_F(ALongFight, LeavesNobodyBehindAndKeepsNobodyAlive) {
    enter("stage 1");
    // Weak pointers do not keep their actors alive, so at the end they show whether something else
    // still does. An actor that lives for several seconds is listed several times.
    std::vector<WeakPtr<ActorBase>> everyone;
    for (int round = 0; round < 6; ++round) {
        for (int kind = 0; kind < 15; ++kind) {
            // Offsets run from -420 for kind 0 through 0 for kind 7 to 420 for kind 14, and each
            // round sets the last flag for a different kind.
            add(scene->createEnemy(kind, 1, middle + Vec2(60 * kind - 420, 0), kind == round));
        }
        const auto boss = add(BossArmature::createBoss(scene, round, 1, middle - Vec2(500, 0)));
        for (int second = 0; second < 10; ++second) {
            game.run(1);
            restoreHero();
            for (const Node* layer : {scene->getActorLayer(), scene->getEffectLayer()}) {
                for (Node* child : layer->getChildren()) {
                    auto* actor = dynamic_cast<ActorBase*>(child);
                    // Bosses on the actor layer are left out, because they stay in the scene after
                    // death.
                    if (actor && (actor->isEnemy() || layer == scene->getEffectLayer())) everyone.emplace_back(actor);
                }
            }
        }
        // The boss alone is struck down here, yet the round's enemies must be gone as well when
        // the wait ends.
        kill(*boss);
        expectNothingLeft();
    }
    EXPECT_EQ(std::ranges::count_if(everyone, [](const auto& actor) { return actor.get() != nullptr; }), 0);
}

}  // namespace
}  // namespace zeko
