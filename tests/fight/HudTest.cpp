/*
 * Checks the controls and displays over the fight: skill buttons, the clear skill, combo, potions,
 * boosts and zoom. Tests prepare MP, ingots or stocks, tap the real widget at its place on screen,
 * and read the result from the hero, the scene or the labels. Skill buttons are replaced whenever
 * the skill layer is rebuilt, so they are looked up by name each time. Strikes are short-lived
 * nodes in the effect layer and are counted while the fight runs.
 */
#include "effects/ClearEnemySkillArmature.h"
#include "effects/SkillArmature.h"
#include "engine/render/ProgressTimer.h"
#include "fight/FightFixture.h"
#include "fight/HeroMsgBox.h"
#include "fight/SkillButton.h"

namespace zeko {
namespace {

class FightHud : public FightFixture {
protected:
    /// Teaches the skill to the steered hero and gives him MP for one cast and a half.
    ActorSkillDataTable* learn(int skillID) {
        // Works for the hero steered now, so after a new fight or a change it must be called
        // again. The buttons are rebuilt last, when level and MP are already in place.
        auto* skill = ActorSkillDataTable::getActorSkillData(hero->getActorType(), skillID);
        skill->setLevel(1);
        skill->updateData();
        hero->setTempMPValue(10000);
        hero->setMPValue(skill->getUseMPValue() * 3 / 2);
        scene->resetSkillLayer();
        run(0.6f);
        return skill;
    }

    SkillButton* button(int skillID) {
        return scene->getHeroSkillLayer()->getChildByName<SkillButton>(fmt::format("btSkill{}", skillID));
    }

    std::string shown(const char* name) { return findDeep(scene, name)->getShownText(); }

    /// Runs for so long, and answers how many new strikes have appeared.
    size_t countStrikes(float seconds) {
        const size_t before = seen_.size();
        // The condition serves as a look at every frame and never ends the run, so strikes that
        // come and go within the time are counted too.
        runUntil(
            [&] {
                for (auto* strike : childrenOf<SkillArmature>(scene->getEffectLayer())) seen_.emplace(strike);
                return false;
            },
            seconds);
        return seen_.size() - before;
    }

private:
    // Holding a reference keeps a finished strike's address from being reused; otherwise a new
    // strike could pass for one already seen.
    std::set<RefPtr<SkillArmature>> seen_;
};

TEST_F(FightHud, ACastCostsMpAndStaysGreyUntilBothTimeAndMpAreBack) {
    const auto* skill = learn(1);
    const int mp = hero->getMPValue();
    tap(button(1));
    EXPECT_EQ(hero->getStatus(), StatusSkillShow);
    EXPECT_EQ(hero->getMPValue(), mp - skill->getUseMPValue());
    EXPECT_EQ(skill->getNowProficiencyValue(), 1);
    EXPECT_EQ(scene->getBlackBgTime(), 2);
    EXPECT_TRUE(defaults().getBool(keys::kIsFinishUseSkillTeach));
    EXPECT_EQ(countStrikes(1.5f), 7u);

    // Rebuilding the buttons must not hand out a fresh cast.
    hero->setMPValue(mp);
    scene->resetSkillLayer();
    EXPECT_FALSE(button(1)->isTouchEnabled());

    // Once the time is up the button stops cooling but stays untouchable without MP. Giving the MP
    // back enables it at once, with no frame in between.
    hero->setMPValue(0);
    run(static_cast<float>(skill->getCoolTime()));
    EXPECT_FALSE(button(1)->getIsCooling());
    EXPECT_FALSE(button(1)->isTouchEnabled());
    hero->setMPValue(mp);
    EXPECT_TRUE(button(1)->isTouchEnabled());
}

TEST_F(FightHud, SoaringAddsStrikesAndDarkness) {
    // Soaring is switched on after the buttons were built, so the cast has to look it up at the
    // tap.
    learn(4)->setIsSoaring(true);
    tap(button(4));
    EXPECT_EQ(scene->getBlackBgTime(), 3.75f);
    EXPECT_EQ(countStrikes(3.2f), 24u);
}

TEST_F(FightHud, AStunnedOrFallenHeroCastsNothing) {
    // The new fight has a new scene and hero, so the controls have to be taken again.
    startFight(kHeroTwo);
    takeControls();
    learn(1);
    hero->addXuanYunBuff(1);
    tap(button(1));
    EXPECT_FALSE(button(1)->getIsCooling());
    EXPECT_FALSE(scene->getIsTouchRight());

    // Lets the stun pass, so that only the lost HP can stop the second cast.
    run(1.5f);
    hero->setHPValue(0);
    tap(button(1));
    EXPECT_FALSE(button(1)->getIsCooling());
}

TEST_F(FightHud, AKnockReleasesAHeldSkillButtonWithoutACastButAFreshTapAttacksOutOfIt) {
    learn(1);
    const Vec2 finger = button(1)->getWorldBox().center();
    touch(TouchPhase::Began, finger);
    // The knock comes between press and lift, so the lift finds him knocked and must neither cast
    // nor change his status.
    hero->setStatus(StatusBlow);
    touch(TouchPhase::Ended, finger);
    EXPECT_FALSE(button(1)->getIsCooling());
    EXPECT_EQ(hero->getStatus(), StatusBlow);

    // The press is an attack-area touch, and that attacks out of a knock: the hero is no longer knocked when it lifts.
    tap(button(1));
    EXPECT_TRUE(button(1)->getIsCooling());
    EXPECT_EQ(hero->getStatus(), StatusSkillShow);
}

TEST_F(FightHud, RebuildingAButtonShortOfMpLeavesItsCoolingFlag) {
    const auto* skill = learn(1);
    SkillButton* ready = button(1);
    // One MP short, the rebuild disables the button but leaves the flag as it was set.
    hero->setMPValue(skill->getUseMPValue() - 1);
    ready->setIsCooling(true);
    ready->resetSkillStatus();
    EXPECT_TRUE(ready->getIsCooling());
    EXPECT_FALSE(ready->isTouchEnabled());

    // With enough MP and no cooling time left, the flag is cleared and the button can be touched.
    hero->setMPValue(skill->getUseMPValue());
    ready->resetSkillStatus();
    EXPECT_FALSE(ready->getIsCooling());
    EXPECT_TRUE(ready->isTouchEnabled());

    // Cooling time alone is enough to set the flag and block the button, even when the MP would
    // do.
    ready->setCoolTimeValue(0.5f);
    ready->resetSkillStatus();
    EXPECT_TRUE(ready->getIsCooling());
    EXPECT_FALSE(ready->isTouchEnabled());
}

TEST_F(FightHud, TheMeteorRainEndsWithAHeroSwitch) {
    startFight(kHeroTwo);
    takeControls();
    learn(5);
    tap(button(5));
    EXPECT_EQ(countStrikes(6), 15u);
    EXPECT_FALSE(scene->getChildByTag(SkillButton::kRainTag));

    run(3);
    // Ends the cooling before the buttons are rebuilt; otherwise the new button would take it over
    // and refuse the cast.
    button(5)->setCoolTimeValue(0);
    learn(5);
    tap(button(5));
    // The change comes right after the cast, before the first meteor, so the rain must end without
    // a single strike.
    tap(scene->getHeroMsgBox(kHeroOne)->getTouchPanel());
    EXPECT_EQ(countStrikes(6), 0u);
    EXPECT_FALSE(scene->getChildByTag(SkillButton::kRainTag));
}

TEST_F(FightHud, TheMeteorRainFallsWithinAZoomedOutView) {
    // Set before the fight starts, since the new scene takes its zoom from here.
    defaults().setBool(keys::kIsScaleMinMap, true);
    startFight(kHeroTwo);
    dropHeroAt(kWidth / 2);
    takeControls();
    const auto* skill = learn(5);
    ASSERT_LT(scene->getMapShowScale(), 1);
    tap(button(skill->getSkillID()));

    run(2.55f);
    auto meteors = childrenOf<SkillArmature>(scene->getEffectLayer());
    // The foe that keeps the map from being cleared stands at this x; strikes there are left out,
    // which leaves the one that fell in the view.
    std::erase_if(meteors, [](const Node* meteor) { return meteor->getPositionX() == kWidth - 100; });
    ASSERT_EQ(meteors.size(), 1u);
    // From map to screen: the position times the scale, plus the map's offset.
    const float screenX = meteors.front()->getPositionX() * scene->getMapShowScale() + scene->getOffsetPoint().x;
    EXPECT_GE(screenX, 0);
    EXPECT_LE(screenX, CommonUtil::getVisibleSize().width);
}

TEST_F(FightHud, AFingerOnASkillButtonIsLetGoWhenTheButtonsAreRebuilt) {
    learn(1);
    const Vec2 finger = button(1)->getWorldBox().center();
    touch(TouchPhase::Began, finger);
    scene->resetSkillLayer();
    touch(TouchPhase::Ended, finger);
    // A touch still counted as held would have become a block by now.
    run(3);
    EXPECT_EQ(hero->getStatus(), StatusWaiting);
}

TEST_F(FightHud, TheClearSkillNeedsThreeEnemiesAndTenIngots) {
    const Node* clear = findDeep(scene, "btClear");
    auto* player = UserDataTable::player();
    // 22 pays for two casts at 10 each and leaves 2.
    player->setIngotValue(22);
    addFoe(900);
    const ActorBase* boss = addFoe(1100, ActorKind::Boss);
    // The far foe, the one at 900 and the boss make three, yet nothing is paid: a boss does not
    // count towards the three. He is still struck and stunned once the foe at 1300 makes up the
    // number, hence four effects.
    tap(clear);
    EXPECT_EQ(player->getIngotValue(), 22);

    addFoe(1300);
    tap(clear);
    EXPECT_EQ(player->getIngotValue(), 12);
    EXPECT_TRUE(boss->hasBuff(Buff::Stun));
    EXPECT_EQ(childrenOf<ClearEnemySkillArmature>(scene->getEffectLayer()).size(), 4u);

    const auto* sweep = childrenOf<ProgressTimer>(clear).at(0);
    EXPECT_EQ(sweep->getBoundingBox(), Rect(0, 0, 80, 80));
    // The skill cools for 10 seconds: at 9.9 a tap costs nothing, at 10.1 it is paid for again.
    run(9.9f);
    tap(clear);
    EXPECT_EQ(player->getIngotValue(), 12);
    run(0.2f);
    tap(clear);
    EXPECT_EQ(player->getIngotValue(), 2);
}

TEST_F(FightHud, TheClearSkillStillCoolingWhenTheHudComesBackOffersIngotsInstead) {
    const Node* clear = findDeep(scene, "btClear");
    auto* player = UserDataTable::player();
    player->setIngotValue(30);
    addFoe(900);
    addFoe(1100);
    tap(clear);
    ASSERT_EQ(player->getIngotValue(), 20);

    // Showing the HUD again must not make the skill ready; the tap opens an offer and takes no
    // ingots by itself.
    scene->setShowUI(true);
    tap(clear);
    EXPECT_EQ(player->getIngotValue(), 20);
    EXPECT_TRUE(scene->getIsShowTip());
}

TEST_F(FightHud, AComboLapsesWithoutHits) {
    for (int i = 0; i < 10; ++i) {
        // From the second round on, the label must still be hidden after one to nine hits; the
        // tenth brings it up.
        EXPECT_TRUE(i == 0 || !findDeep(scene, "addAttackBitmapFontLabel")->isVisible());
        scene->AddCombo();
    }
    EXPECT_TRUE(findDeep(scene, "addAttackBitmapFontLabel")->isVisibleInTree());
    // Five seconds do not end the combo, so the next hit is the eleventh; 8.1 seconds without one
    // do. The hero's best stays at 11.
    run(5);
    scene->AddCombo();
    EXPECT_NEAR(scene->getComboPower(), 64, 0.2f);
    run(8.1f);
    EXPECT_EQ(scene->getComboNum(), 0);
    EXPECT_EQ(hero->getMaxComboValue(), 11);
    EXPECT_FALSE(findDeep(scene, "comboPanel")->isVisible());
}

TEST_F(FightHud, PotionLabelsShowCoolDownThenUnlimitedUseThenStock) {
    UserPropsDataTable::setHpDrugPropsCount(4);
    // Cooling ends after 3.7 seconds and unlimited use after 5, so the label changes between the
    // looks at 4 and 5.1 seconds. Both run at once, and cooling is shown first.
    defaults().setFloat(keys::kHpPropsUseTime, 5);
    scene->setHpPropsCoolTimes(3.7f);
    scene->buyResetMsg();
    EXPECT_EQ(shown("hpPropBitmapFontLabel"), "冷却3秒");
    run(1);
    EXPECT_EQ(shown("hpPropBitmapFontLabel"), "冷却2秒");
    run(3);
    EXPECT_EQ(shown("hpPropBitmapFontLabel"), "无限");
    run(1.1f);
    EXPECT_EQ(shown("hpPropBitmapFontLabel"), "4");
}

TEST_F(FightHud, BoostsRunOutWithOrWithoutAnIcon) {
    const auto* icons = dynamic_cast<ui::ListView*>(findDeep(scene, "buffListView"));
    UserPropsDataTable::setAttackSpeedPropsCount(3);
    // Asked twice on purpose: the second call must not add a second icon for the same boost.
    scene->buyResetMsg();
    scene->buyResetMsg();
    EXPECT_EQ(icons->getItemCount(), 1);
    EXPECT_TRUE(hero->getChildByTag(HeroBase::kSlayAuraTag));

    // Set without a reset, so this boost gets no icon but must run out all the same. The counts
    // are seconds: after 3.1 both the 3 and the 1 are used up.
    UserPropsDataTable::setExpPropsCount(1);
    run(3.1f);
    EXPECT_EQ(UserPropsDataTable::getExpPropsCount(), 0);
    EXPECT_EQ(UserPropsDataTable::getAttackSpeedPropsCount(), 0);
    EXPECT_EQ(icons->getItemCount(), 0);
    EXPECT_FALSE(hero->getChildByTag(HeroBase::kSlayAuraTag));
}

TEST_F(FightHud, HidingTheHudAlsoMakesItUntouchableAndShowingItMakesTheTopPanelSolid) {
    scene->setShowUI(false);
    EXPECT_FALSE(scene->getHpPropButton()->isTouchEnabled());
    EXPECT_FALSE(scene->getScaleButton()->isTouchEnabled());
    scene->setShowUI(true);
    EXPECT_TRUE(scene->getHpPropButton()->isTouchEnabled());

    // Between the top bar and the potion panel, the panel itself now takes the touch: it neither steers nor attacks.
    const Node* panel = findDeep(scene, "topMsgPanel");
    const Rect top = panel->getWorldBox();
    // The middle of the gap between the bar and the potion panel, where neither of them takes the
    // touch.
    const float gap = (panel->getChildByName("imgTopBar")->getWorldBox().maxX() +
                       panel->getChildByName("goodsPanel")->getWorldBox().minX()) /
                      2;
    touch(TouchPhase::Began, {gap, top.midY()});
    run(kTick);
    EXPECT_FALSE(scene->getIsTouchLeft() || scene->getIsTouchRight());
    touch(TouchPhase::Ended, {gap, top.midY()});
}

TEST_F(FightHud, ABoostSoldOutLosesItsIconAtTheNextFrame) {
    const auto* icons = dynamic_cast<ui::ListView*>(findDeep(scene, "buffListView"));
    UserPropsDataTable::setExpPropsCount(50);
    UserPropsDataTable::setHurtPropsCount(50);
    scene->buyResetMsg();
    UserPropsDataTable::setExpPropsCount(0);
    // Resetting, even twice, leaves the spent boost's icon in the list; the next frame removes it.
    // The list stays visible because the other boost still runs.
    scene->buyResetMsg();
    scene->buyResetMsg();
    EXPECT_EQ(icons->getItemCount(), 2);
    run(kTick);
    EXPECT_EQ(icons->getItemCount(), 1);
    EXPECT_TRUE(icons->getParent()->isVisible());
}

TEST_F(FightHud, TheZoomIsRemembered) {
    tap(scene->getScaleButton());
    run(1);
    EXPECT_EQ(scene->getActorLayer()->getScale(), 0.75f);
    // Saving is what puts the zoom into the defaults.
    scene->updateDBData({});
    EXPECT_TRUE(defaults().getBool(keys::kIsScaleMinMap));
}

}  // namespace
}  // namespace zeko
