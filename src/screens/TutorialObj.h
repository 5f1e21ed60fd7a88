#pragma once
// The tutorial tips: short framed messages that start over the match
// screen, the event panel, the opponent's shot or the tables screen when
// the conditions of the tip file ("data/tutorial.dat") hold, run a small
// script (wait, fade in, point with arrows, open the results panel) and go
// away on a click. Each tip is shown once per profile: starting a tip puts
// its id on the active profile's list of shown tips, which the profile
// saves, and a tip whose id is on that list is no longer waiting.
//
// The screens reach the tips through updateTutorial and drawTutorial
// (LaterScreens.h), which they call in their update and draw.
//
// Ownership: one tutorial for the whole run (tutorial()); it owns the tips
// (shared handles: the running tip is one of them) and their images and
// fonts. The calling screen is only borrowed for the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/Ekran.h"
#include "screens/TutorialTip.h"
#include "services/Image.h"
#include "services/ImageFont.h"

class TRCMFile;
class TTxtFile;
class TProfile;

using TTutorialTipPtr = std::shared_ptr<TTutorialTip>;

// A screen other than the match screen whose play runs by state strings
// (the event panel, the opponent's shot) tells the tips its state, so that
// a tip can wait for one with the condition STATE.
class TTipStateSource {
public:
    virtual ~TTipStateSource() = default;
    virtual std::string tipState() const = 0;
};

// What a tip file gives for one tip, with the images and fonts to use.
struct TTipLooks {
    svc::TImagePtr back[2];      // back.png, back-normal.png
    svc::TImageFontPtr font[3];  // SMALL, MEDIUM, BIG
};

// The tips of a tip file in file order, titles and texts from `texts`. A tip
// whose data is unusable (a position, number or text line that is not
// there, a keyword without the number or id it needs) is left out with a
// warning naming it.
std::vector<TTutorialTipPtr> loadTutorialTips(const TRCMFile& file, const TTxtFile& texts,
                                              const TTipLooks& looks);

class TTutorialObj : public TEkran {
public:
    static constexpr const char* TIP_FILE = "data/tutorial.dat";
    static constexpr const char* TEXT_FILE = "txt/tutorial.txt";

    TTutorialObj();
    ~TTutorialObj() override;

    // Loads the frames, the arrow, the fonts and the tips of TIP_FILE.
    int setup() override;
    // Uses these tips instead (tests, a rebuilt list); no tip runs.
    void setTips(std::vector<TTutorialTipPtr> tips);
    // One frame over `screen`: the running tip's script, or else the first
    // waiting tip for this screen whose conditions hold is started.
    int updateOver(TEkran& screen);
    int drawOver(TEkran& screen);
    // The same over the screen that called the hooks last (ekr).
    int update() override { return ekr ? updateOver(*ekr) : 0; }
    int draw() override { return ekr ? drawOver(*ekr) : 0; }

    // Starts that tip (or the waiting tip with that id): it counts as shown
    // from now on. Nothing for an empty id or a tip that is not waiting.
    void startTutorial(const TTutorialTipPtr& tip);
    void startTutorial(std::string_view tipId);
    // The first waiting tip with that id (any case), or Null.
    TTutorialTipPtr getTipById(std::string_view tipId) const;
    // 1 when no tip with that id is waiting any more.
    int bylTutorial(std::string_view tipId) const;
    // Sends the running tip away.
    void hideAll();
    // True when the running tip had been wholly shown for CLICK_GRACE_MS in
    // the frame last drawn, and is not going away: it has been seen, and
    // a click may be meant for it. A click that comes sooner was aimed
    // before the tip was there.
    bool takesClicks() const { return takesClicks_; }
    // A press now belongs to the tip, not to what lies under it: the tip
    // takes clicks and the pointer is on its frame. A click on a card
    // beside the tip plays the card and leaves the tip.
    bool holdsMouse() const;
    static constexpr int CLICK_GRACE_MS = 500;
    // A tip starts, and fades in, only in a quiet moment: no click for this
    // long and, over the match, no card on the move.
    static constexpr int QUIET_MS = 1000;

    // Word-array tests and steps, public for the tests.
    bool checkCondition(const TTipWords& words, TEkran& screen) const;
    bool check(const TTutorialTip& tip, TEkran& screen) const;

    std::vector<TTutorialTipPtr> tutorialTips;  // every tip of the file, in file order
    TTutorialTipPtr actTip;
    TEkran* ekr = nullptr;
    TTipLooks looks;
    svc::TImagePtr arrowImage;
    svc::TImageFontPtr tipTitleFont;
    std::string tipContinueText;

private:
    bool _waiting(const TTutorialTip& tip) const;
    bool _quiet(TEkran& screen, int now) const;
    // A tip that needs a card of the table (ARROW KLODKA, ARROW KLUCZ) and
    // finds none is skipped: it counts as shown and does not run.
    bool _hasItsCards(const TTutorialTip& tip, TEkran& screen) const;
    void _dropStaleTip();
    // Whether the tip is one of that screen's own.
    static bool _belongsTo(const TTutorialTip& tip, const TEkran& screen);
    void _updateActions(TTutorialTip& tip, TEkran& screen);
    void _runAction(TTutorialTip& tip, TEkran& screen);
    void _createArrow(TTutorialTip& tip, const TTipWords& words, TEkran& screen);
    void _updateErase(TTutorialTip& tip, TEkran& screen);
    bool _eraseConditionHolds(const TTutorialTip& tip, const TTipWords& words) const;

    const TProfile* tipProfile_ = nullptr;  // the profile the running tip was started for
    int lastClick_ = -QUIET_MS;             // when the last press came (ms)
    bool takesClicks_ = false;              // holdsMouse, as of the frame last drawn
};

TTutorialObj& tutorial();
