/*
 * Loads an image through the platform. When the result is null, the player gets a message box
 * naming the path, and the null is still returned.
 */
#include "datafiles/ImageChecked.h"

#include <string>

#include "services/Platform.h"

svc::TImagePtr loadImageChecked(std::string_view path, int flags) {
    svc::TImagePtr image = svc::loadImage(path, flags);
    if (!image) {
        svc::messageBox("Couldn't load image file: " + std::string(path) + " - program will probably crash!",
                        false);
    }
    return image;
}
