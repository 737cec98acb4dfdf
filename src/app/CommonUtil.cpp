/*
 * Shared helpers for texts, random draws, screen measures and small effects on nodes.
 * LoadTextValue fills a map on the single instance from XML and GetTextValue looks texts up there,
 * so loading has to come before the first lookup. The channel name is cached on the same instance.
 * The screen and scene helpers mostly pass on to the director.
 */
#include "app/CommonUtil.h"

#include <cmath>

#include <tinyxml2.h>

#include "app/HostBridge.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widgets.h"
#include "ui/MessageBar.h"

namespace zeko {
namespace {

constexpr const char* kTextTablePath = "xml/StaticConfig.xml";
constexpr float kSceneFadeSeconds = 0.3f;

void setShader(Node* node, const Shader* shader) {
    // Widgets draw through an inner renderer, so the shader has to go there. A node that is none
    // of these kinds is left as it is, without an error.
    if (auto* widget = dynamic_cast<ui::PictureWidget*>(node)) node = widget->getRenderer();
    if (auto* text = dynamic_cast<ui::TextWidget*>(node)) node = text->getRenderer();
    if (auto* painted = dynamic_cast<PaintedNode*>(node)) painted->setShader(shader);
}

}  // namespace

CommonUtil* CommonUtil::getInstance() {
    // Created on first use and not deleted, so references into its maps and strings stay usable
    // until the program ends.
    static auto* instance = new CommonUtil;
    return instance;
}

void CommonUtil::LoadTextValue() {
    const auto bytes = Files::read(kTextTablePath);
    // An unreadable file leaves the table as it was, without a message from here.
    if (!bytes) return;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) {
        return logError("{} is malformed: {}", kTextTablePath, document.ErrorStr());
    }
    const auto* root = document.FirstChildElement("Property");
    if (!root) return logError("{} has no Property element", kTextTablePath);
    // Only the first element is looked up by the name Value; the siblings after it are taken
    // whatever they are called.
    for (const auto* entry = root->FirstChildElement("Value"); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        if (!key) {
            logError("{}:{}: a text has no key", kTextTablePath, entry->GetLineNum());
            continue;
        }
        // A key that occurs twice keeps its last text. GetText gives null for an element without
        // text, which is stored as an empty string.
        getInstance()->textValueMap_[key] = entry->GetText() ? entry->GetText() : "";
    }
}

const std::string& CommonUtil::GetTextValue(const std::string& key) {
    // A missing key is inserted with an empty text, so it is logged once and later lookups find
    // the entry. Map entries do not move, so the returned reference outlasts later insertions.
    const auto [entry, missing] = getInstance()->textValueMap_.try_emplace(key);
    if (missing) logError("{} has no text \"{}\"", kTextTablePath, key);
    return entry->second;
}

std::string CommonUtil::fillMarks(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string filled;
    const std::string* value = values.begin();
    while (!pattern.empty()) {
        // Reads the pattern from left to right: "%d/%d 100%%" with 3 and 5 becomes "3/5 100%". A
        // mark left over when the values run out is copied as it stands, and inserted values are
        // not searched for marks.
        const bool takesValue = (pattern.starts_with("%d") || pattern.starts_with("%s")) && value != values.end();
        filled += takesValue ? std::string_view(*value++) : pattern.substr(0, 1);
        pattern.remove_prefix(takesValue || pattern.starts_with("%%") ? 2 : 1);
    }
    return filled;
}

std::string CommonUtil::getSystemTime() {
    const std::tm now = Clock::localTime();
    return fmt::format("{}年{:02}月{:02}日{:02}:{:02}:{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                       now.tm_hour, now.tm_min, now.tm_sec);
}

int CommonUtil::getRand(int low, int high) {
    // Truncated toward zero after adding `low`, so a range below 0 leans towards 0 as the game has always rolled it.
    const double span = static_cast<double>(high) - low + 1;
    // For 1 to 6 the span is 6, and a draw of 0.5 gives 4. For -2 to 2 the span is 5, and
    // everything between -1 and 1 becomes 0, twice the share of 1.
    return static_cast<int>(std::trunc(Random::gameplay().unit() * span + low));
}

int CommonUtil::rollDropCount() {
    // One roll serves all the rates because they fall from entry to entry. A roll of 5000 is
    // within 1000000, 12500 and 6250, which gives 3 items; the first rate covers every roll, so
    // the result is at least 1.
    const int roll = getRand(1, DropCountRates.front());
    return static_cast<int>(std::ranges::count_if(DropCountRates, [roll](int rate) { return rate >= roll; }));
}

Size CommonUtil::getVisibleSize() {
    return Director::getInstance()->getVisibleSize();
}

float CommonUtil::getScreenBorderSpacing() {
    // A visible width of 1200 leaves a margin of 120 on each side.
    return (getVisibleSize().width - kDesignSize.width) / 2;
}

float CommonUtil::getlongScreenScaleValue() {
    return getVisibleSize().width / kDesignSize.width;
}

Scene* CommonUtil::getRunningScene() {
    return Director::getInstance()->getRunningScene();
}

Scene* CommonUtil::createSceneOf(Node* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

void CommonUtil::changeScene(Scene* scene) {
    Director::getInstance()->replaceScene(scene, kSceneFadeSeconds);
}

void CommonUtil::showToast(const std::string& text, float seconds) {
    message_bar::showToast(text, seconds);
}

void CommonUtil::AddColorGray(Node* node) {
    setShader(node, Shader::get("shader/gray"));
}

void CommonUtil::RemoveColorGray(Node* node) {
    // A null shader takes the gray one off again.
    setShader(node, nullptr);
}

void CommonUtil::setTextOutLine(ui::Text* text, Color4 color, float width) {
    text->getRenderer()->setOutline(color, width);
}

void CommonUtil::setTextShadow(ui::Text* text, Color4 color, Vec2 offset) {
    text->getRenderer()->setShadow(color, offset);
}

void CommonUtil::createButtonClickAnim(Node* parent, Vec2 position) {
    constexpr int kFlashZ = 19;
    Armature* flash = Armature::createPlaying("ZEKO2-buttonClick");
    flash->setPosition(position);
    flash->removeOnComplete();
    parent->addChild(flash, kFlashZ);
}

const std::string& CommonUtil::getChannelID() {
    std::string& channel = getInstance()->channelID_;
    // An empty answer is not remembered as one, so the host is asked again on the next call.
    if (channel.empty()) channel = HostBridge::getChannelID();
    return channel;
}

}  // namespace zeko
