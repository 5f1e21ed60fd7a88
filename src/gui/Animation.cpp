/*
 * Builds a GUI animation from its .gui declaration and plays it. createFromList collects the
 * POSITION, SCHEMAT and GFX entries. interpretujSchemat turns the scheme into TRGMAnim step lists
 * and starts NORMAL, and loadGFX cuts the strip into allFrames equal cells. updateMe advances the
 * current list one step each time its interval has passed, using the _frame, _maxFrames and
 * _animTime state that playAnim resets. draw shows that step's cell at dim. The scheme must be
 * parsed before loadGFX, because the cell width comes from allFrames.
 */
#include "gui/Animation.h"

#include "datafiles/FatalError.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextUtils.h"
#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/TextConvert.h"

namespace {

// Reports the scheme, with its surrounding blanks trimmed, as a fatal error; every caller returns
// false right after.
void badScheme(std::string_view scheme) {
    fatalError("Nieprawidlowa definicja schematu : " + std::string(trimBlanks(scheme)));
}

}  // namespace

TRGMAnimation::TRGMAnimation() {
    _class = GUI_ANIMATION;
}

std::shared_ptr<TRGMAnimation> TRGMAnimation::createFromList(std::string_view name,
                                                             const TGuiEntries& entries) {
    // A fatal error raised while the entries are read makes the function return nullptr before the
    // object is filled in.
    TFatalWatch watch;
    auto anim = std::make_shared<TRGMAnimation>();
    anim->_id = std::string(name);
    int x = 0, y = 0;
    std::string scheme, path;
    // Keys are compared in upper case, and when a key appears twice the later entry wins; other
    // keys are ignored here.
    for (const TSimpleEntry& entry : entries) {
        std::string key = upperText(entry._typ);
        if (key == "POSITION") {
            std::vector<int> n = readNumbers(key, entry._value, 2);
            x = n[0];
            y = n[1];
        } else if (key == "SCHEMAT") {
            scheme = entry._value;
        } else if (key == "GFX") {
            path = entry._value;
        }
    }
    if (watch.raised()) return nullptr;
    anim->dim = createPoint(x, y);
    anim->_v = entryFlag(entries, "VISIBLE");
    anim->_a = entryFlag(entries, "ACTIVE");
    // A scheme that fails to parse yields nullptr, so no image is loaded for it.
    if (!anim->interpretujSchemat(scheme)) return nullptr;
    anim->loadGFX(path);
    return anim;
}

std::vector<std::string> TRGMAnimation::_pobierzDeklaracje(std::string_view scheme) {
    std::vector<std::string> pieces;
    for (char c : scheme) {
        // A new piece starts at each "[" and also at the first character, so "[A] 0 1[B] 2" gives
        // "[A] 0 1" and "[B] 2".
        if (c == '[' || pieces.empty()) pieces.emplace_back();
        pieces.back() += c;
    }
    return pieces;
}

bool TRGMAnimation::_czyZawiera(std::string_view text, const std::vector<std::string>& list) {
    for (const std::string& item : list) {
        if (item == text) return true;
    }
    return false;
}

bool TRGMAnimation::interpretujSchemat(std::string_view scheme) {
    TFatalWatch watch;
    std::string_view trimmed = trimBlanks(scheme);
    // The scheme must open with a declaration; text before the first "[" is rejected.
    if (trimmed.empty() || trimmed.front() != '[') {
        badScheme(scheme);
        return false;
    }
    std::vector<std::string> seen;  // distinct frame numbers, as written
    std::vector<int> numbers;
    for (const std::string& piece : _pobierzDeklaracje(trimmed)) {
        std::vector<std::string> inside = extractMarked(piece, '[', ']', 1);
        std::string after = removeMarked(piece, '[', ']', 1);
        if (watch.raised()) return false;
        if (inside.size() != 1) {
            badScheme(scheme);
            return false;
        }
        auto anim = std::make_shared<TRGMAnim>();
        // Inside the brackets, LOOP sets looping, a number sets the step time and any other word
        // becomes the name. For "[NORMAL LOOP 120] 0 1 2 1" that is NORMAL, looping, 120 ms, with
        // steps 0, 1, 2, 1.
        for (const std::string& word : nonBlank(splitTokens(inside[0], " "))) {
            if (upperText(word) == "LOOP") {
                anim->loop = 1;
            } else if (isDigits(word)) {
                anim->interwal = svc::toInt(word);
            } else {
                anim->id = upperText(word);
            }
        }
        for (const std::string& number : nonBlank(splitTokens(after, " "))) {
            // Cells are counted from 0; anything but digits is a broken scheme.
            if (!isDigits(number) || anim->maxFrames >= TRGMAnim::MAX_FRAMES) {
                badScheme(scheme);
                return false;
            }
            anim->frame[anim->maxFrames++] = svc::toInt(number);
            numbers.push_back(svc::toInt(number));
            // seen compares numbers as text, so it counts each distinct number once as written.
            if (!_czyZawiera(number, seen)) seen.push_back(number);
        }
        if (anim->maxFrames == 0) {
            badScheme(scheme);
            return false;
        }
        animsList.push_back(anim);
    }
    // The strip holds one cell per distinct number, so the numbers must run from 0 without gaps.
    // "0 1 2 1" gives 3 cells and passes, while "0 2" gives 2 cells and fails because 2 is not
    // below 2.
    allFrames = int(seen.size());
    for (int number : numbers) {
        if (number >= allFrames) {
            badScheme(scheme);
            return false;
        }
    }
    bool hasNormal = false;
    for (const auto& anim : animsList) hasNormal = hasNormal || anim->id == "NORMAL";
    if (!hasNormal) {
        fatalError("Schemat :" + std::string(scheme) + " - nie uwzglednil animacji NORMAL!");
        return false;
    }
    // Every parsed animation starts in NORMAL.
    playAnim("NORMAL");
    return !watch.raised();
}

void TRGMAnimation::loadGFX(std::string_view path) {
    svc::TImagePtr whole = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    if (!whole || allFrames <= 0) return;
    // The cell width uses integer division: a 300-pixel strip with 3 cells gives 100. A strip
    // narrower than allFrames gives 0 and no image.
    int cellW = whole->width() / allFrames;
    gfx = cellW > 0 ? svc::loadAnimImage(path, cellW, whole->height(), 0, allFrames, svc::IMAGE_DEFAULT_FLAGS)
                    : nullptr;
    svc::setImageHandle(gfx, 0, 0);
}

void TRGMAnimation::playAnim(const std::shared_ptr<TRGMAnim>& anim) {
    if (!anim) return;
    aktAnim = anim;
    _frame = 0;
    _maxFrames = anim->maxFrames;
    // The first step changes once interwal ms have passed from now.
    _animTime = svc::milliSecs() + anim->interwal;
    _wykonano = 0;
}

void TRGMAnimation::playAnim(std::string_view name) {
    if (!name.empty()) {
        for (const auto& anim : animsList) {
            // Names match regardless of case, and the first list with that name is played.
            if (sameTextNoCase(anim->id, name)) {
                playAnim(anim);
                return;
            }
        }
    }
    fatalError("Animacja ktora chcesz wyswietlic, nie istnieje!");
}

void TRGMAnimation::updateMe(float, float) {
    int now = svc::milliSecs();
    // At most one step is taken per call, however late the call is.
    if (!aktAnim || now <= _animTime) return;
    _animTime = now + aktAnim->interwal;
    ++_frame;
    // Past the last step a looping animation starts again and any other
    // stays on its last step.
    if (_frame > _maxFrames - 1) {
        // _wykonano is 1 on the call that passes the end; a non-looping animation then sets it
        // again on every later step.
        _wykonano = 1;
        _frame = aktAnim->loop ? 0 : _maxFrames - 1;
    } else {
        _wykonano = 0;
    }
}

int TRGMAnimation::currentCell() const {
    // -1 also covers having no current animation, which makes draw show nothing.
    if (!aktAnim || _frame < 0 || _frame >= _maxFrames) return -1;
    return aktAnim->frame[_frame];
}

void TRGMAnimation::draw(float x, float y) {
    int cell = currentCell();
    if (cell < 0) return;
    svc::setScale(_scale, _scale);
    svc::setAlpha(_alpha);
    svc::setColour(rgb.r, rgb.g, rgb.b);
    // The cell is drawn offset by the object's position dim.
    svc::drawImage(gfx, x + dim.x, y + dim.y, cell);
}
