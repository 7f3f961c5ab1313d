#pragma once
// One process-wide object behind flat extern "C" calls. The flat libraries (LadrixC, TorvixC,
// SelrixC) each hold one object of their class between its create call and DeleteObj:
//   create   constructs the object and returns its construction code (GetConstructorReturnCode);
//            when an object already exists it is kept and create returns 1.
//   call     forwards to the object; -1000 while no object exists.
//   destroy  closes the object (its Close(), where it has one), deletes it and returns Close's code, 0
//            when it has none; -1000 while no object exists.
// Header-only: every flat library instantiates its own FlatObject<T> and so its own object. Only destroy
// ends the object: one still in place when the library is unloaded is not destroyed (its closing, which
// may sort and rewrite the file, runs only on the caller's DeleteObj).

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace ladrix {

// A flat argument as the method's parameter Param takes it: a text's first character for a char, the
// pointee for a reference, non-zero for a bool, otherwise a conversion.
template <class Param, class Arg> decltype(auto) FlatArgument(Arg a) {
  using Wanted = std::remove_cvref_t<Param>;
  if constexpr (std::is_same_v<Param, char> && std::is_pointer_v<Arg>)
    return a ? a[0] : '\0';
  else if constexpr (std::is_lvalue_reference_v<Param> && std::is_pointer_v<Arg>)
    return *a;
  else if constexpr (std::is_same_v<Wanted, bool>)
    return a != 0;
  else
    return static_cast<Wanted>(a);
}

template <class T> class FlatObject {
public:
  static constexpr int32_t kNoObject = -1000;
  static constexpr int32_t kAlreadyExists = 1;
  static constexpr int32_t kCreateFailed = -1;

  template <class... Args> static int32_t create(Args&&... args) {
    T*& held = slot();
    if (held) return kAlreadyExists;
    try {
      held = new T(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
      return kCreateFailed;
    }
    return held->GetConstructorReturnCode();
  }

  // f(T&) gives the call's result; it is not called while no object exists.
  template <class F> static int32_t call(F&& f) {
    T* object = slot();
    if (!object) return kNoObject;
    return static_cast<int32_t>(std::forward<F>(f)(*object));
  }

  // forward(&T::Name)(args...) calls Name on the object with the flat arguments adapted.
  template <class R, class... P> static auto forward(R (T::*method)(P...)) {
    return [method](auto... args) -> int32_t {
      return call([&](T& object) { return (object.*method)(FlatArgument<P>(args)...); });
    };
  }
  template <class R, class... P> static auto forward(R (T::*method)(P...) const) {
    return [method](auto... args) -> int32_t {
      return call([&](T& object) { return (object.*method)(FlatArgument<P>(args)...); });
    };
  }

  static int32_t destroy() {
    T*& held = slot();
    if (!held) return kNoObject;
    int32_t code = 0;
    if constexpr (requires(T& t) { t.Close(); }) code = static_cast<int32_t>(held->Close());
    delete held;
    held = nullptr;
    return code;
  }

  static bool exists() { return slot() != nullptr; }

private:
  static T*& slot() {
    static T* object = nullptr;
    return object;
  }
};

}  // namespace ladrix
