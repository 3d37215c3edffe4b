// Places rectangles on atlas pages in shelves (tallest first), with a transparent margin
// around each so filtered sampling never picks up a neighbour.
#pragma once

#include <vector>

namespace platform {

class AtlasPacker {
 public:
  struct Size { int width, height; };
  struct Placement { int page, x, y; };  // x, y: the picture's own top-left, margin excluded
  struct Page { int width, height; };

  AtlasPacker(int pageSize, int margin) : pageSize_(pageSize), margin_(margin) {}
  // One placement per size, in input order. A picture larger than a page gets a page of its own.
  std::vector<Placement> Pack(const std::vector<Size>& sizes);
  const std::vector<Page>& Pages() const { return pages_; }

 private:
  int pageSize_, margin_;
  std::vector<Page> pages_;
};

}  // namespace platform
