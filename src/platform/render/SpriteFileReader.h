// Reads and checks the sprite catalogue's JSON, one sprite description at a time.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/LoadContext.h"
#include "platform/render/SpriteDesc.h"

namespace platform {

class SpriteFileReader : public LoadContext {
 public:
  explicit SpriteFileReader(std::string file) : file_(std::move(file)) {}

  // Throws ContentError on the first problem.
  void Read(const nlohmann::json& root);
  std::vector<SpriteDesc>& Sprites() { return sprites_; }
  std::vector<std::string>& Layers() { return layers_; }

  [[noreturn]] void Fail(const std::string& expected) override;
  void Defer(std::function<void()> resolve) override { resolve(); }
  // Sprite files hold no references; these exist only to satisfy the field readers' interface.
  SceneObject* ResolveObject(const std::string&) override { return nullptr; }
  std::shared_ptr<const Template> ResolveTemplate(const std::string&) override { return nullptr; }
  void PushPath(const std::string& segment) override { path_.push_back(segment); }
  void PopPath() override { path_.pop_back(); }

 private:
  void ReadLayers(const nlohmann::json& j);
  SpriteDesc ReadSprite(const nlohmann::json& j);
  void CheckKeys(const nlohmann::json& j, SpriteShape shape);
  void ReadSize(const nlohmann::json& j, SpriteDesc& d);
  void ReadLooks(const nlohmann::json& j, SpriteDesc& d);
  void ReadShapeDetails(const nlohmann::json& j, SpriteDesc& d);
  void ReadWord(const nlohmann::json& j, SpriteDesc& d);
  void ReadPuppet(const nlohmann::json& j, SpriteDesc& d);
  float ReadFloat(const nlohmann::json& j, const char* key, float fallback, float lo, float hi);

  std::string file_;
  std::vector<std::string> path_;
  std::vector<SpriteDesc> sprites_;
  std::vector<std::string> layers_;
};

}  // namespace platform
