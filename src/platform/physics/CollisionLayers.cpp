// Reading and applying the layer matrix.
#include "platform/physics/CollisionLayers.h"

#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"

namespace platform {

// Holds the layer names and, index for index, a 16-bit mask per layer in which bit b means that it
// meets layer b. Loading builds a matrix through Add and SetMeet; colliders and data files turn
// names into indices with Index. Every change raises the version, by which the physics system
// notices that a fixture's filter is out of date.
CollisionLayers& CollisionLayers::Global() {
  static CollisionLayers layers;
  return layers;
}

void CollisionLayers::LoadGlobal(const std::string& path) {
  CollisionLayers& g = Global();
  if (!std::filesystem::exists(path)) {
    Log::Info("no collision layers file " + path + "; every collider meets every other");
    g.Reset();
    return;
  }
  std::ifstream in(path);
  // With exceptions off, a syntax error or an empty file gives a discarded value, reported below
  // before the matrix is touched.
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded()) throw ContentError(path, "/", "valid JSON");
  g.LoadJson(root, path);
}

void CollisionLayers::Reset() {
  names_ = {"Default"};
  masks_ = {0xFFFF};
  // Counts on instead of restarting, so filters made from the old matrix still show as stale.
  ++version_;
}

int CollisionLayers::Index(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

int CollisionLayers::Add(const std::string& name) {
  if (int i = Index(name); i >= 0) return i;
  if (names_.size() >= MAX_LAYERS) return -1;
  names_.push_back(name);
  int i = static_cast<int>(names_.size()) - 1;
  // The layer's own bit is not set either, so its colliders do not meet each other until it is
  // paired with itself.
  masks_.push_back(Category(0));  // meets "Default" only, until paired
  masks_[0] |= Category(i);
  ++version_;
  return i;
}

void CollisionLayers::SetMeet(const std::string& a, const std::string& b, bool meet) {
  int ia = Index(a), ib = Index(b);
  if (ia < 0 || ib < 0 || ia == 0 || ib == 0) return;  // "Default" meets everything
  if (meet) {
    // Box2D's filter needs both sides to agree, so both masks change: pairing layers 1 and 2 adds
    // 0x0004 to the first and 0x0002 to the second.
    masks_[ia] |= Category(ib);
    masks_[ib] |= Category(ia);
  } else {
    masks_[ia] &= static_cast<uint16_t>(~Category(ib));
    masks_[ib] &= static_cast<uint16_t>(~Category(ia));
  }
  ++version_;
}

bool CollisionLayers::Meet(int a, int b) const {
  if (a < 0 || b < 0 || a >= static_cast<int>(names_.size()) || b >= static_cast<int>(names_.size())) return false;
  // One direction is enough, as Add and SetMeet keep the masks symmetric.
  return (Mask(a) & Category(b)) != 0;
}

void FieldTraits<CollisionLayerName>::Read(CollisionLayerName& out, const nlohmann::json& j, LoadContext& ctx) {
  const CollisionLayers& layers = CollisionLayers::Global();
  std::string list;
  for (auto& n : layers.Names()) list += (list.empty() ? "" : ", ") + n;
  if (!j.is_string()) ctx.Fail("a collision layer name (" + list + ")");
  // Resolved against the matrix as it stands now, so layers must be loaded before the data naming
  // them.
  int index = layers.Index(j.get<std::string>());
  if (index < 0) ctx.Fail("one of the collision layers " + list + "; \"" + j.get<std::string>() + "\" is not one");
  out.name = j.get<std::string>();
  out.index = index;
}

void CollisionLayers::LoadJson(const nlohmann::json& root, const std::string& file) {
  CollisionLayers next;
  if (!root.is_object()) throw ContentError(file, "/", "an object with \"layers\" and \"meet\"");
  const auto layers = root.find("layers");
  if (layers == root.end() || !layers->is_array()) throw ContentError(file, "/layers", "a list of layer names");
  for (size_t i = 0; i < layers->size(); ++i) {
    const auto& n = (*layers)[i];
    std::string at = "/layers/" + std::to_string(i);
    if (!n.is_string() || n.get<std::string>().empty()) throw ContentError(file, at, "a layer name");
    // "Default" may be listed anywhere and keeps index 0: ["Ground", "Default", "Fighter"] makes
    // Ground 1 and Fighter 2.
    if (next.Index(n.get<std::string>()) >= 0 && n.get<std::string>() != "Default")
      throw ContentError(file, at, "a name not listed before");
    if (next.Add(n.get<std::string>()) < 0)
      throw ContentError(file, at, "at most " + std::to_string(MAX_LAYERS) + " layers");
  }
  if (auto meet = root.find("meet"); meet != root.end()) {
    if (!meet->is_array()) throw ContentError(file, "/meet", "a list of [layer, layer] pairs");
    for (size_t i = 0; i < meet->size(); ++i) {
      const auto& p = (*meet)[i];
      std::string at = "/meet/" + std::to_string(i);
      if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
        throw ContentError(file, at, "a pair of layer names");
      for (int k = 0; k < 2; ++k)
        if (next.Index(p[k].get<std::string>()) < 0)
          throw ContentError(file, at + "/" + std::to_string(k), "a layer listed in \"layers\"");
      next.SetMeet(p[0].get<std::string>(), p[1].get<std::string>(), true);
    }
  }
  // The count in next began at 1 and could repeat a version that fixtures were already built with.
  next.version_ = version_ + 1;
  *this = std::move(next);
}

}  // namespace platform
