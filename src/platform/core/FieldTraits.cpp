// Field readers that need more than a line.
#include "platform/core/FieldTraits.h"

namespace platform {

// Checks JSON numbers and colours before they reach a field; each mismatch ends in ctx.Fail, which
// does not return.
float ReadFloat(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("a number");
  double d = j.get<double>();
  // Written as a negated <= so that a NaN fails as well.
  if (!(std::fabs(d) <= MAX_FIELD_MAGNITUDE)) ctx.Fail("a number from -1e6 to 1e6");
  return static_cast<float>(d);
}

float ReadNumberAt(const nlohmann::json& j, size_t index, LoadContext& ctx) {
  // Adds the index to the path, so a bad third element is reported under "2".
  ScopedPath p(ctx, std::to_string(index));
  return ReadFloat(j[index], ctx);
}

void FieldTraits<Color>::Read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    if (!Color::FromHex(j.get<std::string>().c_str(), out)) ctx.Fail("a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    out = {ReadNumberAt(j, 0, ctx), ReadNumberAt(j, 1, ctx), ReadNumberAt(j, 2, ctx),
           j.size() == 4 ? ReadNumberAt(j, 3, ctx) : 1.0f};
    return;
  }
  ctx.Fail("a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] from 0 to 1");
}

}  // namespace platform
