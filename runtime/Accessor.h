#pragma once

#include "runtime/Error.h"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace rt {

// A member's reader, writer or caller: a plain function and the bytes it works on. A small, trivially
// copyable callable (a lambda holding a pointer to member) is kept in place, so reading a field
// from a script is one indirect call; a larger one lives on the heap, shared by copies.
template <class Sig> class Accessor;

template <class R, class... A> class Accessor<R(A...)> {
    struct alignas(void*) Storage {
        unsigned char bytes[16]; // room for a pointer to member function
    };
    using Fn = R (*)(const Storage&, A...);

  public:
    Accessor() = default;
    Accessor(std::nullptr_t) {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Accessor> && !std::is_null_pointer_v<D> &&
                                       std::is_invocable_r_v<R, const D&, A...>>>
    Accessor(F&& f) {
        if constexpr (sizeof(D) <= sizeof(Storage) && alignof(D) <= alignof(Storage) &&
                      std::is_trivially_copyable_v<D>) {
            ::new (static_cast<void*>(data_.bytes)) D(std::forward<F>(f));
            fn_ = [](const Storage& s, A... a) -> R {
                return (*std::launder(reinterpret_cast<const D*>(s.bytes)))(std::forward<A>(a)...);
            };
        } else {
            auto held = std::make_shared<const D>(std::forward<F>(f));
            ::new (static_cast<void*>(data_.bytes)) const D*(held.get());
            owner_ = std::move(held);
            fn_ = [](const Storage& s, A... a) -> R {
                return (**std::launder(reinterpret_cast<const D* const*>(s.bytes)))(std::forward<A>(a)...);
            };
        }
    }

    R operator()(A... a) const { return fn_(data_, std::forward<A>(a)...); }
    explicit operator bool() const noexcept { return fn_ != &missing; }

  private:
    static R missing(const Storage&, A...) { throw Error("Member has no such accessor"); }

    Fn fn_ = &missing;
    Storage data_{};
    std::shared_ptr<const void> owner_;
};

} // namespace rt
