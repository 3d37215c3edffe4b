// Quaternion and colour helpers.
#include "platform/core/Math.h"

#include <cstring>
#include <string>

namespace platform {

// Builds, combines and applies rotations as quaternions, and parses hex colours. Euler composes
// three AngleAxis turns and EulerAngles takes them apart again, so the two must keep the same axis
// order.
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len <= 0) return {};
  float half = degrees * DEG2RAD * 0.5f;
  float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  // The rightmost factor acts first under Rotate: z, then x, then y.
  return (qy * qx * qz).Normalized();
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Snaps tiny negative rounding errors to 0: -0.0001 would otherwise come out as almost 360.
  if (r >= 359.9995f) r = 0;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  float sinX = 2.0f * (w * x - y * z);
  Vec3 e;
  // With x near 90 or -90 degrees, the y and z turns share one axis and cannot be told apart, so z
  // is set to 0 and y carries the whole turn.
  if (std::fabs(sinX) >= 0.99999f) {
    e.x = std::copysign(90.0f, sinX);
    e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RAD2DEG;
    e.z = 0;
  } else {
    e.x = std::asin(sinX) * RAD2DEG;
    e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RAD2DEG;
    e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RAD2DEG;
  }
  return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  // A shortcut for q * v * conjugate(q) that holds only for unit quaternions; other lengths would
  // distort the vector.
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n <= 0) return {};
  return {x / n, y / n, z / n, w / n};
}

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes about (1, 0.502,
  // 0, 1).
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char c = text[1 + i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  // Assigned only after every digit has passed, so a failed parse leaves out unchanged.
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace platform
