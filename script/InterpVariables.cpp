/*
 * Binds the wrapper's table operations by name, so reflected calls reach the owning interpreter's
 * variables directly.
 */
#include "script/InterpVariables.h"

namespace script {

RT_REFLECT(InterpVariables, "InterpVariables", "hscript.InterpVariables") {
    using V = InterpVariables;
    b.method("set", &V::set)
        .method("get", &V::get)
        .method("exists", &V::exists)
        .method("remove", &V::remove)
        .method("keys", &V::keys);
}

} // namespace script
