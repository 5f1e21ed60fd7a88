// The editor screen through its real loop with scripted mouse and keys: a
// level laid out, saved through the file dialog and loaded back card for
// card; the question before unsaved edits are dropped; a clean level at
// every visit; J on a card; undo and redo keys.
#include "screens/Editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "cardgame/CardData.h"
#include "levels/Level.h"
#include "screens/FileDialog.h"

namespace fs = std::filesystem;

namespace {

// The editor with a frame limit, so a test that goes wrong ends.
class TLimitedEditor : public TEditor {
public:
    int frame = 0;
    int frameLimit = 900;
    int update() override {
        ++frame;
        return TEditor::update();
    }

protected:
    bool finished() const override { return TEditor::finished() || frame >= frameLimit; }
};

class EditorTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Other tests of this program may have emptied a list of the catalogue.
        if (cardList.empty() || !cardMask) loadCardCatalogue();
        if (specCardList.empty()) loadSpecCardCatalogue();
        if (backgroundList.empty()) loadBackgrounds();
        editor.setup();
        editor.dataFolder = data.path().string();
    }
    std::string run(std::vector<std::pair<int, std::string>> lines, const std::string& file = "") {
        playScript(lines);
        editor.frame = 0;
        return file.empty() ? editor.mainLoop() : editor.mainLoop(file);
    }

    TTempDataFolder data{"editor"};
    TLimitedEditor editor;
};

struct TCardRecord {
    int data;
    float x, y, rot;
    int spec;
    bool operator==(const TCardRecord&) const = default;
};
std::vector<TCardRecord> records(const TCardList& list) {
    std::vector<TCardRecord> out;
    for (const TCardPtr& card : list)
        out.push_back({card->cd ? card->cd->id : 0, card->dim.x, card->dim.y, card->rot, card->spec});
    return out;
}
std::vector<int> numbers(const TCardDataList& list) {
    std::vector<int> out;
    for (const TCardDataPtr& data : list) out.push_back(data ? data->id : 0);
    return out;
}

TEST_F(EditorTest, ALevelLaidOutWithMouseAndKeysIsSavedAndLoadedBackCardForCard) {
    std::string result = run({
        // A card, turned by the wheel first, marked as a wild card with K.
        {5, "move 300 300"},
        {6, "wheel 2"},
        {10, "click 300 300"},
        {14, "key 75"},
        // A line: press, hold and draw out, release.
        {20, "move 150 150"},
        {22, "press 1"},
        {30, "move 200 160"},
        {45, "move 420 180"},
        {50, "release 1"},
        // "+" on the line's handle at the curve's middle, then end the line.
        {60, "click 335 165"},
        {70, "click 700 420"},
        // A padlock, a key and a reserve on free table; the grid and more spots.
        {80, "move 600 250"},
        {82, "key 75"},
        {84, "move 760 250"},
        {86, "key 77"},
        {88, "move 120 500"},
        {90, "key 32"},
        {92, "key 107"},
        {94, "key 51"},
        // Save as "round" in the player's levels, then leave.
        {100, "key 83"},
        {110, "type round"},
        {115, "key 13"},
        {140, "key 27"},
    });
    EXPECT_EQ(result, "MAIN-MENU");
    EXPECT_LT(editor.frame, 200) << "Escape left at once: the level was saved";
    TLevelPtr kept = editor.model.level;  // the next run of the editor starts a new level
    const TLevel& made = *kept;
    ASSERT_EQ(made.cards.size(), 1u + 1u + 11u + 2u);
    EXPECT_FLOAT_EQ(made.cards[0]->rot, 30) << "two notches of the wheel";
    EXPECT_EQ(made.cards[0]->spec, 1);
    EXPECT_EQ(made.listaRezerwowych.size(), 1u);
    EXPECT_EQ(made.spots, 3);
    ASSERT_TRUE(made.backGround);
    EXPECT_EQ(made.backGround->id, 3);

    std::string file = (data.path() / "Levels" / "round.lvl").string();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(editor.fileUrl, file);
    TLevelPtr loaded = loadLevel(file);
    EXPECT_EQ(records(loaded->cards), records(made.cards));
    // The file keeps a reserve's place, not its turn.
    std::vector<TCardRecord> reserves = records(made.listaRezerwowych);
    for (TCardRecord& reserve : reserves) reserve.rot = 0;
    EXPECT_EQ(records(loaded->listaRezerwowych), reserves);
    EXPECT_EQ(numbers(loaded->deck), numbers(made.deck));
    EXPECT_EQ(loaded->deckX, made.deckX);
    EXPECT_EQ(loaded->backGround, made.backGround);

    // Opened again through the "load" key and the dialog: the same table.
    run({{5, "key 76"}, {15, "type round"}, {20, "key 13"}, {40, "key 27"}});
    EXPECT_EQ(records(editor.model.level->cards), records(made.cards));
    EXPECT_EQ(editor.model.level->spots, 2) << "the file keeps no spot count";
}

TEST_F(EditorTest, UnsavedEditsAreNeverDroppedSilently) {
    // Escape asks; "no" (Escape in the question) keeps the edits and the
    // editor, which then runs on until the test's frame limit.
    editor.frameLimit = 60;
    std::string result = run({{5, "click 400 300"}, {10, "key 27"}, {30, "key 27"}});
    EXPECT_NE(result, "MAIN-MENU");
    EXPECT_EQ(editor.frame, 60) << "the editor stayed open";
    EXPECT_EQ(editor.model.level->cards.size(), 1u) << "the edits stayed";
    EXPECT_NE(popUp().txt.find("not saved"), std::string::npos) << popUp().txt;
    // "new" with a "no" keeps the level too; "yes" drops it.
    editor.frameLimit = 60;
    run({{5, "click 400 300"}, {10, "key 78"}, {30, "key 27"}});
    EXPECT_EQ(editor.model.level->cards.size(), 1u);
    editor.frameLimit = 60;
    run({{5, "click 400 300"}, {10, "key 78"}, {30, "key 13"}});
    EXPECT_EQ(editor.model.level->cards.size(), 0u);
    // "yes" to Escape's question leaves.
    editor.frameLimit = 900;
    EXPECT_EQ(run({{5, "click 400 300"}, {10, "key 27"}, {30, "key 13"}}), "MAIN-MENU");
}

TEST_F(EditorTest, EveryVisitStartsACleanLevelWithoutAQuestion) {
    // Edits dropped on the way out ("yes" to the question on Escape)...
    ASSERT_EQ(run({{5, "click 400 300"}, {8, "click 500 300"}, {10, "key 27"}, {30, "key 13"}}), "MAIN-MENU");
    ASSERT_EQ(editor.model.level->cards.size(), 2u);
    popUp().txt.clear();
    // ...are gone at the next visit: no question, an empty table, nothing
    // unsaved, so Escape leaves at once.
    editor.frameLimit = 60;
    EXPECT_EQ(run({{5, "key 27"}}), "MAIN-MENU");
    EXPECT_LT(editor.frame, 20);
    EXPECT_TRUE(popUp().txt.empty()) << popUp().txt;
    EXPECT_TRUE(editor.model.level->cards.empty());
    EXPECT_FALSE(editor.model.unsaved());
    EXPECT_EQ(editor.model.level->deck.size(), ordinaryCardData().size());
}

TEST_F(EditorTest, JTurnsTheCardUnderThePointerIntoAWildShotAndTheDeckKeepsItsSize) {
    // A card, J over it twice, then the level saved: the file's draw pile
    // is the full deck less the one card placed.
    run({{5, "click 400 300"},
         {10, "move 402 305"},
         {12, "key 74"},
         {16, "key 74"},
         {20, "key 83"},
         {30, "type wild"},
         {35, "key 13"},
         {60, "key 27"}});
    const TLevel& made = *editor.model.level;
    ASSERT_EQ(made.cards.size(), 1u);
    ASSERT_TRUE(made.cards[0]->cd);
    EXPECT_EQ(made.cards[0]->cd->id, CARD_WILD_SHOT);
    EXPECT_EQ(made.deck.size(), ordinaryCardData().size() - 1);
    TLevelPtr loaded = loadLevel((data.path() / "Levels" / "wild.lvl").string());
    EXPECT_EQ(loaded->deck.size(), ordinaryCardData().size() - 1);
}

TEST_F(EditorTest, ControlZAndControlYUndoAndRedo) {
    run({{5, "click 300 300"},
         {8, "click 500 300"},
         {12, "keydown 162"},
         {13, "key 90"},
         {15, "keyup 162"},
         {18, "keydown 162"},
         {19, "key 90"},
         {20, "key 89"},
         {21, "keyup 162"},
         {30, "key 27"},
         {50, "key 13"}});
    ASSERT_EQ(editor.model.level->cards.size(), 1u) << "two cards, two undos, one redo";
    EXPECT_FLOAT_EQ(editor.model.level->cards[0]->dim.x, 300);
}

}  // namespace
