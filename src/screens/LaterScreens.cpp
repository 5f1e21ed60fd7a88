#include "screens/LaterScreens.h"

TLaterScreens& laterScreens() {
    static TLaterScreens screens;
    return screens;
}
