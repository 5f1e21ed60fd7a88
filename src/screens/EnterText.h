#pragma once
// The name-entry dialog: the player types a profile name over the screen
// that asked. Up to 15 characters (counted as characters, not bytes); the
// characters that cannot stand in a name are ignored; a name another
// profile already has (in any case) is refused with a message and the
// dialog stays. Input is taken only once the dialog has faded fully in;
// characters typed before that wait in the input queue.
//
// Ownership: one dialog for the whole run (enterText()); the profile
// manager installs takenNames to name the profiles that exist.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/GuiObject.h"
#include "screens/Ekran.h"
#include "services/Graphics.h"
#include "services/ImageFont.h"

class TEnterText : public TEkran {
public:
    static constexpr int MAX_CHARS = 15;
    static constexpr int CARET_BLINK_MS = 500;

    TEnterText();
    ~TEnterText() override;

    int setup() override;
    // mode 1 hides the cancel button (there must be a name). The dialog is
    // centred on (centreX, centreY); a centreY of 0 keeps the height the GUI
    // file gives it.
    int prepare(TEkran* screen, const std::string& prompt, const std::string& text, int mode,
                float centreX = svc::VIRTUAL_WIDTH / 2, float centreY = 0);
    // The name typed, or "//" when the player cancelled.
    std::string mainloop(TEkran* screen, const std::string& prompt, const std::string& text, int mode,
                         float centreX = svc::VIRTUAL_WIDTH / 2, float centreY = 0);
    int update() override;
    int draw() override;
    void _updateEntry();
    void _controlGUI();
    void _controlKeyboard();
    // One character from the input queue: a control key or a letter.
    void _takeChar(int code);
    void goOk();
    void goCancel();
    // 1 when another profile has the entry's name (the initial name is the
    // player's own and always passes).
    int checkEntry() const;
    bool isForbidden(int code) const;

    std::string entry;
    int time = 0;
    int switchOn = 0;  // the caret is shown
    svc::TImageFontPtr font;
    std::vector<std::string> forbiddenChars;
    std::string txtAlready;
    std::string txtStart;
    float okX = 0;                 // the "ok" button's x beside "cancel"; alone it is centred
    float shiftX = 0, shiftY = 0;  // how far the dialog sits from where the GUI file puts it
    // The names of the existing profiles; none until the profile manager
    // installs its list.
    std::function<std::vector<std::string>()> takenNames = [] { return std::vector<std::string>{}; };

protected:
    bool finished() const override { return alphaGone(); }
    void handleInput() override;

private:
    // Every object's place as the GUI file gives it, and the frame's centre.
    std::vector<std::pair<TGuiObjectPtr, TDim>> loadedPlaces_;
    float loadedCentreX_ = 0, loadedCentreY_ = 0;
    void _placeAt(float centreX, float centreY);
};

TEnterText& enterText();
