/*
 * Checks the textual half of path scoping: a path is joined to a working directory, folded to a
 * normal form and compared with a base folder. The disk is not consulted, so Windows rules can be
 * tried on another platform by passing the style with the call. Each table row is one path with
 * the result it must give, and the path is printed when a row fails.
 */
#include "source/core/PathScope.h"

#include <gtest/gtest.h>

namespace {

struct LexicalCase {
    const char* path;
    PathStyle style;
    const char* normal;
};

TEST(PathScope, NormalizeFoldsSegmentsLikeTheFileSystem) {
    const LexicalCase cases[] = {
        {"C:\\Game\\assets\\data\\..\\images\\.\\x.png", PathStyle::Windows, "C:/Game/assets/images/x.png"},
        {"C:\\Game\\", PathStyle::Windows, "C:/Game"},
        {"C:\\", PathStyle::Windows, "C:/"},
        {"\\\\server\\share\\..\\x", PathStyle::Windows, "//server/x"},
        {"/", PathStyle::Posix, "/"},
        {"/w//game/./a/", PathStyle::Posix, "/w/game/a"},
        // An empty segment is no folder: ".." after it climbs above "assets".
        {"/w/game/assets//../../x", PathStyle::Posix, "/w/x"},
        {"C:/Game/assets//../../x", PathStyle::Windows, "C:/x"},
        {"/..", PathStyle::Posix, "/"},
        {"../a/../../b", PathStyle::Posix, "../../b"},
        // On Linux a backslash is an ordinary character of a name.
        {"/w/a\\..\\b", PathStyle::Posix, "/w/a\\..\\b"},
    };
    for (auto& c : cases)
        EXPECT_EQ(PathScope::normalize(c.path, c.style), c.normal) << c.path;
}

struct ScopeCase {
    const char* path;
    const char* cwd;
    PathStyle style;
    bool inScope;
};

// The lexical scope test as a Windows build applies it, with the working directory as current folder.
bool lexicallyInScope(const ScopeCase& c) {
    // Joining comes before folding, so that ".." can climb out of the working directory:
    // "../outside.txt" under "C:\Game" folds to "C:/outside.txt", which is not within "C:/Game".
    // The base is folded too, otherwise its backslashes or a trailing slash would spoil the
    // comparison.
    std::string absolute = PathScope::absolute(c.path, c.cwd, c.style);
    return PathScope::isWithin(PathScope::normalize(absolute, c.style), PathScope::normalize(c.cwd, c.style));
}

TEST(PathScope, WithinWorkingDirectoryAtFolderBoundary) {
    // "C:/Game2" begins with the text "C:/Game" but is another folder, so a plain prefix test
    // would wrongly admit it. Letter case counts even in Windows style, which is why "c:/game/x"
    // is refused. A root already ends in a slash and must still admit what lies below it.
    const ScopeCase cases[] = {
        {"assets/data/options.json", "C:\\Game", PathStyle::Windows, true},
        {"../outside.txt", "C:\\Game", PathStyle::Windows, false},
        {"C:/Game2/x.txt", "C:/Game", PathStyle::Windows, false},
        {"C:/Game", "C:/Game", PathStyle::Windows, true},
        {"C:\\Game\\", "C:/Game/", PathStyle::Windows, true},
        {"assets/data/../images/./x.png", "C:\\Game", PathStyle::Windows, true},
        {"assets//../../x", "C:\\Game", PathStyle::Windows, false},
        {"D:/x", "C:\\", PathStyle::Windows, false},
        {"anything/at/all", "C:\\", PathStyle::Windows, true},
        {"c:/game/x", "C:/Game", PathStyle::Windows, false},
        {"assets/x", "/w/game/", PathStyle::Posix, true},
        {"/w/gamex/y", "/w/game", PathStyle::Posix, false},
        {"assets//../../x", "/w/game", PathStyle::Posix, false},
        {"/etc/passwd", "/", PathStyle::Posix, true},
    };
    for (auto& c : cases)
        EXPECT_EQ(lexicallyInScope(c), c.inScope) << c.path << " under " << c.cwd;
}

TEST(PathScope, AbsoluteFormsAreKept) {
    EXPECT_EQ(PathScope::absolute("\\\\host\\x", "C:/Game", PathStyle::Windows), "\\\\host\\x");
    // A drive letter without a slash is also kept as passed in Windows style, not joined to the
    // working directory. In Posix style "C:x" is an ordinary name and is joined.
    EXPECT_EQ(PathScope::absolute("D:x", "C:/Game", PathStyle::Windows), "D:x");
    EXPECT_EQ(PathScope::absolute("C:x", "/w", PathStyle::Posix), "/w/C:x");
    EXPECT_EQ(PathScope::absolute("a", "/w/", PathStyle::Posix), "/w/a");
}

} // namespace
