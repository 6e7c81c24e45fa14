#include "script/GlobalRef.h"

#include "script/Ast.h"
#include "script/Interp.h"
#include "script/NodeErrors.h"
#include "script/Types.h"

namespace script {

int GlobalRef::indexIn(Frame& f) const {
    Interp& in = *f.interp;
    if (serial != in.serial()) {
        index = in.variables.indexFor(name);
        serial = in.serial();
    }
    return index;
}

rt::Value GlobalRef::get(Frame& f, const Node& at) const {
    int i = indexIn(f);
    Variables& vars = f.interp->variables;
    if (vars.present(i)) return vars.at(i);
    rt::Value type = lookupType(name);
    if (type.isNull()) fail(f, at, "Unknown variable " + name);
    return type;
}

void GlobalRef::set(Frame& f, rt::Value v) const {
    f.interp->variables.setAt(indexIn(f), std::move(v));
}

} // namespace script
