#pragma once
// Loading of images that the game needs: a failure is told to the player in
// a message box, and the caller goes on with the Null image.
// Ownership: images are shared handles (svc::TImagePtr).
#include <string_view>

#include "services/Image.h"

// The image, or nullptr after the message box "Couldn't load image file: ".
svc::TImagePtr loadImageChecked(std::string_view path, int flags);
