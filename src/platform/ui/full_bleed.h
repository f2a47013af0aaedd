#pragma once
// A widget drawn over the whole screen, safe-area bands included (a veil, a curtain, a
// backdrop), wherever it stands: the canvas lays its controls out inside the safe area, and a
// picture that stopped at the bands would leave them bare. Only the widget's own rectangle
// changes; its children are laid out as if it had none.
#include "platform/core/component.h"

namespace engine {

class FullBleed final : public Copyable<FullBleed> {};

}  // namespace engine
