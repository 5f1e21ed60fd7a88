#pragma once
// Buttons of .gui files in seven kinds: an image that swells under the
// pointer, an image animated by a scheme of named animations, two-cell and
// four-cell state images (one of them cross-fading), and two text kinds, one
// with letters that ripple under the pointer.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/GuiObject.h"
#include "gui/GuiParse.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TGui;

// Kinds of button (`_typ`), by their TYP names.
enum TButtonKind {
    SIMPLE_BUTTON = 0,
    ANIM_BUTTON = 1,
    BLEND_BUTTON = 2,
    FSTEP_BUTTON = 3,
    TEXT_BUTTON = 4,
    TEXT_SPEC_BUTTON1 = 5,
    FSTEP_BLEND_BUTTON = 6,
};

// The named animations of an animated button: up to 10 names, up to 100
// frame numbers each (counted from 1), and a frame time per animation.
class TAnimData {
public:
    static constexpr int MAX_ANIMS = 10;
    static constexpr int MAX_FRAMES = 100;

    // Index of the name (upper case); fatal when absent, 0 then.
    int getAnimByName(std::string_view name);
    // Index of the name, taking the first free slot for a new one; fatal
    // when all slots hold other names, -1 then.
    int dodajNazwe(std::string_view name);
    // The highest frame number of all animations (also kept in animFrames).
    int liczbaKlatek();

    std::array<std::array<int, MAX_FRAMES>, MAX_ANIMS> frameN{};
    std::array<int, MAX_ANIMS> frames{};
    std::array<int, MAX_ANIMS> maxFrames{};
    int anims = 0;
    std::array<std::string, MAX_ANIMS> animName{};
    int animFrames = 0;
    int animTime = 0;
    std::array<int, MAX_ANIMS> frameDelta{};
};

class TButton : public TGuiObject {
public:
    TButton();
    // Builds a button from its declaration; nullptr after a fatal error.
    static std::shared_ptr<TButton> CreateFromList(std::string_view name, const TGuiEntries& entries,
                                                   TGui* gui);

    void updateMe(float x, float y) override;
    void draw(float x, float y) override;
    void updateScaleAndAlpha();
    void sprawdzAnimacje();
    void animUpdate();
    void playAnim(std::string_view name);
    void setDeltaTime(int ms, int index);
    // Parses an animation scheme; false after a fatal error.
    bool interpretujSchemat(std::string_view scheme, int dir);
    void drawMyTextSpec(std::string_view text, float x, float y);
    void countDims() override;
    void countDims2() override;
    void forgetPointer() override;
    // The image cell that drawing shows now (image kinds).
    int currentCell() const;

    svc::TImagePtr _image;
    svc::TImageFontPtr _font;
    int _typ = SIMPLE_BUTTON;
    int _dir = 0;
    std::optional<TRGB> outLine;
    TAnimData _animData;
    int frames = 0;
    int aktAnim = 0;
    int aktFrame = 0;
    int _activeFlag = 0, _overFlag = 0, _unactiveFlag = 0;
    int _animNormal = 0, _animActive = 0, _animOver = 0, _animUnActive = 0;
    float _buttonAlpha = 1, _dButtonAlpha = 1;
    float _buttonScale = 1, _dButtonScale = 1;
    std::string _txt;
    std::vector<float> _textScale;  // per letter, at least 200 entries
    float _chrN = 0;
    int _wykonano = 0;
    float _textWidth = 0, _textHeight = 0;
    float _bigText = 2.0f;
    float _old4StepB = 0, _new4StepB = 0;
    float _oldAlpha = 0, _newAlpha = 0;

private:
    bool _setupCells(const std::string& gfx, int cells, int dir);
    void _updateTextSpec(float f);
    void _drawText(float x, float y, float s);
};

// The kind number of a TYP value, or -1 for an unknown one.
int buttonKindByName(std::string_view typ);
