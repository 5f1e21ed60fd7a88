/*
 * A level holds three collections: the table cards (cards), the reserves (listaRezerwowych) and
 * the draw pile (deck), which holds card data whose last element is the top. loadLevel reads these
 * from a grouped level file, and fileText and save write them back. prepareAtStart runs the setup
 * steps in a fixed order before play starts. Each frame, updateCards updates both card lists and
 * drops erased cards. The pile is drawn as a fan spreading left from deckX, and cards drawn from
 * it fly to spots placed to the right of the deck.
 */
#include "levels/Level.h"

#include <algorithm>
#include <cmath>

#include "datafiles/FileText.h"
#include "datafiles/RCMFile.h"
#include "gui/Mouse.h"
#include "services/Graphics.h"
#include "services/Random.h"

namespace {
constexpr float DECK_STEP = 0.1f;    // first step of the fanned pile, in card widths
constexpr float DECK_SHRINK = 0.9f;  // each further step to the left
constexpr float DECK_GROW = 1.1f;    // each step back to the right
// Distance in pixels from the deck to the first spot, and from each spot to the next.
constexpr int SPOT_SPACING = 90;
constexpr float SPOT_REACH = 3;  // a card this close to a spot lies on it
// The most cards a level's lists, and each of its random extras, may hold:
// far above any real level, low enough that a damaged file stays cheap.
constexpr int MOST_LEVEL_CARDS = 1000;
// Positions beyond this are damage: the table is about a thousand pixels wide.
constexpr int MOST_LEVEL_COORDINATE = 100000;

// pos selects which of a key's several values is read.
int readInt(const TRCMFile& file, const std::string& key, int pos = 0) {
    return file.getInt(key, pos);
}

// For example, cardKey(3, "dim") gives "level::cards::card3::dim".
std::string cardKey(int n, const char* field) {
    return "level::cards::card" + std::to_string(n) + "::" + field;
}

// Only x and y are set; w and h keep TDim's defaults.
TDim at(float x, float y) {
    TDim point;
    point.x = x;
    point.y = y;
    return point;
}

// A null card, or a card without data, counts as number 0.
int cardNumber(const TCardPtr& card) {
    return card && card->cd ? card->cd->id : 0;
}
int dataNumber(const TCardDataPtr& data) {
    return data ? data->id : 0;
}

// Reserves count while they hold an ordinary card.
bool playableReserve(const TCardPtr& card) {
    // Numbers above 100 never count. The card itself must not be null, because its state is read.
    return cardNumber(card) <= 100 && card->state != "ERASE";
}

void readRange(const TRCMFile& file, const char* name, int& minimum, int& maximum) {
    std::string key = std::string("level::settings::") + name;
    // Value 0 is the minimum and value 1 the maximum. Each is clamped on its own to
    // ±MOST_LEVEL_CARDS.
    minimum = std::clamp(readInt(file, key, 0), -MOST_LEVEL_CARDS, MOST_LEVEL_CARDS);
    maximum = std::clamp(readInt(file, key, 1), -MOST_LEVEL_CARDS, MOST_LEVEL_CARDS);
}

void writeRange(TRCMFile& file, const char* name, int minimum, int maximum) {
    std::string key = std::string("Level::settings::") + name;
    // The bounds are written at positions 0 and 1, the same positions that readRange reads.
    file.setFloat(key, float(minimum), 0);
    file.setFloat(key, float(maximum), 1);
}
}  // namespace

// The end of a card's flight while it is on its way, else where it lies.
TDim restingPlace(const TCard& card) {
    // Any state outside these four, combined with an endDim and moveP below 1, means the card is
    // still in flight.
    bool still =
        card.state.empty() || card.state == "NORMAL" || card.state == "LIE" || card.state == "SHUFFLE2";
    if (card.endDim && !still && card.moveP < 1) return *card.endDim;
    return card.dim;
}

// Picks one of the three card backs at random; backImage clamps the index into 0..2 again when it
// reads it.
TLevel::TLevel() : reversN(svc::rand(0, 2)), backGround(findBackground(1)) {}

svc::TImagePtr TLevel::backImage() const {
    return cardBacks[std::size_t(std::clamp(reversN, 0, 2))];
}

void TLevel::setCardBack(int n) {
    reversN = std::clamp(n, 0, 2);
    // Every existing card is given the new back. Cards made later take backImage() when they are
    // created.
    for (TCardList* list : {&cards, &listaRezerwowych})
        for (const TCardPtr& card : *list) card->revers = backImage();
}

int TLevel::setBackground(int i) {
    // An unknown id keeps the current background. The result is always 0.
    if (TBackgroundPtr found = findBackground(i)) backGround = found;
    return 0;
}

int TLevel::countSpots() {
    spot.clear();
    deckHelpCards.clear();
    for (int k = 1; k <= spots; ++k) {
        // Spot k lies SPOT_SPACING·k to the right of the deck, so deckX 400 with two spots gives x
        // = 490 and x = 580. deckHelpCards is kept the same length as spot.
        spot.push_back(createPoint(deckX + SPOT_SPACING * k, deckY));
        deckHelpCards.emplace_back();
    }
    return 0;
}

// Counting.

int TLevel::countOnlyPlayableCards() const {
    int count = 0;
    // The three counts differ only in how they treat erased cards. This one skips erased table
    // cards, countPlayableCards keeps them, and countPlayableCardsWin tests reserves only by
    // number, erased or not.
    for (const TCardPtr& card : cards) count += !card->helpDeck && card->state != "ERASE";
    for (const TCardPtr& card : listaRezerwowych) count += playableReserve(card);
    return count;
}

int TLevel::countPlayableCards() const {
    int count = 0;
    for (const TCardPtr& card : cards) count += !card->helpDeck;
    for (const TCardPtr& card : listaRezerwowych) count += playableReserve(card);
    return count;
}

int TLevel::countPlayableCardsWin() const {
    int count = 0;
    for (const TCardPtr& card : cards) count += !card->helpDeck && card->state != "ERASE";
    for (const TCardPtr& card : listaRezerwowych) count += cardNumber(card) < 101;
    return count;
}

// Loading and saving.

TLevelPtr loadLevel(std::string_view path) {
    auto level = std::make_shared<TLevel>();
    TRCMFile file = openRCMFile(path);
    // Loading goes on after this error, so the level is filled with whatever the reader gives for
    // absent keys; callers must check loadError.
    if (!file._grupa.getGroup("level")) level->loadError = "Couldn't load level file: " + std::string(path);
    level->deckX =
        std::clamp(readInt(file, "level::settings::deckX"), -MOST_LEVEL_COORDINATE, MOST_LEVEL_COORDINATE);
    level->deckY =
        std::clamp(readInt(file, "level::settings::deckY"), -MOST_LEVEL_COORDINATE, MOST_LEVEL_COORDINATE);
    level->deckImg = readInt(file, "level::settings::xdeckImg");  // the writer's "deckImg" is never read back
    level->setBackground(readInt(file, "level::settings::background"));
    readRange(file, "wildShot", level->wildShotMin, level->wildShotMax);
    readRange(file, "wildCards", level->wildCardsMin, level->wildCardsMax);
    readRange(file, "bonusShuffle", level->bonusShuffleMin, level->bonusShuffleMax);
    readRange(file, "bonusundo", level->bonusUndoMin, level->bonusUndoMax);
    readRange(file, "bonusretry", level->bonusRetryMin, level->bonusRetryMax);
    readRange(file, "bonusrestore", level->bonusRestoreMin, level->bonusRestoreMax);
    // cardsCount is read from position 1, where _saveStandards writes it.
    level->cardsCounter = readInt(file, "level::settings::cardsCount", 1);
    // This must follow the deckX and deckY reads, because the spots are laid out from the deck
    // position.
    level->countSpots();
    level->id = readInt(file, "level::id");

    level->allowedSpec.clear();
    // MOST_LEVEL_CARDS is passed as the limit, so a damaged count cannot make this loop huge.
    int count = file.getCount("level::cards::i", MOST_LEVEL_CARDS);
    for (int n = 1; n <= count; ++n) {
        auto card = std::make_shared<TCard>();
        int number = readInt(file, cardKey(n, "id"));
        // Unknown ids leave cd null, and cardNumber then treats the card as number 0.
        card->cd = findCardData(number);
        // The dim key holds x, y and rotation at positions 0, 1 and 2.
        card->dim = at(file.getFloat(cardKey(n, "dim"), 0), file.getFloat(cardKey(n, "dim"), 1));
        card->rot = file.getFloat(cardKey(n, "dim"), 2);
        card->spec = readInt(file, cardKey(n, "spec"));
        card->helpDeck = readInt(file, cardKey(n, "helpDeck"));
        // The level owns its cards through shared pointers, while each card only points back at
        // its level.
        card->level = level.get();
        card->numer = n;
        card->revers = level->backImage();
        // The special data is looked up by the same id; for an unknown id, what it gives is pushed
        // as it is.
        if (card->spec) level->allowedSpec.push_back(findSpecCardData(number));
        level->cards.push_back(card);
        if (!card->helpDeck) {
            // allCards records the layout of table cards only, with w holding the truncated
            // rotation and h the 1-based card number. For example, card 4 at (120, 80) rotated
            // 45.7 is recorded as {120, 80, 45, 4}.
            TDim record = at(card->dim.x, card->dim.y);
            record.w = std::trunc(card->rot);
            record.h = float(n);
            level->allCards.push_back(record);
        }
    }

    level->listaRezerwowych.clear();
    int reserves = file.getCount("level::rezerwowi::i", MOST_LEVEL_CARDS);
    for (int n = 1; n <= reserves; ++n) {
        std::string key = "level::rezerwowi::rez" + std::to_string(n);
        auto card = std::make_shared<TCard>();
        // Each reserve key holds the id, x and y at positions 0, 1 and 2.
        card->cd = findCardData(readInt(file, key, 0));
        card->dim = at(file.getFloat(key, 1), file.getFloat(key, 2));
        card->level = level.get();
        card->numer = n;
        card->side = 1;
        card->revers = level->backImage();
        level->listaRezerwowych.push_back(card);
    }

    int deckCount = file.getCount("level::deck::i", MOST_LEVEL_CARDS);
    for (int n = 1; n <= deckCount; ++n) {
        // deck and deckPom are filled with the same sequence, in file order, so the last entry
        // ends up on top of both.
        int number = readInt(file, "level::deck::d" + std::to_string(n));
        level->deck.push_back(findCardData(number));
        level->deckPom.push_back(findCardData(number));
    }
    return level;
}

TLevelPtr newEditorLevel() {
    auto level = std::make_shared<TLevel>();
    // Where the game's tables keep their deck: the default place (the middle
    // of the bottom) lies under the pass gauge in play.
    level->deckX = EDITOR_DECK_X;
    level->deckY = EDITOR_DECK_Y;
    level->countSpots();
    level->backGround = findBackground(1);
    if (level->backGround) level->backGround->check();
    return level;
}

int TLevel::_saveStandards(TRCMFile& file) const {
    file.setFloat("Level::settings::deckX", float(deckX));
    file.setFloat("Level::settings::deckY", float(deckY));
    // deckC is always written as 2.
    file.setFloat("Level::settings::deckC", 2);
    file.setFloat("Level::settings::backGround", float(backGround ? backGround->id : 0));
    file.setFloat("Level::settings::deckImg", float(deckImg));
    writeRange(file, "wildShot", wildShotMin, wildShotMax);
    writeRange(file, "wildCards", wildCardsMin, wildCardsMax);
    writeRange(file, "bonusshuffle", bonusShuffleMin, bonusShuffleMax);
    writeRange(file, "bonusundo", bonusUndoMin, bonusUndoMax);
    writeRange(file, "bonusretry", bonusRetryMin, bonusRetryMax);
    writeRange(file, "bonusrestore", bonusRestoreMin, bonusRestoreMax);
    file.setFloat("Level::settings::cardsCount", float(cardsCounter), 1);
    return 0;
}

int TLevel::_saveRezerwowi(TRCMFile& file) const {
    // The count is written first, then rez1..rezN in list order, so a reload numbers the reserves
    // consecutively from 1.
    file.setFloat("Level::rezerwowi::i", float(listaRezerwowych.size()));
    int n = 0;
    for (const TCardPtr& card : listaRezerwowych) {
        std::string key = "Level::rezerwowi::rez" + std::to_string(++n);
        file.setFloat(key, float(cardNumber(card)), 0);
        file.setFloat(key, card->dim.x, 1);
        file.setFloat(key, card->dim.y, 2);
    }
    return 0;
}

int TLevel::_saveCards(TRCMFile& file) const {
    file.setFloat("Level::cards::i", float(cards.size()));
    int n = 0;
    for (const TCardPtr& card : cards) {
        std::string stem = "Level::cards::card" + std::to_string(++n) + "::";
        // A card without data is saved with id 0.
        file.setFloat(stem + "id", float(cardNumber(card)));
        file.setFloat(stem + "dim", card->dim.x, 0);
        file.setFloat(stem + "dim", card->dim.y, 1);
        file.setFloat(stem + "dim", card->rot, 2);
        file.setFloat(stem + "helpDeck", float(card->helpDeck));
        file.setFloat(stem + "spec", float(card->spec));
    }
    return 0;
}

int TLevel::_saveDeck(TRCMFile& file) const {
    file.setFloat("Level::deck::i", float(deck.size()));
    int n = 0;
    for (const TCardDataPtr& data : deck)
        file.setFloat("Level::deck::d" + std::to_string(++n), float(dataNumber(data)));
    return 0;
}

std::string TLevel::fileText() const {
    // The whole file is built in memory first; save passes this text to writeTextFileAtomic and
    // returns 0 on success or 1 on failure.
    TRCMFile file = newRCMFile();
    file.setFloat("Level::id", float(id));
    _saveStandards(file);
    _saveRezerwowi(file);
    _saveCards(file);
    _saveDeck(file);
    return file.saveTxt();
}

int TLevel::save(std::string_view path) const {
    return writeTextFileAtomic(path, fileText()) ? 0 : 1;
}

// Drawing.

int TLevel::drawBack() {
    if (!backGround) return 0;
    backGround->check();
    // The draw state is reset so that no colour, scale or rotation left from earlier drawing
    // affects the background.
    svc::resetDrawState();
    svc::drawImage(backGround->img, 0, 0);
    return 0;
}

int TLevel::drawRezerwa() {
    for (const TCardPtr& card : listaRezerwowych) card->draw();
    return 0;
}

int TLevel::drawCards() {
    for (const TCardPtr& card : cards) {
        // drawCards, drawDeckCards and drawErasedCards split the table cards into three parts, so
        // calling all three draws each card exactly once.
        if (!card->helpDeck && card->state != "ERASE") card->draw();
    }
    return 0;
}

int TLevel::drawDeckCards() {
    for (const TCardPtr& card : cards) {
        if (card->helpDeck && card->state != "ERASE") card->draw();
    }
    return 0;
}

int TLevel::drawErasedCards() {
    for (const TCardPtr& card : cards) {
        if (card->state == "ERASE") card->draw();
    }
    return 0;
}

int TLevel::drawDeck() {
    svc::TImagePtr back = backImage();
    float width = float(svc::imageWidth(back));
    svc::setColour(255, 255, 255);
    svc::setAlpha(1);
    svc::setScale(1, 1);
    svc::setRotation(0);
    // Each card is drawn at x, and then x moves left by a step that shrinks by 0.9 each time. With
    // a back 100 wide, the cards sit at deckX, deckX-10, deckX-19 and so on, and the fan never
    // reaches further than one card width from deckX.
    float x = float(deckX), step = DECK_STEP;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        svc::drawImage(back, x, float(deckY));
        x -= step * width;
        step *= DECK_SHRINK;
    }
    return 0;
}

// Deck geometry: the pile fans out to the left, each card a little closer
// to the one before.

TDim TLevel::getDeckDim() const {
    // Returns the position one step past the last card drawDeck draws, where the next card of the
    // fan would go. For example, three cards with a 100-wide back give deckX - 27.1, truncated to
    // deckX - 27.
    return getDeckDim2(0);
}

TDim TLevel::getDeckDim2(int i) const {
    float width = float(svc::imageWidth(backImage()));
    float x = float(deckX), step = DECK_STEP;
    // A positive i adds further steps to the left; a negative i takes fewer steps.
    for (int k = 0; k < int(deck.size()) + i; ++k) {
        x -= step * width;
        step *= DECK_SHRINK;
    }
    return createPoint(int(x), deckY);
}

TDim TLevel::getDeckDimReverse() const {
    float width = float(svc::imageWidth(backImage()));
    float x = float(deckX), step = DECK_STEP;
    for (std::size_t k = 0; k < deck.size(); ++k) {
        x -= step * width;
        step *= DECK_SHRINK;
    }
    // Walks back to the right the same number of times, with a step that grows by 1.1. With one
    // card 100 wide, x goes to deckX - 10 and then back to deckX - 1.
    for (std::size_t k = 0; k < deck.size(); ++k) {
        x += step * width;
        step *= DECK_GROW;
    }
    return at(x, float(deckY));
}

// Per frame.

int TLevel::updateCards() {
    // over is cleared every frame and set to the last card whose update returns true. Reserves are
    // visited after the table cards, so a reserve wins over a table card.
    over = nullptr;
    auto visit = [this](TCardList& list) {
        forEachCard(list, [&](const TCardPtr& card) {
            if (card->update()) over = card;
            // An erased card is removed from the list it belongs to at the moment it is met.
            if (card->isCardErased()) removeCard(list, card.get());
        });
    };
    visit(cards);
    visit(listaRezerwowych);
    return 0;
}

int TLevel::updateCards_off() {
    auto visit = [](TCardList& list) {
        forEachCard(list, [&](const TCardPtr& card) {
            // Same walk as updateCards, but it uses update_off and leaves over untouched.
            card->update_off();
            if (card->isCardErased()) removeCard(list, card.get());
        });
    };
    visit(cards);
    visit(listaRezerwowych);
    return 0;
}

int TLevel::updateDeckOVER() const {
    if (!isDeckCard()) return 0;
    // The hit box always uses the size of the first back, whatever reversN is, and is centred on
    // getDeckDim.
    svc::TImagePtr back = cardBacks[0];
    int w = svc::imageWidth(back), h = svc::imageHeight(back);
    TDim centre = getDeckDim();
    return mouse().inRect(int(centre.x - w / 2.0f), int(centre.y - h / 2.0f), w, h);
}

int TLevel::isDeckCard() const {
    // The deck counts as present while the pile holds cards or while any drawn card is still on
    // the table.
    return !deck.empty() ||
           std::any_of(cards.begin(), cards.end(), [](const TCardPtr& c) { return c->helpDeck; });
}

int TLevel::isCardMoving() const {
    return std::any_of(cards.begin(), cards.end(),
                       [](const TCardPtr& c) { return c->helpDeck && c->isMoving(); });
}

// Drawing from the deck.

TDim TLevel::getFreeSpot() const {
    // Chooses the spot with the fewest cards resting within SPOT_REACH of it, and a tie keeps the
    // earlier spot. Counts of {2, 1, 1} choose spot 1. Cards in flight count at their destination,
    // through restingPlace.
    std::size_t best = 0;
    int bestCount = -1;
    for (std::size_t k = 0; k < spot.size(); ++k) {
        int count = 0;
        for (const TCardPtr& card : cards) {
            TDim place = restingPlace(*card);
            if (std::hypot(place.x - spot[k].x, place.y - spot[k].y) < SPOT_REACH) count++;
        }
        if (bestCount < 0 || count < bestCount) {
            best = k;
            bestCount = count;
        }
    }
    // With no spots, the deck position is returned instead.
    return spot.empty() ? createPoint(deckX, deckY) : spot[best];
}

TCardPtr TLevel::addCardFromDeck() {
    // On an empty pile, the drawn cards are taken off the table and their data becomes the new
    // pile, in table order. Nothing is drawn and the result is nullptr.
    if (deck.empty()) {
        TCardDataList drawn;
        TCardList kept;
        for (const TCardPtr& card : cards) {
            if (card->helpDeck) {
                drawn.push_back(card->cd);
            } else {
                kept.push_back(card);
            }
        }
        cards = kept;
        deck = drawn;
        return nullptr;
    }
    // The start position is computed while the pile still holds the card being drawn.
    TDim from = getDeckDim();
    TCardDataPtr data = deck.back();
    deck.pop_back();
    auto card = std::make_shared<TCard>();
    card->cd = data;
    card->dim = from;
    card->level = this;
    card->side = 0;
    card->helpDeck = 1;
    card->revers = backImage();
    card->moveToSpot(getFreeSpot());
    // dimPam alternates between spots 0 and 1, clamped to the spots that exist, whichever spot
    // moveToSpot chose.
    if (!spot.empty()) card->dimPam = spot[std::size_t(std::clamp(spotd, 0, int(spot.size()) - 1))];
    spotd = spotd == 0 ? 1 : 0;
    cards.push_back(card);
    return card;
}

TCardPtr TLevel::addFromDeck(const TCardDataPtr& data, int add) {
    auto card = std::make_shared<TCard>();
    card->cd = data;
    card->dim = getDeckDim();
    card->level = this;
    card->side = 0;
    card->helpDeck = 1;
    card->revers = backImage();
    // The last copy goes: the pile is taken from its top.
    auto found = std::find(deck.rbegin(), deck.rend(), data);
    // std::next(found).base() is the forward iterator to the element found refers to. Data not in
    // the pile still produces a card, and the pile is left unchanged.
    if (found != deck.rend()) deck.erase(std::next(found).base());
    if (add) cards.push_back(card);
    return card;
}

int TLevel::addDeckCardsToCards() {
    TCardList made;
    while (!deck.empty()) made.push_back(addFromDeck(deck.back(), 0));
    cards.insert(cards.end(), made.rbegin(), made.rend());
    return 0;
}

int TLevel::addDeck(const TCardDataList& list) {
    // The new cards go on top of the pile, in list order.
    deck.insert(deck.end(), list.begin(), list.end());
    return 0;
}

int TLevel::addCard(const TCardPtr& card) {
    cards.push_back(card);
    return 0;
}

TCardDataPtr TLevel::getCardFromDeck() {
    // An empty pile is refilled with ordinaryCardData(). The card is then taken from a random
    // place in the pile, not from its top.
    if (deck.empty()) deck = ordinaryCardData();
    if (deck.empty()) return nullptr;
    std::size_t i = std::size_t(svc::rand(0, int(deck.size()) - 1));
    TCardDataPtr data = deck[i];
    deck.erase(deck.begin() + std::ptrdiff_t(i));
    return data;
}

TCardPtr TLevel::getCardByIndex(int i) const {
    if (i < 0 || i >= int(cards.size())) return nullptr;
    return cards[std::size_t(i)];
}

TCardPtr TLevel::getRandomCard() const {
    if (cards.empty()) return nullptr;
    return cards[std::size_t(svc::rand(0, int(cards.size()) - 1))];
}

TCardPtr TLevel::getRandomCardForBonus() const {
    TCardList candidates;
    for (const TCardPtr& card : cards) {
        // Only cards with no special and no bonus qualify, so a card carries at most one bonus.
        // Because the wild cards are marked earlier in prepareAtStart, they never get one.
        if (card->spec == 0 && card->bonusC == 0) candidates.push_back(card);
    }
    if (candidates.empty()) return nullptr;
    return candidates[std::size_t(svc::rand(0, int(candidates.size()) - 1))];
}

// Preparing a level for play.

int TLevel::_prepareCardsShuffle() {
    int n = int(cards.size());
    if (n == 0) return 0;
    // Padlock and key cards never exchange data. The loop makes 2n random pair swaps of cd only,
    // so card positions stay where they are, and a card swapped with itself is unchanged.
    auto fixed = [](const TCardPtr& card) {
        int number = cardNumber(card);
        return number == CARD_PADLOCK || number == CARD_KEY;
    };
    for (int k = 0; k < 2 * n; ++k) {
        TCardPtr& a = cards[std::size_t(svc::rand(0, n - 1))];
        TCardPtr& b = cards[std::size_t(svc::rand(0, n - 1))];
        if (fixed(a) || fixed(b)) continue;
        std::swap(a->cd, b->cd);
    }
    return 0;
}

int TLevel::_prepareWildShots() {
    // The wild shots go onto the pile before _prepareDeckShuffle, so they end up mixed into it. A
    // count of zero or less adds none.
    int k = svc::rand(wildShotMin, wildShotMax);
    TCardDataPtr shot = findCardData(CARD_WILD_SHOT);
    if (!shot) return 0;
    for (int i = 0; i < k; ++i) deck.push_back(shot);
    return 0;
}

int TLevel::_prepareWildCards() {
    int k = svc::rand(wildCardsMin, wildCardsMax);
    if (k <= 0) return 0;
    // checkCards(1) runs before side is read below.
    checkCards(1);
    TCardList candidates;
    for (const TCardPtr& card : cards) {
        if (card->side == 0) candidates.push_back(card);
    }
    // If there are fewer side-0 cards than k, none are marked at all.
    if (int(candidates.size()) < k) return 0;
    for (int i = 0; i < k; ++i) {
        std::size_t pick = std::size_t(svc::rand(0, int(candidates.size()) - 1));
        candidates[pick]->spec = 1;
        candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
    }
    return 0;
}

int TLevel::_prepareBonus(int minimum, int maximum, int kind) {
    int k = svc::rand(minimum, maximum);
    for (int i = 0; i < k; ++i) {
        // When no candidate is left, the remaining picks are skipped, so fewer than k cards may
        // get the bonus.
        if (TCardPtr card = getRandomCardForBonus()) card->bonusC = kind;
    }
    return 0;
}

int TLevel::_prepareShuffleBonus() {
    // The kinds are 1 for shuffle, 2 for retry, 3 for undo and 4 for restore.
    return _prepareBonus(bonusShuffleMin, bonusShuffleMax, 1);
}
int TLevel::_prepareUndoBonus() {
    return _prepareBonus(bonusUndoMin, bonusUndoMax, 3);
}
int TLevel::_prepareRetryBonus() {
    return _prepareBonus(bonusRetryMin, bonusRetryMax, 2);
}
int TLevel::_prepareRestoreBonus() {
    return _prepareBonus(bonusRestoreMin, bonusRestoreMax, 4);
}

int TLevel::_prepareDeckShuffle() {
    TCardDataList shuffled;
    while (!deck.empty()) {
        // Each pass moves a uniformly random remaining card to the end of the new order.
        std::size_t pick = std::size_t(svc::rand(0, int(deck.size()) - 1));
        shuffled.push_back(deck[pick]);
        deck.erase(deck.begin() + std::ptrdiff_t(pick));
    }
    deck = shuffled;
    return 0;
}

int TLevel::_prepareBramki(int opponentProcent) {
    // The roll is 1..100, so an opponentProcent of 30 adds the goal on 30 of every 100 rolls, 0 or
    // less never adds it, and 100 or more always does.
    int roll = svc::rand(1, 100);
    if (roll > opponentProcent) return 0;
    TCardDataPtr goal = findCardData(CARD_ENEMY_GOAL);
    if (!goal) return 0;
    if (deck.empty()) {
        // Nothing to hide it behind: it is the whole pile.
        deck.push_back(goal);
        return 0;
    }
    // The goal is inserted at index 1..size, so it can land on top but never at the very bottom.
    // For a pile of three, its index is 1, 2 or 3.
    int after = svc::rand(1, int(deck.size()));
    deck.insert(deck.begin() + after, goal);
    return 0;
}

int TLevel::_preparePass() {
    matchLink().preparePass();
    return 0;
}

int TLevel::prepareAtStart(int opponentProcent) {
    // The order matters. Table data is shuffled first. Wild shots join the pile before it is
    // shuffled. Wild cards are marked before bonuses, so bonus picks skip them. The goal is placed
    // after the shuffle, so only its own roll decides where it sits.
    _prepareCardsShuffle();
    _prepareWildShots();
    _prepareWildCards();
    _prepareShuffleBonus();
    _prepareUndoBonus();
    _prepareRetryBonus();
    _prepareRestoreBonus();
    _prepareDeckShuffle();
    _prepareBramki(opponentProcent);
    _preparePass();
    return 0;
}

int TLevel::makeDeckAfterShuffle() {
    int c = 0;
    for (const TCardPtr& card : cards) {
        if (!card->helpDeck) continue;
        ++c;
        card->side = 1;
        // The int cast truncates the offset, so the first nine deck cards share x = deckX, and
        // card 25 gets deckX + 2. The cards pass 5, 10, 15 and so on to shuffle3, in table order.
        card->dimPam = createPoint(int(float(deckX) + 0.1f * float(c)), deckY);
        card->shuffle3(5 * c);
    }
    return 0;
}
