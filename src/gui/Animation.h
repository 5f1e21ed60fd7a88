#pragma once
// The free-running animation of .gui files (type "ANIM"): an image strip and
// named step lists, each with its own step time and an optional loop.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "services/Image.h"

// One named animation: cell numbers (counted from 0) shown in order.
struct TRGMAnim {
    static constexpr int MAX_FRAMES = 100;

    std::string id;  // upper case
    std::array<int, MAX_FRAMES> frame{};
    int maxFrames = 0;
    int interwal = 0;  // ms per step
    int loop = 0;
};

class TRGMAnimation : public TGuiObject {
public:
    TRGMAnimation();
    // Builds the animation from its declaration; nullptr after a fatal error.
    static std::shared_ptr<TRGMAnimation> createFromList(std::string_view name, const TGuiEntries& entries);

    void playAnim(const std::shared_ptr<TRGMAnim>& anim);
    // Fatal for an empty or unknown name.
    void playAnim(std::string_view name);
    void updateMe(float x, float y) override;
    void draw(float x, float y) override;
    // Loads the strip cut into allFrames cells side by side.
    void loadGFX(std::string_view path);
    // Parses a scheme such as "[NORMAL LOOP 120] 0 1 2 1"; false after a
    // fatal error.
    bool interpretujSchemat(std::string_view scheme);
    // The scheme cut before every "[".
    static std::vector<std::string> _pobierzDeklaracje(std::string_view scheme);
    static bool _czyZawiera(std::string_view text, const std::vector<std::string>& list);
    // The cell that drawing shows now, -1 when none.
    int currentCell() const;

    svc::TImagePtr gfx;
    int allFrames = 0;
    std::vector<std::shared_ptr<TRGMAnim>> animsList;
    std::shared_ptr<TRGMAnim> aktAnim;
    int _frame = 0;
    int _maxFrames = 0;
    int _animTime = 0;
    int _wykonano = 0;
};
