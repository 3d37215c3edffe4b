// The multi-blast on a fighter: a burst of blasts, one a frame, from spawn points used in turn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class MarrakMultiBlast : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MarrakMultiBlast>& c);

  platform::TemplateRef blastObj;
  std::vector<platform::Ref<platform::SceneObject>> blastPositions;
  float skillTime = 0;
  float deltaTime = 0;
  int32_t currentIndex = 0;  // kept from one burst to the next
  int32_t maxIndex = 0;

  void GenMultiBlast();
  platform::Routine GenMultiBlastCor();

 private:
  // Whether the data can make a burst that ends; says what is wrong when not.
  bool CanBurst();
  void SpawnBlast();
};

}  // namespace game
