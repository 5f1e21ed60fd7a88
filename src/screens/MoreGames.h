#pragma once
// More games: a carousel of pictures of other free games, read from
// data/MORE_GAMES.dat. The centre picture sits in the middle of the screen
// at full size with its neighbours on either side, 0.8 times smaller; the
// ones further out wait unseen. The arrow keys or the PREV and NEXT buttons
// slide the row one game along; a click on the centre picture opens its web
// address in the browser, leaving the window as it is, and a line under the
// row says that the site is opening or that no browser could open it.
// Escape or EXIT leads back to the main menu.
//
// Ownership: one screen for the whole run (held by the navigation); setup
// loads its files once.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Browser.h"
#include "services/Image.h"
#include "services/ImageFont.h"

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
    static constexpr float CENTRE_X = 512;
    static constexpr float STEP = 300;  // from one place to the next
    static constexpr float SHRINK = 0.8f;
    static constexpr int SHOWN_EACH_SIDE = 1;  // places beside the centre that show
    static constexpr float MOVE_STEP = 0.05f;
    static constexpr float READ_BELOW = 160;
    static constexpr float NOTICE_Y = 560;
    static constexpr int NOTICE_MS = 6000;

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
    // Opens a web address and reads how that went; tests put recorders here.
    std::function<bool(std::string_view)> openAddress;
    std::function<svc::TUrlOpening()> addressOutcome;

    // The line under the row after a click on a game: "" when none shows.
    std::string noticeText() const;
    svc::TImageFontPtr font;
    std::string txtOpening, txtNoBrowser;  // lines 1 and 2 of txt/moreGames.txt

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
    void _drawNotice();
    // The places that hold a game, the centre first, then outwards.
    std::vector<int> _placesNearestFirst() const;
    bool _leaving = false;
    std::string _openedUrl;  // the address of the latest click, "" when none
    int _noticeUntil = 0;    // when the line under the row goes (ms)
};
