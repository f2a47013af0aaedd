#include "screen_check.h"

#include <algorithm>
#include <sstream>

#include "platform/device/desktop/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_draw_order.h"

namespace testing_support {
namespace {

using engine::Rect;

// Rounding of the layout walk, well under a pixel.
constexpr float kSlack = 0.5f;
// A graphic fainter than this is not seen (a page fading, a hidden highlight).
constexpr float kSeen = 0.05f;

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.name();
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max.x << ", " << r.max.y << "]";
    return out.str();
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
}

// The enabled button that a press on `o` goes to, interactable or not (a locked level still
// looks like a control).
const engine::Button* ButtonAbove(const engine::SceneObject& o) {
    for (const engine::SceneObject* p = &o; p; p = p->parent())
        for (const engine::Button* b : p->GetComponents<engine::Button>())
            if (b->enabled()) return b;
    return nullptr;
}

struct Control {
    const engine::Button* button;
    Rect rect;
};

class Check {
public:
    Check(engine::Engine& engine, ScreenFonts fonts, float minTouch)
        : engine_(engine), fonts_(fonts), minTouch_(minTouch), drawn_(engine::GraphicsInDrawOrder(engine)) {
        const engine::Screen& s = engine.screen();
        screen_ = {{0, 0}, {static_cast<float>(s.width), static_cast<float>(s.height)}};
        safe_ = {{s.safeArea.left, s.safeArea.bottom},
                 {static_cast<float>(s.width) - s.safeArea.right, static_cast<float>(s.height) - s.safeArea.top}};
    }

    std::vector<std::string> Run() {
        lastVeil_ = LastVeil();
        std::vector<Control> controls = ReachableControls();
        for (const Control& c : controls) CheckControl(c);
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (Overlap(controls[i].rect, controls[j].rect))
                    Fault(PathOf(controls[i].button->object()) + " overlaps " + PathOf(controls[j].button->object()));
        for (std::size_t i = 0; i < drawn_.size(); ++i)
            if (const auto* text = dynamic_cast<const engine::Text*>(drawn_[i].graphic); text && Seen(drawn_[i]))
                CheckText(*text, drawn_[i].layout, i > lastVeil_ || lastVeil_ == kNone ? &controls : nullptr);
        return std::move(faults_);
    }

private:
    void Fault(std::string line) { faults_.push_back(std::move(line)); }

    // Drawn strongly enough to see, and on the screen at all (not a page of a panel scrolled
    // away).
    bool Seen(const engine::DrawnGraphic& d) const {
        return d.color.a > kSeen && Overlap(d.layout.rect, screen_);
    }

    // The topmost graphic that takes the pointer at `p`.
    const engine::DrawnGraphic* TopAt(engine::Vec2 p) const {
        for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
            if (it->graphic->raycastTarget && it->layout.rect.Contains(p)) return &*it;
        return nullptr;
    }

    // The last graphic drawn over the whole screen that takes the pointer (a page's or a
    // popup's veil): what is drawn before it is behind it.
    std::size_t LastVeil() const {
        std::size_t last = kNone;
        for (std::size_t i = 0; i < drawn_.size(); ++i)
            if (drawn_[i].graphic->raycastTarget && Inside(screen_, drawn_[i].layout.rect, kSlack)) last = i;
        return last;
    }

    std::vector<Control> ReachableControls() {
        std::vector<Control> controls;
        for (std::size_t i = 0; i < drawn_.size(); ++i) {
            const auto& d = drawn_[i];
            // Under a veil over the whole screen (a page's or a popup's): out of reach.
            if (lastVeil_ != kNone && i < lastVeil_) continue;
            const engine::SceneObject& o = d.graphic->object();
            const engine::Button* button = nullptr;
            for (const engine::Button* b : o.GetComponents<engine::Button>())
                if (b->enabled()) button = b;
            if (!button || !Seen(d)) continue;
            if (std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.button == button; }))
                continue;
            const engine::DrawnGraphic* top = TopAt(d.layout.rect.center());
            const engine::Button* owner = top ? ButtonAbove(top->graphic->object()) : nullptr;
            if (owner != button) {
                Fault(PathOf(o) + " is covered at its centre by " +
                      (top ? PathOf(top->graphic->object()) : std::string("nothing that takes the pointer")));
                continue;
            }
            controls.push_back({button, d.layout.rect});
        }
        return controls;
    }

    void CheckControl(const Control& c) {
        const std::string name = PathOf(c.button->object());
        if (!Inside(c.rect, safe_, kSlack)) Fault(name + " leaves the safe area: " + Describe(c.rect));
        const engine::Vec2 size = c.rect.size();
        if (size.x < minTouch_ - kSlack || size.y < minTouch_ - kSlack) {
            std::ostringstream out;
            out << name << " is " << size.x << " x " << size.y << " px, under " << minTouch_;
            Fault(out.str());
        }
    }

    // `controls`, when given, are the ones the text must keep clear of (unless it is written
    // on one of them).
    void CheckText(const engine::Text& text, const engine::WidgetLayout& layout, const std::vector<Control>* controls) {
        if (text.text.empty()) return;
        engine::FontAtlas& font = text.bold ? fonts_.bold : fonts_.regular;
        const float lineHeight = text.fontSize * layout.pixelsPerUnit.y;
        const auto quads = engine::LayOutText(font, text.text, lineHeight, layout.rect, text.alignment);
        if (quads.empty()) return;
        Rect ink{quads.front().min, quads.front().max};
        for (const auto& q : quads) {
            ink.min = {std::min(ink.min.x, q.min.x), std::min(ink.min.y, q.min.y)};
            ink.max = {std::max(ink.max.x, q.max.x), std::max(ink.max.y, q.max.y)};
        }
        const std::string name = PathOf(text.object()) + " \"" + text.text + "\"";
        const auto lines = static_cast<float>(std::count(text.text.begin(), text.text.end(), '\n') + 1);
        // Sideways by the glyphs' ink, upwards by the lines' height: a line is as high as
        // its font, whatever letters it holds.
        if (ink.min.x < layout.rect.min.x - 1 || ink.max.x > layout.rect.max.x + 1 ||
            lines * lineHeight > layout.rect.size().y + 1)
            Fault(name + " overflows its box " + Describe(layout.rect) + ": ink " + Describe(ink));
        if (!Inside(ink, safe_, 1)) Fault(name + " leaves the safe area: ink " + Describe(ink));
        const engine::Button* own = ButtonAbove(text.object());
        if (own) {
            auto box = engine::LayoutOf(own->object());
            if (box && !Inside(ink, box->rect, 1))
                Fault(name + " runs out of its button " + Describe(box->rect) + ": ink " + Describe(ink));
        }
        if (!controls) return;
        for (const Control& c : *controls)
            if (c.button != own && Overlap(ink, c.rect)) Fault(name + " lies on " + PathOf(c.button->object()));
    }

    engine::Engine& engine_;
    ScreenFonts fonts_;
    float minTouch_;
    std::vector<engine::DrawnGraphic> drawn_;
    Rect screen_, safe_;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lastVeil_ = kNone;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckScreen(engine::Engine& engine, ScreenFonts fonts, float minTouch) {
    return Check(engine, fonts, minTouch).Run();
}

}  // namespace testing_support
