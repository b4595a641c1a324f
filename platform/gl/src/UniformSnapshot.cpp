/*
 * Copies a program's uniform values out of GL and writes them back later. The constructor walks
 * the active uniforms, splits arrays into elements and stores location, type and raw bytes for
 * each. restore goes through the stored values and picks the setter that fits each type. Both
 * directions rely on shapeOf, so that bytes are written back as the base type they were read as.
 * Locations are fixed when a program is linked, so a snapshot holds only until the program is
 * linked again.
 */
#include "UniformSnapshot.h"

#include <string>

// Must stand before the GL headers: it makes glext.h declare the glUniform functions whose
// addresses the setter tables below take.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace lxgl {

namespace {
// The C type in which a value is held in the byte buffer; it selects both the getter and the
// setter.
enum class Base { Float, Int, UInt, Double };

struct Shape {
    Base base;
    int components; // 1 to 4 for scalars and vectors; 0 for matrices
};

// How a uniform type is read and written. Samplers, images and every other type not
// listed are single ints.
Shape shapeOf(GLenum type)
{
    // Booleans go with the ints because GL converts them to ints on reading and accepts the int
    // setters for them. A matrix type listed here with 0 components also needs its case in
    // writeMatrix, or restore would silently leave it unwritten.
    switch (type) {
    case GL_FLOAT: return {Base::Float, 1};
    case GL_FLOAT_VEC2: return {Base::Float, 2};
    case GL_FLOAT_VEC3: return {Base::Float, 3};
    case GL_FLOAT_VEC4: return {Base::Float, 4};
    case GL_INT:
    case GL_BOOL: return {Base::Int, 1};
    case GL_INT_VEC2:
    case GL_BOOL_VEC2: return {Base::Int, 2};
    case GL_INT_VEC3:
    case GL_BOOL_VEC3: return {Base::Int, 3};
    case GL_INT_VEC4:
    case GL_BOOL_VEC4: return {Base::Int, 4};
    case GL_UNSIGNED_INT: return {Base::UInt, 1};
    case GL_UNSIGNED_INT_VEC2: return {Base::UInt, 2};
    case GL_UNSIGNED_INT_VEC3: return {Base::UInt, 3};
    case GL_UNSIGNED_INT_VEC4: return {Base::UInt, 4};
    case GL_DOUBLE: return {Base::Double, 1};
    case GL_DOUBLE_VEC2: return {Base::Double, 2};
    case GL_DOUBLE_VEC3: return {Base::Double, 3};
    case GL_DOUBLE_VEC4: return {Base::Double, 4};
    case GL_FLOAT_MAT2:
    case GL_FLOAT_MAT3:
    case GL_FLOAT_MAT4:
    case GL_FLOAT_MAT2x3:
    case GL_FLOAT_MAT2x4:
    case GL_FLOAT_MAT3x2:
    case GL_FLOAT_MAT3x4:
    case GL_FLOAT_MAT4x2:
    case GL_FLOAT_MAT4x3: return {Base::Float, 0};
    case GL_DOUBLE_MAT2:
    case GL_DOUBLE_MAT3:
    case GL_DOUBLE_MAT4:
    case GL_DOUBLE_MAT2x3:
    case GL_DOUBLE_MAT2x4:
    case GL_DOUBLE_MAT3x2:
    case GL_DOUBLE_MAT3x4:
    case GL_DOUBLE_MAT4x2:
    case GL_DOUBLE_MAT4x3: return {Base::Double, 0};
    // A sampler's value is the number of its texture unit, which GL lets a program set only as an
    // int.
    default: return {Base::Int, 1};
    }
}

void writeMatrix(GLint location, GLenum type, const void* bytes)
{
    // Two views of the same buffer; each case uses the one that matches its type.
    const auto* f = static_cast<const GLfloat*>(bytes);
    const auto* d = static_cast<const GLdouble*>(bytes);
    // Values were read column by column, which is what the untransposed setters take.
    switch (type) {
    case GL_FLOAT_MAT2: glUniformMatrix2fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(location, 1, GL_FALSE, f); break;
    // The first number counts columns: a 2x3 matrix is two columns of three rows, six floats in a
    // row.
    case GL_FLOAT_MAT2x3: glUniformMatrix2x3fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT2x4: glUniformMatrix2x4fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT3x2: glUniformMatrix3x2fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT3x4: glUniformMatrix3x4fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT4x2: glUniformMatrix4x2fv(location, 1, GL_FALSE, f); break;
    case GL_FLOAT_MAT4x3: glUniformMatrix4x3fv(location, 1, GL_FALSE, f); break;
    case GL_DOUBLE_MAT2: glUniformMatrix2dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT3: glUniformMatrix3dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT4: glUniformMatrix4dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT2x3: glUniformMatrix2x3dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT2x4: glUniformMatrix2x4dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT3x2: glUniformMatrix3x2dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT3x4: glUniformMatrix3x4dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT4x2: glUniformMatrix4x2dv(location, 1, GL_FALSE, d); break;
    case GL_DOUBLE_MAT4x3: glUniformMatrix4x3dv(location, 1, GL_FALSE, d); break;
    default: break;
    }
}

// The setters of one to four components, by base type.
template <class T>
using VectorSetter = void (*)(GLint, GLsizei, const T*);
// Indexed by the component count less one, so glUniform3fv is at index 2.
constexpr VectorSetter<GLfloat> kFloatSetters[4] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
constexpr VectorSetter<GLint> kIntSetters[4] = {glUniform1iv, glUniform2iv, glUniform3iv, glUniform4iv};
constexpr VectorSetter<GLuint> kUnsignedSetters[4] = {glUniform1uiv, glUniform2uiv, glUniform3uiv, glUniform4uiv};
constexpr VectorSetter<GLdouble> kDoubleSetters[4] = {glUniform1dv, glUniform2dv, glUniform3dv, glUniform4dv};

// Takes 1 to 4 components only; the 0 that marks a matrix would index before the table, which is
// why restore sends matrices to writeMatrix. The count passed on is 1, as each array element is
// stored as a value of its own.
void writeVector(GLint location, Base base, int components, const void* bytes)
{
    const int i = components - 1;
    switch (base) {
    case Base::Float: kFloatSetters[i](location, 1, static_cast<const GLfloat*>(bytes)); break;
    case Base::Int: kIntSetters[i](location, 1, static_cast<const GLint*>(bytes)); break;
    case Base::UInt: kUnsignedSetters[i](location, 1, static_cast<const GLuint*>(bytes)); break;
    case Base::Double: kDoubleSetters[i](location, 1, static_cast<const GLdouble*>(bytes)); break;
    }
}
} // namespace

// Reads through the program's name, so the program need not be the current one here, unlike in
// restore.
UniformSnapshot::UniformSnapshot(unsigned program)
{
    GLint count = 0, longestName = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longestName);
    // The longest length reported by GL includes the terminating null. With no active uniforms it
    // may be 0, and the buffer then still has one byte.
    std::string name(static_cast<size_t>(longestName > 0 ? longestName : 1), '\0');
    for (GLint index = 0; index < count; ++index) {
        GLsizei length = 0;
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), static_cast<GLsizei>(name.size()), &length, &elements,
                           &type, name.data());
        // An array is listed once as "name[0]"; each element has a location of its own.
        std::string base(name.data(), static_cast<size_t>(length));
        // With four elements, "lights[0]" is cut to "lights", from which the loop below makes
        // "lights[0]" to "lights[3]". A one-element array keeps its listed name, which already
        // finds its location.
        if (elements > 1 && base.size() > 3 && base.compare(base.size() - 3, 3, "[0]") == 0)
            base.resize(base.size() - 3);
        for (GLint element = 0; element < elements; ++element) {
            const std::string elementName = elements > 1 ? base + "[" + std::to_string(element) + "]" : base;
            const GLint location = glGetUniformLocation(program, elementName.c_str());
            // Built-in state (gl_...) and block members have no location: nothing to keep.
            if (location < 0)
                continue;
            // The empty braces zero the whole buffer, so the bytes behind a small value are
            // defined when the struct is copied.
            Value value{location, type, {}};
            // Matrices need no case of their own here: the getter for their base type returns all
            // their components, column by column.
            switch (shapeOf(type).base) {
            case Base::Float: glGetUniformfv(program, location, reinterpret_cast<GLfloat*>(value.bytes)); break;
            case Base::Int: glGetUniformiv(program, location, reinterpret_cast<GLint*>(value.bytes)); break;
            case Base::UInt: glGetUniformuiv(program, location, reinterpret_cast<GLuint*>(value.bytes)); break;
            case Base::Double: glGetUniformdv(program, location, reinterpret_cast<GLdouble*>(value.bytes)); break;
            }
            m_Values.push_back(value);
        }
    }
}

// Does not bind the program itself: the glUniform calls go to whichever program is current, so the
// right one must be in use beforehand. Samplers are restored too, to the texture units they had
// when read.
void UniformSnapshot::restore() const
{
    for (const Value& value : m_Values) {
        const Shape shape = shapeOf(value.type);
        if (shape.components == 0)
            writeMatrix(value.location, value.type, value.bytes);
        else
            writeVector(value.location, shape.base, shape.components, value.bytes);
    }
}

} // namespace lxgl
