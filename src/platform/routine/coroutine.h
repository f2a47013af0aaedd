#pragma once
// The web compiler's library ships coroutines only under <experimental/coroutine>; everything
// else includes this header and uses engine::coro.
#if defined(__EMSCRIPTEN__) || !__has_include(<coroutine>)
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#endif
