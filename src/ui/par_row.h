#pragma once
// The level-complete page's slide count beside the level's par (its proven fewest slides),
// marked when the level was finished in par; filled each time the page comes up.
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/ui/text.h"

namespace BaseGame {

class ParRow final : public engine::CopyableBehaviour<ParRow> {
public:
    static constexpr engine::Color kInParColor = engine::Color::Hex(0xffc832);

    engine::Ref<engine::Text> slides;
    engine::Ref<engine::Text> par;

    void OnEnable() override;

    void RemapRefs(const engine::RefRemap& map) override {
        map(slides);
        map(par);
    }
};

}  // namespace BaseGame
