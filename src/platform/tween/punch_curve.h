#pragma once
// The shape of a punch: a shake around the start value that dies away and ends on it.
namespace engine {

// Share of the punch applied at played share `u` (0..1, clamped). The motion is made of
// half-swings: out to the full punch, back past the start by `elasticity` (0..1) of the
// next swing, out again, each swing smaller, so `vibrato` oscillations end exactly at 0.
// Never leaves -1..1.
float PunchOffset(float u, int vibrato, float elasticity);

}  // namespace engine
