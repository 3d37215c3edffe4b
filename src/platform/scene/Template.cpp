// Spawning copies of templates into the running world.
#include "platform/scene/Template.h"

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/TreeBuilder.h"

namespace platform {

// The overloads end in one path: build the stored tree, resolve its references, place the root,
// then finish construction. SpawnAt supplies the place from a point object, and the TemplateRef
// form checks for an empty reference. Content errors end in a log line and nullptr, so callers
// must check the result.
SceneObject* Spawn(const Template& tpl, Vec3 position, Quat rotation, SceneObject* parent) {
  World& world = World::Current();
  TreeBuilder b(world, tpl.File());
  SceneObject* root = nullptr;
  try {
    root = b.BuildObject(tpl.Root(), parent, "");
    // Object paths inside the template are looked up from this root, so it must be set before
    // Resolve.
    b.SetTemplateRoot(root);
    b.Resolve();
  } catch (const ContentError& e) {
    // Checked when first read, so this means the registry changed since; drop the copy.
    Log::Error(e.what());
    for (SceneObject* o : b.Built()) world.Destroy(o);
    return nullptr;
  }
  // Placed before FinishConstruction, so the creation hooks already find the copy where it
  // belongs.
  root->transform.SetPosition(position);
  root->transform.SetRotation(rotation);
  world.FinishConstruction(root);
  return root;
}

SceneObject* Spawn(const TemplateRef& tpl, Vec3 position, Quat rotation, SceneObject* parent) {
  if (!tpl.tpl) {
    Log::Error("spawn of an empty template reference" + (tpl.name.empty() ? std::string() : " \"" + tpl.name + "\""));
    return nullptr;
  }
  return Spawn(*tpl.tpl, position, rotation, parent);
}

SceneObject* SpawnAt(const TemplateRef& tpl, const SceneObject* point, const std::string& who) {
  if (!point) {
    Log::Warning(who + ": no spawnPoint; spawned at the origin");
    return Spawn(tpl, {});
  }
  return Spawn(tpl, point->transform.Position(), point->transform.Rotation());
}

}  // namespace platform
