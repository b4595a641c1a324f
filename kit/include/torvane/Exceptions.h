#pragma once
#include <exception>
#include <string>

#include "torvane/Export.h"

namespace torvane {

// Base of the kit's exceptions: a failure the caller can recover from.
class TORVANE_API cRecoverable : public std::exception {
public:
    explicit cRecoverable(std::string message);
    ~cRecoverable() override;
    const char* what() const noexcept override;
    const std::string& getMessage() const noexcept { return m_Message; }

private:
    std::string m_Message;
};

// An operation that this object refuses, with the source place that refused it.
class TORVANE_API cNotSupported : public cRecoverable {
public:
    cNotSupported(std::string sourcePath, int line, std::string message);
    ~cNotSupported() override;
    const std::string& getSourcePath() const noexcept { return m_SourcePath; }
    int getLine() const noexcept { return m_Line; }

private:
    std::string m_SourcePath;
    int m_Line;
};

// A text that does not have the expected form.
class TORVANE_API cBadFormat : public cRecoverable {
public:
    explicit cBadFormat(std::string message);
    ~cBadFormat() override;
};

// Something looked for that is not there.
class TORVANE_API cNotFound : public cRecoverable {
public:
    explicit cNotFound(std::string message);
    ~cNotFound() override;
};

} // namespace torvane
