// A link opens in a new tab that cannot reach back into this page (SDL's own opener would hand
// it window.opener). With "noopener" the browser tells nothing back, not even a blocked pop-up.
#include <emscripten.h>

#include "platform/app/UrlOpener.h"

namespace platform {

bool OpenUrlOutside(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
}

}  // namespace platform
