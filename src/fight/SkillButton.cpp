#include "fight/SkillButton.h"

#include "actors/HeroArmature.h"
#include "app/CommonUtil.h"
#include "data/ActorSkillDataTable.h"
#include "fight/CoolDownSweep.h"
#include "fight/FightScene.h"

namespace zeko {

namespace {
constexpr float kButtonSide = 68;
}  // namespace

SkillButton* SkillButton::createSkillButton(FightScene* scene, ActorSkillDataTable* skill) {
    auto* button = make<SkillButton>();
    button->setFightScene(scene);
    button->setSkillData(skill);
    button->setName(fmt::format("btSkill{}", skill->getSkillID()));
    button->loadTextureNormal(
        fmt::format("ui/skillScene/imgUI_skillIcon{}{}.png", skill->getHeroID(), skill->getSkillID()));
    button->setFixedSize({kButtonSide, kButtonSide});
    button->sweep_ = addCoolDownSweep(button, "ui/skillScene/imgUI_skillCoolTimeBg.png", kButtonSide);
    return button;
}

void SkillButton::setAvailable(bool available) {
    setTouchEnabled(available);
    if (available) {
        CommonUtil::RemoveColorGray(this);
    } else {
        CommonUtil::AddColorGray(this);
    }
}

bool SkillButton::canPay() const {
    return FightScene_->getHero()->getMPValue() >= SkillData_->getUseMPValue();
}

bool SkillButton::isFree() const {
    return FightScene_->getGameMode() == GameModeTeach;
}

void SkillButton::resetSkillStatus() {
    if (CoolTimeValue_ > 0) {
        IsCooling_ = true;
        setAvailable(false);
        return;
    }
    // Short of MP, the button only goes grey: whether it still cools is left as it was.
    const bool affordable = canPay();
    if (affordable) IsCooling_ = false;
    setAvailable(affordable);
}

void SkillButton::checkCoolTime(float dt) {
    if (CoolTimeValue_ > 0) {
        CoolTimeValue_ -= dt;
        sweep_->setPercentage(CoolTimeValue_ / static_cast<float>(std::max(SkillData_->getCoolTime(), 1)) * 100);
    }
    if (CoolTimeValue_ > 0) return;
    // Every tick without time left ends the cooling, also for a cast that had none to count (a skill of cool time 0):
    // a button left cooling would never be made usable again.
    IsCooling_ = false;
    if (!isTouchEnabled() && (canPay() || isFree())) setAvailable(true);
}

}  // namespace zeko
