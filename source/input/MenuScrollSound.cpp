/*
 * Finds the menu scroll sound by reading a folder name from the choice file and testing that the
 * sound exists there, with the default as the result when a step fails.
 */
#include "source/input/MenuScrollSound.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/QTBAssets.h"

std::string MenuScrollSound::resolve() {
    try {
        rt::Value choice = CoolUtil::parseJson(QTBAssets::getText(choiceFile));
        rt::Value folder = choice.get("customMenuScroll");
        if (!folder.isString()) {
            RT_LOG(std::string(choiceFile) + ": no customMenuScroll folder, using " + fallback);
            return fallback;
        }
        std::string path = "assets/sounds/custom_menu_sounds/" + folder.asString() + "/scrollMenu.ogg";
        if (QTBAssets::exists(path)) return path;
        RT_LOG(std::string(choiceFile) + ": " + path + " does not exist, using " + fallback);
    } catch (const rt::Error& e) {
        // Only rt::Error is turned into the default; an exception of another type still reaches
        // the caller.
        RT_LOG(std::string(choiceFile) + ": " + e.what() + ", using " + fallback);
    }
    return fallback;
}
