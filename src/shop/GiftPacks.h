#pragma once

#include <string>
#include <vector>

#include "Prelude.h"

namespace engine {
class Node;
}

// What the gift packs hold, and handing it over. Everything here queues its writes; the caller flushes.
//
//     gift::take(giftID, gift::contentsOf(giftID, tier), this);
//     flushThen([giftID] { gift::showTakenToast(giftID); });
namespace zeko::gift {

// The packs. Each id is also a page of the gift dialog.
inline constexpr int kStarter = 0;
inline constexpr int kPower = 1;
inline constexpr int kAnna = 2;
inline constexpr int kLaini = 3;
inline constexpr int kManual = 4;
inline constexpr int kStones = 5;
inline constexpr int kFirstOutfit = 6;  ///< Plus the hero.
inline constexpr int kMonthCard = 8;
/// The lists of packs show all but the month card.
inline constexpr int kListedPackCount = 8;

// The dialog's other pages.
inline constexpr int kListPage = -1;
inline constexpr int kLevelPage = 100;
inline constexpr int kOnlineTimePage = 101;

enum class Kind { Gold, Ingots, Props, Pet, Gem, Equipment, Experience, MonthCardDays };

struct Item {
    Kind kind;
    /// Of props it is the stock gained: points for potions, seconds for boosts.
    int amount;
    int id = 0;
};
using Contents = std::vector<Item>;

/// In the order in which they are given. Only the stones pack looks at `materialTier`.
Contents contentsOf(int giftID, int materialTier = 0);
/// As the store hands the pack out: its manual comes without the potions.
Contents storeContentsOf(int giftID, int materialTier);
std::string nameOf(int giftID);

/// The grade of stones, and the gem, that suit how far the player has come.
int currentMaterialTier();
int currentGemID();

bool isTaken(int giftID);
/// Whether the lists show the pack: it can be taken again or has not been taken, and this edition has it.
bool isOffered(int giftID);

/// Hands the contents over and nothing more.
void grant(const Contents& contents);
/// Marks the pack as taken and grants the contents. If there is experience in them, a message on `messageParent`
/// tells the levels gained.
void take(int giftID, const Contents& contents, Node* messageParent);
void showTakenToast(int giftID);

/// Gives both heroes experience. Answers a line on each that tells the levels gained, with `separator` between them.
std::string grantExperience(int exp, const std::string& separator);
/// The same, told in a message under `title` on `parent`.
void grantExperienceWithMessage(int exp, const std::string& title, Node* parent);

}  // namespace zeko::gift
