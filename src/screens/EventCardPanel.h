#pragma once
// The card panel behind the wild shot's event and the opponent's shot: a
// panel drops onto the screen underneath and bounces to rest, a card slot
// flips through the panel's cards until the player stops it, the chosen
// card grows, slides aside under its name and description, and once the
// player confirms, the panel flies up and out. TEventPanel and TEnemyGoal
// differ only in their catalogue, pace, sounds, keys and what follows.
//
// Ownership: the catalogue's cards (TEventCardPtr) are shared by the
// catalogue and this run's order; the panel points at the match screen and
// at the screen it is drawn over, both of which outlive its runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/Ekran.h"
#include "screens/TutorialObj.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TMainGame;

// One card of a panel's catalogue.
struct TEventCard {
    int id = 0;          // what the card means to its panel
    std::string name;    // title shown once the card is picked
    std::string opis;    // description shown beside the card
    svc::TImagePtr img;  // handle at its centre
};
using TEventCardPtr = std::shared_ptr<TEventCard>;
using TEventCardList = std::vector<TEventCardPtr>;

// The cards of a catalogue file ("events::i" cards, "events::ev<k>::id",
// "::img", "::name" and "::opis", the last two line numbers of the text
// table), in file order. Missing keys read as 0 or "". The file may also
// name the line of the panel's call to stop the cards ("events::prompt").
TEventCardList loadEventCatalogue(std::string_view dataPath, std::string_view textPath);
// The cards in a uniformly random order, drawn from the game's random numbers.
TEventCardList shuffledEvents(TEventCardList cards);

class TEventCardPanel : public TEkran, public TTipStateSource {
public:
    // What sets one panel apart from the other.
    struct TStyle {
        const char* catalogue;  // the data file of its cards
        const char* texts;      // their text table
        int stepTime;           // milliseconds each card shows while cycling
        const char* stepSound;  // played at each cycling step, or null
        const char* showSound;  // played when the panel opens, or null
        const char* hideSound;  // played when it flies out, or null
    };
    static constexpr const char* PANEL_FILE = "gfx/gui/eventPanel/panel.png";
    static constexpr const char* FONT_FILE = "gfx/gui/eventPanel/font.ttf";
    static constexpr const char* GUI_FILE = "gfx/gui/eventPanel/event.gui";
    static constexpr float DARKENING = 0.7f;  // black over the screen underneath
    static constexpr float START_JUMP = 1000;

    TEventCardPanel(std::string screenId, TStyle style);
    ~TEventCardPanel() override;

    int setup() override;
    int draw() override;
    int update() override;
    // A tip can wait for the cards to cycle ("RANDOM").
    std::string tipState() const override { return state; }

    // Drawing, in the order draw runs them.
    int _drawBack();
    int _drawPanel();
    // The call to stop the cards, in the name's place until a pick.
    int _drawPrompt();
    int _drawCards();
    int _drawPicked();
    int _drawPickedScale();
    int _drawPickedMove();
    // The pitch of the panel at rest, and the dark plate under a picked
    // card's description of the given height: the plate stands on the pitch.
    static TDim descriptionField();
    static TDim descriptionPlate(int textHeight);
    // The description's column and its alignment (ragged right: a justified
    // narrow column opens wide gaps between words).
    static constexpr int OPIS_WIDTH = 300;
    static constexpr const char* OPIS_ALIGN = "LEFT";

    // The steps of a frame.
    int _updateBack();
    int _updateState();
    // One step of the bounce; a landing makes the next bounce lower.
    int _updateJump();
    int cutJump();
    int _updateRandom();
    int _updatePicked();
    // The buttons ride with the panel: "stop" until a card is picked, then "ok".
    int _updateGUI();

    // A run: the screen underneath (the match screen when null), the cards
    // in their order, no pick, "stop" shown.
    int prepare(TEkran* behind);
    int _prepareStart(TEkran* behind);
    virtual int _prepareCards();
    virtual int _preparePick();
    int _prepareGui();

    // The panel comes to rest at once with its cards in view, as if its
    // bounce had ended.
    void land();
    // The card shown now becomes the pick.
    virtual int stopEvent();
    // The player confirmed the pick.
    int useEvent();
    // The panel starts flying out.
    int goExit();

    TMainGame* game = nullptr;  // the match screen, drawn underneath by default
    TStyle style;
    TEventCardList listaEventow;  // the whole catalogue, in file order
    TEventCardList events;        // this run's cards, in random order
    svc::TImageFontPtr fontTitle, fontOpis;
    svc::TImagePtr img;
    std::string prompt;  // line "events::prompt" of the text table
    float jump = 0;
    float jumpH = 0;  // how far everything on the panel is lifted
    float jSpeed = 0;
    std::string state;
    int showCard = 0;  // while non-zero the cycling pauses
    float ps = 0, dps = 0;
    TEventCardPtr pickedEvent;
    int ind = 0;
    float gAlpha = 0;  // opacity of the card slot and the buttons
    int time = 0;      // millisecond time of the next cycling step
    int stepTime = 0;
    float jumpPer = 1, dJumpPer = 0;
    bool darken = true;  // the black layer over the screen underneath

protected:
    // The frame loop of a run, then the keys flushed; prepare first.
    void runPanel(TEkran* behind);
    bool finished() const override { return _exit != 0; }
    void handleInput() override;
    // The panel's own keys, each frame after the clicks.
    virtual void _handleKeys() {}

private:
    bool movedOn_ = false;  // the pick has slid aside under its texts
};
