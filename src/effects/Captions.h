#pragma once
// Captions: pictures that float over the match for a moment and then remove
// themselves: "+250 points" rising and fading (text captions), a big picture
// spinning in (spin captions) and a word picture swelling in and shrinking
// away (image captions). Motion runs by the frame factor `delta`; the stay
// times are milliseconds of the game's counter.
//
// Ownership: a caption is held only by its list (TEffectList); captionList is
// the default wherever a list argument is nullptr. The caption images are
// process-wide shared handles loaded once by loadCaptionImages.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectList.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Records.h"

extern TEffectList captionList;

// 0-2 neutral, 3-5 win, 6 goal, 7 opponent goal, 8 match begin, 9 long pass,
// 10 win (table cleared), 11-14 bad, 15 perfect; centred handles.
extern std::array<svc::TImagePtr, 16> effectImages;
extern std::array<svc::TImagePtr, 10> digitImages;
extern svc::TImagePtr plusImage;
// 0 colour match, 1 perfect match, 2 points, 3 sequence, 4-7 special match;
// 8 and 9 stay empty.
extern std::array<svc::TImagePtr, 10> captionTextImages;

// The base: a line of text in an image font; the game uses the subclasses.
class TCaption : public TEffect {
public:
    svc::TImageFontPtr font;
    float x = 0, y = 0;
    float a = 1, da = 0, aSpeed = 0.05f;
    float sx = 1, dsx = 0, sxSpeed = 0.05f;
    float sy = 1, dsy = 0, sySpeed = 0.05f;
    std::string txt;
    float r = 0, rSpeed = 0.05f;
    float p = 0, dp = 0, pSpeed = 0.01f;
    float ax = 0, ay = 0;
    TRGB rgb;
    int blend = 3;  // not used in drawing

    // Scales, progress, rotation and position; then alpha, and the caption
    // leaves its list in the step that brings alpha onto its target.
    int update() override;
    int draw() override;

protected:
    void _updateMotion();
};

class TImgCaption : public TCaption {
public:
    svc::TImagePtr img;
    int time = 0;

    // Fades in while progress runs to 1, then switchMe; leaves its list once
    // the stay after the switch is over.
    int update() override;
    int draw() override;
    int switchMe();
};

class TSpecImgCaption : public TImgCaption {
public:
    // Spins in while progress runs to 1; once its time is over, startKilling
    // and the base update shrink and fade it out.
    int update() override;
    int draw() override;
    int startKilling();
};

class TTextCaption : public TCaption {
public:
    int time = 0;
    int w = 0, h = 0;  // not used
    int v = 0;
    int imageNumber = 0;
    std::vector<svc::TImagePtr> valueList;  // digit images of v, in order

    // Builds valueList and keeps the whole caption within x 50..950.
    int countValue();
    // Width of plus, digits, gap and word image.
    int totalWidth() const;
    svc::TImagePtr wordImage() const;
    int draw() override;
};

using TCaptionPtr = std::shared_ptr<TCaption>;

// "+value" and word image imageNumber at (x, y), rising and fading over 100
// frames. The delay is kept in `time` but does not hold the caption back.
std::shared_ptr<TTextCaption> createTextCaption(int imageNumber, int value, float x, float y, int delay,
                                                TEffectList* list = nullptr);
// A picture that spins in over 100 frames, stays until stay ms after its
// creation, then shrinks and fades away in 25 frames.
std::shared_ptr<TSpecImgCaption> createSpinCaption(const svc::TImagePtr& image, float x, float y, int stay,
                                                   TEffectList* list = nullptr);
// A picture that fades in over 100 frames while it shrinks from 1.4 to 1,
// then shrinks away and is removed stay ms after that.
std::shared_ptr<TImgCaption> createImageCaption(const svc::TImagePtr& image, float x, float y, int stay,
                                                TEffectList* list = nullptr);

void updateCaptions(TEffectList* list = nullptr);
void drawCaptions(TEffectList* list = nullptr);

// Loads the caption images; a missing one is written to the debug log and
// stays Null (its caption then draws nothing).
int loadCaptionImages();
