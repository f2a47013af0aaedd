/*
 * Turns values into log text through one printf-style helper, with vectors at two decimals.
 */
#include "platform/log/log_text.h"

#include <cstdio>

namespace engine {
namespace {
std::string Format(const char* fmt, double v) {
    // Ample for the formats used here: the largest float at two decimals takes 43 characters with
    // its sign.
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}
std::string Fixed2(float v) { return Format("%.2f", v); }
}  // namespace

std::string ToLogText(bool value) { return value ? "True" : "False"; }
std::string ToLogText(float value) { return Format("%.7g", value); }
std::string ToLogText(double value) { return Format("%.15g", value); }
std::string ToLogText(Vec3 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")"; }
std::string ToLogText(Vec2 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }

}  // namespace engine
