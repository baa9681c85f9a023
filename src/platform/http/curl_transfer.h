#pragma once

#include <stop_token>

#include "platform/http/http.h"

namespace frellow {

/// Carries out a request with its redirects, blocking the calling thread until it ends or is stopped.
HttpResponse Transfer(HttpRequest request, const std::stop_token& stop);

}  // namespace frellow
