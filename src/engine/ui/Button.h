#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A picture that sinks a little, with its children, while it is pressed.
class Button : public PictureWidget {
public:
    static constexpr const char* kKind = "button";

    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});

    Button();

    /// An empty name means that the state has no picture of its own and shows the normal one.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    void loadTextureNormal(const std::string& picture);
    void loadTexturePressed(const std::string& picture);
    void loadTextureDisabled(const std::string& picture);

    /// The caption, drawn centred over the picture and with its shader. It has no font until one is set.
    Label* getTitleLabel() const { return title_; }
    void setTitleText(const std::string& text) { title_->setString(text); }
    /// Where the caption sits, from the centre.
    void setTitleOffset(Vec2 offset);

    /// How a press shows. kZoomClick, the default, grows the button to 1.1 in 0.05 s while it is held and back
    /// on release; kPictureClick only shows the pressed picture.
    static constexpr int kZoomClick = 0;
    static constexpr int kPictureClick = 1;
    void setButtonClickType(int type);
    /// How much larger than at rest the press shows the button.
    float getPressZoom() const { return zoom_; }

    Sprite* clonePicture() const override;
    std::string getShownText() const override { return title_->getString(); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    std::optional<Size> getNaturalSize() const override;
    void layOutParts() override;
    void refreshLook() override;

private:
    void loadState(RefPtr<SpriteFrame>& state, const std::string& picture);
    void zoomTowards(float target);

    RefPtr<SpriteFrame> normal_;
    RefPtr<SpriteFrame> pressed_;
    RefPtr<SpriteFrame> disabled_;
    Label* title_;
    Vec2 titleOffset_;
    int clickType_ = kZoomClick;
    float zoom_ = 1;
};

}  // namespace engine::ui
