#pragma once

#include <vector>

#include "Prelude.h"
#include "engine/scene/Scene.h"
#include "fight/FightTypes.h"

namespace engine::ui {
class LoadingBar;
class TextBMFont;
}  // namespace engine::ui

namespace zeko {

struct Preload;

/// The screen that every large change of scene passes through. It drops the caches, preloads what the next scene
/// needs and, at start-up, reads and upgrades the databases.
class LoadingScene : public Layer {
public:
    enum StatusEnum { StatusStartUp = 1, StatusFight, StatusWorldMap };
    /// The overlay that shows the controls before a fight of the first stages.
    static constexpr int kOptTipTag = 999;

    static Scene* createScene(StatusEnum status, int stageID = 0, GameMode gameMode = GameModeNormal, int waveID = 0);
    /// Fades to the loading screen that leads into a fight.
    static void enterFight(int stageID, GameMode gameMode);
    /// Fades to the loading screen that leads to the world map.
    static void returnToWorldMap();
    /// Frees every picture that no node uses, but for those of these assets.
    static void purgeTexturesExcept(const std::vector<Preload>& kept);

    LoadingScene(StatusEnum status, int stageID, GameMode gameMode, int waveID);
    LoadingScene(const LoadingScene&) = delete;
    LoadingScene& operator=(const LoadingScene&) = delete;
    ~LoadingScene() override;
    void onEnter() override;

private:
    // Filling the bar
    void loadingUpdate();
    static void removeAllArmatureAndTextures(const std::vector<Preload>& kept,
                                             const std::vector<std::string>& pictures);
    static void purgePicturesExcept(const std::vector<std::string>& kept);
    void request(const Preload& asset, const std::string& picture);
    void loadingCallback();
    void loadingNotCacheUpdate();
    void setPercent(int percent);
    void onBarFull();

    // The picture of the controls, shown now and then before the first stages
    void rollOptTip(int percent);
    void showOptTip();

    // Leaving
    void gotoSceneSchedule();
    void finishStartUp();
    void reportUnreadable(const std::string& path);
    void startFight() const;

    StatusEnum status_;
    int stageID_;
    GameMode gameMode_;
    int waveID_;

    ui::LoadingBar* loadingBar_;
    ui::TextBMFont* loadingPercentLabel_;
    std::vector<Preload> assets_;
    std::vector<std::string> pictures_;  ///< Of each asset, where its picture is.
    int loadRequestCount_ = 0;
    int loadedCount_ = 0;
    int stepPercent_ = 0;
    bool isLoadFinish_ = false;
    bool isShowOptTip_ = false;
    bool isOptTipRolled_ = false;
    bool isLeaving_ = false;
};

}  // namespace zeko
