/*
 * The named reads go through field, and the numeric ones turn a value that is not a number into 0,
 * so a note lacking a field can still be judged.
 */
#include "source/play/NoteView.h"

#include "source/play/ByName.h"

bool NoteView::flag(const char* name) const {
    return field(name).truthy();
}

double NoteView::number(const char* name) const {
    rt::Value v = field(name);
    return v.isNumber() ? v.asFloat() : 0;
}

int32_t NoteView::integer(const char* name) const {
    rt::Value v = field(name);
    return v.isNumber() ? v.asInt() : 0;
}

rt::Value NoteView::field(const char* name) const {
    return note_.getField(name);
}

// Const because only the note behind the reference changes.
void NoteView::set(const char* name, const rt::Value& value) const {
    note_.setField(name, value);
}

double NoteView::health(const std::string& judgement) const {
    rt::Value change = ByName::callMethod(note_, "getHealth", {rt::Value(judgement)});
    return change.isNumber() ? change.asFloat() : 0;
}
