// Memory for one world's scene objects and components, handed out in the order they are made from
// chunks of a fixed size: an object and the components added to it right after lie side by side,
// and the frame's passes, which visit them in creation order, walk memory forward. A chunk is
// kept for reuse (up to SPARES of them, the rest go back to the heap) once everything made in it
// is freed; nothing in a chunk is reused before that, so a freed object's bytes stay untouched
// until its whole chunk is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/core/Ref.h"

namespace platform {

class ObjectArena {
 public:
  static constexpr size_t CHUNK = 32 * 1024;  // a power of two: a chunk is found from any address in it
  static constexpr size_t LARGEST = CHUNK / 8;  // bigger ones go to the heap
  // Empty chunks kept: a freed chunk is rarely one the heap can align again for the next, so a
  // steady stream of objects would otherwise take ever new memory from it.
  static constexpr size_t SPARES = 64;

  ObjectArena() = default;
  ~ObjectArena();
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;

  static constexpr size_t MOST_ALIGNED = 64;  // a cache line

  // Room for `size` bytes at `align` (at most a cache line), or nullptr when it does not fit a chunk.
  void* Allocate(size_t size, size_t align);
  // Marks what was made in memory from Allocate(size) as the arena's, so deleting it frees it here.
  static void Adopt(Handled& made, size_t size);
  // Makes a T here (at `align` or its own, whichever is more) when it fits, else on the heap;
  // either way `delete` frees it rightly.
  template <class T, class... Args>
  T* Make(size_t align, Args&&... args) {
    void* mem = Allocate(sizeof(T), align < alignof(T) ? alignof(T) : align);
    if (!mem) return new T(std::forward<Args>(args)...);
    T* made = new (mem) T(std::forward<Args>(args)...);
    Adopt(*made, sizeof(T));
    return made;
  }

  size_t ChunkCount() const { return chunks_; }

  // The other half of Allocate: called once the thing made there is destroyed.
  static void Free(void* p, size_t size);

 private:
  struct Chunk;
  Chunk* Take();
  void Release(Chunk* c);
  static Chunk* ChunkOf(void* p);

  Chunk* current_ = nullptr;  // handing out memory
  Chunk* spare_ = nullptr;    // the empty ones kept, linked through their `next`
  size_t spares_ = 0;
  Chunk* first_ = nullptr;    // every chunk with something alive in it, or current
  size_t chunks_ = 0;
};

}  // namespace platform
