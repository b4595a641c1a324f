/*
 * Defines an exception base that owns its message text, and three kinds built on it, one of which
 * also records a source path and line.
 */
#include "torvane/Exceptions.h"

#include <utility>

namespace torvane {

cRecoverable::cRecoverable(std::string message) : m_Message(std::move(message)) {}
cRecoverable::~cRecoverable() = default;
// The pointer refers to text inside this exception, so it must not be kept after the exception is
// destroyed.
const char* cRecoverable::what() const noexcept { return m_Message.c_str(); }

cNotSupported::cNotSupported(std::string sourcePath, int line, std::string message)
    : cRecoverable(std::move(message)), m_SourcePath(std::move(sourcePath)), m_Line(line)
{}
cNotSupported::~cNotSupported() = default;

cBadFormat::cBadFormat(std::string message) : cRecoverable(std::move(message)) {}
cBadFormat::~cBadFormat() = default;

cNotFound::cNotFound(std::string message) : cRecoverable(std::move(message)) {}
cNotFound::~cNotFound() = default;

} // namespace torvane
