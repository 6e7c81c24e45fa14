/*
 * Checks the asset facade against real files: lookup by candidate names and extensions, error
 * texts, whole-file replacement, raw bytes, names that differ in letter case, and the save dialog.
 * Each test works in a ScratchFolder, so relative paths resolve below "game" and leftovers vanish
 * with the folder. The extension lists and the dialog instance are shared beyond a single test and
 * have to be restored by the test that changes them.
 */
#include "source/core/QTBAssets.h"
#include "ScratchFolder.h"
#include "engine/platform/ScriptedFileDialog.h"
#include "source/core/CoolUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Returns the message of the rt::Error that the call throws. A call that throws nothing gives a
// text matching none of the expected messages, so the comparison fails instead of passing
// unnoticed.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(QTBAssets, CandidatesAreTriedBasesFirstThenExtensions) {
    struct Case {
        std::vector<std::string> files;
        std::string found;
    };
    // The order is x.json, x.jsonc, y.json, y.jsonc: a later extension of the first base beats the
    // first extension of the second base. Files without an extension do not match.
    const Case cases[] = {
        {{"x.json", "x.jsonc", "y.json"}, "x.json"},
        {{"x.jsonc", "y.json"}, "x.jsonc"},
        {{"y.jsonc", "y.json"}, "y.json"},
        {{"y.jsonc"}, "y.jsonc"},
        {{"x", "y"}, ""},
    };
    for (auto& c : cases) {
        ScratchFolder folder;
        // Each file holds its own name, so the text that is read back tells which candidate was
        // chosen.
        for (auto& f : c.files)
            folder.put("game/" + f, f);
        EXPECT_EQ(QTBAssets::existsAmbig({"x", "y"}, {"json", "jsonc"}), c.found) << c.found;
        rt::Value text = QTBAssets::getAmbigAsset({"x", "y"}, {"json", "jsonc"}, "TEXT");
        EXPECT_EQ(text.isNull() ? "" : text.asString(), c.found);
    }
}

TEST(QTBAssets, BaseNameLookupsOverTheExtensionLists) {
    ScratchFolder folder;
    folder.put("game/assets/data/a.json", "A json");
    folder.put("game/assets/data/a.jsonc", "A jsonc");
    folder.put("game/assets/data/b.jsonc", "B jsonc");
    folder.put("game/assets/data/s.hxs", "S hxs");
    // The extension is added even when the name already ends in it, so asking for "c.json" reads
    // "c.json.json".
    folder.put("game/assets/data/c.json.json", "C twice");
    folder.put("outside/x.json", "{}");
    EXPECT_EQ(QTBAssets::getJson("assets/data/a"), "A json");
    EXPECT_EQ(QTBAssets::getJson("assets/data/b"), "B jsonc");
    EXPECT_EQ(QTBAssets::getJson("assets/data/c.json"), "C twice");
    EXPECT_EQ(QTBAssets::getJson("assets/data/none"), std::nullopt);
    // This lookup reports a path beyond the scope as nothing found, whereas getText throws for
    // one.
    EXPECT_EQ(QTBAssets::getJson("../outside/x"), std::nullopt);
    EXPECT_EQ(QTBAssets::getHscript("assets/data/s"), "S hxs");
    EXPECT_TRUE(QTBAssets::exists("assets/data/b", QTBAssets::Extensions::Json));
    // Without an extension list the name is taken as it stands, so "b" is not found though
    // "b.jsonc" exists. A folder counts as existing.
    EXPECT_FALSE(QTBAssets::exists("assets/data/b"));
    EXPECT_FALSE(QTBAssets::exists("assets/data/b", QTBAssets::Extensions::Hscript));
    EXPECT_TRUE(QTBAssets::exists("assets/data"));
    // The lists are shared: a script that extends one changes every later lookup.
    CoolUtil::HSCRIPT_EXT()->push("txt");
    folder.put("game/assets/data/t.txt", "T");
    EXPECT_EQ(QTBAssets::getHscript("assets/data/t"), "T");
    // Takes the added extension off again, since the list outlives this test.
    CoolUtil::HSCRIPT_EXT()->items().pop_back();
}

TEST(QTBAssets, ErrorsNameThePathAsPassed) {
    ScratchFolder folder;
    folder.put("outside/x.txt", "x");
    std::string absent = folder.at("game/absent.txt").string();
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Messages repeat the path as the caller wrote it, even where it contains "..". A folder such
    // as "." fails like an unreadable file, both for reading and for saving. In "Couldn't save to
    // .." the first dot is the path and the second ends the sentence.
    const Case cases[] = {
        {[] { QTBAssets::getText("assets/../missing.txt"); },
         "File assets/../missing.txt doesn't exist or cannot be read."},
        {[&] { QTBAssets::getBytes(absent); }, "File " + absent + " doesn't exist or cannot be read."},
        {[] { QTBAssets::getText("."); }, "File . doesn't exist or cannot be read."},
        {[] { QTBAssets::getText("../outside/x.txt"); }, "Tried to access a file that is out of scope."},
        {[] { QTBAssets::saveContent("../outside/x.txt", "y"); },
         "Tried to access a file that is out of scope."},
        {[] { QTBAssets::saveContent("no/such/folder.txt", "y"); },
         "Couldn't save to no/such/folder.txt. Is it in use?"},
        {[] { QTBAssets::saveContent(".", "y"); }, "Couldn't save to .. Is it in use?"},
        {[] { QTBAssets::getAsset("x", "FONT"); }, "Unsure of how to get type FONT"},
        {[] { QTBAssets::getAsset("x", rt::Value()); }, "Unsure of how to get type null"},
    };
    for (auto& c : cases)
        EXPECT_EQ(errorOf(c.call), c.message);
    // A failed save must not leave behind the folders that were missing from its path.
    EXPECT_FALSE(std::filesystem::exists(folder.at("game/no")));
    EXPECT_EQ(folder.read("outside/x.txt"), "x");
}

TEST(QTBAssets, WritesReplaceWholeFilesAndLeaveNothingBehind) {
    ScratchFolder folder;
    // The old content is longer than the new, so a write that failed to cut the file would leave a
    // visible tail after "short".
    folder.put("game/list.json", "a much longer earlier content");
    // The replaced file must keep these permissions instead of getting the defaults of a newly
    // created one.
    chmod(folder.at("game/list.json").c_str(), 0640);
    QTBAssets::saveContent("list.json", "short");
    EXPECT_EQ(folder.read("game/list.json"), "short");
    EXPECT_EQ(std::filesystem::status(folder.at("game/list.json")).permissions(),
              std::filesystem::perms(0640));
    // Through a link inside the scope the file it names is replaced; the link stays a link.
    std::filesystem::create_symlink("list.json", folder.at("game/alias.json"));
    QTBAssets::saveBytes("alias.json", Bytes(std::string("\x89PNG\0\xff", 6)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.at("game/alias.json")));
    EXPECT_EQ(folder.read("game/list.json"), std::string("\x89PNG\0\xff", 6));
    // Only list.json and alias.json may be left. A temporary file forgotten by either save would
    // raise the count to 3.
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(folder.at("game")))
        entries += !e.path().empty();
    EXPECT_EQ(entries, 2u);
}

TEST(QTBAssets, ReadsKeepEveryByte) {
    ScratchFolder folder;
    // The 11 bytes include a UTF-8 byte order mark, sequences that are not valid UTF-8 and a null
    // character, so decoding, stripping or stopping early would change the result. Index 3 below
    // is the "o" just after the three-byte mark.
    const std::string raw("\xEF\xBB\xBFok\xC3(\xFF\0end", 11);
    folder.put("game/raw.txt", raw);
    EXPECT_EQ(QTBAssets::getText("raw.txt"), raw);
    EXPECT_EQ(QTBAssets::getBytes("raw.txt")->data, raw);
    EXPECT_EQ(QTBAssets::getAsset("raw.txt", "BINARY").as<Bytes>()->get(3), 'o');
}

TEST(QTBAssets, NamesAreFoundIgnoringCaseWhenNotExact) {
    ScratchFolder folder;
    // The names pick.txt and PICK.txt can only exist side by side where the file system tells
    // letter case apart, which this test depends on.
    folder.put("game/assets/Data/Week1.JSON", "week");
    folder.put("game/assets/Data/pick.txt", "lower");
    folder.put("game/assets/Data/PICK.txt", "upper");
    folder.put("game/assets/images/Pick.txt", "images");
    EXPECT_EQ(QTBAssets::getText("assets/data/week1.json"), "week");
    EXPECT_EQ(QTBAssets::getJson("ASSETS/DATA/WEEK1"), "week");
    EXPECT_EQ(QTBAssets::getText("assets/Data/PICK.txt"), "upper"); // the exact match wins
    EXPECT_EQ(QTBAssets::getText("assets/Data/pick.txt"), "lower");
    // No file is called exactly "Pick.txt" in that folder, so both spellings tie, and "P" sorts
    // before "p" in byte order. The exact name in the images folder plays no part.
    EXPECT_EQ(QTBAssets::getText("assets/data/Pick.txt"), "upper"); // ties go to the first in byte order
    EXPECT_TRUE(QTBAssets::exists("Assets/Images"));
    // The folder part is matched ignoring case as well, so the new file lands in the existing
    // "Data". Saving over a file keeps the spelling it has on disk, as the next save shows.
    QTBAssets::saveContent("assets/DATA/new.txt", "new");
    EXPECT_EQ(folder.read("game/assets/Data/new.txt"), "new");
    QTBAssets::saveContent("ASSETS/data/week1.json", "rewritten");
    EXPECT_EQ(folder.read("game/assets/Data/Week1.JSON"), "rewritten");
}

} // namespace

namespace {

TEST(QTBAssets, SaveDialogOffersTheLastComponentAndWritesWhereTheUserChose) {
    ScratchFolder folder;
    auto owned = std::make_unique<ScriptedFileDialog>();
    // Ownership moves to FileDialog on the next line, so this reference is the test's way to
    // script the answers. It must not be used once the instance is replaced at the end.
    ScriptedFileDialog& dialog = *owned;
    FileDialog::setInstance(std::move(owned));
    struct Case {
        std::string path;
        rt::Value data;
        std::vector<std::string> answer;
        std::string offered;
        std::string written;
    };
    const std::string chosen = folder.at("outside/picked.json").string();
    // Both slashes and backslashes separate components when the offered name is cut out. An empty
    // answer stands for a cancelled dialog and writes nothing. The last row picks a folder that
    // does not exist, so the write fails without an error reaching the caller.
    const Case cases[] = {
        {"assets/data/song/song-hard.json", "{}", {chosen}, "song-hard.json", "{}"},
        {"assets\\images\\week1.png",
         rt::Value(rt::make<Bytes>(std::string("\x89PNG", 4))),
         {chosen},
         "week1.png",
         std::string("\x89PNG", 4)},
        {"plain.txt", "not written", {}, "plain.txt", ""},
        {"x.txt", "nowhere", {folder.at("missing/folder/x.txt").string()}, "x.txt", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        // Removes the previous row's result, so that an empty read proves this row wrote nothing.
        std::filesystem::remove(chosen);
        dialog.script(c.answer);
        QTBAssets::askToSave(c.path, c.data);
        // Asking only opens the dialog. The answer is delivered by poll, and until then _file
        // holds the pending dialog.
        EXPECT_NE(QTBAssets::_file, nullptr);
        dialog.poll();
        EXPECT_EQ(QTBAssets::_file, nullptr) << c.path; // every answer closes the dialog
        EXPECT_EQ(dialog.requests().at(i).suggestedName, c.offered);
        EXPECT_EQ(folder.read("outside/picked.json"), c.written) << c.path;
    }
    FileDialog::setInstance(nullptr);
}

} // namespace
