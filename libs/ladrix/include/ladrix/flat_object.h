#pragma once
// One process-wide object behind flat extern "C" calls. The flat libraries (LadrixC, TorvixC,
// SelrixC) each hold one object of their class between its create call and DeleteObj:
//   create   constructs the object and returns its construction code (GetConstructorReturnCode);
//            when an object already exists it is kept and create returns 1.
//   call     forwards to the object; -1000 while no object exists.
//   destroy  deletes the object and returns 0; -1000 while no object exists.
// Header-only: every flat library instantiates its own FlatObject<T> and so its own object. Only destroy
// ends the object: one still in place when the library is unloaded is not destroyed (its closing, which
// may sort and rewrite the file, runs only on the caller's DeleteObj).

#include <cstdint>
#include <new>
#include <utility>

namespace ladrix {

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

  static int32_t destroy() {
    T*& held = slot();
    if (!held) return kNoObject;
    delete held;
    held = nullptr;
    return 0;
  }

  static bool exists() { return slot() != nullptr; }

private:
  static T*& slot() {
    static T* object = nullptr;
    return object;
  }
};

}  // namespace ladrix
