#pragma once
// Keys the test holds down, and beeps heard, through the process-wide hooks: the hooks are
// set and the record cleared while the object lives.
#include <set>

#include "lxos/KeyState.h"

namespace lxtest {

struct KeyboardAndBeep {
    static std::set<lxos::eKey>& held()
    {
        static std::set<lxos::eKey> keys;
        return keys;
    }
    static int& beeps()
    {
        static int count = 0;
        return count;
    }
    static bool isDown(lxos::eKey key) { return held().count(key) > 0; }
    static void beep() { ++beeps(); }

    KeyboardAndBeep()
    {
        held().clear();
        beeps() = 0;
        lxos::setKeyStateHook(&isDown);
        lxos::setBeepHook(&beep);
    }
    ~KeyboardAndBeep()
    {
        lxos::setKeyStateHook(nullptr);
        lxos::setBeepHook(nullptr);
        held().clear();
    }
    KeyboardAndBeep(const KeyboardAndBeep&) = delete;
    KeyboardAndBeep& operator=(const KeyboardAndBeep&) = delete;

    void hold(lxos::eKey key) { held().insert(key); }
    void release(lxos::eKey key) { held().erase(key); }
};

} // namespace lxtest
