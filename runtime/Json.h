#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>

namespace rt {

// Deeper nesting is refused by the reader and the writer alike, so a hostile file or a record that
// contains itself ends in an error instead of a stack overflow.
constexpr int kJsonMaxDepth = 512;

// Reads the tolerant dialect: comments, single quotes, bare keys and words, optional commas.
// Objects become Records (key order kept), arrays Arrays, integers in range Int, other numbers Float.
// Throws rt::Error("<source>:<line>:<column>: <description>") on a syntax error; the column counts
// bytes from 1.
Value parseJson(std::string_view text, const std::string& source = "JSON Data");

// Writes a record or array; "fancy" is the comma-first indented layout, otherwise compact.
// Throws rt::Error for any other top value and for values that are not data (functions, maps).
std::string stringifyJson(const Value& v, bool fancy = true);

} // namespace rt
