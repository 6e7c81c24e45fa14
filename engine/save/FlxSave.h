#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <string>

// A save object: one file under the per-user data folder, holding a record of any data.
class FlxSave : public rt::Object {
    RT_CLASS(FlxSave)
  public:
    // The application's company and file entries name its folder under the user's data folder.
    static std::string company;
    static std::string file;

    rt::Ref<rt::Record> data = rt::make<rt::Record>();

    // Reads the object's file (an empty record when there is none; a damaged one is moved aside).
    // A file that cannot be read is left alone and the object stays unbound. Names and paths are
    // letters, digits, '-', '_', '.' and spaces; path may hold several such parts separated by '/'.
    bool bind(const std::string& name, const std::string& path);
    // Writes the data; false (with a log line) when it cannot be written.
    bool flush();
    // Writes, then unbinds.
    bool close();
    // Deletes the file and starts over with an empty record; stays bound.
    bool erase();
    bool isEmpty() const { return data->size() == 0; }
    bool get_isBound() const { return !filePath_.empty(); }
    std::string get_name() const { return name_; }
    std::string get_path() const { return path_; }
    // The folder save objects live in: $XDG_DATA_HOME (or ~/.local/share)/company/file.
    static std::string folder();

  private:
    std::string name_;
    std::string path_;
    std::string filePath_;
};
