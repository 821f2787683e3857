#pragma once

#include <string>

namespace velorun {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    LengthRequired = 411,
    UnsupportedMediaType = 415,
    TooManyRequests = 429,
    ServerError = 500
};

/// What the server says to one web request.
struct Answer {
    HttpStatus Status = HttpStatus::Ok;
    std::string ContentType;
    std::string Body;
};

}  // namespace velorun
