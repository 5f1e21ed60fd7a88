#pragma once
// More games: a carousel of pictures of other free games, read from
// data/MORE_GAMES.dat. The centre picture sits at the left (x 210) at full
// size, the next ones to its right, each 0.8 times smaller; the arrow keys
// or the held PREV and NEXT buttons slide the row one game along; a click on
// the centre picture opens its web address in the browser (the game leaves
// full screen first). Escape or EXIT leads back to the main menu.
//
// Ownership: one screen for the whole run (held by the navigation); setup
// loads its files once.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Image.h"

class TGui;

// One place of the carousel; an empty place has no picture.
struct TGameCom {
    int id = 0;
    svc::TImagePtr img;
    float x = 0;
    float w = 0;
    float s = 1;
    float a = 1;
    std::string url;
};

class TMoreGames {
public:
    static constexpr float CENTRE_X = 210;
    static constexpr float STEP_RIGHT = 200, STEP_LEFT = 600;
    static constexpr float SHRINK_RIGHT = 0.8f, GROW_LEFT = 1.2f;
    static constexpr float MOVE_STEP = 0.05f;
    static constexpr float READ_BELOW = 160;

    TMoreGames();
    ~TMoreGames();

    int setup();
    // Puts the games in their places: n games in 2n + 4 places, the first
    // one in the centre.
    void placeGames(std::vector<TGameCom> list);
    // Always "MAIN-MENU".
    std::string mainLoop();
    int prepare();
    void update();
    void draw();
    void control();

    // Scale, alpha and x of every place from its distance to the centre.
    void createTabs();
    // Whether the place at `index` holds a game.
    bool holdsGame(int index) const;
    // The place under the pointer, or -1.
    int placeUnderPointer() const;

    std::unique_ptr<TGui> gui;
    float fade = 1, dFade = 0;
    svc::TImagePtr back;
    std::vector<TGameCom> games;
    int ind = 0;
    float p = 0, dP = 0;
    int over = -1;
    float _yy = 340;
    std::array<svc::TImagePtr, 2> readImg;
    // Opens a web address; tests put a recorder here.
    std::function<bool(std::string_view)> openAddress;

private:
    // The tab values of a place as createTabs sets them.
    struct TTab {
        float x, s, a;
    };
    TTab tabOf(int index) const;
    // Where a place is drawn now, between its tab and its neighbour's.
    TTab shownTab(int index) const;
    void _updateMotion();
    void _shiftGames(int direction);
    void _openCentreGame();
    void _drawPlace(int index, const TTab& tab, bool lit);
    bool _leaving = false;
};
