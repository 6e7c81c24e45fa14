/*
 * Checks that the lists kept by engine objects act as live arrays in scripts: reading one twice
 * gives the same array, and what a script changes in it is what C++ then finds in the object. The
 * fixture's eval gives the value of a script's last expression and traced gives the text it
 * printed, one line for each trace. Several tests let the script return the object itself and then
 * look at its C++ members. Writes of a wrong element must throw and leave the list's length alone.
 * The last test turns to extreme numbers passed where the engine needs integers.
 */
#include "HostScript.h"

#include "source/core/HscriptGlobals.h"

#include "engine/anim/FlxAnimation.h"
#include "engine/core/FlxG.h"
#include "engine/input/FlxActionSet.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"

#include <gtest/gtest.h>

namespace {

// The lists engine objects keep, as scripts read and change them.
class ScriptLists : public HostEngineTest {};

TEST_F(ScriptLists, AListReadTwiceIsTheSameList) {
    // Arrays compare by identity, so a getter that built a new array on each read would give false
    // here. The last source goes further: the array a script assigned is the very one it reads
    // back.
    const char* reads[] = {
        "var g = new FlxGroup(); g.members == g.members;",
        "var g = new FlxSpriteGroup(); g.members == g.members;",
        "var c = new FlxCamera(); c.filters == c.filters;",
        "var s = new FlxSprite(); s.cameras == s.cameras;",
        "var s = new FlxSprite(); s.cameras = [new FlxCamera()]; s.cameras == s.cameras;",
        "FlxG.inputs.list == FlxG.inputs.list;",
        "var a = new FlxActionDigital('a'); a.inputs == a.inputs;",
        "var set = new FlxActionSet('s'); set.digitalActions == set.digitalActions;",
        "var list = [new FlxCamera()]; var s = new FlxSprite(); s.cameras = list; s.cameras == list;",
    };
    for (const char* source : reads)
        EXPECT_EQ(eval(source), rt::Value(true)) << source;
}

TEST_F(ScriptLists, GroupMembersChangedByAScriptAreTheGroupsMembers) {
    // Sorting by falling ID puts b (2) at index 0 and a (1) at index 1. Removing b and pushing
    // null then leaves a and an empty slot, hence length 2, b gone and the first null at index 1.
    EXPECT_EQ(
        traced("var g = new FlxGroup(); var a = new FlxSprite(); a.ID = 1; var b = new FlxSprite(); b.ID = 2;"
               "g.members.push(a); g.members.push(b);"
               "trace(g.length + ' ' + g.contains(b));"
               "g.members.sort(function(x, y) return y.ID - x.ID);"
               "trace(g.indexOf(b) + ' ' + g.indexOf(a));"
               "g.members.remove(b); g.members.push(null);"
               "trace(g.length + ' ' + g.contains(b) + ' ' + g.getFirstNull());"),
        "2 true\n0 1\n2 false 1\n");
    auto g = eval("var g = new FlxGroup(); var s = new FlxSprite(); g.members.push(s); g.members.unshift(new "
                  "FlxSprite()); g;");
    // The pointer is only borrowed, so g has to stay in scope for as long as the group is used.
    auto* group = g.as<FlxTypedGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->members.size(), 2u);
    group->update(0.1); // C++ walks what the script built
    // push and unshift added two separate sprites, so equal pointers would mean that one had
    // overwritten the other.
    EXPECT_NE(group->members[0], group->members[1]);
}

TEST_F(ScriptLists, CameraAndSpriteListsChangedByAScriptReachTheObject) {
    auto made = eval("var c = new FlxCamera(); c.filters.push(new ShaderFilter(null)); c;");
    auto* camera = made.as<FlxCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->filters.size(), 1u);
    // The script counts the filters before it clears them, one from setFilters and one pushed, and
    // returns that count together with the camera. Assigning null must leave an empty list on the
    // C++ side.
    auto cleared = eval("var c = new FlxCamera(); c.setFilters([new ShaderFilter(null)]); c.filters.push(new "
                        "ShaderFilter(null)); var before = c.filters.length; c.filters = null; [before, c];");
    EXPECT_EQ(cleared.asArray()->at(0), rt::Value(2));
    EXPECT_TRUE(cleared.asArray()->at(1).as<FlxCamera>()->filters.empty());

    auto held = eval("var s = new FlxSprite(); var list = [new FlxCamera()]; s.cameras = list;"
                     "list.push(new FlxCamera()); s.cameras.push(new FlxCamera()); s;");
    auto* sprite = held.as<FlxSprite>();
    ASSERT_NE(sprite, nullptr);
    // One camera was in the list when it was assigned, one was pushed through the script's own
    // variable and one through s.cameras. Three in total shows that all of them work on one list,
    // not on copies.
    EXPECT_EQ(sprite->getCameras().size(), 3u);
    EXPECT_TRUE(sprite->hasOwnCameras());
}

TEST_F(ScriptLists, AnimationFramesAndActionListsChangedByAScriptReachTheObject) {
    auto anim = rt::make<FlxAnimation>(nullptr, "idle", std::vector<int32_t>{0, 1}, 24.0, true, false, false);
    // The script gets the same animation object that the test holds, so its changes can be read
    // back through anim.
    in_->variables.set("anim", rt::Value(anim));
    // The frames go from 0,1 to 0,1,2 and are reversed to 2,1,0. Writing 2.9 into the first slot
    // then has to store 2, so the list still reads 2,1,0.
    eval("anim.frames.push(2); anim.frames.reverse(); anim.frames[0] = 2.9;");
    EXPECT_EQ(anim->frames.toVector(), (std::vector<int32_t>{2, 1, 0})) << "a Float reads by the 32-bit rule";
    EXPECT_EQ(anim->get_numFrames(), 3);

    auto kept = eval("var set = new FlxActionSet('s'); var d = new FlxActionDigital('a'); d.addKey(65, 1);"
                     "set.digitalActions.push(d); d.inputs.push(d.inputs[0]); set;");
    auto* set = kept.as<FlxActionSet>();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->digitalActions.size(), 1u);
    // The same input is pushed a second time, and the list keeps both entries instead of dropping
    // the duplicate.
    EXPECT_EQ(set->digitalActions[0]->inputs.size(), 2u);
    set->update(); // every stored input is one
}

TEST_F(ScriptLists, AnElementOfTheWrongClassIsRefusedAndTheListStaysWhole) {
    // Whether null is allowed depends on the list: a group accepted one above, while cameras,
    // filters and action inputs refuse it. That is why resize(3) on an empty filter list fails, as
    // it would have to fill the new slots with null. A plain script array takes on the check once
    // it is assigned to cameras, so a later unshift through the script's own variable is refused
    // too.
    struct Case {
        const char* list; // makes `owner` and gives the list's length as `size()`
        const char* write;
        const char* error;
    } cases[] = {
        {"var owner = new FlxGroup(); owner.add(new FlxSprite()); function size() return owner.length;",
         "owner.members.push('text');", "A list of FlxBasic cannot hold a value of type String"},
        {"var owner = new FlxGroup(); owner.add(new FlxSprite()); function size() return owner.length;",
         "owner.members[0] = 5;", "A list of FlxBasic cannot hold a value of type Int"},
        {"var owner = new FlxGroup(); owner.add(new FlxSprite()); function size() return owner.length;",
         "owner.members.insert(0, {x: 1});", "A list of FlxBasic cannot hold a value of type Object"},
        {"var owner = new FlxCamera(); function size() return owner.filters.length;",
         "owner.filters.push(new FlxCamera());",
         "A list of ShaderFilter cannot hold a value of type FlxCamera"},
        {"var owner = new FlxCamera(); function size() return owner.filters.length;",
         "owner.filters.resize(3);", "A list of ShaderFilter cannot hold a value of type null"},
        {"var owner = new FlxSprite(); owner.cameras = []; function size() return owner.cameras.length;",
         "owner.cameras = [new FlxCamera(), new ShaderFilter(null)];",
         "A list of FlxCamera cannot hold a value of type ShaderFilter"},
        {"var owner = new FlxSprite(); owner.cameras = []; function size() return owner.cameras.length;",
         "owner.cameras.push(null);", "A list of FlxCamera cannot hold a value of type null"},
        {"var owner = new FlxSprite(); var list = []; owner.cameras = list; function size() return "
         "list.length;",
         "list.unshift('x');", "A list of FlxCamera cannot hold a value of type String"},
        {"var owner = new FlxActionDigital('a'); function size() return owner.inputs.length;",
         "owner.inputs[2] = owner.inputs[0];", "A list of FlxActionInput cannot hold a value of type null"},
    };
    for (const auto& c : cases) {
        // error starts as 'none', so a write that does not throw shows up as a wrong message. The
        // size is taken before and after the write, and the final true means that a refused write
        // neither added nor removed an element.
        std::string source = std::string(c.list) + "var before = size(); var error = 'none';" + "try { " +
                             c.write + " } catch (e:Dynamic) { error = Std.string(e); }" +
                             "trace(error); trace(size() == before);";
        EXPECT_EQ(traced(source), std::string(c.error) + "\ntrue\n") << c.write;
    }
}

TEST_F(ScriptLists, HugeAndNaNNumbersBecomeIntsByTheRuntimeRule) {
    // (0 / 0) gives NaN and (1 / 0) infinity. Text sizes must end up positive and at most 16384,
    // while a bitmap 100000 wide has to be refused with an exception. Sources that end in a bare
    // true only have to run to their end. In the last one 3e9 lies beyond the 32-bit range, and -3
    // leaves a remainder of -1, not 1, yet must still count as odd.
    const char* sources[] = {
        "var t = new FlxText(0, 0, 1e12, 'x'); t.frameWidth <= 16384;",
        "var t = new FlxText(0, 0, -1e12, 'x'); t.frameWidth > 0;",
        "var t = new FlxText(0, 0, (0 / 0), 'x'); t.frameWidth > 0;",
        "var t = new FlxText(0, 0, (1 / 0), 'x'); t.frameWidth <= 16384;",
        "var t = new FlxText(0, 0, 0, 'x'); t.setBorderStyle(FlxTextBorderStyle.OUTLINE, 0xFF000000, 1e12, "
        "1e12);"
        "t.frameWidth <= 16384;",
        "var t = new FlxText(0, 0, 0, 'x'); t.setBorderStyle(FlxTextBorderStyle.SHADOW, 0xFF000000, (0 / 0), "
        "1);"
        "t.frameWidth > 0;",
        "var b = new BitmapData(4, 4); b.fillRect(new FlxRect(1e12, -1e12, 1e300, (0 / 0)), 0); b.width == "
        "4;",
        "var b = new BitmapData(4, 4); b.copyPixels(b, new FlxRect(-3e9, 0, 1e20, 4), new "
        "FlxPoint(2147483647, "
        "(0 / 0))); b.width == 4;",
        "var refused = false; try new BitmapData(100000, 3) catch (e:Dynamic) refused = true; refused;",
        "FlxColor.fromHSB((1 / 0), 1, 1) != 0;",
        "var s = new FlxSprite(); FlxFlicker.flicker(s, 1e300, 1e-300); true;",
        "var s = new FlxSprite(); s.setColorTransform(0 / 0, 1, 1, 0 / 0, 0 / 0, 0, 0, 0); true;",
        "FlxMath.isOdd(1e300) == false && FlxMath.isEven(3e9) && FlxMath.isOdd(-3);",
    };
    for (const char* source : sources)
        EXPECT_EQ(eval(source), rt::Value(true)) << source;
}

} // namespace
