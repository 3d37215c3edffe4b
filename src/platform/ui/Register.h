// Registration of the UI module's component classes.
#pragma once

namespace platform {

// UiRect, Canvas, Image, Text, Button, Toggle, Slider (and their bases). Idempotent.
void RegisterUiClasses();

}  // namespace platform
