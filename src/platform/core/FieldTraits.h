// How each kind of designer field is read from JSON. Specialise FieldTraits for a new kind.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

// Maps each C++ field type to a reader that checks the JSON value and stores it, or calls
// ctx.Fail, which does not return. Compound kinds build on simpler ones: enums on int32_t,
// rotations on Vec3, lists on their element type. Most values are stored at once, but object and
// component references are deferred through the LoadContext until the whole object tree exists, so
// their fields must stay at the same address until then.
class Component;
class SceneObject;
// Declared here so that the reference reader below can walk an object's components while
// SceneObject is still an incomplete type.
const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& object);

// A template named in a data file ("skills/Fireball" -> assets/templates/skills/Fireball.json).
struct TemplateRef {
  std::string name;
  std::shared_ptr<const Template> tpl;
  // Tests the resolved template, not the name, so a reference with only a name counts as empty.
  explicit operator bool() const { return static_cast<bool>(tpl); }
};

// Left undefined, so a field of an unsupported type fails to compile. Enable exists for
// specialisations chosen by a condition, such as the one for enums.
template <class T, class Enable = void>
struct FieldTraits;

// Designer numbers stay within a million either way: larger ones are typos, and the bound keeps
// the products of positions, sizes and scales finite where the physics engine multiplies them.
constexpr double MAX_FIELD_MAGNITUDE = 1e6;
// A number from -MAX_FIELD_MAGNITUDE to MAX_FIELD_MAGNITUDE, or a failure naming the range.
float ReadFloat(const nlohmann::json& j, LoadContext& ctx);

template <>
struct FieldTraits<bool> {
  static std::string Name() { return "bool"; }
  static void Read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("a bool (true or false)");
    out = j.get<bool>();
  }
};

template <>
struct FieldTraits<int32_t> {
  static std::string Name() { return "int"; }
  static void Read(int32_t& out, const nlohmann::json& j, LoadContext& ctx) {
    // An unsigned value above the signed range would read back as a negative one.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
      ctx.Fail("a 32-bit integer");
    if (j.is_number_integer()) {
      auto v = j.get<int64_t>();
      // Checked at 64 bits before narrowing, so 3000000000 is refused rather than wrapped.
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        ctx.Fail("a 32-bit integer");
      out = static_cast<int32_t>(v);
      return;
    }
    if (j.is_number_float()) {
      double d = j.get<double>();
      // Whole numbers written as floats are accepted: 3.0 reads as 3, while 3.5 falls through to
      // the failure. The size test comes before the cast because converting an out-of-range double
      // is undefined.
      if (d == std::floor(d) && std::fabs(d) < 2147483647.0) { out = static_cast<int32_t>(d); return; }
    }
    ctx.Fail("an integer");
  }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string Name() { return "int"; }
  static void Read(E& out, const nlohmann::json& j, LoadContext& ctx) {
    int32_t v = 0;
    // Enums are written as numbers, not names, and follow the integer rules above, so 2.0 is read
    // as 2.
    FieldTraits<int32_t>::Read(v, j, ctx);
    out = static_cast<E>(v);
  }
};

template <>
struct FieldTraits<float> {
  static std::string Name() { return "float"; }
  static void Read(float& out, const nlohmann::json& j, LoadContext& ctx) { out = ReadFloat(j, ctx); }
};

template <>
struct FieldTraits<std::string> {
  static std::string Name() { return "string"; }
  static void Read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("a string");
    out = j.get<std::string>();
  }
};

float ReadNumberAt(const nlohmann::json& j, size_t index, LoadContext& ctx);

template <>
struct FieldTraits<Vec2> {
  static std::string Name() { return "vector2"; }
  static void Read(Vec2& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2) ctx.Fail("a vector [x, y]");
    out = {ReadNumberAt(j, 0, ctx), ReadNumberAt(j, 1, ctx)};
  }
};

template <>
struct FieldTraits<Vec3> {
  static std::string Name() { return "vector3"; }
  static void Read(Vec3& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail("a vector [x, y] or [x, y, z]");
    // A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
    out = {ReadNumberAt(j, 0, ctx), ReadNumberAt(j, 1, ctx), j.size() == 3 ? ReadNumberAt(j, 2, ctx) : 0.0f};
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
  static std::string Name() { return "rotation"; }
  static void Read(Quat& out, const nlohmann::json& j, LoadContext& ctx) {
    Vec3 e;
    // Going through the Vec3 reader means two angles are enough: [30, 45] leaves the z angle at 0.
    FieldTraits<Vec3>::Read(e, j, ctx);
    out = Quat::Euler(e);
  }
};

template <>
struct FieldTraits<Color> {
  static std::string Name() { return "colour"; }
  static void Read(Color& out, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct FieldTraits<TemplateRef> {
  static std::string Name() { return "template"; }
  static void Read(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx) {
    // Null clears both name and template, so a value set earlier does not linger.
    if (j.is_null()) { out = {}; return; }
    if (!j.is_string()) ctx.Fail("a template name (string) or null");
    out.name = j.get<std::string>();
    out.tpl = ctx.ResolveTemplate(out.name);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string Name() { return "list of " + FieldTraits<T>::Name(); }
  static void Read(std::vector<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("a list of " + FieldTraits<T>::Name());
    // Clearing first makes resize create fresh elements, so nothing of a default list shows
    // through where an element's reader leaves its target alone for now.
    out.clear();
    out.resize(j.size());  // sized first: deferred reference reads keep pointing at elements
    for (size_t i = 0; i < j.size(); ++i) {
      ScopedPath p(ctx, std::to_string(i));
      FieldTraits<T>::Read(out[i], j[i], ctx);
    }
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static std::string Name() {
    if constexpr (std::is_same_v<T, SceneObject>) return "object reference";
    else return "component reference";
  }
  static void Read(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) { out = {}; return; }
    if (!j.is_string()) ctx.Fail("an object path (string) or null");
    std::string path = j.get<std::string>();
    LoadContext* c = &ctx;
    // The lambda keeps the address of the field and of the context, so both must outlive the
    // deferred call. The path is copied because the local string is gone by then.
    ctx.Defer([&out, path, c] {
      SceneObject* o = c->ResolveObject(path);
      if constexpr (std::is_same_v<T, SceneObject>) {
        out = Ref<T>(o);
      } else {
        // Takes the first component that is a T or derives from it, so with several matches the
        // order of the object's components decides.
        for (auto& comp : ComponentsOf(*o))
          if (auto* t = dynamic_cast<T*>(comp.get())) { out = Ref<T>(t); return; }
        c->Fail("object \"" + path + "\" to have the component this field refers to");
      }
    });
  }
};

}  // namespace platform
