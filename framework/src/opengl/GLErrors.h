#pragma once
// Reporting OpenGL errors to the host log.
namespace allplugins {

// Reads one pending OpenGL error: none gives true; otherwise its line goes to the info
// channel and the answer is false.
bool checkGlError();

// The same for an error code already read: GL_NO_ERROR gives true, any other code its
// line ("GLError GL_INVALID_ENUM", ..., "GLError unkown error <code>") and false.
bool reportGlError(unsigned code);

} // namespace allplugins
