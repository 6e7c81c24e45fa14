/*
 * Turns JSON files reached through QTBAssets into values, with the path handed to the parser for
 * its error messages. The base-name readers let getJson find the text, then ask fileOf which file
 * to name.
 */
#include "source/core/JsonFile.h"

#include "runtime/Error.h"
#include "runtime/Json.h"
#include "source/core/QTBAssets.h"

rt::Value JsonFile::readByBase(const std::string& base) {
    auto text = QTBAssets::getJson(base);
    if (!text) throw rt::Error(QTBAssets::readFailure(base + ".json"));
    return parse(*text, fileOf(base));
}

rt::Value JsonFile::readOptional(const std::string& base) {
    // Null stands for a missing file only; text that does not parse still raises an error.
    auto text = QTBAssets::getJson(base);
    return text ? parse(*text, fileOf(base)) : rt::Value();
}

std::string JsonFile::fileOf(const std::string& base) {
    return QTBAssets::exists(base + ".json") ? base + ".json" : base + ".jsonc";
}

rt::Value JsonFile::read(const std::string& path) {
    return parse(QTBAssets::getText(path), path);
}

rt::Value JsonFile::parse(const std::string& text, const std::string& path) {
    return rt::parseJson(text, path);
}
