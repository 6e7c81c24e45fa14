#pragma once

#include "engine/platform/FileDialogEvent.h"

#include <string>

// The file dialog scripts and screens make with `new FileDialog()`: browse asks the platform's
// dialog (FileDialog::instance) and the answer arrives through the events on a later frame.
class ScriptFileDialog final : public rt::Object {
    RT_CLASS(ScriptFileDialog)
  public:
    rt::Ref<FileDialogEvent> onSelect = rt::make<FileDialogEvent>();
    rt::Ref<FileDialogEvent> onSelectMultiple = rt::make<FileDialogEvent>();
    rt::Ref<FileDialogEvent> onCancel = rt::make<FileDialogEvent>();

    // type is a FileDialogType (OPEN, OPEN_MULTIPLE, SAVE); filter and defaultPath are not used
    // beyond the name a save suggests. False for a type it cannot ask.
    bool browse(rt::Value type, rt::Value filter, rt::Value defaultPath, rt::Value title);

    static const rt::EnumInfo& typeEnum();
};
