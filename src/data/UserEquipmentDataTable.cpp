/*
 * Turns a stored piece, which is little more than its kind, level, quality and rolled extras, into
 * the values that its wearer gets. Loading, previews and new pieces all pass through updateData,
 * which rebuilds the attributes from the definition, adds the scaled extras and then collects the
 * gems that name this piece's id. As it starts afresh from the definition and the rolled extras,
 * it can be repeated without growth piling up. Comparisons between pieces work on the results,
 * attribute plus extra.
 */
#include "data/UserEquipmentDataTable.h"

#include "data/DBManager.h"
#include "data/SqliteUtil.h"
#include "data/TableManager.h"

namespace zeko {
namespace {

constexpr ProficiencySteps kOwnedSteps = {50, 30, 10, 20, 10};
/// Below this level a piece needs only a third of the proficiency.
constexpr int kFullProficiencyLevel = 30;
constexpr int kEarlyProficiencyDivisor = 3;

constexpr int kFirstQualityCost = 40;
constexpr int kQualityCostStep = 10;

constexpr float kNoHoleToastSeconds = 1;

/// The attributes that each hero fights with.
constexpr std::array<Attribute, 5> kWantedAttributes[kHeroCount] = {
    {Attribute::HP, Attribute::PAttack, Attribute::PDefense, Attribute::Hit, Attribute::Miss},
    {Attribute::MP, Attribute::SAttack, Attribute::SDefense, Attribute::Hit, Attribute::Miss},
};

/// The lower the grade, the more each quality level gives.
float qualityFactor(int quality, int grade) {
    // At one grade below kGrowingGrade each quality level adds 0.1 + 0.05, so quality 2 gives 2 *
    // 0.15 + 1 = 1.3. Quality 0 gives 1 at any grade.
    return static_cast<float>(quality * ((equipment::kGrowingGrade - grade) * 0.1 + double{0.05f}) + 1);
}

}  // namespace

void UserEquipmentDataTable::read(const RowMap& row) {
    ID_ = getIntValue(row, "id");
    UserID_ = getIntValue(row, "userID");
    EqID_ = getIntValue(row, "eqID");
    EqSortID_ = getIntValue(row, "eqSortID");
    EqLevelID_ = getIntValue(row, "eqLevelID");
    CanUseHeroID_ = getIntValue(row, "canUseHeroID");
    Level_ = getIntValue(row, "level");
    usedHeroID_ = getIntValue(row, "usedHeroID");
    HoleCount_ = getIntValue(row, "holeCount");
    NowProficiencyValue_ = getIntValue(row, "nowProficiencyValue");
    QualityLevel_ = getIntValue(row, "qualityLevel");
    rolledExtras_ = readFloatAttributes(row, bonusColumn);
    // Last, since it derives from the fields above. It also searches the gems in memory, so the
    // gem rows must be loaded before the pieces.
    updateData();
}

UserEquipmentDataTable* UserEquipmentDataTable::createPreview(int eqID, int level, int holeCount,
                                                              const RowMap& extras) {
    auto* piece = make<UserEquipmentDataTable>();
    piece->EqID_ = eqID;
    piece->Level_ = level;
    piece->HoleCount_ = holeCount;
    for (const Attribute attribute : kBonusAttributes)
        piece->rolledExtras_[attribute] = getFloatValue(extras, bonusColumn(attribute));
    // The id is still 0 here, while loose gems hold -1 as their piece, so a preview does not pick
    // up the player's loose gems.
    piece->updateData();
    return piece;
}

UserEquipmentDataTable* UserEquipmentDataTable::insertEquipmentData(int eqID, int level, int holeCount,
                                                                    const RowMap& extras) {
    // Built first, because the sort, grade and hero stored below come from the definition that
    // updateData copies in.
    UserEquipmentDataTable* piece = createPreview(eqID, level, holeCount, extras);
    if (!EquipmentBaseDataTable::findDataByEqID(eqID)) {
        logError("The game data has no equipment {}", eqID);
        return piece;
    }

    RowMap columns = {
        {"eqID", eqID},
        {"eqSortID", piece->EqSortID_},
        {"eqLevelID", piece->EqLevelID_},
        {"canUseHeroID", piece->getCanUseHeroID()},
        {"level", level},
        {"usedHeroID", kNoHero},
        {"holeCount", holeCount},
        {"nowProficiencyValue", 0},
        {"qualityLevel", 0},
    };
    for (const Attribute attribute : kAllAttributes) columns[bonusColumn(attribute)] = piece->rolledExtras_[attribute];
    // Only a piece that got an id joins the player's rows, so later updates and deletes by id have
    // a stored row to match.
    if (const auto id = DBManager::getInstance()->insertNow(TableName::UserEquipment, std::move(columns))) {
        piece->ID_ = *id;
        piece->UserID_ = DBManager::getInstance()->getUserID();
        rows().emplace_back(piece);
    }
    return piece;
}

void UserEquipmentDataTable::removeEquipmentData(int id) {
    const UserEquipmentDataTable* piece = findRow([id](const auto& row) { return row.getID() == id; });
    if (!piece) return;
    // Walks the piece's own list, as the gem table itself shrinks with each removal.
    for (const UserGemDataTable* gem : piece->gemList_) UserGemDataTable::removeGemDataByID(gem->getID());
    eraseRow(piece);
    DBManager::getInstance()->queueDelete(TableName::UserEquipment, id);
}

void UserEquipmentDataTable::updateData() {
    if (const auto* definition = EquipmentBaseDataTable::findDataByEqID(EqID_)) deriveFrom(*definition);
    if (std::ranges::any_of(extras_.values, [](float extra) { return extra > 0; })) IsBestQuality_ = true;
    collectGems();
}

void UserEquipmentDataTable::deriveFrom(const EquipmentBaseDataTable& definition) {
    // The kind decides whether the piece stops at level 11, not the grade and sort the row came with: a preview has
    // neither yet, and a growing piece or a costume shown at level 30 must not be shown at 11.
    const bool isOrdinary =
        definition.getEqLevelID() <= equipment::kLastOrdinaryGrade && definition.getEqSortID() < eq_sort::kCostume;
    const int level = isOrdinary ? std::min(getLevel(), kTopLevel) : getLevel();
    const int growthLevel = isOrdinary ? std::min(level, kLastGrowingLevel) : level;

    // Copies the base part alone, so id, holes and rolled extras stay. It also puts the attributes
    // back to the definition's, which the quality factor below relies on because it multiplies
    // them in place.
    EquipmentInfo::operator=(definition);
    growTo(level, growthLevel, kOwnedSteps);
    if (level < kFullProficiencyLevel) NeedProficiencyValue_ /= kEarlyProficiencyDivisor;

    const float quality = qualityFactor(QualityLevel_, EqLevelID_);
    for (const Attribute attribute : kBonusAttributes) attributes_[attribute] *= quality;
    QualityLevel_ = std::min(getQualityLevel(), kMaxQualityLevel);
    // Quality 0 asks for 40 stones, quality 3 for 40 + 10 * 3 = 70, and the top quality of 7 for
    // 110.
    needQualityPropsCount_ = kFirstQualityCost + kQualityCostStep * QualityLevel_;

    const Growth& growth = TableManager::equipmentGrowth(CanUseHeroID_, EqSortID_, EqLevelID_);
    extras_ = rolledExtras_;
    // Level 1 means no steps and a factor of 1. With 0.1 per level, growth level 5 gives 0.1 * 4 +
    // 1 = 1.4, so a rolled 10 counts as 14. Hit and miss extras stay as rolled.
    for (const Attribute core : kCoreAttributes) extras_[core] *= growth.factor(core, growthLevel - 1);
    for (const Attribute attribute : kAllAttributes) results_[attribute] = attributes_[attribute] + extras_[attribute];
}

void UserEquipmentDataTable::collectGems() {
    gemList_.clear();
    clearGemBonuses();
    OverHoleCount_ = HoleCount_;
    for (UserGemDataTable* gem :
         UserGemDataTable::findRows([this](const auto& row) { return row.getUsedEqDataID() == ID_; })) {
        addGemBonus(*gem);
        gemList_.emplace_back(gem);
        // Stops once the holes are full: with 2 holes the count goes 2, 1, 0, and a third matching
        // gem is neither listed nor added to the bonuses.
        if (--OverHoleCount_ < 1) break;
    }
}

void UserEquipmentDataTable::addGemBonus(const UserGemDataTable& gem) {
    const float percent = gem.getSpecialResistancePercent();
    // Truncates after each gem, not once at the end: a total of 5 and two gems of 2.5 percent give
    // 7 and then 9, not 10.
    const auto addWhole = [percent](int& total) { total = static_cast<int>(static_cast<float>(total) + percent); };
    switch (static_cast<GemEffect>(gem.getSpecialResistanceType())) {
        case GemEffect::DamageResistance: addWhole(DamageResistancePercent_); break;
        case GemEffect::NegativeResistance: addWhole(NegativeResistancePercent_); break;
        case GemEffect::Vampire: VampirePercent_ += percent; break;
        case GemEffect::RestoreHp: RestoreHpPercent_ += percent; break;
        case GemEffect::RestoreMp: RestoreMpPercent_ += percent; break;
    }
}

void UserEquipmentDataTable::mosaicGemData(UserGemDataTable* gem) {
    DBManager* manager = DBManager::getInstance();
    if (OverHoleCount_ <= 0) {
        DataPresenter& presenter = manager->getPresenter();
        presenter.showToast(presenter.text("notFoundNullGemHole"), kNoHoleToastSeconds);
        return;
    }
    // Must come before updateData, since collectGems finds the gem by this field.
    gem->setUsedEqDataID(ID_);
    std::string statement =
        manager->updateStatement(TableName::UserGem, {{"usedEqDataID", ID_}}, {{"id", gem->getID()}});
    // The same statement runs at once through SqliteUtil and then joins the queue. The second call
    // moves the string away, so it has to come last.
    SqliteUtil::getInstance()->updateData(statement);
    manager->addDBSetStr(std::move(statement));
    updateData();
}

AttributeSet<float> UserEquipmentDataTable::differenceTo(const UserEquipmentDataTable* other) const {
    AttributeSet<float> difference = results_;
    if (!other) return difference;
    for (const Attribute attribute : kAllAttributes) {
        // Matched by id. A piece with 120 HP compared with itself gives -120, the loss of taking
        // it off; against another piece with 100 it gives 20.
        difference[attribute] =
            other->ID_ == ID_ ? -results_[attribute] : results_[attribute] - other->results_[attribute];
    }
    return difference;
}

UserEquipmentDataTable* UserEquipmentDataTable::getContrastOtherEquipment(const UserEquipmentDataTable* other) const {
    auto* contrast = make<UserEquipmentDataTable>();
    // Only the attributes are filled and updateData is not run, so read the difference from them
    // and not from the results.
    contrast->attributes_ = differenceTo(other);
    return contrast;
}

bool UserEquipmentDataTable::isBetterEquipment(const UserEquipmentDataTable* other) const {
    const int heroID = getCanUseHeroID();
    if (!other || other->EqSortID_ != EqSortID_ || other->getCanUseHeroID() != heroID) return false;
    // The hero id indexes kWantedAttributes below, so anything outside its rows has to be turned
    // away first.
    if (heroID < 0 || heroID >= kHeroCount) return false;
    const AttributeSet<float> gain = differenceTo(other);
    // One higher attribute is enough even if others drop: for hero 0, 5 more HP with 50 less
    // PAttack still counts as better.
    return std::ranges::any_of(kWantedAttributes[heroID], [&](Attribute attribute) { return gain[attribute] > 0; });
}

void UserEquipmentDataTable::setDBUpdateSql(bool level, bool usedHero, bool doNow, DBCallback done) const {
    RowMap columns = {{"nowProficiencyValue", getNowProficiencyValue()}, {"qualityLevel", getQualityLevel()}};
    if (level) columns["level"] = getLevel();
    if (usedHero) columns["usedHeroID"] = getUsedHeroID();
    queueUpdate(columns);
    if (doNow) DBManager::getInstance()->doAllDBSet(std::move(done));
}

void UserEquipmentDataTable::queueUpdate(const RowMap& columns) const {
    DBManager::getInstance()->queueUpdate(TableName::UserEquipment, columns, {{"id", ID_}});
}

}  // namespace zeko
