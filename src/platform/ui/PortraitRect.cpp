// The portrait fields, read only when a scene gives them.
#include "platform/ui/PortraitRect.h"

namespace platform {

void PortraitRect::Describe(ClassInfo<PortraitRect>& c) {
  c.Field("anchorMin", &PortraitRect::anchorMin);
  c.Field("anchorMax", &PortraitRect::anchorMax);
  c.Field("pivot", &PortraitRect::pivot);
  c.Field("size", &PortraitRect::size);
  c.Field("anchoredPosition", &PortraitRect::anchoredPosition);
  c.Field("scale", &PortraitRect::scale);
  c.Field("fitWidth", &PortraitRect::fitWidth);
  c.Field("gridColumns", &PortraitRect::gridColumns);
  c.Field("gridStride", &PortraitRect::gridStride);
}

}  // namespace platform
