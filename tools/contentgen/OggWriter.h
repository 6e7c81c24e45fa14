#pragma once

#include <string>
#include <vector>

// Encodes mono samples (44.1 kHz, -1..1) as Ogg Vorbis at a VBR quality (-0.1 .. 1). The stream
// serial number is fixed, so the same samples always give the same file.
void writeOgg(const std::string& path, const std::vector<float>& samples, float quality, int serial);
