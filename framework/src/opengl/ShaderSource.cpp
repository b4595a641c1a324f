#include "opengl/ShaderSource.h"

#include <GL/glew.h>

#include "helpers/TextFormat.h"
#include "logging/LXLog.h"

namespace allplugins {

namespace {
// A log as wide text, cut to what one log message holds.
std::wstring wideLog(const char* log)
{
    std::wstring text(kLogBufferSize, L'\0');
    const int written = narrowToWideN(log, text.data(), kLogBufferSize);
    text.resize(written > 0 ? static_cast<size_t>(written - 1) : 0);
    return text;
}

// Fetches an info log of the reported length (terminator included).
template <class GetLog>
std::string fetchLog(GLint length, GetLog getLog)
{
    std::string log(static_cast<size_t>(length), '\0');
    GLsizei written = 0;
    getLog(length, &written, log.data());
    log.resize(static_cast<size_t>(written));
    return log;
}

int printShaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // Mesa reports an empty log of a shader that compiled as no log at all (0) where other
    // drivers report its terminator (1). Both mean "nothing to say".
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (length == 0 && compiled == GL_TRUE)
        length = 1;
    if (length < 2)
        return writeShaderLog(length, nullptr);
    const std::string log = fetchLog(length, [shader](GLint size, GLsizei* written, char* text) {
        glGetShaderInfoLog(shader, size, written, text);
    });
    return writeShaderLog(length, log.c_str());
}
} // namespace

ShaderSource::ShaderSource(std::wstring name, const char* source, int kind)
    : m_Name(std::move(name)), m_Source(source ? source : ""), m_Kind(kind)
{}

void ShaderSource::compileAndAttach(unsigned program)
{
    m_Shader = glCreateShader(m_Kind == 0 ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const GLchar* text = m_Source.c_str();
    glShaderSource(m_Shader, 1, &text, nullptr);
    glCompileShader(m_Shader);
    glAttachShader(program, m_Shader);
    if (printShaderLog(m_Shader) != 0)
        writeShaderSource(m_Source.c_str());
}

int writeShaderLog(int length, const char* log)
{
    if (length < 2)
        return length - 1;
    logInfo(L"-------- shader Log ----------%d", length);
    logInfo(L"LX_Shader_Log line-> %ls", wideLog(log ? log : "").c_str());
    return length - 1;
}

void writeShaderSource(const char* source)
{
    logInfo(L"---source----");
    // One message holds at most a buffer's worth; a long source goes out in several
    // messages, each made of whole lines, so that no line is cut.
    const std::wstring text = widen(source ? source : "");
    const size_t limit = static_cast<size_t>(kLogBufferSize) / 2;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size()) {
            size_t next = text.find(L'\n', end);
            next = (next == std::wstring::npos) ? text.size() : next + 1;
            if (next - start > limit && end > start)
                break;
            end = next;
        }
        logInfo(L"%ls", text.substr(start, end - start).c_str());
        start = end;
    }
}

void printProgramLog(unsigned program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (linked == GL_TRUE || length < 2)
        return;
    const std::string log = fetchLog(length, [program](GLint size, GLsizei* written, char* text) {
        glGetProgramInfoLog(program, size, written, text);
    });
    logInfo(L"-------- program Log ----------%d", length);
    logInfo(L"LX_Program_Log line-> %ls", wideLog(log.c_str()).c_str());
}

} // namespace allplugins
