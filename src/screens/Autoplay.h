#pragma once
// The game playing itself (--autoplay): each frame it looks at the screen in
// front and answers it the way a player would, with the pointer and the
// keys, through the same input state the window feeds. On the match screen
// it plays the move the solver's policy chooses (the search's line, else
// the careful player's move); elsewhere it presses the button that carries
// play on (PLAY, OK, STOP ...), types a name when one is asked for, and
// otherwise presses Enter or clicks the middle of the screen.
//
// Ownership: one autoplay for the run, installed as the frame input hook.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "services/InputScript.h"

class TEkran;
class TFindBall;
class TLevel;
class TMainGame;
class TPenaltyKick;
class TTableModel;
struct TMove;

class TAutoplay {
public:
    // cupOver says, any frame, whether the cup is ending now (its last
    // screen shows); once it has and the main menu shows again, a headless
    // autoplay leaves the game (Escape), a windowed one starts a new cup.
    TAutoplay(std::function<bool()> cupOver, bool leaveWhenOver);

    // One frame of input (frame: the script's frame number).
    void frame(int frame);
    // Installs this autoplay as the frame input hook.
    void install();

private:
    std::function<bool()> cupOver_;
    bool leaveWhenOver_;
    bool over_ = false;
    std::deque<std::pair<int, svc::TScriptEvent>> pending_;
    int nextDecision_ = 0;
    int idleFrames_ = 0;
    TEkran* lastScreen_ = nullptr;
    // The wild and event cards clicked on the current level's table.
    const TLevel* clickedLevel_ = nullptr;
    std::vector<TCardPtr> clickedCards_;
    TCardPtr letGoTried_;  // the selection last clicked to let it go

    void _decide(int frame);
    bool _playMatch(TMainGame& game, int frame);
    bool _playMove(const TTableModel& model, const TMove& move, const TLevel& level, int frame);
    // Aims with the swinging arrow, holds for power, then takes the report away.
    bool _turnFindCard(TFindBall& game, int frame);
    void _kickPenalty(const TPenaltyKick& kick, int frame);
    bool _clickButton(TEkran& screen, std::initializer_list<const char*> names, int frame);
    void _click(int frame, float x, float y);
    void _key(int frame, int vk);
    void _type(int frame, const std::string& text);
};
