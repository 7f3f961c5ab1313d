#pragma once
// One process-wide object behind flat extern "C" calls. The flat libraries (LadrixC, TorvixC,
// SelrixC) each hold one object of their class between its create call and DeleteObj:
//   create   constructs the object and returns its construction code (GetConstructorReturnCode);
//            when an object already exists it is kept and create returns 1.
//   call     forwards to the object; -1000 while no object exists.
//   destroy  deletes the object and returns 0; -1000 while no object exists.
// Header-only: every flat library instantiates its own FlatObject<T> and so its own object.

#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace ladrix {

template <class T> class FlatObject {
public:
  static constexpr int32_t kNoObject = -1000;
  static constexpr int32_t kAlreadyExists = 1;
  static constexpr int32_t kCreateFailed = -1;

  template <class... Args> static int32_t create(Args&&... args) {
    std::unique_ptr<T>& held = slot();
    if (held) return kAlreadyExists;
    try {
      held = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
      return kCreateFailed;
    }
    return held->GetConstructorReturnCode();
  }

  // f(T&) gives the call's result; it is not called while no object exists.
  template <class F> static int32_t call(F&& f) {
    T* object = slot().get();
    if (!object) return kNoObject;
    return static_cast<int32_t>(std::forward<F>(f)(*object));
  }

  static int32_t destroy() {
    std::unique_ptr<T>& held = slot();
    if (!held) return kNoObject;
    held.reset();
    return 0;
  }

  static bool exists() { return slot() != nullptr; }

private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> object;
    return object;
  }
};

}  // namespace ladrix
