// A headless world with a scene file holding the sound manager (every clip set to the sound of the
// same name, and a looping music source), plus helpers to read what was played.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/prefs/TempFolder.h"
#include "support/TestWorld.h"

namespace soundtest {

// The manager's clip fields in declaration order.
inline const std::vector<std::string> CLIP_FIELDS = {
    "explosion", "miniExplosion", "smallBlast", "attackSound", "miss", "diabay", "throwSound", "chargeSound",
    "chargeSound2", "chargeSound3", "beamSound", "hit1", "dessaMultiBlast", "congratulationSound", "aura",
    "basic_beam_charge", "bigbang_fire", "skill_fire", "death_fall", "disc_skill", "finalflash", "finger_laaser",
    "kiexplosion", "ligntingcharge", "masscharge", "powerup", "axit", "sbc_fire", "scatter_beam", "berrin",
    "telekinesis_fire", "teleport", "lighting", "coin", "clickSound", "startSound"};

struct SceneOptions {
  std::vector<std::string> unset;  // clip fields written as null
  bool musicFirst = true;          // the music source before the manager on the object
  bool playMusicOnStart = false;
};

struct SoundManagerFixture : ::testing::Test {
  test::TestWorld tw;
  testsupport::TempFolder folder;  // scene files of this test only: tests run side by side

  platform::NullMixer& Mixer() {
    return dynamic_cast<platform::NullMixer&>(tw.World().GetSystem<platform::AudioSystem>()->GetMixer());
  }

  std::string WriteScene(const SceneOptions& o = {}, const std::string& name = "sound_scene") {
    nlohmann::json manager = {{"type", "SoundManager"}};
    for (const auto& f : CLIP_FIELDS) manager[f] = f;
    for (const auto& f : o.unset) manager[f] = nullptr;
    nlohmann::json music = {{"type", "AudioSource"}, {"clip", "music"}, {"loop", true},
                            {"playOnStart", o.playMusicOnStart}};
    nlohmann::json components = o.musicFirst ? nlohmann::json{music, manager} : nlohmann::json{manager, music};
    nlohmann::json scene = {{"objects", {{{"name", "SoundManager"}, {"components", components}}}}};
    std::string path = folder.File(name + ".json");
    std::ofstream(path) << scene.dump();
    return path;
  }

  // Loads the scene and returns the shared instance.
  game::SoundManager* LoadManager(const SceneOptions& o = {}) {
    tw.LoadScene(WriteScene(o));
    return game::SoundManager::Instance.Get();
  }

  std::string EmptyScene() {
    std::string path = folder.File("empty.json");
    std::ofstream(path) << R"({"objects": [{"name": "Main Camera"}]})";
    return path;
  }

  std::vector<platform::SceneObject*> OneShots() {
    std::vector<platform::SceneObject*> out;
    for (platform::SceneObject* r : tw.World().Roots())
      if (r->name == "One shot audio" && !r->IsDestroyed()) out.push_back(r);
    return out;
  }

  std::vector<std::string> PlayedClips() {
    std::vector<std::string> out;
    for (const auto& p : Mixer().Plays()) out.push_back(p.clip);
    return out;
  }
};

}  // namespace soundtest
