/*
 * Gives scripts single bytes by position, where a read outside the block answers 0 but a write
 * there throws.
 */
#include "source/core/Bytes.h"

int32_t Bytes::get(int32_t pos) const {
    if (pos < 0 || size_t(pos) >= data.size()) return 0;
    // Through unsigned char, a stored 0xFF reads as 255, not -1.
    return static_cast<unsigned char>(data[size_t(pos)]);
}

void Bytes::set(int32_t pos, int32_t value) {
    if (pos < 0 || size_t(pos) >= data.size())
        throw rt::Error("Bytes: position " + std::to_string(pos) + " is outside");
    data[size_t(pos)] = static_cast<char>(value & 0xFF);
}

RT_REFLECT(Bytes, "Bytes", "haxe.io.Bytes") {
    b.property("length", &Bytes::get_length)
        .method("get", &Bytes::get)
        .method("set", &Bytes::set)
        .method("toString", &Bytes::toString);
}
