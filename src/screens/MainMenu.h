#pragma once
// The main menu: a night stadium with the logo dropping in from above, a
// column of bars that slide in from the right one after the other under the
// buttons, the card picture, two floodlights that flare now and then,
// flashes on the lamps and sparkles on the picture. Its buttons run the
// quest question, the options, the credits and the profile manager over the
// menu (all through laterScreens()), or end it with a navigation command.
//
// Ownership: the menu is a screen singleton of the shell; its images and
// GUI are loaded once by setup. Particles and flashes live in their
// process-wide lists and carry on across visits.
#include <array>
#include <string>
#include <vector>

#include "screens/Ekran.h"
#include "services/Image.h"
#include "services/Records.h"

class TMainMenu : public TEkran {
public:
    // Bars by index: the id of the button each one lies under.
    static constexpr int BARS = 5;
    static constexpr const char* BAR_IDS[BARS] = {"PLAYQUEST", "SETTINGS", "CREDITS", "EXIT", "MORE"};

    TMainMenu();
    ~TMainMenu() override;

    int setup() override;
    int prepare();
    int _prepareProfileManagerButton();
    int _prepareSelf();
    int _prepareMore();
    // Runs the menu until a button or key has ended it; the next command.
    std::string mainLoop();

    int update() override;
    // The menu's own motion while an overlay runs over it.
    int updateBackground() override;
    int draw() override;

    int _drawBack();
    int _drawFlashes();
    int _drawCards();
    int _drawLights();
    int _drawPaski();
    int _drawEkran();
    int _drawMask();
    int _updateGUI();
    int _updatePaski();
    int _updateOverAlpha();
    int _updateLights();
    int _updateStars();
    int _updateFlashes();
    int _updateFromOtherScreen();

    int _controlGUI();
    int _controlKEYBOARD();
    // B, P, C, R and M run their screen over the menu (developer keys).
    void _runShowcaseKeys();
    void goQuest();
    void goSettings();
    void goCredits();
    void goProfileManager();
    void goEditor();
    void goMore();
    void goExit();
    void goOut();

    // The point of a quadratic curve kept in a TDim (start x, y; control
    // x1, y1; end w, h) at t, each coordinate truncated.
    static TDim countBrDim(const TDim& dim, float t);
    // Where the logo's top centre is drawn now, on its curve.
    TDim logoPosition() const;
    // Whether developer keys (and the editor's button) are on: a cheats
    // file in the current folder (see DeveloperKeys.h).
    static bool cheatsOn();

    svc::TImagePtr back, logo, pasek, cardsImg, mask;
    std::array<svc::TImagePtr, 2> light;
    std::array<float, 2> la{}, dla{};
    std::array<int, 2> lightTime{};
    int minLightInterwal = 6000, maxLightInterwal = 9000;
    int cx = 33, cy = 208;
    int maxPaski = 4;
    int paskiAdd = 60;
    TDim d1, d2, d3;
    std::array<float, BARS> psX{}, perP{}, dPerP{};
    float guiA = 0, dGuiA = 0;
    float startP = 0.7f;
    std::vector<TDim> rectsList;
    int nextStar = 0;
    int flashInterwal = 400;
    std::array<float, BARS> overA{}, doverA{};
    int nextFlash = 0;
    std::array<std::string, 3> txtHello;

private:
    // Settings or profile files found damaged while loading are named in a
    // pop-up the first time the menu is shown.
    void _reportDamagedFiles();
    // With no active profile: the profile manager when there are players to
    // choose from, else the question for the first player's name.
    void _askForProfile();
    bool damageReported_ = false;
};
