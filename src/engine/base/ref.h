// Handles that know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace wrigglet {

/// Thrown on the use of a handle that is empty or whose target has been destroyed.
class DeadHandle : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& handleType);

/// Tells whether one `Object` still exists. The counters it reads are reused but never freed.
struct Lifetime {
  std::uint32_t* counter = nullptr;
  std::uint32_t generation = 0;

  bool Alive() const { return counter != nullptr && *counter == generation; }
  bool operator==(const Lifetime&) const = default;
};

/// Anything that a `Ref` can refer to. Objects are made and destroyed on the main thread.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Lifetime GetLifetime() const { return lifetime_; }

 private:
  Lifetime lifetime_;
};

/// A handle to an `Object`, or to an interface that one implements. It owns nothing and is cheap
/// to copy. It tests false once the target is gone, and using it then throws `DeadHandle`.
/// `T` may be incomplete wherever the handle is only held, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target == nullptr) return;
    if constexpr (std::derived_from<U, Object>) {
      lifetime_ = target->GetLifetime();
    } else {
      lifetime_ = dynamic_cast<const Object&>(*target).GetLifetime();
    }
  }

  template <class U>
  requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), lifetime_(other.GetLifetime()) {}

  explicit operator bool() const { return lifetime_.Alive(); }
  T* Get() const { return lifetime_.Alive() ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.Alive()) ThrowDeadHandle(typeid(Ref));
    return target_;
  }

  /// The same target as a `U`; empty if it is gone or is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Lifetime GetLifetime() const { return lifetime_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

/// Whoever a callback belongs to: pass `this`, an object or a handle. The callback is dropped when
/// its owner is gone, so it may safely capture the owner.
class Owner {
 public:
  Owner(const Object& object) : lifetime_(object.GetLifetime()) {}
  Owner(const Object* object) : Owner(*object) {}
  template <class T>
  Owner(const Ref<T>& ref) : lifetime_(ref.GetLifetime()) {}

  bool Alive() const { return lifetime_.Alive(); }
  bool operator==(const Owner&) const = default;

 private:
  Lifetime lifetime_;
};

}  // namespace wrigglet
