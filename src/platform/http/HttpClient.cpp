// Out-of-line destructor so the interface's vtable lives in one object file.
#include "platform/http/HttpClient.h"

namespace platform {

HttpClient::~HttpClient() = default;

}  // namespace platform
