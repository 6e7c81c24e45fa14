/*
 * Turns C++ signatures into the ClassInfo entries through which scripts reach engine classes. The
 * first classOf<T>() call creates the entry and runs T::rtDefine, whose chained ClassBuilder calls
 * fill it with callables. A bound method casts the object to T, picks its arguments with
 * argOrDefault, converts them with fromValue and returns the result through toValue. RT_CLASS
 * declares rtDefine and links an object to its entry; RT_REFLECT defines rtDefine and registers
 * the entry during static initialization.
 */
#pragma once

#include "runtime/ClassInfo.h"
#include "runtime/Convert.h"
#include "runtime/Registry.h"
#include "runtime/ScriptProxy.h"

#include <tuple>
#include <utility>

namespace rt {

// Declared early because buildClass names it before its definition.
template <class T> class ClassBuilder;

namespace detail {

// Gives the class behind a Ref or a pointer to an Object subclass; void marks a type that needs no
// class check.
template <class F> struct ObjectRefOf { using type = void; };
template <class T> struct ObjectRefOf<Ref<T>> { using type = T; };
template <class T> struct ObjectRefOf<T*> {
    using type = std::conditional_t<std::is_base_of_v<Object, T>, T, void>;
};

// What a typed object field takes from a value: null for a value of another class (a method's
// argument of the wrong class raises instead).
template <class F> F fieldValue(const Value& v) {
    using T = typename ObjectRefOf<F>::type;
    // Plain values and fields of type Object itself convert as usual. For a more specific class,
    // dynamic_cast turns an object of another class into null, and a string becomes null before
    // asObject is reached.
    if constexpr (std::is_void_v<T> || std::is_same_v<T, Object>)
        return fromValue<F>(v);
    else
        return F(v.isString() ? nullptr : dynamic_cast<T*>(v.asObject()));
}

// Argument i of a call: the passed value, else its default, else null.
inline const Value& argOrDefault(const Args& args, size_t i, size_t arity,
                                 const std::vector<Value>& defaults) {
    // Static because the function returns a reference, which must stay valid after it ends.
    static const Value none;
    // The first parameter that has a default: 3 parameters with 2 defaults give 1. The subtraction
    // is unsigned, so there must not be more defaults than parameters.
    size_t firstDefault = arity - defaults.size();
    // With 3 parameters and 2 defaults, the call (x, null) takes x for the first, defaults[0] for
    // the null and defaults[1] for the missing third.
    if (i < args.size() && !(args[i].isNull() && i >= firstDefault)) return args[i];
    if (i >= firstDefault) return defaults[i - firstDefault];
    // A required parameter reads as null whether null was passed or nothing was.
    return i < args.size() ? args[i] : none;
}

template <class R, class... A, class F, size_t... I>
Value invokeWith(F& f, const Args& args, const std::vector<Value>& defaults, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        f(fromValue<A>(argOrDefault(args, I, sizeof...(A), defaults))...);
        return Value();
    } else {
        return toValue(f(fromValue<A>(argOrDefault(args, I, sizeof...(A), defaults))...));
    }
}

// The entry is not deleted, so pointers to it stay valid for the whole run. T::rtDefine must not
// ask for classOf<T>() itself, as that would re-enter the static still being initialized.
template <class T> ClassInfo* buildClass() {
    auto* info = new ClassInfo();
    ClassBuilder<T> b(*info);
    T::rtDefine(b);
    return info;
}

} // namespace detail

// The class entry of T, built on first use (so parents resolve whatever the static-init order).
template <class T> const ClassInfo& classOf() {
    // A function-local static is initialized exactly once, even when several threads arrive
    // together.
    static const ClassInfo* info = detail::buildClass<T>();
    return *info;
}

// Registers a C++ class member by member:
//   b.names("FlxSprite", "flixel.FlxSprite").parent<FlxObject>().ctor<double, double>({0.0, 0.0})
//    .field("alpha", &FlxSprite::alpha).property("width", &T::get_width, &T::set_width)
//    .method("loadGraphic", &FlxSprite::loadGraphic, {false, 0, 0});
// Defaults apply to the trailing parameters; a null argument takes the default too.
template <class T> class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    ClassBuilder& names(std::string shortName, std::string fullName) {
        info_.name = std::move(shortName);
        info_.fullName = std::move(fullName);
        return *this;
    }
    // Calling classOf<P>() builds the parent's entry first if it does not exist yet, so the stored
    // pointer refers to a finished entry.
    template <class P> ClassBuilder& parent() {
        static_assert(std::is_base_of_v<P, T>);
        info_.parent = &classOf<P>();
        return *this;
    }
    // A constructor has no address to deduce parameters from, so the caller lists their types in A
    // and makeT stands in as the function to call.
    template <class... A> ClassBuilder& ctor(std::vector<Value> defaults = {}) {
        info_.construct = [defaults](const Args& args) -> Ref<Object> {
            auto fn = &makeT<A...>;
            // invokeWith returns a temporary Value that holds the new object; the Ref is made from
            // it before that temporary ends.
            return Ref<Object>(
                detail::invokeWith<Ref<Object>, A...>(fn, args, defaults, std::index_sequence_for<A...>())
                    .asObject());
        };
        return *this;
    }
    // Constructor from the raw argument list.
    ClassBuilder& ctorRaw(std::function<Ref<Object>(const Args&)> f) {
        info_.construct = std::move(f);
        return *this;
    }

    // Lets scripts extend the class: P is its ScriptProxy subclass, A its constructor's parameters.
    template <class P, class... A> ClassBuilder& extensible(std::vector<Value> defaults = {}) {
        static_assert(std::is_base_of_v<T, P> && std::is_base_of_v<ScriptProxyBase, P>);
        info_.scriptProxy = [defaults](Ref<ScriptOverrides> overrides, const Args& args) -> Ref<Object> {
            // Capturing overrides by reference is enough, because fn runs only inside this call.
            auto fn = [&overrides](A... a) { return Ref<Object>(new P(overrides, std::move(a)...)); };
            return Ref<Object>(
                detail::invokeWith<Ref<Object>, A...>(fn, args, defaults, std::index_sequence_for<A...>())
                    .asObject());
        };
        return *this;
    }

    // Binds a data member directly, so reads and writes pass through no getter or setter.
    template <class F> ClassBuilder& field(std::string name, F T::*ptr) {
        static_assert(!isStdVector<F>,
                      "a list scripts read must be an rt::ListOf, so scripts see the list itself");
        Member m{std::move(name), Member::Kind::Field, {}, {}, {}};
        // The cast is unchecked: the object passed in must really be a T.
        m.get = [ptr](Object& o) { return toValue(static_cast<T&>(o).*ptr); };
        // A const field gets no writer, so its set stays empty.
        if constexpr (!std::is_const_v<F>)
            m.set = [ptr](Object& o, const Value& v) { static_cast<T&>(o).*ptr = detail::fieldValue<F>(v); };
        info_.members.push_back(std::move(m));
        return *this;
    }
    template <class G> ClassBuilder& property(std::string name, G getter) {
        return addProperty(std::move(name), getter, nullptr);
    }
    template <class G, class S> ClassBuilder& property(std::string name, G getter, S setter) {
        return addProperty(std::move(name), getter, setter);
    }
    // The kind of function pointer selects the bindCall overload. An overloaded member function
    // must be cast to one signature first, since M cannot be deduced from it.
    template <class M> ClassBuilder& method(std::string name, M m, std::vector<Value> defaults = {}) {
        info_.members.push_back(Member{std::move(name), Member::Kind::Method, {}, {}, bindCall(m, defaults)});
        return *this;
    }

    // The entry keeps the pointer, so the variable must live as long as scripts can reach it.
    template <class F> ClassBuilder& staticField(std::string name, F* ptr) {
        static_assert(!isStdVector<F>,
                      "a list scripts read must be an rt::ListOf, so scripts see the list itself");
        StaticMember m{std::move(name), Member::Kind::Field, {}, {}, {}};
        m.get = [ptr] { return toValue(*ptr); };
        if constexpr (!std::is_const_v<F>) m.set = [ptr](const Value& v) { *ptr = detail::fieldValue<F>(v); };
        info_.statics.push_back(std::move(m));
        return *this;
    }
    // The getter may be any callable without parameters, but the setter must be a plain function
    // pointer with one parameter, because firstArg reads the type to convert to from its
    // signature.
    template <class G, class S = std::nullptr_t>
    ClassBuilder& staticProperty(std::string name, G getter, S setter = nullptr) {
        static_assert(!isStdVector<Bare<decltype(getter())>>,
                      "a list scripts read must be an rt::ListOf, so scripts see the list itself");
        // The name is copied, not moved, because addStaticAccessors still needs it below.
        StaticMember m{name, Member::Kind::Property, {}, {}, {}};
        m.get = [getter] { return toValue(getter()); };
        if constexpr (!std::is_null_pointer_v<S>)
            m.set = [setter](const Value& v) { setter(fromValue<firstArg<S>>(v)); };
        info_.statics.push_back(m);
        addStaticAccessors(name, m);
        return *this;
    }
    template <class R, class... A>
    ClassBuilder& staticMethod(std::string name, R (*f)(A...), std::vector<Value> defaults = {}) {
        StaticMember m{std::move(name), Member::Kind::Method, {}, {}, {}};
        // Defaults are captured by value, since the entry outlives the vector passed in.
        m.call = [f, defaults](const Args& args) mutable {
            return detail::invokeWith<R, A...>(f, args, defaults, std::index_sequence_for<A...>());
        };
        info_.statics.push_back(std::move(m));
        return *this;
    }
    // The function gets the argument list as it came, with no defaults filled in and no
    // conversion, so it must handle missing and null arguments itself.
    ClassBuilder& staticMethodRaw(std::string name, std::function<Value(const Args&)> f) {
        info_.statics.push_back(StaticMember{std::move(name), Member::Kind::Method, {}, {}, std::move(f)});
        return *this;
    }

  private:
    template <class... A> static Ref<Object> makeT(A... a) { return Ref<Object>(new T(std::move(a)...)); }

    // The primary template has no definition, so a setter of any other shape fails to compile.
    template <class S> struct FirstArg;
    template <class R, class A> struct FirstArg<R (*)(A)> { using type = A; };
    template <class R, class C, class A> struct FirstArg<R (C::*)(A)> { using type = A; };
    template <class S> using firstArg = typename FirstArg<S>::type;
    // Reads a getter's return type from its signature, so addProperty can refuse a std::vector at
    // compile time.
    template <class G> struct Result;
    template <class R, class... A> struct Result<R (*)(A...)> { using type = R; };
    template <class R, class C, class... A> struct Result<R (C::*)(A...)> { using type = R; };
    template <class R, class C, class... A> struct Result<R (C::*)(A...) const> { using type = R; };
    template <class G> using ResultOf = typename Result<G>::type;

    // Member functions, const member functions, and plain functions taking T& first.
    template <class R, class C, class... A> static auto bindCall(R (C::*m)(A...), std::vector<Value> d) {
        return [m, d](Object& o, const Args& args) {
            // Casting to T instead of C lets a class expose a method inherited from its base C
            // under its own entry.
            auto& self = static_cast<T&>(o);
            // Wraps the member call as a plain callable for invokeWith; its references to self and
            // m are used only during this call.
            auto f = [&](A... a) -> R { return (self.*m)(std::forward<A>(a)...); };
            return detail::invokeWith<R, A...>(f, args, d, std::index_sequence_for<A...>());
        };
    }
    template <class R, class C, class... A>
    static auto bindCall(R (C::*m)(A...) const, std::vector<Value> d) {
        return [m, d](Object& o, const Args& args) {
            // The const reference matches the const member function, which could not change the
            // object anyway.
            auto& self = static_cast<const T&>(o);
            auto f = [&](A... a) -> R { return (self.*m)(std::forward<A>(a)...); };
            return detail::invokeWith<R, A...>(f, args, d, std::index_sequence_for<A...>());
        };
    }
    // Lets a free function act as a method: the object becomes its first parameter and script
    // arguments start at the second.
    template <class R, class... A> static auto bindCall(R (*fn)(T&, A...), std::vector<Value> d) {
        return [fn, d](Object& o, const Args& args) {
            auto& self = static_cast<T&>(o);
            auto f = [&](A... a) -> R { return fn(self, std::forward<A>(a)...); };
            return detail::invokeWith<R, A...>(f, args, d, std::index_sequence_for<A...>());
        };
    }

    // A property "width" with a setter adds "width", "set_width" and "get_width"; without a setter
    // it adds "width" and "get_width". Scripts can thus use it as a field or through calls.
    template <class G, class S> ClassBuilder& addProperty(std::string name, G getter, S setter) {
        static_assert(!isStdVector<Bare<ResultOf<G>>>,
                      "a list scripts read must be an rt::ListOf, so scripts see the list itself");
        Member m{name, Member::Kind::Property, {}, {}, {}};
        auto get = bindCall(getter, {});
        m.get = [get](Object& o) { return get(o, Args()); };
        if constexpr (!std::is_null_pointer_v<S>) {
            auto set = bindCall(setter, {});
            // The Args is a view of v, which is enough because the setter finishes before v can go
            // away. The setter's result is dropped here, while the set_ method returns it.
            m.set = [set](Object& o, const Value& v) { set(o, Args(&v, 1)); };
            info_.members.push_back(m);
            info_.members.push_back(Member{"set_" + name, Member::Kind::Method, {}, {}, set});
        } else {
            info_.members.push_back(m);
        }
        info_.members.push_back(Member{"get_" + name, Member::Kind::Method, {}, {}, get});
        return *this;
    }
    void addStaticAccessors(const std::string& name, const StaticMember& m) {
        // Copies the callable, because m is a local of staticProperty and is gone by the time
        // scripts call the accessor.
        auto get = m.get;
        info_.statics.push_back(
            StaticMember{"get_" + name, Member::Kind::Method, {}, {}, [get](const Args&) { return get(); }});
        // Without a setter there is no set_ entry. The one added here returns the argument it was
        // given, even if the setter stored something else, unlike set_ on an instance property.
        if (m.set) {
            auto set = m.set;
            info_.statics.push_back(
                StaticMember{"set_" + name, Member::Kind::Method, {}, {}, [set](const Args& a) {
                                 set(a[0]);
                                 return a[0];
                             }});
        }
    }

    ClassInfo& info_;
};

} // namespace rt

#define RT_CAT_(a, b) a##b
#define RT_CAT(a, b) RT_CAT_(a, b)

// In the class body of a reflected Object subclass.
#define RT_CLASS(T)                                                                                          \
  public:                                                                                                    \
    static void rtDefine(::rt::ClassBuilder<T>& b);                                                          \
    const ::rt::ClassInfo* classInfo() const override {                                                      \
        return &::rt::classOf<T>();                                                                          \
    }

// In the class body of a static-only service class.
#define RT_STATIC_CLASS(T)                                                                                   \
  public:                                                                                                    \
    static void rtDefine(::rt::ClassBuilder<T>& b);

// In one source file: registers T under its names; the braces that follow fill in the builder `b`.
#define RT_REFLECT(T, SHORT, FULL)                                                                           \
    static const bool RT_CAT(rtRegistered_, __LINE__) = ::rt::Registry::addClass(&::rt::classOf<T>());       \
    static void RT_CAT(rtDefineBody_, __LINE__)([[maybe_unused]] ::rt::ClassBuilder<T> & b);                 \
    void T::rtDefine(::rt::ClassBuilder<T>& b) {                                                             \
        b.names(SHORT, FULL);                                                                                \
        RT_CAT(rtDefineBody_, __LINE__)(b);                                                                  \
    }                                                                                                        \
    static void RT_CAT(rtDefineBody_, __LINE__)([[maybe_unused]] ::rt::ClassBuilder<T> & b)
