/*
 * Loads the card catalogue from data files into global lists and image handles that the rest of
 * the game reads. loadCardCatalogue first loads the three backs, the mask and the four bonus
 * icons. It then reads cards.dat through readCardFile, which builds one entry per file record and
 * passes it to a callback that sorts it into cardList or specialCardList by id. Finally it hands
 * all of these images to shareTexture together. loadSpecCardCatalogue fills specCardList the same
 * way, and loadBackgrounds records only ids and paths, leaving TBackground::check to load each
 * picture on first use. The find functions scan these lists, so the loaders must run before any
 * lookup.
 */
#include "cardgame/CardData.h"

#include <cstdlib>

#include "datafiles/ImageChecked.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "services/Platform.h"

TCardDataList cardList;
TCardDataList specialCardList;
TCardDataList specCardList;
std::vector<TBackgroundPtr> backgroundList;
std::array<svc::TImagePtr, 3> cardBacks;
svc::TImagePtr cardMask;
std::array<svc::TImagePtr, 5> bonusIcons;

namespace {
// Card faces are drawn scaled and turned all the time, so they are smoothed.
constexpr int FACE_FLAGS = svc::IMAGE_FILTERED | svc::IMAGE_MIPMAPPED;
// Entries from cards.dat with an id at or above this go to specialCardList. Note that
// ordinaryCardData cuts at 100 instead, so an id of 100 stays in cardList yet is not counted as
// ordinary.
constexpr int SPECIAL_ID_FROM = 101;

int readInt(const TRCMFile& file, const std::string& key, int pos = 0) {
    return file.getInt(key, pos);
}

svc::TImagePtr loadCentred(std::string_view path) {
    svc::TImagePtr image = loadImageChecked(path, svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(image);
    return image;
}

// One "cards::img" entry: a strip of cells, or (first number below 1, when
// allowed) a single picture.
svc::TImagePtr loadFaceImage(const TRCMFile& file, int k, bool singleAllowed) {
    std::string key = "cards::img" + std::to_string(k);
    std::string path = file.getString(key, 0);
    std::vector<std::string> sizes = splitTokens(file.getString(key, 1), " ", "", "");
    // The second field is split on spaces, and a missing or non-numeric token counts as 0. For
    // example, a field with only two numbers passes 0 as the third.
    auto number = [&](std::size_t i) { return i < sizes.size() ? std::atoi(sizes[i].c_str()) : 0; };
    svc::TImagePtr image;
    // When singleAllowed is set and the first number is 0, negative or absent, the file is loaded
    // as one whole picture. In every other case it is loaded as a strip of cells, and a failed
    // strip load still returns its empty handle after the message.
    if (singleAllowed && number(0) < 1) {
        image = loadImageChecked(path, FACE_FLAGS);
    } else {
        image = svc::loadAnimImage(path, number(0), number(1), 0, number(2), FACE_FLAGS);
        if (!image) svc::messageBox("Couldn't load image file: " + path);
    }
    svc::midHandleImage(image);
    return image;
}

// Reads a card data file; every entry goes to the list that `place` picks.
// Returns the face images.
template <typename Place>
std::vector<svc::TImagePtr> readCardFile(std::string_view path, bool singleAllowed, Place place) {
    TRCMFile file = openRCMFile(path);
    std::vector<svc::TImagePtr> images;
    int imageCount = file.getCount("cards::imgs");
    // Images are numbered from 1 in the file, so an entry's "img" value is 1-based.
    for (int k = 1; k <= imageCount; ++k) images.push_back(loadFaceImage(file, k, singleAllowed));
    int count = file.getCount("cards::i");
    for (int n = 1; n <= count; ++n) {
        std::string stem = "cards::c" + std::to_string(n) + "::";
        auto data = std::make_shared<TCardData>();
        data->id = readInt(file, stem + "id");
        // For example, img 1 selects images[0]. An img of 0, or one beyond the image count, leaves
        // data->img empty.
        int image = readInt(file, stem + "img") - 1;
        if (image >= 0 && image < int(images.size())) data->img = images[std::size_t(image)];
        data->frame = readInt(file, stem + "frame");
        data->nazwa = file.getString(stem + "nazwa");
        data->kolor = readInt(file, stem + "kolor");
        data->seqN = rankValue(data->nazwa);
        place(data);
    }
    // The face images are returned so that the caller can add them to the shared texture.
    return images;
}

template <typename List>
typename List::value_type findById(const List& list, int id) {
    for (const auto& entry : list) {
        if (entry && entry->id == id) return entry;
    }
    return nullptr;
}
}  // namespace

// Examples: "K" gives 13 and "10" gives 10. A text without leading digits gives 0 through atoi.
int rankValue(std::string_view nazwa) {
    if (nazwa == "A") return 14;
    if (nazwa == "K") return 13;
    if (nazwa == "Q") return 12;
    if (nazwa == "J") return 11;
    return std::atoi(std::string(nazwa).c_str());
}

int loadCardCatalogue() {
    for (int i = 0; i < 3; ++i)
        cardBacks[std::size_t(i)] = loadCentred("gfx/cards/card-revers-" + std::to_string(i + 1) + ".png");
    cardMask = loadCentred("gfx/cards/mask.png");
    const char* icons[] = {"gfx/cards/shuffle-card.png", "gfx/cards/retry-card.png",
                           "gfx/cards/undo-card.png", "gfx/cards/restore-card.png"};
    // Slot 0 stays empty so that an index equals its bonus kind.
    bonusIcons[0] = nullptr;
    for (int i = 1; i <= 4; ++i) bonusIcons[std::size_t(i)] = loadCentred(icons[i - 1]);
    // Both lists are cleared first, so calling this a second time does not duplicate entries.
    cardList.clear();
    specialCardList.clear();
    std::vector<svc::TImagePtr> images = readCardFile("data/cards.dat", true, [](const TCardDataPtr& data) {
        (data->id < SPECIAL_ID_FROM ? cardList : specialCardList).push_back(data);
    });
    // A table card is its back's shadow, then its face or back, then maybe
    // an icon: from one texture they go to the renderer together.
    images.insert(images.end(), cardBacks.begin(), cardBacks.end());
    // Starts at slot 1 to skip the empty slot 0.
    images.insert(images.end(), bonusIcons.begin() + 1, bonusIcons.end());
    images.push_back(cardMask);
    svc::shareTexture(images);
    return 0;
}

int loadSpecCardCatalogue() {
    specCardList.clear();
    // Strips are forced here even when the first number is below 1. The returned images are
    // dropped and are not added to the shared texture.
    readCardFile("data/specCards.dat", false, [](const TCardDataPtr& data) { specCardList.push_back(data); });
    return 0;
}

int loadBackgrounds() {
    TRCMFile file = openRCMFile("data/backgrounds.dat");
    backgroundList.clear();
    int count = file.getCount("backgrounds::i");
    for (int n = 1; n <= count; ++n) {
        std::string stem = "backGrounds::bg" + std::to_string(n) + "::";
        auto background = std::make_shared<TBackground>();
        background->id = readInt(file, stem + "id");
        background->url = file.getString(stem + "url");
        backgroundList.push_back(background);
    }
    return 0;
}

int TBackground::loadMe() {
    img = svc::loadImage(url, svc::IMAGE_DEFAULT_FLAGS);
    // A failed load is remembered, so check will not retry it.
    loadFailed = !img;
    if (loadFailed) svc::messageBox("Backgroud file '" + url + "' not found!");
    return 0;
}

int TBackground::check() {
    if (!img && !loadFailed) loadMe();
    return 0;
}

TCardDataPtr findCardData(int id) {
    // cardList is searched first, so an id present in both lists resolves to the cardList entry.
    if (TCardDataPtr found = findById(cardList, id)) return found;
    return findById(specialCardList, id);
}

TCardDataPtr findSpecCardData(int id) {
    return findById(specCardList, id);
}

TBackgroundPtr findBackground(int id) {
    return findById(backgroundList, id);
}

TCardDataList ordinaryCardData() {
    TCardDataList ordinary;
    for (const auto& data : cardList) {
        if (data->id < 100) ordinary.push_back(data);
    }
    return ordinary;
}

void resetCatalogue() {
    cardList.clear();
    specialCardList.clear();
    specCardList.clear();
    backgroundList.clear();
    // Assigning {} empties every slot of the array.
    cardBacks = {};
    cardMask = nullptr;
    bonusIcons = {};
}
