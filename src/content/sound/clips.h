#pragma once
// The game's sounds (44.1 kHz mono), shared: each call returns the same clip object, so
// sources may compare clips by pointer. Their lengths are known at once; their samples are
// synthesised when a device first plays them.
#include <memory>

#include "platform/audio/audio_clip.h"

namespace content::sound {

inline constexpr int kSlideClipCount = 3;
inline constexpr int kMusicClipCount = 3;
// Music clips by index, as the pages ask for them.
inline constexpr int kPlayMusic = 0;
inline constexpr int kFailMusic = 1;
inline constexpr int kCompleteMusic = 2;

// Three different short sounds of a block sliding one cell. Throws std::out_of_range for an
// index outside 0 .. kSlideClipCount - 1.
std::shared_ptr<const engine::AudioClip> SlideClip(int index);
// The car's engine for the length of the completion drive.
std::shared_ptr<const engine::AudioClip> DriveClip();
std::shared_ptr<const engine::AudioClip> CoinClip();
// A key or a star collected.
std::shared_ptr<const engine::AudioClip> ChimeClip();
std::shared_ptr<const engine::AudioClip> ClickClip();
// A soft, low knock: something tapped is locked.
std::shared_ptr<const engine::AudioClip> LockedClip();
// kPlayMusic loops without a seam; kFailMusic and kCompleteMusic are short tunes. Throws
// std::out_of_range for another index.
std::shared_ptr<const engine::AudioClip> MusicClip(int index);

}  // namespace content::sound
