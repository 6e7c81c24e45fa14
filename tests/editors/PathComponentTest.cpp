/*
 * Checks the rules for a name typed by the user that is to become one file or folder name, the
 * message for a refused one, and the helpers that take a picked path apart. Both "/" and "\" count
 * as separators on any platform.
 */
#include "source/editors/PathComponent.h"

#include <gtest/gtest.h>

TEST(PathComponent, OnlyASingleFileNameIsValid) {
    struct Case {
        // A std::string and not a char pointer, because the last case holds a NUL: as a C string
        // it would be cut to "a" and pass as valid.
        std::string name;
        bool valid;
    } cases[] = {{"mychar", true}, {"My Song", true}, {".hidden", true}, {"a..b", true},
                 {"", false},      {".", false},      {"..", false},     {"a/b", false},
                 {"a\\b", false},  {"/abs", false},   {"trail/", false}, {std::string("a\0b", 3), false}};
    for (const auto& c : cases)
        EXPECT_EQ(PathComponent::valid(c.name), c.valid) << c.name;
}

TEST(PathComponent, TheRefusalSaysWhatTheNameIsFor) {
    EXPECT_EQ(PathComponent::refusal("The song name", "a/b"),
              "The song name \"a/b\" cannot be a file name: no \"/\" or \"\\\", and not \".\" or \"..\".");
    EXPECT_EQ(PathComponent::refusal("The song name", ""),
              "The song name is empty: it names the new folder and files.");
}

TEST(PathComponent, FileNamesAndXmlEndings) {
    EXPECT_EQ(PathComponent::fileName("/home/u/stage/back.png"), "back.png");
    EXPECT_EQ(PathComponent::fileName("C:\\art\\archive.tar.gz"), "archive.tar.gz");
    EXPECT_EQ(PathComponent::fileName("plain"), "plain");
    // A path that ends in a separator has no file name, and the empty result is itself not a valid
    // component.
    EXPECT_EQ(PathComponent::fileName("/folder/"), "");
    // Only the last three letters count, in any case, so a bare "xml" passes without a dot; "ml"
    // is too short to match.
    for (const char* xml : {"sheet.xml", "sheet.XML", "sheet.Xml", "xml"})
        EXPECT_TRUE(PathComponent::endsInXml(xml)) << xml;
    for (const char* other : {"sheet.txt", "sheet.xm", "ml", "sheet.xml.txt"})
        EXPECT_FALSE(PathComponent::endsInXml(other)) << other;
}
