/*
 * Returns the installed match-state link, or a do-nothing default when none is.
 */
#include "player/MatchStateLink.h"

namespace {
TMatchStateLink defaultLink;
TMatchStateLink* installed = nullptr;
}  // namespace

TMatchStateLink& matchStateLink() {
    return installed ? *installed : defaultLink;
}

void setMatchStateLink(TMatchStateLink* link) {
    installed = link;
}
