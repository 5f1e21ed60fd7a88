#pragma once
// Flashes of the main menu: a bright flare that swells and fades at one of
// the fixed spots of the background (the floodlight lamps), starting after
// a delay.
//
// Ownership: every flash lives in the one process-wide list (flashList) and
// leaves it by itself once it has faded; the flash image and the spots are
// process-wide too, loaded by the main menu's set-up.
#include <memory>
#include <string_view>
#include <vector>

#include "services/Image.h"
#include "services/Records.h"

class TFlashEffect;
using TFlashEffectPtr = std::shared_ptr<TFlashEffect>;

class TFlashEffect {
public:
    int x = 0, y = 0;
    float a = 0, da = 0;  // level and its target
    float s = 0, ds = 0;  // scale and its target
    int time = 0;         // when it starts; nothing happens before

    // A flash at a random spot, starting after delay ms, appended to the list.
    static TFlashEffectPtr CreateFlash(int delay);
    static void updateAll();
    static void drawAll();
    // Spot number rand(1, count); the point (0, 0) when there are no spots.
    static TDim getRandomSpot();

    void update();
    void draw() const;
    // Takes the flash out of the list.
    void destroy();
};

extern std::vector<TFlashEffectPtr> flashList;
extern std::vector<TDim> flashSpots;
extern svc::TImagePtr flashImage;

// Reads the spots file: "spots::i" the count, "spots::spot1" .. the points
// (x at value 0, y at value 1). A missing file gives no spots.
void loadFlashSpots(std::string_view path = "data/spots.dat");
