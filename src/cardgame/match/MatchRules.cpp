/*
 * Holds the scoring and sequence rules of a match, the pair finding used for hints, and undo. A
 * click runs through clickCard, which pairs two cards of the same name via matchCards. scorePair
 * then advances or resets the sequence and prices the pair with the pass multiplier, and addScore
 * moves the points into the match and level, where crossing the opponent's goal score gives a
 * goal. zdarzenie snapshots pass, sequence and scores into a record that cofnij restores before
 * replaying the move backwards by its type. updatePass eases the shown gauge toward dPass each
 * frame.
 */
#include "cardgame/match/MatchRules.h"

#include <algorithm>
#include <cmath>

#include "cardgame/TableLinks.h"
#include "levels/Level.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/Mecz.h"

int theSameColor(const TCardData& a, const TCardData& b) {
    // Colour pairs are kolor 1 with 4 and 2 with 3, in either order. Any other combination, equal
    // kolor included, gives 0.
    auto is = [&](int x, int y) { return (a.kolor == x && b.kolor == y) || (a.kolor == y && b.kolor == x); };
    return is(1, 4) || is(2, 3) ? 1 : 0;
}

bool sameRank(const TCard& a, const TCard& b) {
    // Rank equality compares the catalogue nazwa, not seqN; a card without data matches nothing.
    return a.cd && b.cd && a.cd->nazwa == b.cd->nazwa;
}

std::string oneDecimalText(float x) {
    // A hair over, so that a gauge at 1.5 stored as 1.4999999 reads 1.5.
    int a = static_cast<int>(x * 10 + 1e-3f);
    // The value is truncated, not rounded: 2.37 gives 23, shown as 2.3.
    return std::to_string(a / 10) + "." + std::to_string(a % 10);
}

int continuesSequence(int a, int b) {
    // Neighbours and equal ranks continue the sequence: 7, 9 and 8 each continue 8, and 14 with 2
    // wraps around.
    bool aceAndTwo = (a == 14 && b == 2) || (a == 2 && b == 14);
    return (a == b + 1 || b == a + 1 || a == b || aceAndTwo) ? 1 : 0;
}

static int rankOf(const TCard& card) {
    return card.cd ? card.cd->seqN : 0;
}

void TMatchRules::_sound(std::string_view id) const {
    // Without a show, sounds are skipped; every show call in this file is guarded the same way.
    if (show) show->playSound(id);
}

void TMatchRules::_randomSound(std::string_view id, int maxDigit) const {
    // Picks one of maxDigit + 1 variants: "kick" with 4 plays kick0 to kick4.
    _sound(std::string(id) + std::to_string(svc::rand(0, maxDigit)));
}

int TMatchRules::matchCards(TCard& a, TCard& b) {
    if (!sameRank(a, b)) return 0;
    _randomSound("kick", 4);
    // A pair resets the count of draws without a pair.
    deckCount = 0;
    if (show) {
        show->collectBonus(a);
        show->collectBonus(b);
    }
    // bestPass is updated with the combo as it stands before clickCard's later scorePair moves the
    // sequence on.
    bestPass = std::max(bestPass, seqCombo);
    _sound("match-cards");
    if (show) {
        show->log("SEQ COMBO : " + std::to_string(seqCombo));
        show->playSequence(seqCombo);
    }
    _sound("deck");
    matchesCounter++;
    return 1;
}

int TMatchRules::scorePair(const TCard& picked, const TCard& card) {
    // The sequence step comes first so that a pass given by a broken sequence already multiplies
    // this pair.
    bool continues = matchSequenceRight(card);
    if (continues)
        matchSequence(card);
    else
        matchSequenceReset(&card);

    // Read after the sequence step, so a pass given just now already counts.
    int tenths = multiplierTenths();
    int x = static_cast<int>(card.dim.x), y = static_cast<int>(card.dim.y);
    auto caption = [&](int value, std::string_view kind, int cy) {
        if (show) show->scoreCaption(value, kind, x, cy);
    };
    caption(pointsTimes(50, tenths), "POINTS", y - 40);
    // base collects the parts: 50, plus 25 for a colour pair, plus 50 for the same kolor. The two
    // bonuses never both apply, because a colour pair needs two different kolor values. Each
    // caption drawn moves e 40 pixels down for the next.
    int base = 50;
    int e = 0;
    if (picked.cd && card.cd && theSameColor(*picked.cd, *card.cd)) {
        caption(pointsTimes(25, tenths), "COLOR", y + e);
        base += 25;
        e = 40;
    }
    if (picked.cd && card.cd && picked.cd->kolor == card.cd->kolor) {
        caption(pointsTimes(50, tenths), "PERFECT", y + e);
        base += 50;
        e += 40;
    }
    // The SEQ caption shows 1 rather than points; a continued sequence adds nothing to base.
    if (continues) caption(1, "SEQ", y + e);
    // The sum of the parts before the one truncation, so 75 x 1.5 is 112,
    // not 37 + 75.
    int points = pointsTimes(base, tenths);
    addScore(points, card, picked);
    return points;
}

int pointsTimes(int points, int multiplierTenths) {
    // Integer arithmetic truncates: 75 points at 15 tenths give 1125 / 10 = 112.
    return points * multiplierTenths / 10;
}

int TMatchRules::multiplierTenths() const {
    // The gauge moves in tenths; sums of 0.1f drift a hair off them.
    return static_cast<int>(std::lround(multiplier() * 10));
}

int TMatchRules::matchSequenceRight(const TCard& card) const {
    return continuesSequence(rankOf(card), lastSeqN);
}

void TMatchRules::matchSequence(const TCard& card) {
    int old = seqCombo;
    lastSeqN = rankOf(card);
    seqCombo++;
    sequenceCard = card.cd;
    // The long-pass notice fires once, on the step from exactly minPassCombo to one more.
    if (old == minPassCombo && show) show->longPassStarted();
}

void TMatchRules::matchSequenceReset(const TCard* card) {
    lastSeqN = card ? rankOf(*card) : 0;
    sequenceCard = card ? card->cd : nullptr;
    // Only a combo longer than minPassCombo earns a pass. The combo then restarts at 1, counting
    // the card that broke it.
    if (seqCombo > minPassCombo) {
        giveSequencePass();
        _randomSound("kick", 4);
    }
    seqCombo = 1;
}

void TMatchRules::giveSequencePass() {
    // The pass grows with the combo: seqCombo 2 adds 0.1 and 5 adds 0.4, capped at maxPass by
    // addPass. dKickFrame 8 starts the kick that holds the gauge in updatePass.
    addPass(0.1f + (seqCombo - 2) * 0.1f);
    dKickFrame = 8;
    if (show) show->passGiven();
    // bestMultiplier follows the target dPass, not the eased pass on show.
    bestMultiplier = std::max(bestMultiplier, dPass);
}

void TMatchRules::addPass(float amount) {
    dPass = std::min(dPass + amount, maxPass);
}

void TMatchRules::removePass() {
    // Losing the pass takes 0.3 and never goes below 0.
    dPass = std::max(dPass - 0.3f, 0.0f);
}

// Ramps toward a target by step and stops exactly on it.
static float rampTo(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

void TMatchRules::updatePass(float delta) {
    // While a kick runs the gauge waits. kickFrame eases toward dKickFrame by 0.3 per delta and
    // both return to 0 on arrival; only after that does pass ease toward dPass by 0.05 per delta.
    if (dKickFrame != 0) {
        kickFrame = rampTo(kickFrame, dKickFrame, 0.3f * delta);
        if (kickFrame == dKickFrame) kickFrame = dKickFrame = 0;
        return;
    }
    pass = rampTo(pass, dPass, 0.05f * delta);
}

void TMatchRules::addScore(int points, const TCard& a, const TCard& b) {
    // The odd point of an odd total rides with the second card.
    int halves[2] = {points / 2, points - points / 2};
    if (!show) {
        // Nothing carries the halves, so they arrive at once, one after the other.
        addScore(halves[0]);
        addScore(halves[1]);
        return;
    }
    TZdarzenie* record = _recordOfPair(a, b);
    const TCard* from[2] = {&a, &b};
    // Each half flies from its own card, so 7 points go as 3 from a and 4 from b. Carriers are
    // kept on the matching record so that undo can recall them.
    for (int i = 0; i < 2; ++i) {
        TEffectPtr carrier = show->sendPoints(halves[i], from[i]->dim);
        if (carrier && record) record->pointsInFlight.push_back(carrier);
    }
}

TZdarzenie* TMatchRules::_recordOfPair(const TCard& a, const TCard& b) {
    // Only the newest record qualifies, and only a MATCH-NORMAL of exactly these two cards in
    // either order. Otherwise the points fly unrecorded.
    if (zapis.empty()) return nullptr;
    TZdarzenie& last = zapis.back();
    if (last.typ != "MATCH-NORMAL") return nullptr;
    bool same = (last.card1.get() == &a && last.card2.get() == &b) ||
                (last.card1.get() == &b && last.card2.get() == &a);
    return same ? &last : nullptr;
}

void TMatchRules::addScore(int points) {
    if (!mecz || !level) return;
    // A goal needs the threshold crossed in this call, from below it to at or above it. The
    // threshold is then taken off, so reaching 180 against a goal score of 150 leaves 30. With a
    // threshold of 0 and non-negative punkty, no goal comes.
    int old = mecz->punkty;
    level->score += points;
    mecz->punkty += points;
    mecz->allScore += points;
    int threshold = getGoalScore();
    if (old < threshold && mecz->punkty >= threshold) {
        mecz->punkty -= threshold;
        goal();
    }
}

void TMatchRules::removeScore(int points) {
    if (!mecz || !level) return;
    // punkty stops at 0, but the level score and allScore drop by the full amount.
    mecz->punkty = std::max(mecz->punkty - points, 0);
    level->score -= points;
    mecz->allScore -= points;
    if (show) show->pointsLost(points);
}

bool TMatchRules::_playerIsSideA() const {
    // Which side the player is decides which wynik fields count as the player's in every goal and
    // result query below.
    return mecz && isPlayerTeam(mecz->sideA);
}

int TMatchRules::getGoalScore() const {
    if (!mecz) return 0;
    // The goal threshold is the opponent's goalScore; it is 0 with no match or no opponent.
    TTeamPtr opponent = opponentOf(*mecz);
    return opponent ? opponent->goalScore : 0;
}

void TMatchRules::goal() {
    if (!mecz || !level) return;
    if (_playerIsSideA()) {
        mecz->wynik1++;
        level->wynik1++;
    } else {
        mecz->wynik2++;
        level->wynik2++;
    }
    _randomSound("good", 2);
    if (show) show->goalShown();
}

void TMatchRules::goalOpponent() {
    if (!mecz || !level) return;
    if (_playerIsSideA()) {
        mecz->wynik2++;
        level->wynik2++;
    } else {
        mecz->wynik1++;
        level->wynik1++;
    }
    if (show) show->opponentGoalShown();
}

int TMatchRules::levelWynikGracza() const {
    if (!level) return 0;
    return _playerIsSideA() ? level->wynik1 : level->wynik2;
}

int TMatchRules::levelWynikWroga() const {
    if (!level) return 0;
    return _playerIsSideA() ? level->wynik2 : level->wynik1;
}

static bool isTableWildCard(const TCardPtr& card, const TCardList& tableCards) {
    // Only a wild card lying in the table list is excluded, so wild cards held elsewhere can still
    // pair.
    return card->spec && containsCard(tableCards, card.get());
}

TCardPairPtr getPaire(TCardList& list, const TCardPtr& card, const TCardList& tableCards) {
    if (!card || isTableWildCard(card, tableCards)) return nullptr;
    // Takes the first partner in list order and removes both cards from list, so the caller's list
    // shrinks. When nullptr is returned, list is left untouched.
    for (const TCardPtr& other : list) {
        if (!other || other == card || isTableWildCard(other, tableCards) || !sameRank(*card, *other))
            continue;
        TCardPtr partner = other;
        removeCard(list, card.get());
        removeCard(list, partner.get());
        auto pair = std::make_shared<TCardPair>();
        pair->card1 = card;
        pair->card2 = partner;
        return pair;
    }
    return nullptr;
}

TCardPairList pairsOf(const TCardList& cards, const TCardList& tableCards) {
    // Works on a copy and skips cards already taken as partners, so each card is in at most one
    // pair: four cards of one rank give two pairs, three give one.
    TCardList left = cards;
    TCardPairList pairs;
    for (const TCardPtr& card : cards) {
        if (!containsCard(left, card.get())) continue;
        if (auto pair = getPaire(left, card, tableCards)) pairs.push_back(pair);
    }
    return pairs;
}

int countPaires(bool levelWon, bool shuffling, const TCardList& showedCards, const TCardList& tableCards) {
    if (levelWon || shuffling) return 0;
    return static_cast<int>(pairsOf(showedCards, tableCards).size());
}

void TMatchRules::prepareHint(int now) {
    // Clearing hintPair and moving hintTime HINT_DELAY ahead hides the hint. Every click comes
    // through here, so any input restarts the wait.
    hintPair = nullptr;
    hintTime = now + HINT_DELAY;
}

void TMatchRules::updateHint(int now, const TCardList& showedCards, const TCardList& gameCards,
                             const TCardList& tableCards) {
    // A new hint is picked only when none is showing and the wait is over. With no pair available,
    // it is tried again on the next update.
    if (!hintPair && now >= hintTime) {
        hintPair = getRandomPair(showedCards, gameCards, tableCards);
        if (!hintPair) return;
        hintPair->card1->resetPair();
        hintPair->card2->resetPair();
        if (show) show->hintShown();
    }
    if (!hintPair) return;
    // Both cards pulse together; after their three pulses the hint hides
    // and the next one comes after the full wait.
    bool firstDone = hintPair->card1->_updatePair() != 0;
    bool secondDone = hintPair->card2->_updatePair() != 0;
    if (firstDone || secondDone) prepareHint(now);
}

TCardPairPtr getRandomPair(const TCardList& showedCards, const TCardList& gameCards,
                           const TCardList& tableCards) {
    TCardPairList pairs = pairsOf(gameCards, tableCards);
    // Pairs among the face-up table cards come first; the wider shown set is used only when the
    // table has none.
    if (pairs.empty()) pairs = pairsOf(showedCards, tableCards);
    if (pairs.empty()) return nullptr;
    return pairs[svc::rand(0, static_cast<int>(pairs.size()) - 1)];
}

void TMatchRules::clickCard(const TCardPtr& card, int now) {
    prepareHint(now);
    if (!card) return;
    // The show may claim the click for the special cards first, and then any selection is dropped.
    if (show && show->clickSpecial(*card)) {
        picked = nullptr;
        return;
    }
    if (card->spec && card->state.empty() && !card->inWildCards()) {
        // A wild card resting on the table is collected, not paired.
        if (show) show->pickUpWildCard(*card);
        return;
    }
    // A fan card armed through clickSpecCardUse stands in as the selection for this click.
    if (!picked && card != specClicked) picked = specClicked;

    if (!picked) {
        picked = card;
    } else if (picked == card) {
        picked = nullptr;
    } else if (matchCards(*picked, *card)) {
        TCardPtr first = picked;
        if (show) show->recordPair(*first, *card);
        // This asks before scorePair moves lastSeqN, so the cards on the erase spots are cleared
        // only when this pair breaks the sequence.
        if (!matchSequenceRight(*card) && show) show->eraseErasedCards();
        if (show) show->erasePair(*first, *card);
        scorePair(*first, *card);
        picked = nullptr;
    } else {
        picked = card;
    }
    // specClicked is dropped after every click that gets this far, whether it was used or not.
    specClicked = nullptr;
}

bool TMatchRules::zdarzenie(TZdarzenie record) {
    // Records of the wild shot and the opponent's goal card are refused, so those events cannot be
    // undone.
    if (record.c1 && record.c1->cd) {
        int id = record.c1->cd->id;
        if (id == CARD_WILD_SHOT || id == CARD_ENEMY_GOAL) return false;
    }
    // The snapshot takes the state as it is at the call, and cofnij puts it back field by field.
    record.pass = pass;
    record.dPass = dPass;
    record.lastSeqN = lastSeqN;
    record.seqCombo = seqCombo;
    record.sequenceCard = sequenceCard;
    if (mecz) {
        record.wynik1 = mecz->wynik1;
        record.wynik2 = mecz->wynik2;
        record.punkty = mecz->punkty;
        record.allScore = mecz->allScore;
    }
    if (level) {
        record.lWynik1 = level->wynik1;
        record.lWynik2 = level->wynik2;
        record.score = level->score;
    }
    zapis.push_back(std::move(record));
    return true;
}

bool TMatchRules::cofnij(int& undos, TMatchLink& screen, TCardTable& table, const TDim& deckPosition) {
    // Undo needs both a record and an undo left; only then is an undo spent.
    if (zapis.empty() || undos <= 0) return false;
    undos--;
    TZdarzenie record = std::move(zapis.back());
    zapis.pop_back();
    // The pair is taken back whole: points still on their way are dropped,
    // or they would arrive after the snapshot below and count twice.
    record.recallPoints();

    pass = record.pass;
    dPass = record.dPass;
    lastSeqN = record.lastSeqN;
    seqCombo = record.seqCombo;
    sequenceCard = record.sequenceCard;
    if (mecz) {
        mecz->wynik1 = record.wynik1;
        mecz->wynik2 = record.wynik2;
        mecz->punkty = record.punkty;
        mecz->allScore = record.allScore;
    }
    if (level) {
        level->wynik1 = record.lWynik1;
        level->wynik2 = record.lWynik2;
        level->score = record.score;
    }
    // The record then replays its move backwards by type; other types restore only the numbers.
    // The covering check in mode 1 then turns freed cards face up at once.
    if (record.typ == "MATCH-NORMAL") record.run_match_normal(screen, table);
    if (record.typ == "ADD-DECK") record.run_add_deck(table, deckPosition);
    table.checkCards(1);
    return true;
}

void TMatchRules::clickSpecCardUse(const TCardPtr& card, int now) {
    prepareHint(now);
    _sound("spec-card-use");
    // The first use of a fan card only arms it, and clicking it again disarms it. Clicking another
    // card while one is armed sends it through clickCard with the armed card as the selection.
    if (!picked && !specClicked) {
        specClicked = card;
        return;
    }
    if (card == specClicked) {
        specClicked = nullptr;
        return;
    }
    if (!picked) picked = specClicked;
    clickCard(card, now);
}
