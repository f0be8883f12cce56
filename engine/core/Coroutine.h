// The C++20 coroutine support names, in std, on every standard library the game
// builds with. A library without <coroutine> (libc++ 13, the browser build's)
// has them in <experimental/coroutine>; they are the same templates the compiler
// looks for, brought into std. The compiler then warns at every co_await that
// the experimental names are going away; that warning is off from here to the
// end of the file including this header, as it says nothing about the code.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>

#if defined(__clang__) && __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
