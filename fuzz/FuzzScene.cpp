// Fuzz target: the scene and template loader. The input is read as a scene file and as a
// template and built with every game class known, as the template check does: no hooks run.
#include <cstdint>
#include <string>

#include "GameRegistry.h"
#include "platform/app/Runtime.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TreeBuilder.h"

namespace {

void Setup() {
  static bool done = [] {
    platform::RegisterRuntimeClasses();
    game::RegisterGameClasses();
    platform::TemplateLibrary::Global().SetRoot(std::string(STRIKEBAR_SOURCE_ASSETS) + "/templates");
    return true;
  }();
  (void)done;
}

void Build(const std::string& text, bool asScene) {
  try {
    nlohmann::json doc = platform::ParseJson(text, "fuzz.json");
    platform::World world;
    platform::TreeBuilder b(world, "fuzz.json");
    if (asScene) {
      if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return;
      for (size_t i = 0; i < doc["objects"].size(); ++i)
        b.AddSceneRoot(b.BuildObject(doc["objects"][i], nullptr, std::to_string(i)));
    } else {
      b.SetTemplateRoot(b.BuildObject(doc, nullptr, ""));
    }
    b.Resolve();
  } catch (const platform::ContentError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup();
  platform::Log::Clear();
  std::string text(reinterpret_cast<const char*>(data), size);
  Build(text, true);
  Build(text, false);
  return 0;
}
