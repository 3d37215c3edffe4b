// Shelf packing: fill a row left to right, open a new row below, a new page when full.
#include "platform/render/sdl/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace platform {

std::vector<AtlasPacker::Placement> AtlasPacker::Pack(const std::vector<Size>& sizes) {
  pages_.clear();
  std::vector<Placement> out(sizes.size(), Placement{0, 0, 0});
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

  int page = -1, shelfX = 0, shelfY = 0, shelfH = 0;
  for (size_t i : order) {
    int w = std::max(sizes[i].width, 0) + 2 * margin_, h = std::max(sizes[i].height, 0) + 2 * margin_;
    if (w > pageSize_ || h > pageSize_) {
      pages_.push_back({w, h});  // a page of its own; the shared page stays open
      out[i] = {static_cast<int>(pages_.size()) - 1, margin_, margin_};
      continue;
    }
    if (page >= 0 && shelfX + w > pageSize_) {
      shelfY += shelfH;
      shelfX = shelfH = 0;
    }
    if (page < 0 || shelfY + h > pageSize_) {
      pages_.push_back({pageSize_, 0});
      page = static_cast<int>(pages_.size()) - 1;
      shelfX = shelfY = shelfH = 0;
    }
    out[i] = {page, shelfX + margin_, shelfY + margin_};
    shelfX += w;
    shelfH = std::max(shelfH, h);
    pages_[static_cast<size_t>(page)].height = std::max(pages_[static_cast<size_t>(page)].height, shelfY + h);
  }
  return out;
}

}  // namespace platform
