#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// Chart and folder names are compared and built in lower case (ASCII, as the content lists are).
inline std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
