#pragma once
// A context is handed to each render call in the state of a new one. Right after it is
// made current, the state it is in is saved on GL's attribute stacks; after the call it is
// brought back from there, and what those stacks do not hold (matrices, the program,
// buffer and framebuffer bindings, the render mode, pending errors) is reset by hand.
namespace lxgl {

class ContextHandover {
public:
    // Saves the current context's state (call it while the state is that of a new context)
    // and leaves no framebuffer object bound.
    void save();
    // Brings the current context back to the saved state. False when that cannot be done:
    // the call popped more attribute entries than it pushed, so the saved state is lost.
    bool restore();

private:
    int m_AttribDepth = 0;
    int m_ClientAttribDepth = 0;
};

} // namespace lxgl
