// The game's own .gui files: every one loads, and every file it names (images,
// fonts, themes and their images, text tables and their lines) exists.
#include <gtest/gtest.h>

#include <filesystem>

#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "gui/GuiParse.h"
#include "gui_test_support.h"
#include "services/Files.h"
#include "services/Image.h"
#include "services/TextConvert.h"

namespace guitest {
namespace {

// Walks the content tree recursively and keeps the regular files whose extension is .gui in any
// case. Paths are kept relative to the content folder with forward slashes, so they load once the
// test is inside that folder.
std::vector<std::string> guiFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir())) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && upperText(ext) == ".GUI") {
            files.push_back(std::filesystem::relative(entry.path(), contentDir()).generic_string());
        }
    }
    return files;
}

// Problems with the paths of one declaration body, read in the file's folder.
void checkPaths(const std::vector<TGuiNode>& nodes, const std::string& where,
                std::vector<std::string>& problems) {
    // Nested bodies, such as a bar's menus, are checked under the same label as their declaration.
    // GFX and URL values must name regular files relative to the current folder, which the caller
    // sets to the .gui file's own folder.
    for (const TGuiNode& node : nodes) {
        if (node.nested) {
            checkPaths(node.nested->_tokeny, where, problems);
            continue;
        }
        std::string key = upperText(node.entry._typ);
        const std::string& value = node.entry._value;
        if ((key == "GFX" || key == "URL") && svc::fileType(value) != svc::FILE_REGULAR) {
            problems.push_back(where + ": " + key + " " + value);
        }
        // A TXT of the form [table|line] must name an existing table and a line from 1 to its line
        // count; a missing line part reads as 0 and is reported. For example, [texts.txt|2] passes
        // against a two-line table, while [texts.txt|9] does not. The size check keeps front and
        // back off short values.
        if (key == "TXT" && value.size() >= 2 && value.front() == '[' && value.back() == ']') {
            std::vector<std::string> parts = splitTokens(dropChars(value, 1, 1), "|");
            int line = parts.size() > 1 ? svc::toInt(parts[1]) : 0;
            if (parts.empty() || svc::fileType(parts[0]) != svc::FILE_REGULAR) {
                problems.push_back(where + ": text table " + value);
            } else if (line < 1 || line > loadTxtFile(parts[0]).lines()) {
                problems.push_back(where + ": no such line " + value);
            }
        }
    }
}

class ContentGuiTest : public GuiTest {};

TEST_F(ContentGuiTest, EveryGuiFileLoadsAndNamesOnlyExistingFiles) {
    InFolder in(contentDir());
    std::vector<std::string> files = guiFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Cleared for each file, so that a message is charged to the file that raised it.
        fatals.clear();
        auto gui = loadGui(file);
        EXPECT_TRUE(fatals.empty()) << file << ": " << (fatals.empty() ? "" : fatals.front());
        EXPECT_FALSE(gui->_listaObiektow.empty()) << file;

        std::vector<std::string> problems;
        {
            std::filesystem::path path(file);
            InFolder beside(contentDir() + "/" + path.parent_path().generic_string());
            for (const TGuiDeclaration& d :
                 guiDeclarations(guiTokens(svc::loadText(path.filename().string())))) {
                std::vector<TGuiNode> nodes;
                ASSERT_TRUE(readNodes(d.body, nodes)) << file << " " << d.name;
                checkPaths(nodes, file + " " + d.name, problems);
            }
        }
        // A null window or bar image means one of the theme's images failed to load.
        for (const TThemePtr& theme : gui->_themes) {
            for (const svc::TImagePtr& image : theme->oknoImg) {
                if (!image) problems.push_back(file + ": a window image of theme " + theme->id);
            }
            for (const svc::TImagePtr& image : theme->bar) {
                if (!image) problems.push_back(file + ": a bar image of theme " + theme->id);
            }
        }
        // gtest builds the message only when the expectation fails, so front() is read only from a
        // non-empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST_F(ContentGuiTest, TheStartThemeHasEveryImage) {
    InFolder in(contentDir());
    TThemePtr theme = createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    ASSERT_TRUE(theme);
    EXPECT_TRUE(fatals.empty());
    for (const auto* images : {&theme->oknoImg, &theme->rect}) {
        for (const svc::TImagePtr& image : *images) EXPECT_TRUE(image);
    }
    for (const svc::TImagePtr& image : theme->bar) EXPECT_TRUE(image);
    EXPECT_GT(theme->barHeight, 0);
    EXPECT_EQ(currentTheme(), theme);
}

// Loading reads only a picture's header, so this decodes every picture of
// the content tree as its first draw would.
TEST_F(ContentGuiTest, EveryPictureDecodes) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir())) {
        std::string ext = upperText(entry.path().extension().string());
        if (!entry.is_regular_file() || (ext != ".PNG" && ext != ".JPG")) continue;
        std::string path = entry.path().string();
        // Anything a decoder writes to stderr during loading and locking fails the picture, just
        // as a null pixmap does.
        testing::internal::CaptureStderr();
        svc::TImagePtr image = svc::loadImage(path, 0);
        svc::TPixmap* pixels = svc::lockImage(image);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(pixels) << path;
        EXPECT_EQ(log, "") << path;
        pictures++;
    }
    // Fails if the walk found no pictures at all.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace guitest
