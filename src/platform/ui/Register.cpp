// The UI module's component classes, by the names scene files use. Bases first: derived
// descriptions link to them.
#include "platform/ui/Register.h"

#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PortraitRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

namespace platform {

void RegisterUiClasses() {
  Registry& r = Registry::Global();
  r.Register<UiRect>("UiRect");
  r.Register<PortraitRect>("PortraitRect");
  r.Register<Canvas>("Canvas");
  r.Register<UiGraphic>("UiGraphic");
  r.Register<Image>("Image");
  r.Register<Text>("Text");
  r.Register<Selectable>("Selectable");
  r.Register<Button>("Button");
  r.Register<Toggle>("Toggle");
  r.Register<Slider>("Slider");
}

}  // namespace platform
