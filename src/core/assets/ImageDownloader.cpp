/*
 * Fetches a picture over HTTP, decodes it and reports either the picture or an error, never both.
 */
#include "core/assets/ImageDownloader.hpp"

#include "engine/base/ContentError.hpp"
#include "engine/inject/Inject.hpp"
#include "platform/http/IHttpClient.hpp"

namespace velorun {

Subscription ImageDownloader::Download(Owner& owner, const std::string& url, std::function<void(SpritePtr)> onSuccess,
                                       std::function<void(const std::string&)> onError) {
    // The callbacks are captured by copy, because the response may come after this function has
    // returned.
    return Inject<IHttpClient>()->Send(owner, {.Url = url, .MaxBytes = MaxBytes}, [=](const HttpResponse& response) {
        SpritePtr picture;
        std::string error = response.Error;
        try {
            // A successful response can still hold bytes that are no picture or too large a one;
            // the decoder's message then becomes the error.
            if (response.Succeeded()) picture = Sprite::FromBytes(response.Body, url, MaxPixels);
        } catch (const ContentError& fault) {
            error = fault.what();
        }
        if (picture && onSuccess) onSuccess(picture);
        if (!picture && onError) onError(error);
    });
}

}  // namespace velorun
