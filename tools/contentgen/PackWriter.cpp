/*
 * Puts output below the pack root, making parent folders first and replacing files that are
 * already there; JSON is serialised in memory and then takes the same route as plain text.
 */
#include "PackWriter.h"

#include <filesystem>
#include <fstream>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <stdexcept>

namespace fs = std::filesystem;

std::string PackWriter::dir(const std::string& relative) const {
    fs::path p = fs::path(root_) / relative;
    fs::create_directories(p);
    return p.string();
}

void PackWriter::text(const std::string& relative, const std::string& content) const {
    fs::path p = fs::path(root_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
    // A stream that failed to open also tests false here, so a bad path throws too.
    if (!out) throw std::runtime_error(p.string() + ": cannot write");
}

void PackWriter::json(const std::string& relative, const rapidjson::Value& value) const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    // Cuts doubles to three decimals by truncating, not rounding: 1.23456 becomes 1.234.
    writer.SetMaxDecimalPlaces(3);
    value.Accept(writer);
    text(relative, std::string(buffer.GetString()) + "\n");
}

void PackWriter::copy(const std::string& from, const std::string& relative) const {
    fs::path p = fs::path(root_) / relative;
    fs::create_directories(p.parent_path());
    fs::copy_file(from, p, fs::copy_options::overwrite_existing);
}
