// The HTTP client the program uses unless a test injects another: libcurl on the desktop; in the
// browser build, a backend of its own.
#pragma once

#include "platform/http/HttpClient.h"

namespace platform {

HttpClient& DefaultHttpClient();

}  // namespace platform
