/*
 * Holds the two host hooks in atomics; each call loads its hook once, so clearing it between test
 * and call cannot lead to a null call.
 */
#include "lxos/KeyState.h"

#include <atomic>

namespace lxos {

namespace {
std::atomic<tKeyStateHook> gKeyHook{nullptr};
std::atomic<tBeepHook> gBeepHook{nullptr};
} // namespace

bool isKeyDown(eKey key)
{
    tKeyStateHook hook = gKeyHook.load();
    return hook ? hook(key) : false;
}

void setKeyStateHook(tKeyStateHook hook) { gKeyHook.store(hook); }

void beep()
{
    if (tBeepHook hook = gBeepHook.load())
        hook();
}

void setBeepHook(tBeepHook hook) { gBeepHook.store(hook); }

} // namespace lxos
