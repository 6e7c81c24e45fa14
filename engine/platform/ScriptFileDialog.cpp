/*
 * Lets scripts ask for a file and hear the answer through events. browse checks the enum value,
 * picks the matching FileDialog call by constructor name, and passes a callback that turns the
 * resulting paths into one dispatch. An empty list goes to onCancel, a single choice to onSelect
 * and a multiple choice to onSelectMultiple.
 */
#include "engine/platform/ScriptFileDialog.h"

#include "engine/platform/FileDialog.h"
#include "runtime/Array.h"
#include "runtime/EnumInfo.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

const rt::EnumInfo& ScriptFileDialog::typeEnum() {
    static const rt::EnumInfo& info =
        rt::defineEnum("FileDialogType", "lime.ui.FileDialogType",
                       {{"OPEN", 0}, {"OPEN_DIRECTORY", 0}, {"OPEN_MULTIPLE", 0}, {"SAVE", 0}});
    return info;
}

namespace {
// Calling typeEnum during static initialisation defines the enum before any browse call; the comma
// expression only supplies a value to store.
[[maybe_unused]] const bool typeRegistered = (ScriptFileDialog::typeEnum(), true);

std::string textOr(const rt::Value& v, const std::string& fallback) {
    return v.isNull() ? fallback : v.toString();
}
} // namespace

bool ScriptFileDialog::browse(rt::Value type, rt::Value, rt::Value defaultPath, rt::Value titleValue) {
    auto* e = type.asEnum();
    // Compared by the address of the enum's info, so a value of another enum with a constructor
    // also called OPEN is refused.
    if (!e || &e->info != &typeEnum())
        throw rt::Error("FileDialog.browse: expected a FileDialogType, got " + type.toString());
    std::string kind = e->constructorName(), title = textOr(titleValue, "");
    // The dialog lives until its answer has been handed on.
    rt::Ref<ScriptFileDialog> self(this);
    auto one = [self](const std::vector<std::string>& paths) {
        if (paths.empty()) return self->onCancel->dispatch({});
        self->onSelect->dispatch({rt::Value(paths.front())});
    };
    if (kind == "OPEN") {
        FileDialog::instance().openFile(title, one);
    } else if (kind == "SAVE") {
        FileDialog::instance().saveFile(title, textOr(defaultPath, ""), one);
    } else if (kind == "OPEN_MULTIPLE") {
        FileDialog::instance().openFiles(title, [self](const std::vector<std::string>& paths) {
            if (paths.empty()) return self->onCancel->dispatch({});
            // The listener gets one argument, an Array of all the paths, even when a single file
            // was chosen.
            auto list = rt::make<rt::Array>();
            for (const auto& p : paths)
                list->items().push_back(rt::Value(p));
            self->onSelectMultiple->dispatch({rt::Value(list)});
        });
    } else {
        // OPEN_DIRECTORY ends here: it is a valid enum value, but no dialog opens and no event
        // follows.
        RT_LOG("FileDialog.browse: " + kind + " is not offered");
        return false;
    }
    return true;
}

RT_REFLECT(ScriptFileDialog, "FileDialog", "lime.ui.FileDialog") {
    using T = ScriptFileDialog;
    b.ctor<>()
        .field("onSelect", &T::onSelect)
        .field("onSelectMultiple", &T::onSelectMultiple)
        .field("onCancel", &T::onCancel)
        .method("browse", &T::browse, {rt::Value(), rt::Value(), rt::Value(), rt::Value()});
}
