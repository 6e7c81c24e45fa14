/*
 * Looks a name up once per interpreter and then works through the cached entry pointer, which must
 * therefore stay valid as long as that interpreter uses it.
 */
#include "script/GlobalRef.h"

#include "script/Ast.h"
#include "script/Interp.h"
#include "script/NodeErrors.h"
#include "script/Types.h"

namespace script {

Variables::Entry& GlobalRef::entryIn(Frame& f) const {
    Interp& in = *f.interp;
    if (serial != in.serial()) {
        entry = &in.variables.entryFor(name);
        serial = in.serial();
    }
    return *entry;
}

rt::Value GlobalRef::get(Frame& f, const Node& at) const {
    Variables::Entry& e = entryIn(f);
    if (e.present) return e.read();
    // Type lookups are not cached, so a variable defined later takes over.
    rt::Value type = lookupType(name);
    if (type.isNull()) fail(f, at, "Unknown variable " + name);
    return type;
}

void GlobalRef::set(Frame& f, rt::Value v) const {
    entryIn(f).write(std::move(v));
}

} // namespace script
