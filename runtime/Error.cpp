/*
 * Stores a thrown value and its text, read from value_ after the move.
 */
#include "runtime/Error.h"

namespace rt {

Error::Error(Value value) : value_(std::move(value)), text_(value_.toString()) {}

} // namespace rt
