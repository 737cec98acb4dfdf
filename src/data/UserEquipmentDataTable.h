#pragma once

#include "data/EquipmentBaseDataTable.h"
#include "data/ItemIds.h"
#include "data/UserGemDataTable.h"

namespace zeko {

/// A piece of equipment that the player owns, or a free-standing preview of one (id 0).
class UserEquipmentDataTable : public DataTable<UserEquipmentDataTable>, public EquipmentInfo, public GemBonuses {
public:
    static constexpr int kMaxQualityLevel = 7;

    /// A free-standing autoreleased piece to show. `extras` as for insertEquipmentData.
    static UserEquipmentDataTable* createPreview(int eqID, int level, int holeCount = 0, const RowMap& extras = {});

    /// Gives the player a new unworn piece and stores it at once. `extras` holds rolled attributes under their
    /// bonusColumn names. Never null: a piece that cannot be stored is logged and stays free-standing.
    static UserEquipmentDataTable* insertEquipmentData(int eqID, int level, int holeCount, const RowMap& extras = {});
    /// Takes the piece and the gems set in it out of memory, and queues their removal.
    static void removeEquipmentData(int id);

    /// Derives everything from the definition, level, quality, extras and gems. Call it after changing any of them.
    void updateData();

    /// Sets the gem into a free hole and stores that at once; shows a toast when there is none.
    void mosaicGemData(UserGemDataTable* gem);
    RowList<UserGemDataTable> getGemList() const { return gemList_; }

    /// A free-standing row whose attributes say what wearing this piece in place of `other` (may be null) changes.
    /// Compared with itself, that is the loss of taking it off.
    UserEquipmentDataTable* getContrastOtherEquipment(const UserEquipmentDataTable* other) const;
    /// Whether it fits the slot of `other` and beats it in any attribute that matters to its hero.
    bool isBetterEquipment(const UserEquipmentDataTable* other) const;

    /// Queues proficiency, quality and the flagged values. With `doNow` it flushes too.
    void setDBUpdateSql(bool level, bool usedHero, bool doNow = false, DBCallback done = {}) const;
    /// Queues other columns of this piece, as in `{{"holeCount", holes}}`.
    void queueUpdate(const RowMap& columns) const;

    /// The touch handler of an EquipmentButton. Defined beside EquipmentMsgDialog.
    static void showMsgEvent(Ref* sender, ui::TouchEventType type, Node* parent, bool showBottomButtons);

    /// getInitAddHPValue ...: the rolled extras as stored.
    AttributeSet<float>& getRolledExtras() { return rolledExtras_; }
    ATTRIBUTE_PROPERTIES(float, InitAdd, rolledExtras_);
    /// getAddHPValue ...: the extras at the piece's level.
    const AttributeSet<float>& getExtras() const { return extras_; }
    ATTRIBUTE_PROPERTIES(float, Add, extras_);
    /// getResultHPValue ...: attribute plus extra, which is what the wearer gets.
    const AttributeSet<float>& getResults() const { return results_; }
    ATTRIBUTE_PROPERTIES(float, Result, results_);

    /// The wearer, or kNoHero.
    int getUsedHeroID() const { return usedHeroID_; }
    void setUsedHeroID(int heroID) { usedHeroID_ = heroID; }
    /// Stones needed for the next quality level.
    int getNeedQualityPropsCount() const { return needQualityPropsCount_; }

    PROPERTY(int, ID);
    PROPERTY(int, UserID);
    PROPERTY(int, HoleCount);
    PROPERTY(int, OverHoleCount);   ///< Holes still free.
    PROPERTY(bool, IsBestQuality);  ///< It has extras.
    SCRAMBLED_PROPERTY(NowProficiencyValue);
    SCRAMBLED_PROPERTY(QualityLevel);

private:
    friend DataTable;
    void read(const RowMap& row);

    void deriveFrom(const EquipmentBaseDataTable& definition);
    void collectGems();
    void addGemBonus(const UserGemDataTable& gem);
    AttributeSet<float> differenceTo(const UserEquipmentDataTable* other) const;

    EncryptInteger usedHeroID_ = kNoHero;
    EncryptInteger needQualityPropsCount_ = 20;
    AttributeSet<float> rolledExtras_;
    AttributeSet<float> extras_;
    AttributeSet<float> results_;
    RowList<UserGemDataTable> gemList_;
};

}  // namespace zeko
