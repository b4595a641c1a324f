#pragma once
// One GLSL shader registered by an effect for the current render call: its name, its own
// copy of the source text and its kind, and the GL shader made from it.
#include <memory>
#include <string>
#include <vector>

namespace allplugins {

class ShaderSource {
public:
    // kind 0: vertex shader; any other value: fragment shader.
    ShaderSource(std::wstring name, const char* source, int kind);

    const std::wstring& getName() const { return m_Name; }
    const char* getSource() const { return m_Source.c_str(); }
    int getKind() const { return m_Kind; }
    unsigned getShader() const { return m_Shader; }

    // Makes the GL shader of its kind from the text, compiles it and attaches it to the
    // program; writes the compile log and, after a log or without any, the source. A failed
    // compile stops nothing.
    void compileAndAttach(unsigned program);

private:
    std::wstring m_Name;
    std::string m_Source;
    int m_Kind;
    unsigned m_Shader = 0;
};

using ShaderList = std::vector<std::unique_ptr<ShaderSource>>;

// The compile-log rule. length is the log's size with its terminator as the driver reports
// it, 0 meaning no log. Below 2 nothing is written; otherwise the length line and the log.
// Returns length - 1: 0 for an empty log, -1 for none; a non-zero answer asks the caller to
// write the source too.
int writeShaderLog(int length, const char* log);

// "---source----" and then the text on the info channel, one host line per source line.
void writeShaderSource(const char* source);

// The link log of a program whose link failed, in the form of the compile log; nothing
// for a program that linked.
void printProgramLog(unsigned program);

} // namespace allplugins
