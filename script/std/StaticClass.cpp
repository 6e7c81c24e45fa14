/*
 * Fills a class description with static methods and constants, then wraps it in a class value; fn
 * and constant return the builder so that calls can be chained.
 */
#include "script/std/StaticClass.h"

namespace script {

StaticClass::StaticClass(std::string name) : info_(new rt::ClassInfo()) {
    info_->fullName = name;
    // Moved last, since the line above still copies the string.
    info_->name = std::move(name);
}

StaticClass& StaticClass::fn(std::string name, std::function<rt::Value(const rt::Args&)> body) {
    info_->statics.push_back(
        rt::StaticMember{std::move(name), rt::Member::Kind::Method, {}, {}, std::move(body)});
    return *this;
}

StaticClass& StaticClass::constant(std::string name, rt::Value value) {
    info_->statics.push_back(
        rt::StaticMember{std::move(name), rt::Member::Kind::Field, [value] { return value; }, {}, {}});
    return *this;
}

rt::Value StaticClass::value() const {
    return rt::Value(rt::make<rt::ClassValue>(*info_));
}

} // namespace script
