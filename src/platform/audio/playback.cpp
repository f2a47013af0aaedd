#include "platform/audio/playback.h"

#include <cmath>

namespace engine {
namespace {
double Rate(float pitch) { return pitch > Playback::kMinPitch ? pitch : Playback::kMinPitch; }
}  // namespace

void Playback::Start(double now, double delay, double clipLength, const AudioParams& params) {
    started_ = true;
    length_ = clipLength > 0 ? clipLength : 0;
    anchorTime_ = now + (delay > 0 ? delay : 0);
    anchorPosition_ = 0;
    params_ = params;
}

void Playback::Apply(double now, const AudioParams& params) {
    // A sound that has run out stays over, even if it is now asked to loop.
    if (!Playing(now)) started_ = false;
    if (now > anchorTime_) {
        anchorPosition_ = Wrapped(Travelled(now));
        anchorTime_ = now;
    }
    params_ = params;
}

double Playback::Travelled(double now) const {
    double sounding = now > anchorTime_ ? now - anchorTime_ : 0;
    return anchorPosition_ + sounding * Rate(params_.pitch);
}

double Playback::Wrapped(double travelled) const {
    return params_.loop && length_ > 0 ? std::fmod(travelled, length_) : travelled;
}

bool Playback::Playing(double now) const {
    if (!started_) return false;
    if (now < anchorTime_) return true;
    // An empty clip has nothing to loop over: it ends as soon as it starts.
    if (length_ <= 0) return false;
    return params_.loop || Travelled(now) < length_;
}

double Playback::Position(double now) const { return Playing(now) ? Wrapped(Travelled(now)) : 0; }

double Playback::DelayLeft(double now) const { return started_ && now < anchorTime_ ? anchorTime_ - now : 0; }

}  // namespace engine
