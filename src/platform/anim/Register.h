// Registration of the animation module's component classes.
#pragma once

namespace platform {

void RegisterAnimClasses();  // idempotent

}  // namespace platform
