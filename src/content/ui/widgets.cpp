/*
 * Makes the basic pieces pages are built from. Widget and FullScreen create a scene object with
 * its rectangle, the first of a fixed size at an anchor point, the second stretched over its
 * parent. Backdrop, Label and ButtonWidget build on these two and add the components that draw or
 * take clicks. The functions return references to what they made, so a caller can go on setting
 * fields or nest the calls.
 */
#include "content/ui/widgets.h"

#include "content/art/sprites.h"
#include "content/ui/style.h"
#include "platform/ui/full_bleed.h"
#include "platform/ui/rect_transform.h"
#include "ui/button_sound.h"

namespace content::ui {

engine::Canvas& GameCanvas(engine::SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.expand = true;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

engine::SceneObject& Widget(engine::SceneObject& parent, const std::string& name, const Place& place, bool active) {
    auto& w = parent.engine().CreateObject(name, &parent, active);
    auto& rect = w.AddComponent<engine::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is the full size and the offset below counts from that point.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.sizeDelta = place.size;
    w.SetLocalPosition({place.offset.x, place.offset.y, 0});
    return w;
}

// Returns the widget it was given, so a reference can be taken in the same expression that hides
// it.
engine::SceneObject& Hidden(engine::SceneObject& widget) {
    widget.SetActive(false);
    return widget;
}

engine::SceneObject& FullScreen(engine::SceneObject& parent, const std::string& name, bool active) {
    auto& w = parent.engine().CreateObject(name, &parent, active);
    auto& rect = w.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // The anchors lie on opposite corners, so the size here is what is added to the parent's: zero
    // fills it exactly.
    rect.sizeDelta = {0, 0};
    return w;
}

engine::Image& Backdrop(engine::SceneObject& parent, const std::string& name, engine::Color color, bool active) {
    auto& w = FullScreen(parent, name, active);
    w.AddComponent<engine::FullBleed>();
    return AddImage(w, art::sprite::kWhite, color);
}

engine::Image& AddImage(engine::SceneObject& widget, const char* sprite, engine::Color color) {
    auto& image = widget.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    return image;
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, const Place& place, std::string text,
                    float fontSize) {
    auto& label = Widget(parent, name, place).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = true;
    // Texts let the pointer through. Otherwise the caption on a button would take the taps meant
    // for the button.
    label.raycastTarget = false;
    return label;
}

engine::Text& OverScene(engine::Text& text) {
    text.shadow = style::kTextShadow;
    return text;
}

engine::Button& ButtonWidget(engine::SceneObject& parent, const std::string& name, const Place& place,
                             const char* sprite, const char* icon, std::function<void()> onClick) {
    auto& w = Widget(parent, name, place);
    // This image keeps its default pointer setting, while the icon over it gives its own up, so a
    // tap on the icon counts for the button.
    AddImage(w, sprite);
    if (icon) {
        // The icon is a square of 60% of the button's height, whatever the width: 114 on a button
        // 190 high.
        auto& mark = Widget(w, "Icon", {kCentre, {}, {place.size.y * 0.6f, place.size.y * 0.6f}});
        AddImage(mark, icon).raycastTarget = false;
    }
    auto& button = w.AddComponent<engine::Button>();
    // Every button clicks, the same click, whatever it does.
    w.AddComponent<ButtonSound>();
    // An empty callback is allowed. The button then has only its sound until a listener is added,
    // as the settings page does for its reset button.
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

}  // namespace content::ui
