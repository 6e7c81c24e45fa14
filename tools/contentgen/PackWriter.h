#pragma once

#include <rapidjson/document.h>
#include <string>

// Writes files under the pack root, creating folders as needed. Paths are relative to the root.
class PackWriter {
  public:
    explicit PackWriter(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // Absolute folder for `relative`, created when missing.
    std::string dir(const std::string& relative) const;
    void text(const std::string& relative, const std::string& content) const;
    // Indented JSON with a final newline.
    void json(const std::string& relative, const rapidjson::Value& value) const;
    void copy(const std::string& from, const std::string& relative) const;

  private:
    std::string root_;
};

// Builds JSON values in one allocator without repeating it at every call.
class JsonBuilder {
  public:
    rapidjson::Document doc;
    rapidjson::Document::AllocatorType& a() { return doc.GetAllocator(); }
    rapidjson::Value str(const std::string& s) { return rapidjson::Value(s.c_str(), a()); }
    rapidjson::Value object() { return rapidjson::Value(rapidjson::kObjectType); }
    rapidjson::Value array() { return rapidjson::Value(rapidjson::kArrayType); }
    void set(rapidjson::Value& obj, const std::string& key, rapidjson::Value v) {
        obj.AddMember(str(key), v, a());
    }
    template <class T> void set(rapidjson::Value& obj, const std::string& key, T v) {
        obj.AddMember(str(key), rapidjson::Value(v), a());
    }
    void set(rapidjson::Value& obj, const std::string& key, const std::string& v) {
        obj.AddMember(str(key), str(v), a());
    }
    void set(rapidjson::Value& obj, const std::string& key, const char* v) { set(obj, key, std::string(v)); }
    void push(rapidjson::Value& arr, rapidjson::Value v) { arr.PushBack(v, a()); }
    template <class T> void push(rapidjson::Value& arr, T v) { arr.PushBack(rapidjson::Value(v), a()); }
    void push(rapidjson::Value& arr, const std::string& v) { arr.PushBack(str(v), a()); }
    void push(rapidjson::Value& arr, const char* v) { push(arr, std::string(v)); }
};
