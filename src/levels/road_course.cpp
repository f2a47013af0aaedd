/*
 * Converts between points in the world and stations along the road, where step i covers stations i
 * to i + 1 whether it is straight or curved. pointAt goes from station to point; locate goes back,
 * through locateInCell on the board and locateOutside beyond its edge, where the road runs
 * straight on and stations fall below 0 or pass length(). Locating works in the x-z plane, so
 * height plays no part. The path needs at least one step, as its first and last are read
 * unchecked.
 */
#include "levels/road_course.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace levels {

namespace {

struct Flat {
  double x;
  double z;
};

Flat flat(Vec3 v) { return {v.x, v.z}; }
Flat minus(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
double dot(Flat a, Flat b) { return a.x * b.x + a.z * b.z; }
double cross(Flat a, Flat b) { return a.x * b.z - a.z * b.x; }
double norm(Flat a) { return std::sqrt(dot(a, a)); }

constexpr double kHalfPi = std::numbers::pi / 2.0;

}  // namespace

RoadCourse::RoadCourse(const BoardGeometry& geometry, RoadPath path) : geometry_(geometry), path_(std::move(path)) {}

Vec3 RoadCourse::entryOutward() const { return unitVector(path_.steps.front().entrySide); }
Vec3 RoadCourse::exitOutward() const { return unitVector(path_.steps.back().exitSide); }

Vec3 RoadCourse::pointAt(double station) const {
  const float ts = geometry_.tileSpace();
  const RoadStep& first = path_.steps.front();
  const RoadStep& last = path_.steps.back();
  // Station -0.5 lies half a tile outside the entry side.
  if (station <= 0.0) {
    return geometry_.sideMidpoint(first.cell, first.entrySide) + entryOutward() * static_cast<float>(-station * ts);
  }
  if (station >= length()) {
    return geometry_.sideMidpoint(last.cell, last.exitSide) +
           exitOutward() * static_cast<float>((station - length()) * ts);
  }
  const int index = std::min(static_cast<int>(station), length() - 1);
  const double t = station - index;
  const RoadStep& step = path_.steps[static_cast<std::size_t>(index)];
  const Vec3 in = geometry_.sideMidpoint(step.cell, step.entrySide);
  const Vec3 out = geometry_.sideMidpoint(step.cell, step.exitSide);
  if (step.isStraight()) return in + (out - in) * static_cast<float>(t);
  // With the cell centre at (0, 0), in at (-h, 0) and out at (0, h), the corner is (-h, h). a and
  // b are then perpendicular and equally long, so the cosine and sine below trace a quarter circle
  // from in at t = 0 to out at t = 1.
  const Vec3 corner = in + out - geometry_.cellCentre(step.cell);
  const Vec3 a = in - corner;
  const Vec3 b = out - corner;
  const double angle = t * kHalfPi;
  return corner + a * static_cast<float>(std::cos(angle)) + b * static_cast<float>(std::sin(angle));
}

std::optional<CoursePoint> RoadCourse::locateInCell(int index, Vec3 p) const {
  const RoadStep& step = path_.steps[static_cast<std::size_t>(index)];
  const double half = 0.5 * geometry_.tileSpace();
  const Flat centre = flat(geometry_.cellCentre(step.cell));
  const Flat point = flat(p);
  // Lets a point on the edge between two cells match despite rounding.
  constexpr double kSlack = 1e-4;
  if (std::abs(point.x - centre.x) > half + kSlack || std::abs(point.z - centre.z) > half + kSlack) {
    return std::nullopt;
  }
  const Flat in = flat(geometry_.sideMidpoint(step.cell, step.entrySide));
  const Flat out = flat(geometry_.sideMidpoint(step.cell, step.exitSide));
  if (step.isStraight()) {
    const Flat axis = minus(out, in);
    const Flat fromIn = minus(point, in);
    const double len = norm(axis);
    // Dividing by the squared length gives the share of the way from in to out; the clamp keeps
    // the station within this step.
    const double t = std::clamp(dot(fromIn, axis) / (len * len), 0.0, 1.0);
    return CoursePoint{index + t, std::abs(cross(axis, fromIn)) / len};
  }
  // A curve is a quarter circle about the corner where its two open sides meet.
  const Flat corner = {in.x + out.x - centre.x, in.z + out.z - centre.z};
  const Flat v = minus(point, corner);
  // Both dot products carry the same factor, the radius, so it cancels: the angle is 0 at the
  // entry side, a quarter of pi halfway and half of pi at the exit side.
  const double angle = std::atan2(dot(v, minus(out, corner)), dot(v, minus(in, corner)));
  const double t = std::clamp(angle / kHalfPi, 0.0, 1.0);
  return CoursePoint{index + t, std::abs(norm(v) - half)};
}

std::optional<CoursePoint> RoadCourse::locateOutside(Vec3 p) const {
  const RoadStep& first = path_.steps.front();
  const RoadStep& last = path_.steps.back();
  const double ts = geometry_.tileSpace();
  const auto along = [&](int cell, Direction side, Vec3 outward) -> std::optional<CoursePoint> {
    const Flat d = minus(flat(p), flat(geometry_.sideMidpoint(cell, side)));
    // Reading the dot and cross products as distances relies on outward having length 1. A point
    // behind the side gets no match from it.
    const double distance = dot(d, flat(outward));
    if (distance < 0.0) return std::nullopt;
    return CoursePoint{distance / ts, std::abs(cross(flat(outward), d))};
  };
  std::optional<CoursePoint> best;
  if (auto before = along(first.cell, first.entrySide, entryOutward())) {
    best = CoursePoint{-before->station, before->offset};
  }
  if (auto after = along(last.cell, last.exitSide, exitOutward())) {
    if (!best || after->offset < best->offset) best = CoursePoint{length() + after->station, after->offset};
  }
  return best;
}

std::optional<CoursePoint> RoadCourse::locate(Vec3 p) const {
  const double half = 0.5 * geometry_.tileSpace();
  const double lastCentre = geometry_.tileSpace() * (geometry_.size() - 1);
  // Cell centres run from 0 towards positive x and negative z: with size 4 and tileSpace 1 the
  // board spans x from -0.5 to 3.5 and z from -3.5 to 0.5.
  const bool onBoard = p.x >= -half && p.x <= lastCentre + half && p.z <= half && p.z >= -lastCentre - half;
  if (!onBoard) return locateOutside(p);
  std::optional<CoursePoint> best;
  for (int index = 0; index < length(); ++index) {
    const auto here = locateInCell(index, p);
    // On equal offsets the earlier step stays. A point on the board but in no cell of the road
    // gives none.
    if (here && (!best || here->offset < best->offset)) best = here;
  }
  return best;
}

}  // namespace levels
