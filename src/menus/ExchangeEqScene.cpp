/*
 * Sells two costumes for each of two heroes at 100 tokens apiece. The kind of token depends on the
 * costume and not on the hero, so both heroes draw on the same two stocks. A tap leads to
 * exchange(), which checks the stock, takes the price, adds the costume and, once the flush is
 * done, shows the new stocks.
 */
#include "menus/ExchangeEqScene.h"

#include "app/CommonUtil.h"
#include "data/Tables.h"
#include "engine/ui/Widgets.h"

namespace zeko {
namespace {

constexpr int kCostumeCount = 2;
constexpr int kPrice = 100;
constexpr int kGemHoles = 2;

// Hero 0 with costume 1 gives 10001, and hero 1 with costume 0 gives 20000. The layout's button
// names and the text keys contain these numbers.
int costumeID(int hero, int costume) {
    return (hero + 1) * 10000 + costume;
}

}  // namespace

ExchangeEqScene::ExchangeEqScene(Node* from) {
    setTag(tags::kMenuScreen);
    openOver(from);
    rootNode_ = loadScreen("scene/exchangePandaDialogLayer.csb");
    onTap(rootNode_, "btClose", [this] { releasedScene(); });
    for (int costume = 0; costume < kCostumeCount; ++costume) {
        for (const int hero : {kHeroOne, kHeroTwo}) {
            const int id = costumeID(hero, costume);
            onTap(rootNode_, fmt::format("btExchangeEq_{}", id),
                  [this, id, costume] { exchange(id, props::kFirstCostumeToken + costume); });
        }
    }
    showStocks();
}

void ExchangeEqScene::showStocks() {
    for (int costume = 0; costume < kCostumeCount; ++costume) {
        // Taking the row gives a player who never held the token one of his own, at 0.
        const auto* stock = UserPropsDataTable::getPropsDataTableByPropID(props::kFirstCostumeToken + costume);
        ui::child<ui::TextBMFont>(rootNode_, fmt::format("propsCountBitmapFontLabel_{}", costume))
            ->setString(fmt::format("库存 {}", stock ? stock->getCount() : 0));
    }
}

void ExchangeEqScene::exchange(int eqID, int tokenID) {
    // A stock of exactly 100 is enough and ends at 0; with 99 nothing is changed.
    if (UserPropsDataTable::getStock(tokenID) < kPrice) {
        return CommonUtil::showToast(CommonUtil::GetTextValue(fmt::format("unEnoughProps{}", tokenID)));
    }
    // Touch stays off until the flush calls back, so no second exchange can start in between.
    setIsTouchButtonEnabel(false);
    UserPropsDataTable::addStock(tokenID, -kPrice);
    UserPropsDataTable::setDBUpdateSql();
    UserEquipmentDataTable::insertEquipmentData(eqID, 1, kGemHoles);
    flushThen([this, eqID] {
        CommonUtil::showToast(CommonUtil::GetTextValue(fmt::format("gotEq{}", eqID)));
        setIsTouchButtonEnabel(true);
        showStocks();
    });
}

}  // namespace zeko
