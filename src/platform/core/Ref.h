// Weak handles to scene objects and components: an index plus a generation into one table,
// so a handle to something destroyed reads as empty instead of dangling.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/core/Assert.h"

namespace platform {

class HandleTable {
 public:
  struct Id {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued, so a default Id is empty
  };

  static Id Acquire();
  // Each Id is released once, by its owner's destructor.
  static void Release(Id id);
  // Inline: every routine's owner and many a script's target are asked each frame.
  static bool Alive(Id id) {
    return id.generation != 0 && id.index < slots_.size() && slots_[id.index].generation == id.generation;
  }

 private:
  struct Slot {
    uint32_t generation = 1;
  };
  // Constant-initialised (an empty vector), so they are there before any object of static
  // storage is made and outlast every one made later.
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> freeList_;
};

class ObjectArena;

// Implemented by SceneObject and Component: anything a Ref can point to.
class Handled {
 public:
  Handled() : handle_(HandleTable::Acquire()) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { HandleTable::Release(handle_); }
  HandleTable::Id Handle() const { return handle_; }
  // Things made in a world's arena go back to it, everything else to the heap (ObjectArena.cpp).
  void operator delete(Handled* h, std::destroying_delete_t);
  // The heap's, paired with the delete above (and so the placement form must be said again);
  // the plain deletes only undo a constructor that throws, a delete-expression takes the one above.
  static void* operator new(size_t size);
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void* p) noexcept;
  static void operator delete(void*, void*) noexcept {}

 private:
  friend class ObjectArena;
  HandleTable::Id handle_;
  uint32_t arenaSize_ = 0;  // bytes taken from an arena; 0 on the heap or the stack
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), id_(target ? target->Handle() : HandleTable::Id{}) {}
  // Widening (a Ref to a derived class where one to its base is wanted) is implicit; narrowing
  // is RefCast's, which checks the target's class.
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return ptr_ && HandleTable::Alive(id_) ? ptr_ : nullptr; }
  // Dereferencing is a promise that the target is alive; test with `if (ref)` or Get() first.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

 private:
  T* Checked() const {
    T* t = Get();
    STRIKEBAR_ASSERT(t, "dereferenced an empty Ref (never set, or its target is gone)");
    return t;
  }
  T* ptr_ = nullptr;
  HandleTable::Id id_;
};

// A Ref to a base narrowed to one of its derived classes. The target must be a T (or gone):
// asking for another class is a mistake in the calling code, not something content can cause.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
  static_assert(std::is_base_of_v<U, T>, "RefCast narrows to a derived class; widening needs no cast");
  U* target = from.Get();
  STRIKEBAR_ASSERT(!target || dynamic_cast<T*>(target), "RefCast to a class its target is not");
  return Ref<T>(static_cast<T*>(target));
}

}  // namespace platform
