// The shipped menu scene in a headless world, with the run's services it brings, a probe page
// that answers (online) or not (offline), links caught instead of opened, and taps at widgets.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ads/AdmobManager.h"
#include "ads/NetworkManager.h"
#include "data/DataScript.h"
#include "platform/ads/AdSystem.h"
#include "platform/core/World.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

namespace test {

struct MenuWorld : ::testing::Test {
  TestWorld tw;
  platform::Settings settings;
  platform::FakeHttpClient http;
  platform::AdSystem& ads = *tw.World().GetSystem<platform::AdSystem>();

  // With a prefsPath the store is that file, read now and saved to by the game.
  explicit MenuWorld(const std::string& prefsPath = "") : tw(1, prefsPath) {
    settings.LoadDefaults(TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    game::NetworkManager::UseClient(&http);
    platform::Application::ClearOpenedURLs();
    platform::Application::SetUrlOpener([](const std::string&) { return true; });
    ads.SetConfig({0.5f, 1, false, 5});
    SetOnline(true);
  }
  ~MenuWorld() override {
    game::NetworkManager::UseClient(nullptr);
    platform::Application::SetUrlOpener(nullptr);
    platform::Settings::Use(nullptr);
  }

  void SetOnline(bool online) {
    http.Clear();
    if (online)
      http.SetResponse(settings.GetString("probeUrl"), 200, "<!doctype html><title>Example Domain</title>");
  }

  // Loads the menu as the game does; the services' first ads have loaded afterwards.
  void OpenMenu() {
    tw.World().GetSystem<platform::SceneManager>()->LoadNow(tw.World(), "menu");
    tw.StepSeconds(1);
  }
  int Scene() const { return platform::SceneManager::ActiveSceneIndex(); }

  // By path from a root object, hidden panels included.
  platform::SceneObject* Find(const std::string& path) {
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (platform::SceneObject* root : tw.World().Roots()) {
      if (root->name != rootName || root->IsDestroyed()) continue;
      if (slash == std::string::npos) return root;
      if (platform::SceneObject* o = root->FindChild(path.substr(slash + 1))) return o;
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }
  template <class T>
  T* Get(const std::string& path) {
    platform::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& path) {
    platform::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    platform::SceneObject* o = Find(path);
    auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
    return t ? t->text : "(no text)";
  }
  // A finger on the middle of the widget, lifted in the same frame; then two frames run, so
  // what the tap started (a probe after its notice) has happened.
  void TapOn(const std::string& path) {
    platform::SceneObject* o = Find(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << path << " is not on screen";
    auto* r = o->GetComponent<platform::UiRect>();
    ASSERT_NE(r, nullptr) << path;
    platform::Vec2 at = r->ScreenRect().Center();
    tw.Tap(at);
    tw.Step(3);
  }
  static int32_t Coins() { return platform::Prefs::GetInt("Coin"); }

  // Draws the current frame with the software backend; with STRIKEBAR_DOCS_DIR set, also
  // writes it there for the docs.
  platform::RgbaImage Draw(const std::string& docsName, int width = 1280, int height = 720) {
    tw.Input().SetScreenSize(width, height);
    platform::SoftwareRenderTarget target(platform::SpriteCatalogue::Global().Sprites(), width, height);
    target.Present(tw.World().GetSystem<platform::RenderSystem>()->BuildDrawList());
    const char* dir = std::getenv("STRIKEBAR_DOCS_DIR");
    if (dir && *dir && !docsName.empty()) {
      EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + docsName));
    }
    return target.ReadPixels();
  }
};

}  // namespace test
