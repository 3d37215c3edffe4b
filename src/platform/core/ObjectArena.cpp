// The chunks behind a world's objects, and the delete that sends each thing back where it came from.
#include "platform/core/ObjectArena.h"

#include <cstdlib>

#include "platform/core/Assert.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define STRIKEBAR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define STRIKEBAR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define STRIKEBAR_POISON(p, n) ((void)(p), (void)(n))
#define STRIKEBAR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform {

struct alignas(16) ObjectArena::Chunk {
  ObjectArena* owner = nullptr;  // none once the arena is gone: the chunk frees itself when empty
  Chunk* prev = nullptr;
  Chunk* next = nullptr;
  uint32_t live = 0;  // things made here and not yet freed
  uint32_t used = 0;  // bytes handed out, this header included
};

namespace {

constexpr size_t ALIGN = 16;
constexpr size_t Rounded(size_t n) { return (n + ALIGN - 1) & ~(ALIGN - 1); }
constexpr uint32_t HEADER = 32;  // the chunk's own record

}  // namespace

static_assert((ObjectArena::CHUNK & (ObjectArena::CHUNK - 1)) == 0, "a chunk's size must be a power of two");

ObjectArena::~ObjectArena() {
  // A world frees its objects before its arena; anything still alive takes its chunk with it.
  for (Chunk* c = first_; c;) {
    Chunk* next = c->next;
    c->owner = nullptr;
    c->prev = c->next = nullptr;
    if (c->live == 0) {
      STRIKEBAR_UNPOISON(c, CHUNK);
      std::free(c);
    }
    c = next;
  }
  for (Chunk* c = spare_; c;) {
    Chunk* next = c->next;
    STRIKEBAR_UNPOISON(c, CHUNK);
    std::free(c);
    c = next;
  }
}

ObjectArena::Chunk* ObjectArena::ChunkOf(void* p) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(p) & ~static_cast<uintptr_t>(CHUNK - 1));
}

ObjectArena::Chunk* ObjectArena::Take() {
  static_assert(sizeof(Chunk) <= HEADER && HEADER % ALIGN == 0);
  Chunk* c = spare_;
  if (c) {
    spare_ = c->next;
    --spares_;
  } else {
    void* mem = std::aligned_alloc(CHUNK, CHUNK);
    if (!mem) return nullptr;
    c = new (mem) Chunk();
    STRIKEBAR_POISON(reinterpret_cast<char*>(c) + HEADER, CHUNK - HEADER);
  }
  c->owner = this;
  c->live = 0;
  c->used = HEADER;
  c->prev = nullptr;
  c->next = first_;
  if (first_) first_->prev = c;
  first_ = c;
  ++chunks_;
  return c;
}

// An empty chunk leaves the list: kept as a spare, or freed.
void ObjectArena::Release(Chunk* c) {
  if (c->prev) c->prev->next = c->next;
  else first_ = c->next;
  if (c->next) c->next->prev = c->prev;
  c->prev = c->next = nullptr;
  --chunks_;
  if (spares_ < SPARES) {
    c->next = spare_;
    spare_ = c;
    ++spares_;
    return;
  }
  STRIKEBAR_UNPOISON(c, CHUNK);
  std::free(c);
}

void* ObjectArena::Allocate(size_t size, size_t align) {
  if (align > MOST_ALIGNED || (align & (align - 1)) != 0 || size == 0 || size > LARGEST) return nullptr;
  if (align < ALIGN) align = ALIGN;
  size_t n = Rounded(size);
  auto start = [&] { return (current_->used + align - 1) & ~(align - 1); };
  if (!current_ || start() + n > CHUNK) {
    Chunk* old = current_;
    current_ = Take();
    if (old && old->live == 0) Release(old);
    if (!current_) return nullptr;
  }
  size_t at = start();
  char* p = reinterpret_cast<char*>(current_) + at;
  current_->used = static_cast<uint32_t>(at + n);
  ++current_->live;
  STRIKEBAR_UNPOISON(p, n);
  return p;
}

void ObjectArena::Adopt(Handled& made, size_t size) { made.arenaSize_ = static_cast<uint32_t>(Rounded(size)); }

void ObjectArena::Free(void* p, size_t size) {
  Chunk* c = ChunkOf(p);
  STRIKEBAR_ASSERT(c->live > 0, "ObjectArena::Free in a chunk with nothing alive");
  STRIKEBAR_POISON(p, Rounded(size));
  if (--c->live > 0) return;
  ObjectArena* owner = c->owner;
  if (!owner) {  // its arena went first
    STRIKEBAR_UNPOISON(c, CHUNK);
    std::free(c);
    return;
  }
  if (c == owner->current_) {
    c->used = HEADER;  // empty: hand it out again from the start
    return;
  }
  owner->Release(c);
}

void* Handled::operator new(size_t size) { return ::operator new(size); }
void Handled::operator delete(void* p) noexcept { ::operator delete(p); }

// Deleting anything Ref can point to: destroyed, then its memory goes back to where it was taken.
void Handled::operator delete(Handled* h, std::destroying_delete_t) {
  uint32_t arenaSize = h->arenaSize_;
  void* whole = dynamic_cast<void*>(h);
  h->~Handled();
  if (arenaSize) ObjectArena::Free(whole, arenaSize);
  else ::operator delete(whole);
}

}  // namespace platform
