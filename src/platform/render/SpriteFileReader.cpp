// Checking of sprite descriptions: kinds, sizes, colours and each kind's own keys.
#include "platform/render/SpriteFileReader.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/ContentError.h"
#include "platform/core/FieldTraits.h"

namespace platform {

namespace {

// Turns the parsed JSON of a sprite file into a list of sprite descriptions and a list of layer
// names, stopping with an exception at the first problem. The position inside the JSON is kept in
// path_ through ScopedPath objects, and Fail joins it into the location it reports. For each
// sprite the kind is settled first, because it decides which keys are accepted and which readers
// run. The size must be known before the looks and shape details, since their limits and defaults
// are derived from the shorter side.
constexpr int MAX_PIXELS = 4096;

struct KindInfo {
  const char* word;
  SpriteShape shape;
  std::vector<std::string> extraKeys;
};

// The table is a function-local static, built on the first call, so it does not depend on the
// order in which globals are set up. The first row doubles as the fallback of InfoOf.
const std::vector<KindInfo>& Kinds() {
  static const std::vector<KindInfo> kinds = {
      {"circle", SpriteShape::Circle, {}},
      {"box", SpriteShape::Box, {}},
      {"rect", SpriteShape::Rect, {}},
      {"roundedBox", SpriteShape::RoundedBox, {"cornerRadius"}},
      {"capsule", SpriteShape::Capsule, {}},
      {"ring", SpriteShape::Ring, {"thickness"}},
      {"triangle", SpriteShape::Triangle, {}},
      {"star", SpriteShape::Star, {"points", "innerRadius"}},
      {"burst", SpriteShape::Burst, {"points", "innerRadius"}},
      {"glow", SpriteShape::Glow, {}},
      {"arrow", SpriteShape::Arrow, {}},
      {"gradient", SpriteShape::Gradient, {"fill2"}},
      {"diamond", SpriteShape::Diamond, {}},
      {"cross", SpriteShape::Cross, {"thickness"}},
      {"check", SpriteShape::Check, {"thickness"}},
      {"word", SpriteShape::Word, {"text", "fontSize"}},
      {"puppet", SpriteShape::Puppet, {"template", "state"}},
  };
  return kinds;
}

// A shape without a row comes back as the first one, so it would be named "circle" and accept only
// the common keys. A new shape therefore needs its own row in Kinds().
const KindInfo& InfoOf(SpriteShape shape) {
  for (auto& k : Kinds())
    if (k.shape == shape) return k;
  return Kinds().front();
}

// Accepted for each kind, on top of the extraKeys in its row. "comment" is allowed but left out of
// the list that CheckKeys shows.
const std::vector<std::string> COMMON_KEYS = {"name", "kind", "size", "fill", "outline", "outlineWidth",
                                              "pixelsPerUnit", "pivot", "comment"};

std::string KindList() {
  std::string s;
  for (auto& k : Kinds()) s += (s.empty() ? "" : ", ") + std::string(k.word);
  return s;
}

}  // namespace

const char* SpriteShapeName(SpriteShape shape) { return InfoOf(shape).word; }

// Joins the segments into a location: a bad width in the fourth sprite gives "/sprites/3/size/0",
// a problem at the root an empty one. It does not return, so callers carry on after it without an
// else or a return.
void SpriteFileReader::Fail(const std::string& expected) {
  std::string p;
  for (auto& s : path_) p += "/" + s;
  throw ContentError(file_, p, "expected " + expected);
}

void SpriteFileReader::Read(const nlohmann::json& root) {
  if (!root.is_object()) Fail("an object {\"sortingLayers\": [...], \"sprites\": [...]}");
  // Unknown keys are refused before anything is read, so a misspelt "sprites" is reported under
  // its own name and not as a missing list.
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "sortingLayers" && it.key() != "sprites" && it.key() != "comment") {
      ScopedPath p(*this, it.key());
      Fail("one of sortingLayers, sprites");
    }
  if (root.contains("sortingLayers")) {
    ScopedPath p(*this, "sortingLayers");
    ReadLayers(root["sortingLayers"]);
  }
  if (!root.contains("sprites")) Fail("a \"sprites\" list");
  // Stays in scope to the end of the method, so each later failure is placed under "sprites".
  ScopedPath p(*this, "sprites");
  const auto& list = root["sprites"];
  if (!list.is_array()) Fail("a list of sprite descriptions");
  std::set<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    ScopedPath q(*this, std::to_string(i));
    SpriteDesc d = ReadSprite(list[i]);
    // insert reports false in .second when the name is already in the set, so the later of two
    // equal names is the one reported. The set holds copies, which leaves d free to be moved into
    // the list below.
    if (!names.insert(d.name).second) {
      ScopedPath n(*this, "name");
      Fail("a name no other sprite has; \"" + d.name + "\" is used twice");
    }
    sprites_.push_back(std::move(d));
  }
}

void SpriteFileReader::ReadLayers(const nlohmann::json& j) {
  FieldTraits<std::vector<std::string>>::Read(layers_, j, *this);
  for (size_t i = 0; i < layers_.size(); ++i) {
    ScopedPath p(*this, std::to_string(i));
    if (layers_[i].empty()) Fail("a layer name");
    // Searches only the entries before i. With "A", "B", "A" the failure is reported at index 2,
    // the repeat, and not at the first "A".
    if (std::find(layers_.begin(), layers_.begin() + static_cast<long>(i), layers_[i]) != layers_.begin() + static_cast<long>(i))
      Fail("each layer once; \"" + layers_[i] + "\" is listed twice");
  }
  // Also turns down an empty list. When the file has no "sortingLayers" key this method is not
  // called and layers_ stays empty.
  if (std::find(layers_.begin(), layers_.end(), "Default") == layers_.end())
    Fail("a list that contains \"Default\"");
}

SpriteDesc SpriteFileReader::ReadSprite(const nlohmann::json& j) {
  if (!j.is_object()) Fail("a sprite description {\"name\": ..., \"kind\": ..., ...}");
  SpriteDesc d;
  if (!j.contains("name")) Fail("a \"name\"");
  {
    ScopedPath p(*this, "name");
    FieldTraits<std::string>::Read(d.name, j["name"], *this);
    if (d.name.empty()) Fail("a non-empty name");
  }
  if (!j.contains("kind")) Fail("a \"kind\" (one of " + KindList() + ")");
  {
    ScopedPath p(*this, "kind");
    std::string kind;
    FieldTraits<std::string>::Read(kind, j["kind"], *this);
    auto it = std::find_if(Kinds().begin(), Kinds().end(), [&](const KindInfo& k) { return kind == k.word; });
    if (it == Kinds().end()) Fail("one of " + KindList() + "; \"" + kind + "\" is not one");
    d.shape = it->shape;
  }
  // From here the order matters: ReadWord stores an estimated size that ReadSize then keeps or
  // overwrites, and ReadLooks and ReadShapeDetails both work from the final width and height.
  CheckKeys(j, d.shape);
  if (d.shape == SpriteShape::Word) ReadWord(j, d);
  if (d.shape == SpriteShape::Puppet) ReadPuppet(j, d);
  ReadSize(j, d);
  ReadLooks(j, d);
  ReadShapeDetails(j, d);
  return d;
}

// Refuses keys that belong to another kind as well as misspelt ones: "thickness" passes on a ring
// but fails on a circle, and the message lists what that kind does accept.
void SpriteFileReader::CheckKeys(const nlohmann::json& j, SpriteShape shape) {
  const KindInfo& info = InfoOf(shape);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    bool known = std::find(COMMON_KEYS.begin(), COMMON_KEYS.end(), k) != COMMON_KEYS.end() ||
                 std::find(info.extraKeys.begin(), info.extraKeys.end(), k) != info.extraKeys.end();
    if (known) continue;
    ScopedPath p(*this, k);
    std::string keys;
    for (auto& c : COMMON_KEYS)
      if (c != "comment") keys += (keys.empty() ? "" : ", ") + c;
    for (auto& e : info.extraKeys) keys += ", " + e;
    Fail("a key of a " + std::string(info.word) + " sprite (" + keys + "); \"" + k + "\" is not one");
  }
}

void SpriteFileReader::ReadSize(const nlohmann::json& j, SpriteDesc& d) {
  if (!j.contains("size")) {
    if (d.shape == SpriteShape::Word) return;  // measured from the text
    Fail("a \"size\" [width, height] in pixels");
  }
  ScopedPath p(*this, "size");
  const auto& s = j["size"];
  if (!s.is_array() || s.size() != 2) Fail("a size [width, height] in whole pixels");
  // Pointers to both fields let width and height share one loop, with the index serving as the
  // path segment too.
  int* out[2] = {&d.width, &d.height};
  for (size_t i = 0; i < 2; ++i) {
    ScopedPath q(*this, std::to_string(i));
    FieldTraits<int32_t>::Read(*out[i], s[i], *this);
    if (*out[i] < 1 || *out[i] > MAX_PIXELS) Fail("a whole number of pixels from 1 to " + std::to_string(MAX_PIXELS));
  }
}

void SpriteFileReader::ReadLooks(const nlohmann::json& j, SpriteDesc& d) {
  // An absent key leaves the description's own default colour in place. "fill2" can only be
  // present on a gradient here, as CheckKeys has refused it for the other kinds.
  auto colour = [&](const char* key, Color& out) {
    if (!j.contains(key)) return;
    ScopedPath p(*this, key);
    FieldTraits<Color>::Read(out, j[key], *this);
  };
  colour("fill", d.fill);
  colour("fill2", d.fill2);
  colour("outline", d.outline);
  float half = std::min(d.width, d.height) / 2.0f;
  // An outline may reach half the shorter side: 16 for a 64 by 32 picture. A word uses the fixed
  // limit of 64 instead, the same one ReadWord applied when it added the outline to its estimate;
  // keep the two equal.
  d.outlineWidth = ReadFloat(j, "outlineWidth", 0, 0, d.shape == SpriteShape::Word ? 64 : half);
  d.pixelsPerUnit = ReadFloat(j, "pixelsPerUnit", 100, 1e-3f, 1e6f);
  if (j.contains("pivot")) {
    ScopedPath p(*this, "pivot");
    FieldTraits<Vec2>::Read(d.pivot, j["pivot"], *this);
    if (d.pivot.x < 0 || d.pivot.x > 1 || d.pivot.y < 0 || d.pivot.y > 1) Fail("a pivot [x, y] with both from 0 to 1");
  }
}

void SpriteFileReader::ReadShapeDetails(const nlohmann::json& j, SpriteDesc& d) {
  // Lengths here are in pixels and scale with the shorter side. For 64 by 32, half is 16, so the
  // default corner radius is 8, a ring's thickness 4 and a cross's about 5.3.
  float half = std::min(d.width, d.height) / 2.0f;
  switch (d.shape) {
    case SpriteShape::RoundedBox: d.cornerRadius = ReadFloat(j, "cornerRadius", half / 2, 0, half); break;
    // Not a key of its own: the radius follows from the size, so 40 by 100 gives 20.
    case SpriteShape::Capsule: d.cornerRadius = half; break;
    case SpriteShape::Ring: d.thickness = ReadFloat(j, "thickness", std::max(1.0f, half / 4), 0.5f, half); break;
    case SpriteShape::Cross:
    case SpriteShape::Check: d.thickness = ReadFloat(j, "thickness", std::max(1.0f, half / 3), 0.5f, half); break;
    case SpriteShape::Star:
    case SpriteShape::Burst: {
      bool star = d.shape == SpriteShape::Star;
      // Set before the optional read, so a missing "points" leaves 5 for a star and 12 for a
      // burst.
      d.points = star ? 5 : 12;
      if (j.contains("points")) {
        ScopedPath p(*this, "points");
        FieldTraits<int32_t>::Read(d.points, j["points"], *this);
        if (d.points < 3 || d.points > 64) Fail("a number of points from 3 to 64");
      }
      // Unlike the pixel lengths above, this range does not depend on the picture's size.
      d.innerRadius = ReadFloat(j, "innerRadius", star ? 0.45f : 0.65f, 0.05f, 0.95f);
      break;
    }
    default: break;
  }
}

// Only checks that the template name is present and not empty; whether such a template exists is
// not looked up here. The state is optional and may be empty.
void SpriteFileReader::ReadPuppet(const nlohmann::json& j, SpriteDesc& d) {
  if (!j.contains("template")) Fail("a \"template\" naming the object template to pose");
  {
    ScopedPath p(*this, "template");
    FieldTraits<std::string>::Read(d.puppetTemplate, j["template"], *this);
    if (d.puppetTemplate.empty()) Fail("a non-empty template name");
  }
  if (j.contains("state")) {
    ScopedPath p(*this, "state");
    FieldTraits<std::string>::Read(d.puppetState, j["state"], *this);
  }
}

void SpriteFileReader::ReadWord(const nlohmann::json& j, SpriteDesc& d) {
  if (!j.contains("text")) Fail("a \"text\" for a word picture");
  {
    ScopedPath p(*this, "text");
    FieldTraits<std::string>::Read(d.text, j["text"], *this);
    if (d.text.empty()) Fail("a non-empty text");
  }
  d.fontSize = ReadFloat(j, "fontSize", 96, 4, 512);
  // Without a given size the picture is estimated from the text: bold capitals are about
  // 0.72 em wide; the backend shrinks the real text into it if the estimate is short.
  float outline = ReadFloat(j, "outlineWidth", 0, 0, 64);
  // For "GO" at font size 96 without an outline this is 96 * (1.44 + 0.2) = 157.44, rounded up to
  // 158, with a height of 120. An outline of 4 adds 8 to both before rounding. text.size() counts
  // bytes, so a letter of several bytes widens the estimate.
  d.width = static_cast<int>(std::ceil(d.fontSize * (0.72f * static_cast<float>(d.text.size()) + 0.2f) + 2 * outline));
  d.height = static_cast<int>(std::ceil(d.fontSize * 1.25f + 2 * outline));
  // ReadSize does not check an estimate it leaves in place, so the limit is applied here: twelve
  // letters at size 512 come to 4527 and are cut to 4096.
  d.width = std::min(d.width, MAX_PIXELS);
  d.height = std::min(d.height, MAX_PIXELS);
}

// A missing key returns the fallback as given, without the range test; lo and hi are both allowed
// values.
float SpriteFileReader::ReadFloat(const nlohmann::json& j, const char* key, float fallback, float lo, float hi) {
  if (!j.contains(key)) return fallback;
  ScopedPath p(*this, key);
  float v = 0;
  FieldTraits<float>::Read(v, j[key], *this);
  // The finite test is needed besides the limits because a NaN compares false with both and would
  // slip through.
  if (!std::isfinite(v) || v < lo || v > hi) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "a number from %g to %g", static_cast<double>(lo), static_cast<double>(hi));
    Fail(buf);
  }
  return v;
}

}  // namespace platform
