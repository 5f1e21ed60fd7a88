/*
 * Tests for the RCM text format. Text is parsed by rcmFromText or loadFromText into a tree of
 * named groups and entries. Values are read back with getString, getFloat, getInt and getCount
 * using "::"-separated key paths, changed with setString and setFloat, and written out by saveTxt.
 * Most tests run a table of cases in a loop and compare dumpTree output, returned values or
 * written text with expected strings. Round-trip tests load, save and reload to check that the
 * written text settles into one stable form, and stderr or stdout is captured to check the
 * parser's and the debug log's messages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "datafiles/RCMFile.h"
#include "services/Log.h"
#include "tree_dump.h"

namespace {

// In the expected dumps a number entry shows as name#[...] and a quoted one as name$[...], with
// several values separated by '|'.
struct ParseCase {
    std::string name;
    std::string text;
    std::string tree;
};

// The expected trees show the parser's rules. A number keeps the blank after '=' (" 5"). Text is
// cut by position: one character after '=' is skipped, then the first and last remaining
// characters are dropped as quotes whatever they are. So "k =\"Ann\"" keeps "nn", "t = a" keeps
// nothing and "n = .25" keeps "2". A value is only stored when its line ends in a line feed, so "a
// = 1" at the very end and "b = 2}" are lost.
TEST(RCMFile, ParsesTextIntoTrees) {
    const ParseCase cases[] = {
        {"empty file", "", "MAINGROUP{}"},
        {"settings", "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.800000012\n}\n\n",
         "MAINGROUP{settings{fullScreen#[ 1];musicVolume#[ 0.800000012];}}"},
        {"number keeps its blank", "x = 5\n", "MAINGROUP{x#[ 5];}"},
        {"comma inside quotes", "k = \"Ann, Bob\"\n", "MAINGROUP{k$[Ann, Bob];}"},
        {"two text values", "k = \"p\", \"q\"\n", "MAINGROUP{k$[p|q];}"},
        {"values found by position", "k =\"Ann\"\n", "MAINGROUP{k$[nn];}"},
        {"three numbers", "v = 1, 2, 3\n", "MAINGROUP{v#[ 1| 2| 3];}"},
        {"entry before its closing brace", "g {\n\ta = 1\n\tb = 2}\n", "MAINGROUP{g{a#[ 1];}}"},
        {"minus starts a number", "n = -0.25\n", "MAINGROUP{n#[ -0.25];}"},
        {"point starts text", "n = .25\n", "MAINGROUP{n$[2];}"},
        {"header apart from its brace", "grp\n\n   {\n a = \"x\"\n}\n", "MAINGROUP{grp{a$[x];}}"},
        {"line without equals runs on", "g {\njunk\nb = 1\n}\n", "MAINGROUP{g{junk\nb#[ 1];}}"},
        {"CR LF line ends", "g {\r\n\ta = \"x\"\r\n\tn = 2\r\n}\r\n", "MAINGROUP{g{a$[x];n#[ 2];}}"},
        {"entry without line feed at the end", "a = 1", "MAINGROUP{}"},
        {"stray closing brace ends the parse", "a {\n}\n}\nb {\n", "MAINGROUP{a{}}"},
        {"nothing after equals", "x =\n", "MAINGROUP{x$[];}"},
        {"second equals ignored", "a = 1 = 2\n", "MAINGROUP{a#[ 1 ];}"},
        {"empty text value", "t = \"\"\n", "MAINGROUP{t$[];}"},
        {"short text value", "t = a\n", "MAINGROUP{t$[];}"},
        {"name with letters beyond ASCII", "Żółw {\n\tł = \"ą\"\n}\n", "MAINGROUP{Żółw{ł$[ą];}}"},
        {"level three deep",
         "level {\n\tcards {\n\t\ti = 2\n\t\tcard1 {\n\t\t\tdim = 10, 20\n\t\t}\n\n\t\tcard2 {\n\t\t\tdim = "
         "30, "
         "40\n\t\t}\n\n\t}\n\n}\n\n",
         "MAINGROUP{level{cards{i#[ 2];card1{dim#[ 10| 20];}card2{dim#[ 30| 40];}}}}"},
        // Braces inside quotes pass the brace count but still open and close
        // groups while parsing.
        {"brace inside quotes", "a {\n\tt = \"}\"\n}\n", "MAINGROUP{a{}}"},
        {"unnamed group", "{\n\tx = 1\n}\n", "MAINGROUP{{x#[ 1];}}"},
    };
    // Each case parses into its own file, and the case name is printed with any mismatch.
    for (const ParseCase& c : cases) {
        TRCMFile file = rcmFromText(c.text);
        EXPECT_EQ(dumpTree(file._grupa), c.tree) << c.name;
    }
}

// The braces are counted over the whole text, quoted ones included. When the counts differ, one
// message with both counts goes to stderr and the root is left empty, without even its name. Every
// lookup then gives "" and 0.
TEST(RCMFile, UnbalancedBracesLeaveAnEmptyRoot) {
    const std::pair<std::string, std::string> cases[] = {
        {"a {\nb {\nc {\n}\n}\n", "Blad nawiasow klamrowych! \"{\" - 3 \"}\" - 2"},
        {"a {\n}\n}\n", "Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 2"},
        {"a {\n\tt = \"{\"\n", "Blad nawiasow klamrowych! \"{\" - 1 \"}\" - 0"},
    };
    for (const auto& [text, message] : cases) {
        // Capture starts before parsing because the message is written while the text is parsed.
        testing::internal::CaptureStderr();
        TRCMFile file = rcmFromText(text);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log, "Napotkano problem : " + message + "\n");
        EXPECT_EQ(dumpTree(file._grupa), "{}");
        EXPECT_EQ(file.getString("a::t", 0), "");
        EXPECT_EQ(file.getFloat("a::t", 0, 0), 0.0f);
    }
}

// text is what getString should return at pos, and number is what getFloat should return there.
struct LookupCase {
    std::string path;
    int pos;
    std::string text;
    float number;
};

// The file holds two groups named "settings", and the second one's entry "later" is never found.
TEST(RCMFile, LooksUpValuesByKeyPath) {
    TRCMFile file = rcmFromText(
        "top = 7\n"
        "settings {\n\tmusicVolume = 0.800000012\n\tname = \"Ann\", \"Bob\"\n\tv = 1, 2, 3\n"
        "\tword = \"x\"\n\tsci = 1e3\n\tdup = 1\n\tDUP = 2\n}\n\n"
        "level {\n\tcards {\n\t\tcard3 {\n\t\t\tdim = 10, 20, 30, 40\n\t\t}\n\n\t}\n\n}\n\n"
        "settings {\n\tlater = 5\n}\n\n");
    // Path parts are matched ignoring case. getString returns the stored text as is, so numbers
    // keep their leading blank. getFloat of a text value gives 0, and a position out of range, a
    // missing group or entry, or a path that names only a group gives "" and 0.
    const LookupCase cases[] = {
        {"settings::MUSICVOLUME", 0, " 0.800000012", 0.8f},
        {"SETTINGS::musicvolume", 0, " 0.800000012", 0.8f},
        {"settings::name", 1, "Bob", 0.0f},
        {"settings::v", 2, " 3", 3.0f},
        {"settings::sci", 0, " 1e3", 1000.0f},
        {"settings::dup", 0, " 1", 1.0f},  // the first of the same name wins
        {"level::cards::card3::dim", 3, " 40", 40.0f},
        {"top", 0, " 7", 7.0f},  // one name: an entry of the root
        {"settings::v", 3, "", 0.0f},
        {"settings::v", -1, "", 0.0f},
        {"settings::missing", 0, "", 0.0f},
        {"nogroup::v", 0, "", 0.0f},
        {"level::cards::card4::dim", 0, "", 0.0f},
        {"settings::later", 0, "", 0.0f},  // in a later group of the same name
        {"settings", 0, "", 0.0f},
        {"", 0, "", 0.0f},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(file.getString(c.path, c.pos), c.text) << c.path << " at " << c.pos;
        EXPECT_EQ(file.getFloat(c.path, c.pos, 0), c.number) << c.path << " at " << c.pos;
    }
}

// A third argument of 1 to getFloat lists the entry's group in the file's own syntax. Here the
// debug log opened with "-" writes to stdout, which is captured.
TEST(RCMFile, ListingSwitchWritesTheGroupToTheLog) {
    TRCMFile file = rcmFromText("g {\n\ta = 1\n}\n");
    // The dump is a debug aid: it goes to the debug log when one is open.
    testing::internal::CaptureStdout();
    file.getFloat("g::a", 0, 1);  // no debug log: no dump
    ASSERT_TRUE(svc::openDebugLog("-"));
    EXPECT_EQ(file.getFloat("g::a", 0, 1), 1.0f);
    // The group does not exist, so nothing is listed.
    file.getFloat("missing::a", 0, 1);
    svc::closeDebugLog();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "g {\n\ta = 1\n}\n") << "one dump, from the call made with the log open";
}

// change edits an empty file, and written is the exact saveTxt output expected after it.
struct WriteCase {
    std::string name;
    std::function<void(TRCMFile&)> change;
    std::string written;
};

// The saved form shows a "name {" header, entries indented one tab per level as "name = value"
// with values joined by ", ", and a blank line after each closing brace. A nested group is
// preceded by a blank line. Floats are stored with nine significant digits, and whole ones are
// written without a fraction.
TEST(RCMFile, WritesTheExactText) {
    const WriteCase cases[] = {
        {"settings",
         [](TRCMFile& f) {
             f.setFloat("settings::fullScreen", 1.0f);
             f.setFloat("settings::musicVolume", 0.8f);
             f.setFloat("settings::soundVolume", 1.0f);
             f.setFloat("settings::mute", 0.0f);
         },
         "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.800000012\n\tsoundVolume = 1\n\tmute = 0\n}\n\n"},
        {"whole float", [](TRCMFile& f) { f.setFloat("g::x", 2.0f); }, "g {\n\tx = 2\n}\n\n"},
        {"fraction", [](TRCMFile& f) { f.setFloat("g::x", 0.1f); }, "g {\n\tx = 0.100000001\n}\n\n"},
        {"half", [](TRCMFile& f) { f.setFloat("g::x", 0.5f); }, "g {\n\tx = 0.500000000\n}\n\n"},
        {"negative", [](TRCMFile& f) { f.setFloat("g::x", -3.0f); }, "g {\n\tx = -3\n}\n\n"},
        {"huge", [](TRCMFile& f) { f.setFloat("g::x", 3e9f); }, "g {\n\tx = 3.00000000e+09\n}\n\n"},
        {"nested groups with gaps", [](TRCMFile& f) { f.setString("a::b::c", "x", 2); },
         "a {\n\n\tb {\n\t\tc = \"\", \"\", \"x\"\n\t}\n\n}\n\n"},
        {"empty group",
         [](TRCMFile& f) {
             // The last path element names an entry, so only group "g" is created, and it is
             // written with an empty body.
             f.getGroupSet({"g", "unused"});
         },
         "g {\n\n}\n\n"},
        {"root entries are not written",
         [](TRCMFile& f) {
             f.setString("alone", "x");
             f.setFloat("g::n", 4.0f);
         },
         "g {\n\tn = 4\n}\n\n"},
        {"text into a number entry stays bare",
         [](TRCMFile& f) {
             // An entry's type is set by its first setter. This number entry writes the text "abc"
             // as 0, while the text entry below quotes the formatted float.
             f.setFloat("g::n", 4.0f);
             f.setString("g::n", "abc");
         },
         "g {\n\tn = 0\n}\n\n"},
        {"float into a text entry stays quoted",
         [](TRCMFile& f) {
             f.setString("g::t", "abc");
             f.setFloat("g::t", 3.0f);
         },
         "g {\n\tt = \"3.00000000\"\n}\n\n"},
        {"several values",
         [](TRCMFile& f) {
             f.setFloat("g::v", 1.0f, 0);
             f.setFloat("g::v", 2.5f, 1);
             f.setString("g::t", "p", 0);
             f.setString("g::t", "q", 1);
         },
         "g {\n\tv = 1, 2.50000000\n\tt = \"p\", \"q\"\n}\n\n"},
        {"names kept as first written",
         [](TRCMFile& f) {
             // Lookup ignores case, so the second call reuses the same group and entry; the
             // spelling of the first call is kept.
             f.setString("Grp::Name", "a");
             f.setString("GRP::NAME", "b");
         },
         "Grp {\n\tName = \"b\"\n}\n\n"},
    };
    for (const WriteCase& c : cases) {
        // Every case starts from a fresh empty file so no case sees another's entries.
        TRCMFile file = newRCMFile();
        c.change(file);
        EXPECT_EQ(file.saveTxt(), c.written) << c.name;
    }
}

// The setters store the formatted text; only saveTxt trims a whole number like "3.00000000" to
// "3".
TEST(RCMFile, SettersKeepTheTextAsFormatted) {
    TRCMFile file = newRCMFile();
    file.setFloat("g::x", 3.0f);
    file.setFloat("g::y", 0.5f);
    EXPECT_EQ(file.getString("g::x", 0), "3.00000000");
    EXPECT_EQ(file.getString("g::y", 0), "0.500000000");
    EXPECT_EQ(file.getFloat("g::y", 0), 0.5f);
}

TEST(RCMFile, LoadedNumbersAreWrittenBackStably) {
    // Whole numbers lose their fraction, other numbers are written as read.
    const std::pair<std::string, std::string> cases[] = {
        {"g {\n\tx = 3.00000000\n}\n", "g {\n\tx = 3\n}\n\n"},
        {"g {\n\tx = 0.5\n}\n", "g {\n\tx = 0.5\n}\n\n"},
        {"g {\n\tx = 1.5, 2.25, 7\n}\n", "g {\n\tx = 1.5, 2.25, 7\n}\n\n"},
        {"g {\n\tx = 5abc\n}\n", "g {\n\tx = 5\n}\n\n"},
        {"g {\n\tx = -\n}\n", "g {\n\tx = 0\n}\n\n"},
        {"g {\n\tx = 1, , 2\n}\n", "g {\n\tx = 1, 0, 2\n}\n\n"},
        {"g {\n\tx = 1e10\n}\n", "g {\n\tx = 1e10\n}\n\n"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(rcmFromText(text).saveTxt(), written) << text;
}

TEST(RCMFile, LoadSaveLoadGivesTheSameTree) {
    const std::string texts[] = {
        "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.800000012\n\tsoundVolume = 1\n\tmute = 0\n}\n\n",
        "profile {\n\tname = \"Ann\"\n\tteam = 12\n\tscore = 1250.5\n\tcards = 3, 7, 11\n\tnote = \"a, b\", "
        "\"\"\n"
        "\tquest {\n\t\tmecze {\n\t\t\ti = 2\n\t\t\tm1 = 1, 2, 3, 0\n\t\t\tm2 = 4, 1, 0, "
        "0\n\t\t}\n\n\t}\n\n}\n\n",
        "a {\n\n\tb {\n\n\t}\n\n}\n\n",
        "Zespół {\n\tnazwa = \"Łódź\"\n\tΣ = \"ж\"\n}\n\n",
    };
    // first is loaded from the text as given, second from first's output, and third from second's
    // output, so the third save shows that writing is stable after one round.
    for (const std::string& text : texts) {
        TRCMFile first = rcmFromText(text);
        TRCMFile second = rcmFromText(first.saveTxt());
        TRCMFile third = rcmFromText(second.saveTxt());
        // Root entries are never written; everything below the root survives.
        first._grupa._listaWpisow.clear();
        EXPECT_EQ(dumpTree(second._grupa), dumpTree(first._grupa)) << text;
        EXPECT_EQ(third.saveTxt(), second.saveTxt()) << text;
    }
}

TEST(RCMFile, OddSpacingSettlesAfterOneSave) {
    // The root entry "x = 1" is dropped. The non-whole value keeps its own spacing, while the
    // whole one and the quoted one are rewritten, so only the first save changes the layout.
    TRCMFile first = rcmFromText("x = 1\ng {\n\tv =  0.25 ,  7\n\tt =\t\"tab\"\n}\n");
    TRCMFile second = rcmFromText(first.saveTxt());
    TRCMFile third = rcmFromText(second.saveTxt());
    EXPECT_EQ(first.saveTxt(), "g {\n\tv =  0.25 , 7\n\tt = \"tab\"\n}\n\n");
    EXPECT_EQ(dumpTree(third._grupa), dumpTree(second._grupa));
    EXPECT_EQ(third.saveTxt(), second.saveTxt());
}

TEST(RCMFile, CanonicalTextIsWrittenBackByteForByte) {
    const std::string texts[] = {
        "settings {\n\tfullScreen = 1\n\tmusicVolume = 0.800000012\n\tsoundVolume = 1\n\tmute = 0\n}\n\n",
        "level {\n\n\tsettings {\n\t\tdeckX = 512\n\t\tname = \"Level one\"\n\t}\n\n\tcards {\n\t\ti = 1\n"
        "\t\tcard1 {\n\t\t\tdim = 10, 20, 0.5\n\t\t\tid = \"c1\"\n\t\t}\n\n\t}\n\n}\n\n",
    };
    // Text already in the written form, including blank lines around nested groups, is reproduced
    // exactly.
    for (const std::string& text : texts) EXPECT_EQ(rcmFromText(text).saveTxt(), text);
}

TEST(RCMFile, GroupsFoundAndCreated) {
    // A path for getGroup and getGroupSet ends with an entry name. The groups are the elements
    // before it, matched ignoring case, so a one-element path gives the root and a missing group
    // gives nullptr.
    TRCMFile file = rcmFromText("a {\n\tb {\n\t\tx = 1\n\t}\n\n}\n\n");
    EXPECT_EQ(file.getGroup({"A", "B", "x"}), file._grupa._listaGrup[0]->_listaGrup[0].get());
    EXPECT_EQ(file.getGroup({"x"}), &file._grupa);
    EXPECT_EQ(file.getGroup({"a", "nope", "x"}), nullptr);
    TRCMGroup* existing = file.getGroup({"a", "b", "x"});
    EXPECT_EQ(file.getGroupSet({"A", "B", "y"}), existing);
    // getGroupSet creates each missing group along the path, here "New" and then "Deeper" inside
    // it.
    TRCMGroup* created = file.getGroupSet({"a", "New", "Deeper", "y"});
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->_id, "Deeper");
    EXPECT_EQ(file.getGroup({"A", "new", "deeper", "y"}), created);
    // Pointers stay valid while the tree grows.
    for (int i = 0; i < 100; ++i) file.setString("a::g" + std::to_string(i) + "::v", "x");
    // Groups are held through owning pointers, so adding many sibling groups does not move "b".
    EXPECT_EQ(file.getGroup({"a", "b", "x"}), existing);
}

TEST(RCMFile, EntryHelpers) {
    // setValue pads the values with empty strings up to the position and ignores a negative one.
    // toTxt quotes text values but writes empty number values as 0. createArray gives n empty
    // strings, or none for a negative n.
    TRCMEntry entry;
    entry._id = "k";
    entry.setValue("c", 2);
    EXPECT_EQ(entry._value, (std::vector<std::string>{"", "", "c"}));
    entry.setValue("a", 0);
    entry.setValue("ignored", -1);
    EXPECT_EQ(entry._value, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(entry.toTxt(), "k = \"a\", \"\", \"c\"");
    entry._type = RCM_NUMBER;
    EXPECT_EQ(entry.toTxt(), "k = 0, 0, 0");
    EXPECT_EQ(TRCMEntry::createArray(3), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(TRCMEntry::createArray(-1).empty());
}

TEST(RCMFile, DeepNestingAndHugeTextsDoNotBreak) {
    // Parsing, walking and saving must cope with 200000 nested unnamed groups; each level adds one
    // character to the saved text.
    const std::size_t depth = 200000;
    std::string deep = std::string(depth, '{') + "x = 1\n" + std::string(depth, '}');
    TRCMFile nested = rcmFromText(deep);
    const TRCMGroup* group = &nested._grupa;
    std::size_t levels = 0;
    while (!group->_listaGrup.empty()) {
        group = group->_listaGrup[0].get();
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(group->_listaWpisow.size(), 1u);
    std::string written = nested.saveTxt();
    EXPECT_EQ(written.size(), std::string("x = 1\n").size() + depth);  // unnamed groups write no header

    std::string big;
    // 20000 groups in the written form must parse, be found by name and be saved back unchanged.
    for (int g = 0; g < 20000; ++g)
        big += "g" + std::to_string(g) + " {\n\tv = " + std::to_string(g) + "\n}\n\n";
    TRCMFile huge = rcmFromText(big);
    EXPECT_EQ(huge._grupa._listaGrup.size(), 20000u);
    EXPECT_EQ(huge.getFloat("g19999::v", 0), 19999.0f);
    EXPECT_EQ(huge.saveTxt(), big);
}

}  // namespace

namespace {

// File numbers become ints without undefined behaviour, whatever they say.
TEST(RCMFile, NumbersBecomeIntsBySaturating) {
    struct Case {
        std::string value;
        int expected;
    };
    // getInt reads the value as a float and then clamps it to int. "2147483647" rounds to 2^31 as
    // a float, so it clamps to INT_MAX, and -7.9 truncates to -7. Words like inf and nan and
    // quoted text give 0.
    const Case cases[] = {
        {"42", 42},
        {"-7.9", -7},
        {"2147483520", 2147483520},
        {"2147483647", 2147483647},  // the nearest float is 2^31
        {"1e30", 2147483647},
        {"-1e30", -2147483647 - 1},
        {"inf", 0},  // not a number in the file's syntax
        {"1e99", 2147483647},
        {"nan", 0},
        {"\"text\"", 0},
    };
    for (const Case& c : cases) {
        TRCMFile file = newRCMFile();
        file.loadFromText("g {\n\tn = " + c.value + "\n}\n");
        EXPECT_EQ(file.getInt("g::n"), c.expected) << c.value;
    }
}

// A count never promises more items than its group holds, nor more than the limit.
TEST(RCMFile, CountsAreBoundedByWhatTheFileHolds) {
    struct Case {
        std::string text;
        int limit;
        int expected;
    };
    // getCount returns the value at the path limited by the limit and by the number of entries
    // plus subgroups in the group, never below 0. For example i = 100000000 in a group of three
    // entries gives 3, and i = 1e30 beside two subgroups gives 1 entry + 2 groups = 3. A missing
    // entry gives 0.
    const Case cases[] = {
        {"g {\n\ti = 2\n\ta1 = 1\n\ta2 = 2\n}\n", 100, 2},
        {"g {\n\ti = 100000000\n\ta1 = 1\n\ta2 = 2\n}\n", MOST_FILE_ITEMS, 3},
        {"g {\n\ti = 2147483520\n}\n", MOST_FILE_ITEMS, 1},
        {"g {\n\ti = -5\n\ta1 = 1\n}\n", 100, 0},
        {"g {\n\ti = 1e30\n\tc1 {\n\t}\n\tc2 {\n\t}\n}\n", 100, 3},
        {"g {\n\ti = 5\n\ta1 = 1\n\ta2 = 2\n\ta3 = 3\n}\n", 2, 2},
        {"g {\n}\n", 100, 0},
    };
    for (const Case& c : cases) {
        TRCMFile file = newRCMFile();
        file.loadFromText(c.text);
        EXPECT_EQ(file.getCount("g::i", c.limit), c.expected) << c.text;
    }
}

}  // namespace
