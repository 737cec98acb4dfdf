/*
 * Preloads what the next scene needs behind a progress bar, then changes to that scene. A second
 * after the screen is entered, `loadingUpdate` lists the assets, drops cached ones that are not
 * listed and requests the rest; completions come back through `loadingCallback`, which moves the
 * bar. The full bar leads to `onBarFull` and from there, perhaps by way of a notice or the picture
 * of the controls, to `gotoSceneSchedule`, which chooses the way out by status. The bar fills only
 * if the requests counted and the completions received agree.
 */
#include "app/LoadingScene.h"

#include "app/CommonUtil.h"
#include "app/GameApplication.h"
#include "app/HealthAdvice.h"
#include "app/HostBridge.h"
#include "app/LoginScene.h"
#include "app/MusicManager.h"
#include "app/PreloadList.h"
#include "app/SaveUpgrade.h"
#include "app/SpineDataCache.h"
#include "app/StoryScene.h"
#include "app/TableLoader.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefault.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePieces.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Widgets.h"
#include "fight/FightScene.h"
#include "menus/MainScene.h"
#include "ui/NoticeDialog.h"
#include "ui/TipDialog.h"

namespace zeko {
namespace {

constexpr int kFull = 100;

/// The picture file that an asset draws from: its own, or a page that it shares with others.
std::string pictureOf(const Preload& asset) {
    std::string own = asset.path + ".png";
    if (Files::exists(own)) return own;
    const std::string described = asset.path + (asset.kind == Preload::Kind::Sheet ? ".plist" : ".atlas");
    // With neither a picture nor a description, the result names a file that does not exist;
    // `request` then skips a sheet.
    if (!Files::exists(described)) return own;
    return asset.kind == Preload::Kind::Sheet ? SpriteFrameCache::getSheetPicture(described)
                                              : SkeletonData::findPicture(described);
}

void applyHostSoundSetting() {
    const std::optional<bool> on = HostBridge::isMusicEnabled();
    // Without a preference from the host, the player's own switches stay as they are.
    if (!on) return;
    MusicManager::getInstance()->setIsCanPlayBackGroundMusic(*on, false);
    MusicManager::getInstance()->setIsCanPlayEffect(*on);
}

/// The map that a fight starts on. Entering a tower uses up one of the day's tries.
int enterMap(GameMode mode, int stageID) {
    UserDefault& defaults = *UserDefault::getInstance();
    if (isEndlessMode(mode)) return defaults.getInt(keys::kEndlessStageDanValue);
    if (!isTaskMode(mode)) return 0;
    // The try is spent on the way in, whether the fight is then won or lost: a stored 3 becomes 2.
    defaults.setInt(keys::kTaskStageFightOverCount, defaults.getInt(keys::kTaskStageFightOverCount) - 1);
    return defaults.getInt(keys::taskStageDanValue(stageID));
}

}  // namespace

Scene* LoadingScene::createScene(StatusEnum status, int stageID, GameMode gameMode, int waveID) {
    return CommonUtil::createSceneOf(make<LoadingScene>(status, stageID, gameMode, waveID));
}

void LoadingScene::enterFight(int stageID, GameMode gameMode) {
    CommonUtil::changeScene(createScene(StatusFight, stageID, gameMode));
}

void LoadingScene::returnToWorldMap() {
    CommonUtil::changeScene(createScene(StatusWorldMap));
}

LoadingScene::LoadingScene(StatusEnum status, int stageID, GameMode gameMode, int waveID)
    : status_(status), stageID_(stageID), gameMode_(gameMode), waveID_(waveID) {
    constexpr int kPercentZ = 100;
    setPositionX(CommonUtil::getScreenBorderSpacing());
    Node* root = ui::loadLayout("scene/loadingScene.csb");
    addChild(root);
    ui::child(root, "imgBg")->setScaleX(CommonUtil::getlongScreenScaleValue());
    startHealthAdvice(root);
    loadingBar_ = ui::child<ui::LoadingBar>(root, "loadingBar");
    loadingPercentLabel_ = ui::child<ui::TextBMFont>(root, "loadingPercentBitmapFontLabel");
    loadingPercentLabel_->setLocalZOrder(kPercentZ);
    setPercent(0);

    if (status_ == StatusStartUp) {
        // The schema is upgraded here in the constructor, before `loadGameData` and `loadSave`
        // read any tables.
        SaveUpgrade::upgradeSchema();
        applyHostSoundSetting();
    }
    HostBridge::call(HostAction::ShowBannerAD);
}

/// What this screen showed and what the scene before it left behind are freed once the next scene has taken over. What
/// was loaded for that scene stays, whether or not it is on show yet.
LoadingScene::~LoadingScene() {
    // The list is still empty if the screen goes before `loadingUpdate` has run, and then nothing
    // is purged. The pictures move into the posted step because this object is gone by the time it
    // runs.
    if (!assets_.empty()) Scheduler::post([pictures = std::move(pictures_)] { purgePicturesExcept(pictures); });
}

void LoadingScene::onEnter() {
    Layer::onEnter();
    scheduleOnce("loadingUpdate", 1, [this] { loadingUpdate(); });
}

void LoadingScene::loadingUpdate() {
    const bool startUp = status_ == StatusStartUp;
    assets_ = status_ == StatusFight ? listFightAssets(gameMode_, stageID_) : listWorldMapAssets(startUp);
    // Finding a sheet's picture reads its list, so each is found once.
    for (const Preload& asset : assets_) pictures_.push_back(pictureOf(asset));
    // Purging comes before the requests, so what is no longer needed can go before new pictures
    // take up memory.
    removeAllArmatureAndTextures(assets_, pictures_);
    // No completion comes before the next frame, so the count is whole by then.
    for (size_t i = 0; i < assets_.size(); ++i) request(assets_[i], pictures_[i]);
    // The number returned joins the count, so it has to match the number of times the loader calls
    // back.
    if (startUp) loadRequestCount_ += TableLoader::loadGameData(keepAlive(this, [this] { loadingCallback(); }));
    // With nothing to wait for, no completion would ever move the bar. A timer does it instead, by
    // 5 percent every 0.05 seconds, which takes about a second in all.
    if (loadRequestCount_ == 0) schedule("loadingNotCacheUpdate", 0.05f, [this](float) { loadingNotCacheUpdate(); });
}

/// Rigs and pictures that the next scene asks for again, such as the menus' sheets and the pets, stay read.
void LoadingScene::removeAllArmatureAndTextures(const PreloadList& kept, const std::vector<std::string>& pictures) {
    // These names must be spelt just as `request` hands them to the manager, or a rig meant to be
    // kept would not be recognised.
    std::vector<std::string> rigs;
    for (const Preload& asset : kept) {
        if (asset.kind == Preload::Kind::Armature) rigs.push_back(asset.path + ".ExportJson");
    }
    ArmatureDataManager::getInstance()->removeAllExcept(rigs);
    purgePicturesExcept(pictures);
}

void LoadingScene::purgeTexturesExcept(const PreloadList& kept) {
    std::vector<std::string> pictures;
    for (const Preload& asset : kept) pictures.push_back(pictureOf(asset));
    purgePicturesExcept(pictures);
}

void LoadingScene::purgePicturesExcept(const std::vector<std::string>& kept) {
    TextureCache& textures = TextureCache::instance();
    // The references make the kept pictures count as used while `purgeUnused` runs, and are
    // released when the function returns. Pictures that are not in the cache are passed over, so
    // that purging does not read new ones.
    std::vector<RefPtr<Texture>> keeping;
    for (const std::string& picture : kept) {
        if (textures.contains(picture)) keeping.emplace_back(textures.load(picture));
    }
    textures.purgeUnused();
}

void LoadingScene::request(const Preload& asset, const std::string& picture) {
    // Each path that reaches the count at the end must lead to one call of this, even when its
    // file fails to load. The early returns skip both the count and the call.
    const auto loaded = keepAlive(this, [this] { loadingCallback(); });
    const std::string& path = asset.path;
    switch (asset.kind) {
        case Preload::Kind::Sheet: {
            if (!Files::exists(picture)) return;
            // This branch has nothing to wait for, yet it posts its work, so that the completion
            // still comes after `loadingUpdate` has counted all requests.
            if (TexturePieces::exists(picture)) {
                // Only the sheet's list is read now: its pictures are unpacked as they are first asked for.
                Scheduler::post([loaded, sheet = path + ".plist"] {
                    if (Files::exists(sheet)) SpriteFrameCache::instance().addSheet(sheet);
                    loaded();
                });
                break;
            }
            TextureCache::instance().loadAsync(picture, [loaded, sheet = path + ".plist"](Texture* texture) {
                // A picture that failed to load adds no frames but is still reported as done,
                // since the bar would otherwise stop short of full.
                if (texture && Files::exists(sheet)) SpriteFrameCache::instance().addSheet(sheet);
                loaded();
            });
            break;
        }
        case Preload::Kind::Armature:
            if (!Files::exists(path + ".ExportJson")) return;
            ArmatureDataManager::getInstance()->addArmatureFileInfoAsync(path + ".ExportJson", loaded);
            break;
        case Preload::Kind::Skeleton:
            // The name passed along is the last part of the path: "a/b/cat" gives "cat". A path
            // without a slash is passed whole, because `npos + 1` wraps to 0.
            SpineDataCache::getInstance()->addSkeletonDataAsync(path + ".json", path + ".atlas",
                                                                path.substr(path.rfind('/') + 1), loaded);
            break;
    }
    ++loadRequestCount_;
}

void LoadingScene::loadingCallback() {
    // With 8 requests and 3 of them done, 5 are waiting: 5 / (8 / 100) is 62.5, which leaves 37.5,
    // cut to 37. After the last completion nothing is waiting and the result is 100.
    const auto waiting = static_cast<float>(loadRequestCount_ - ++loadedCount_);
    const auto percent = static_cast<int>(kFull - waiting / (static_cast<float>(loadRequestCount_) / kFull));
    // The roll comes first because `setPercent` may fill the bar, and `onBarFull` then needs to
    // know whether the picture of the controls is showing.
    rollOptTip(percent);
    setPercent(percent);
}

void LoadingScene::loadingNotCacheUpdate() {
    constexpr int kStep = 5;
    setPercent(stepPercent_ += kStep);
}

void LoadingScene::setPercent(int percent) {
    // Once the bar is full, later calls change nothing. The repeating timer of
    // `loadingNotCacheUpdate` is not stopped here, so without this check it would run `onBarFull`
    // again.
    if (isLoadFinish_) return;
    loadingBar_->setPercent(static_cast<float>(percent));
    loadingPercentLabel_->setString(fmt::format("{}{}%", CommonUtil::GetTextValue("loadPercentTip"), percent));
    if (percent >= kFull) onBarFull();
}

void LoadingScene::onBarFull() {
    HostBridge::call(HostAction::CloseBannerAD);
    isLoadFinish_ = true;
    // A notice that is due leads on when it closes. If only the picture of the controls is
    // showing, nothing is scheduled here: its click handler finds the bar full and leaves.
    if (flags::isFirstTime(keys::kIsFinishNewYearTip)) {
        auto* notice = NewYearTipDialog::createDialog();
        notice->setCloseCallback([this] { gotoSceneSchedule(); });
        notice->show(this);
    } else if (!isShowOptTip_) {
        Scheduler::post(keepAlive(this, [this] { gotoSceneSchedule(); }));
    }
}

void LoadingScene::rollOptTip(int percent) {
    constexpr int kFromPercent = 30;
    constexpr int kLastStage = 2;
    constexpr int kChancePercent = 50;
    if (isOptTipRolled_ || status_ != StatusFight || percent < kFromPercent || stageID_ > kLastStage) return;
    // Set before the draw, so a screen rolls once at most, at the first completion that brings the
    // bar to 30 percent or more. A draw that fails is not repeated.
    isOptTipRolled_ = true;
    if (CommonUtil::getRand(1, 100) <= kChancePercent) showOptTip();
}

void LoadingScene::showOptTip() {
    constexpr int kOverlayZ = 332;
    // Above everything else on screen, for drawing and for touches alike.
    constexpr float kOverlayGlobalZ = 999;
    isShowOptTip_ = true;
    const Size screen = CommonUtil::getVisibleSize();
    auto* overlay = ui::Layout::create(screen);
    // Undoes the offset of the layer itself, so that the overlay begins at the screen's left edge.
    overlay->setPositionX(-CommonUtil::getScreenBorderSpacing());
    overlay->setBackgroundColor({colors::kBlack, 120});
    overlay->setGlobalZOrder(kOverlayGlobalZ);
    overlay->setTouchEnabled(true);
    overlay->onClick([this] {
        playEffect(sounds::kButton);
        removeChildByTag(kOptTipTag);
        // With the bar full, this click is what leads on. Before that it only clears the flag, and
        // `onBarFull` later goes on without waiting for a click.
        if (isLoadFinish_) {
            gotoSceneSchedule();
        } else {
            isShowOptTip_ = false;
        }
    });
    addChild(overlay, kOverlayZ, "optTip");
    overlay->setTag(kOptTipTag);

    auto* controls = ui::ImageView::create("ui/imgTeachOpt.png");
    controls->setPosition(screen.center());
    controls->runAction(act::sequence(act::ease(Ease::QuadOut, act::scaleTo(0.3f, 1.2f)),
                                      act::ease(Ease::BackOut, act::scaleTo(0.5f, 1))));
    overlay->addChild(controls);
    // The picture and the hint share the overlay's global z, or its dark background would be drawn over them.
    controls->setGlobalZOrder(kOverlayGlobalZ);

    auto* hint = ui::Text::create("点击可跳过操作提示", {}, 32);
    hint->setPosition({screen.width / 2, 80});
    CommonUtil::setTextShadow(hint, {120, 0, 0, 0}, {2, -2});
    hint->setGlobalZOrder(kOverlayGlobalZ);
    overlay->addChild(hint);
}

void LoadingScene::gotoSceneSchedule() {
    // The notice and the picture of the controls can be open together and each leads here; the
    // first to arrive leaves and the second is ignored.
    if (std::exchange(isLeaving_, true)) return;
    switch (status_) {
        case StatusStartUp:
            TableLoader::loadSave(keepAlive(this, [this] { runAction(act::after(1, [this] { finishStartUp(); })); }),
                                  keepAlive(this, [this](const std::string& path) { reportUnreadable(path); }));
            break;
        // The fight is built in the callback, so that it starts from the save as reread.
        case StatusFight: TableLoader::reloadSave(keepAlive(this, [this] { startFight(); })); break;
        case StatusWorldMap: CommonUtil::changeScene(MainScene::createScene()); break;
    }
}

void LoadingScene::finishStartUp() {
    HostBridge::publishHeroFightScore();
    GameApplication::onTCEvent("登录游戏", "成功登录游戏", "登录时间-" + CommonUtil::getSystemTime());
    SaveUpgrade::grantStartingItems([] {
        // The choice is made in the callback, so the next scene waits for the starting items to be
        // dealt with.
        const bool tutorialDone = flags::isSet(keys::kIsFinishFirstGame);
        CommonUtil::changeScene(tutorialDone ? LoginScene::createScene()
                                             : StoryScene::createScene(StoryScene::kOpening));
    });
}

void LoadingScene::reportUnreadable(const std::string& path) {
    // Both of the dialog's callbacks quit, as start-up has no way on without a readable save.
    const auto quit = [] { Director::getInstance()->end(); };
    TipDialog::createDialog(CommonUtil::GetTextValue("unreadableSaveTitle"),
                            CommonUtil::formatText("unreadableSaveMsg", path), quit, quit)
        ->show();
}

void LoadingScene::startFight() const {
    // A fight that cannot be built has logged why.
    Scene* fight = FightScene::createScene(gameMode_, stageID_, enterMap(gameMode_, stageID_), waveID_);
    // The way back runs through a fresh loading screen, which preloads the world map's assets in
    // place of the fight's.
    fight ? CommonUtil::changeScene(fight) : returnToWorldMap();
}

}  // namespace zeko
