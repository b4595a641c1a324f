/*
 * Answers the lxos key query from a simulated set of held keys and counts beeps while an object
 * lives. The held keys are the bits of one atomic word, so one thread can query them while another
 * changes them. As the state belongs to the process, constructing a second object clears what the
 * first one holds.
 */
#include "lxhost/KeyboardHooks.h"

#include <atomic>
#include <cctype>

namespace lxhost {

namespace {
// The process's hooks are plain functions, so the state they read is process-wide.
std::atomic<unsigned> gHeldKeys{0};
std::atomic<int> gBeeps{0};

// The key's value must be below the bit width of unsigned, or the shift is undefined.
unsigned bit(lxos::eKey key) { return 1u << static_cast<unsigned>(key); }

bool keyStateHook(lxos::eKey key) { return (gHeldKeys.load() & bit(key)) != 0; }
void beepHook() { gBeeps.fetch_add(1); }
} // namespace

KeyboardHooks::KeyboardHooks()
{
    gHeldKeys = 0;
    gBeeps = 0;
    lxos::setKeyStateHook(&keyStateHook);
    lxos::setBeepHook(&beepHook);
}

KeyboardHooks::~KeyboardHooks()
{
    // The hooks go first and the held keys after; the beep count is left as it is.
    lxos::setKeyStateHook(nullptr);
    lxos::setBeepHook(nullptr);
    gHeldKeys = 0;
}

void KeyboardHooks::hold(lxos::eKey key, bool down)
{
    if (down)
        gHeldKeys.fetch_or(bit(key));
    else
        gHeldKeys.fetch_and(~bit(key));
}

void KeyboardHooks::releaseAll() { gHeldKeys = 0; }

bool KeyboardHooks::isHeld(lxos::eKey key) const { return keyStateHook(key); }

int KeyboardHooks::beeps() const { return gBeeps.load(); }

std::optional<lxos::eKey> KeyboardHooks::parseKeyName(const std::string& name)
{
    std::string lower;
    // tolower is undefined for a negative char, hence the cast to unsigned char.
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "control" || lower == "ctrl")
        return lxos::eKey::Control;
    if (lower == "shift")
        return lxos::eKey::Shift;
    if (lower == "f9")
        return lxos::eKey::F9;
    if (lower == "f11")
        return lxos::eKey::F11;
    if (lower == "x")
        return lxos::eKey::X;
    if (lower == "z")
        return lxos::eKey::Z;
    return std::nullopt;
}

// Must be kept in step with parseKeyName by hand.
std::string KeyboardHooks::keyNames() { return "Control, Shift, F9, F11, X, Z"; }

} // namespace lxhost
