/*
 * Checks what the hero sends out: plain bolts, the effects of skills, and the strike that clears
 * away foes. A test either sets the hero's status, so that the hero shoots unaided, or creates the
 * effect and puts it on the effect layer with add(). It then watches hit points, statuses and the
 * combo, and clearsUp() tells whether the layer has emptied, hit flashes included.
 */
#include <functional>

#include "effects/ClearEnemySkillArmature.h"
#include "effects/HeroBullet.h"
#include "effects/SkillArmature.h"
#include "engine/core/Scheduler.h"
#include "engine/skeleton/Armature.h"
#include "support/Arena.h"

namespace zeko {
namespace {

class HeroEffects : public Arena {
protected:
    void SetUp() override {
        Arena::SetUp();
        for (const char* code : {"0003", "0015", "0016", "0021", "0030", "0031"}) {
            standInFor(std::string("ZEKO-ByAttack-") + code);
        }
    }

    template <class Effect>
    RefPtr<Effect> add(Effect* effect) {
        scene->getEffectLayer()->addChild(effect);
        return effect;
    }
    std::vector<HeroBolt*> bolts() { return childrenOf<HeroBolt>(scene->getEffectLayer()); }
    bool clearsUp() {
        return runUntil([&] { return scene->getEffectLayer()->getChildrenCount() == 0; });
    }

    // Changes the shared row of the skill, which the hero's own shots read as well. updateData()
    // has to follow setLevel() to bring the other values to the new level.
    static ActorSkillDataTable* learn(int heroID, int skillID, int level) {
        ActorSkillDataTable* skill = ActorSkillDataTable::getActorSkillData(heroID, skillID);
        skill->setLevel(level);
        skill->updateData();
        return skill;
    }
    // Learns the skill at level 2 and gives it an animation of one second that strikes at 0.2.
    // Doubled braces stand for single ones in fmt, and the bare pair takes the loop flag: true for
    // skill 5 of a hero who is no mage, false otherwise.
    RefPtr<SkillArmature> cast(int skillID, Vec2 position, int stepsAhead = 0) {
        ActorSkillDataTable* skill = learn(hero->getActorType(), skillID, 2);
        // The dragon's animation loops: only its lifetime ends it.
        standInFor(skill->getFileName(),
                   fmt::format(R"({{"name": "play", "duration": 1, "loop": {}, "events": [[0.2, "attack"]]}},
                                                        {{"name": "dead", "duration": 0.2}})",
                               !hero->isMage() && skillID == 5));
        return add(SkillArmature::createSkill(scene, hero, skill, kFacingRight, stepsAhead, 0, position, 1));
    }
};

TEST_F(HeroEffects, ABoltFliesSixHundredPointsAndLeavesNothingBehind) {
    const auto bolt =
        add(HeroBullet::createHeroBullet(BulletPath::Straight, {.shooter = hero, .position = {500, 300}}));
    run(0.5f);
    EXPECT_NEAR(bolt->getPositionX(), 908, 0.1);
    EXPECT_TRUE(clearsUp());
    // A bolt covers 600 points in 75 ticks, 8 in each, so the tolerance leaves room for one step.
    EXPECT_NEAR(bolt->getPositionX(), 1108, 8.1);
}

// How long a straight bolt lasts is measured by the tick; a falling one's depends on the rounding of its steps.
TEST_F(HeroEffects, ABoltThatRunsOutFlashesOnTheTickAfter) {
    const auto flashes = [&] { return childrenOf<Armature>(scene->getEffectLayer()).size(); };
    const struct {
        std::function<HeroBolt*()> shoot;
        int ticks;
    } cases[] = {
        {[&] {
             return HeroBullet::createHeroBullet(BulletPath::Straight, {.shooter = hero, .position = {500, 300}});
         },
         75},
        {[&] {
             return HeroJumpDownBullet::createHeroBullet({.shooter = hero, .position = {500, 900}, .arcHeight = 50});
         },
         0}};
    for (const auto& [shoot, ticks] : cases) {
        const auto bolt = add(shoot());
        int ticksFlown = 0;
        while (bolt->isIn(StatusRunning) && ticksFlown < 200) {
            run(kTick, kTick);
            ++ticksFlown;
        }
        if (ticks > 0) {
            EXPECT_EQ(ticksFlown, ticks);
        }
        EXPECT_TRUE(bolt->getParent());
        EXPECT_EQ(flashes(), 0u);
        run(kTick, kTick);
        EXPECT_FALSE(bolt->getParent());
        EXPECT_EQ(flashes(), 1u);
        // Empties the layer, so that the next case starts again from no flashes.
        EXPECT_TRUE(clearsUp());
    }
}

TEST_F(HeroEffects, AnArcKeepsItsShapeWhenItsTopLiesMirroredAboutTheMapsEdge) {
    const auto bolt = add(HeroBullet::createHeroBullet(
        BulletPath::ArcUp, {.shooter = hero, .position = {150, 300}, .angle = 180, .arcHeight = 160}));
    run(0.26f);
    // Flying left from x = 150, the bolt crosses x = 0 while it still rises. A quarter of the way
    // along, a parabola has 4 * 0.25 * 0.75 of its height: 120 of 160.
    EXPECT_NEAR(bolt->getPositionY(), 300 + 120, 1);
    EXPECT_TRUE(clearsUp());
}

TEST_F(HeroEffects, ABoltHitsEveryFoeThatItFirstTouchesForOneCombo) {
    startFight(kHeroTwo);
    ActorBase* entering = addFoe(450);
    // A foe in this status is passed by. Were it hit, the bolt would be spent here and the two at
    // 600 would keep their full 1000.
    entering->setStatus(StatusReset);
    const std::array foes{addFoe(600), addFoe(600), addFoe(750)};
    hero->setStatus(StatusAttack);
    run(1.5f);
    EXPECT_EQ(foes[0]->getHPValue(), 950);
    EXPECT_EQ(foes[1]->getHPValue(), 950);
    EXPECT_EQ(foes[2]->getHPValue(), 1000);
    EXPECT_EQ(scene->getComboNum(), 1);
}

TEST_F(HeroEffects, TheFifthShotIsAVolleyAndAKillSplitsABoltOnce) {
    learn(kHeroTwo, 0, 1);
    const ActorSkillDataTable* split = learn(kHeroTwo, 2, 1);
    startFight(kHeroTwo);
    // Ends the bolts still in flight before the shot, so that the number returned is that of the
    // new shot alone.
    const auto shoot = [&] {
        for (HeroBolt* old : bolts()) old->setStatus(StatusDead);
        hero->setStatus(StatusAttack);
        runUntil([&] { return hero->isIn(StatusWaiting); });
        return bolts().size();
    };
    for (const size_t expected : {1u, 1u, 1u, 1u, 3u}) EXPECT_EQ(shoot(), expected);

    ActorBase* victim = addFoe(800);
    ActorBase* next = addFoe(880);
    victim->setHPValue(1);
    // With one hit point each, both foes die at a touch. The first kill splits the bolt; the
    // second, made by a part of it, must not split again, so the skill's proficiency ends at 1.
    next->setHPValue(1);
    shoot();
    ASSERT_TRUE(runUntil([&] { return victim->isIn(StatusDead); }));
    EXPECT_EQ(bolts().size(), 2u);
    EXPECT_TRUE(clearsUp());
    EXPECT_EQ(next->getStatus(), StatusDead);
    EXPECT_EQ(split->getNowProficiencyValue(), 1);
}

TEST_F(HeroEffects, TheMageHoversForTwoSecondsWhileHerBoltsRainDown) {
    startFight(kHeroTwo);
    ActorBase* foe = addFoe(kStart.x + 100);
    hero->setStatus(StatusJump);
    run(0.3f);
    hero->setStatus(StatusJumpDownAttack);
    const Vec2 position = hero->getPosition();
    run(1.95f);
    // Compared exactly, since even the slightest sinking would break the hover. At 1.95 seconds
    // she still hangs there, and at 2.05 she has begun to land.
    EXPECT_EQ(hero->getPosition(), position);
    EXPECT_LT(foe->getHPValue(), 1000);
    run(0.1f);
    EXPECT_EQ(hero->getStatus(), StatusLand);
}

TEST_F(HeroEffects, EverySkillStrikesForItsOwnDamageAndGoesAway) {
    struct Case {
        int heroID, skillID, attack;
        std::optional<Buff> debuff = {};
    };
    for (const Case& c :
         {Case{kHeroOne, 1, 88, Buff::Stun}, Case{kHeroOne, 3, 520}, Case{kHeroOne, 4, 1020}, Case{kHeroOne, 5, 520},
          Case{kHeroTwo, 1, 200, Buff::Weakness}, Case{kHeroTwo, 3, 600, Buff::Freeze},
          Case{kHeroTwo, 4, 540, Buff::Freeze}, Case{kHeroTwo, 5, 960}}) {
        SCOPED_TRACE(testing::Message() << "hero " << c.heroID << ", skill " << c.skillID);
        startFight(c.heroID);
        ActorBase* foe = addFoe(620);
        // Enough to outlast the heaviest attack of 1020, so that the loss can be measured in full.
        foe->setHPValue(100000);
        foe->setIsForcedStatus(true);
        const ActorDataTable& row = *hero->getActorData();
        // A mage's damage is the mean of the skill's attack and her own value, cut to a whole
        // number: 600 with a value of 101 gives 701 / 2 = 350. For the other hero the two are
        // added in full.
        const int damage = hero->isMage() ? (c.attack + row.getSAttackValue()) / 2 : c.attack + row.getPAttackValue();

        cast(c.skillID, {600, kGround});
        ASSERT_TRUE(runUntil([&] { return foe->isIn(StatusBlow); }));
        EXPECT_EQ(100000 - foe->getHPValue(), damage);
        EXPECT_TRUE(foe->getIsForcedStatus());
        EXPECT_TRUE(!c.debuff || foe->hasBuff(*c.debuff));
        EXPECT_TRUE(clearsUp());
    }
}

TEST_F(HeroEffects, AGroundSkillFindsTheFloorAboveOrBelowIt) {
    for (const float y : {kGround - 60, kGround + 80, kGround + 400}) {
        const auto skill = cast(4, {600, y}, 2);
        // Calls the check by hand and leaves the scene's clock alone, so that the skill has its
        // 100 ticks to settle without its animation running out.
        for (int tick = 0; tick < 100; ++tick) skill->checkStatus(kTick);
        EXPECT_EQ(skill->getPositionY(), kGround) << y;
    }
}

TEST_F(HeroEffects, ASkillPassesEnteringFoesAndEndsWhenSweptAway) {
    addFoe(700)->setStatus(StatusReset);
    const auto skill = cast(5, {600, kGround});
    // Long enough for the event at 0.2 seconds, so a combo of 0 means that the foe was passed
    // over.
    run(0.5f);
    EXPECT_EQ(scene->getComboNum(), 0);
    skill->setStatus(StatusDead);
    run(kTick);
    EXPECT_FALSE(skill->getParent());
}

TEST_F(HeroEffects, ASkillOutlivesItsLastFrameUntilTheEngineIsFreeButLeavesTheMapAtOnce) {
    startFight(kHeroTwo);
    const auto ended = cast(3, {600, kGround});
    // Carries the animation past its end at 1 second from inside the armature's own update. The
    // skill must not be taken apart while that is running, so its end is posted and comes with
    // runPosted().
    ended->getActorArmature()->update(1.5f);
    EXPECT_FALSE(ended->isIn(StatusDead));
    EXPECT_TRUE(ended->getParent());
    Scheduler::runPosted();
    EXPECT_TRUE(ended->isIn(StatusDead));
    EXPECT_FALSE(ended->getParent());

    // Only the mage's firebolt is let past the map's ends.
    const auto strayed = cast(1, {scene->getMapLayer()->getMapSize().width + 201, kGround});
    strayed->checkStatus(kTick);
    EXPECT_TRUE(strayed->isIn(StatusDead));
    EXPECT_FALSE(strayed->getParent());
}

TEST_F(HeroEffects, TheClearingStrikeHalvesOrdinaryFoesScratchesBossesAndSkipsTheDead) {
    standInFor("ZEKO-XianJing-2", R"({"name": "run", "duration": 1, "loop": true},
                                     {"name": "attack", "duration": 0.4, "events": [[0.1, "attack"]]})");
    ActorBase* ordinary = addFoe(600);
    ActorBase* boss = addFoe(900, ActorKind::Boss);
    ActorBase* doomed = addFoe(1200);
    std::vector<RefPtr<ClearEnemySkillArmature>> strikes;
    for (ActorBase* foe : {ordinary, boss, doomed}) {
        strikes.push_back(
            add(ClearEnemySkillArmature::createSkill(scene, foe, foe->getPosition() + Vec2(0, 50), 0.1f)));
    }
    // Emptied only after the strike was made, so the strike itself has to find out that its target
    // is dead.
    doomed->setHPValue(0);

    ASSERT_TRUE(runUntil([&] { return ordinary->isIn(StatusBlow) && boss->isIn(StatusBlow); }));
    EXPECT_EQ(ordinary->getHPValue(), 500);
    EXPECT_EQ(boss->getHPValue(), 995);
    EXPECT_NEAR(ordinary->getBuff(Buff::Poison).remainTime, 100, 0.1);
    EXPECT_FALSE(doomed->hasBuff(Buff::Poison));
    run(3);
    for (const auto& strike : strikes) EXPECT_FALSE(strike->getParent());
}

}  // namespace
}  // namespace zeko
