// dlopen of libcurl's stable name, and its global set-up and clean-up.
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

namespace platform {
namespace {

// Opens libcurl at run time and fills a table of its functions, all in the constructor of one
// static object. Get hands out the table only after every symbol was found and global set-up
// succeeded; otherwise it returns null, and Error gives the reason stored by the step that failed.
struct Loaded {
  CurlLibrary lib;
  void* handle = nullptr;
  bool initialised = false;
  std::string error;

  template <typename F> bool Find(F& into, const char* name) {
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into) error = std::string("libcurl has no ") + name;
    return into != nullptr;
  }

  Loaded() {
    handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      error = std::string("libcurl could not be loaded (") + (why ? why : "libcurl.so.4") + ")";
      return;
    }
    // The chain stops at the first missing symbol, so error names that one and globalInit is not
    // called on a partly filled table.
    if (!Find(lib.globalInit, "curl_global_init") || !Find(lib.globalCleanup, "curl_global_cleanup") ||
        !Find(lib.easyInit, "curl_easy_init") || !Find(lib.easySetopt, "curl_easy_setopt") ||
        !Find(lib.easyPerform, "curl_easy_perform") || !Find(lib.easyGetinfo, "curl_easy_getinfo") ||
        !Find(lib.easyCleanup, "curl_easy_cleanup") || !Find(lib.easyStrerror, "curl_easy_strerror"))
      return;
    initialised = lib.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) error = "libcurl could not be initialised";
  }
  // Cleaned up at exit so leak checkers stay quiet; the library itself stays mapped.
  ~Loaded() {
    if (initialised) lib.globalCleanup();
  }
};

// Built on the first call, with other threads waiting for it; a failed load is kept, not retried.
Loaded& Library() {
  static Loaded loaded;
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() { return Library().initialised ? &Library().lib : nullptr; }

const std::string& CurlLibrary::Error() { return Library().error; }

}  // namespace platform
