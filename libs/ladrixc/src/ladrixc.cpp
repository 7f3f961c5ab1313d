// The forwarders: each flat function hands its arguments to the store method of the same name, turning
// pointers back into references, texts into their first character and int32_t into 16-bit values or
// flags where the method takes those.

#include "ladrixc/ladrixc.h"

#include "ladrix/flat_object.h"
#include "ladrix/ladrix.h"

namespace {

using Store = ladrix::FlatObject<CLadrix>;

using ladrix::FlatArgument;

// forwardTo(&CLadrix::Name)(args...) calls Name on the store object.
template <class M> auto forwardTo(M method) { return Store::forward(method); }

// Static members answer only while an object exists, like every flat function.
template <class R, class... P> auto forwardTo(R (*function)(P...)) {
  return [function](auto... args) -> int32_t {
    return Store::call([&](CLadrix&) { return function(FlatArgument<P>(args)...); });
  };
}

}  // namespace

extern "C" {

int32_t createCLadrix(const char* filePath, const char* dbDir, const char* hedDir, const char* dbUnits,
                      int32_t openExisting, int32_t standard, int32_t structureType, int32_t hasComments,
                      const char* fileUnits, int32_t sortOnClose) {
  return Store::create(filePath, dbDir, hedDir, FlatArgument<char>(dbUnits), openExisting != 0,
                       static_cast<int16_t>(standard), static_cast<int16_t>(structureType), hasComments != 0,
                       FlatArgument<char>(fileUnits), sortOnClose != 0);
}

int32_t DeleteObj() { return Store::destroy(); }

int32_t GetConstructorReturnCode() { return forwardTo(&CLadrix::GetConstructorReturnCode)(); }

int32_t SetDataValidate(int32_t accept) {
  return Store::call([&](CLadrix& store) {
    store.SetDataValidate(accept != 0);
    return 0;
  });
}

int32_t LastError(char* text, int32_t* code) {
  return Store::call([&](CLadrix& store) {
    store.GetLastError(*text, *code);
    return 0;
  });
}

int16_t ReadSuppressPatLoadFlag(g_structures::SuppressPatLoad* flag) {
  return static_cast<int16_t>(forwardTo(&CLadrix::ReadSuppressPatLoadFlag)(flag));
}

int32_t GetGuyInfoFromDB(const char* type, float diameter, float* strength, float* weight, float* area,
                         float* modulus, float* thermal) {
  bool typeFound = false, diameterMatched = false;
  return forwardTo(&CLadrix::ReadGuyDB)(type, diameter, strength, weight, area, modulus, thermal, &typeFound,
                                        &diameterMatched);
}

#define LADRIXC_FUNCTION(name, params, args) \
  int32_t name params { return forwardTo(&CLadrix::name) args; }
#include "ladrixc/ladrixc_functions.def"
#undef LADRIXC_FUNCTION
}
