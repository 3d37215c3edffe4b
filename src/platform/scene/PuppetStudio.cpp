// Posing templates out of sight and keeping their sprites as pictures.
#include "platform/scene/PuppetStudio.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {
namespace {

// Makes a picture for each puppet sprite of the catalogue that has none, by building its template
// under an inactive holder, posing the tree, flattening its visible sprites into sorted draw
// commands and destroying the objects. Pose must run before Collect, which takes quads and
// commands from the renderers as they then stand. A state that is not found leaves the stored
// pose, while a template fault leaves the picture empty.
void Pose(SceneObject& root, const std::string& stateName) {
  auto* player = root.GetComponent<AnimationPlayer>();
  if (stateName.empty() || !player || !player->clip) return;
  const AnimationState* state = player->clip.clip->Find(stateName);
  if (!state) {
    Log::Warning("puppet picture of " + root.name + ": no state \"" + stateName + "\"; the stored pose is kept");
    return;
  }
  for (const AnimationTrack& track : state->tracks)
    if (SceneObject* target = track.target.empty() ? &root : root.FindChild(track.target)) track.Apply(*target, 0);
}

// The order tuple compares from left to right: {1, 0, 9} sorts before {1, 2, 3}, as the third
// number only settles ties.
struct Part {
  std::tuple<int, int32_t, size_t> order;  // sorting layer, order in layer, hierarchy order
  DrawCommand cmd;
  Rect bounds;
};

// An inactive object takes its whole subtree out of the picture. The object's own flag is asked,
// because the holder above the tree is inactive on purpose.
void Collect(const SceneObject& o, std::vector<Part>& out) {
  if (!o.ActiveSelf()) return;
  const CameraProjection identity{{0, 0}, {0, 0}, 1};
  for (const auto& c : o.Components()) {
    auto* r = dynamic_cast<const SpriteRenderer*>(c.get());
    const SpriteDesc* d = r && r->Enabled() ? r->Desc() : nullptr;
    // Nested puppets are skipped, so making one picture does not depend on another having been
    // made first.
    if (!d || d->shape == SpriteShape::Puppet || r->color.a <= 0) continue;
    Part p;
    WorldQuad quad = r->Quad(d);
    r->MakeCommand(identity, quad, p.cmd);
    p.bounds = quad.Bounds();
    // out.size() is the number of parts collected so far, so it rises with each part and puts a
    // parent before its children within one layer and order.
    p.order = {SpriteCatalogue::Global().SortingLayerIndex(r->sortingLayer.name), r->orderInLayer, out.size()};
    out.push_back(std::move(p));
  }
  for (const SceneObject* child : o.Children()) Collect(*child, out);
}

}  // namespace

void PuppetStudio::BeginFrame(World& world) {
  if (done_) return;
  done_ = true;
  MakeMissing(world);
}

void PuppetStudio::MakeMissing(World& world) {
  for (const SpriteDesc& d : SpriteCatalogue::Global().Sprites())
    if (d.shape == SpriteShape::Puppet && !PuppetPictures::Find(d.name)) PuppetPictures::Set(d.name, Make(world, d));
}

PuppetPicture PuppetStudio::Make(World& world, const SpriteDesc& desc) {
  PuppetPicture picture;
  SceneObject* holder = world.CreateObject("PuppetStudio");
  holder->SetActive(false);
  world.BeginConstruction(holder);
  try {
    // Set inside the callback, which Build has run by the time it returns; a failed build throws
    // past the uses of root below.
    SceneObject* root = nullptr;
    // Built once, out of sight: this build is the template's check as well.
    TemplateLibrary::Global().Build(desc.puppetTemplate, [&](const Template& tpl) {
      TreeBuilder builder(world, tpl.File());
      root = builder.BuildObject(tpl.Root(), holder, "");
      builder.SetTemplateRoot(root);
      builder.Resolve();
    });
    Pose(*root, desc.puppetState);
    std::vector<Part> parts;
    Collect(*root, parts);
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });
    // With alphas 0.3, 1 and 0.6, the first part leaves the bounds alone, the second starts them
    // and the third widens them.
    bool first = true;
    for (Part& p : parts) {
      // Faint glows and shadows are drawn but do not widen the frame the puppet is fitted to.
      if (p.cmd.tint.a >= 0.6f) {
        if (first) picture.bounds = p.bounds;
        else {
          picture.bounds.Include(p.bounds.min);
          picture.bounds.Include(p.bounds.max);
        }
        first = false;
      }
      picture.parts.push_back(std::move(p.cmd));
    }
  } catch (const ContentError& e) {
    Log::Warning("puppet sprite \"" + desc.name + "\": " + e.what() + "; it draws nothing");
  }
  // Reached after a ContentError too, so a half-built tree goes with its holder.
  world.Destroy(holder);
  return picture;
}

}  // namespace platform
