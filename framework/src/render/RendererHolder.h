#pragma once
// The renderer of one render call, owned by the render object, together with what its type
// tells about its OpenGL pass.
//
// A renderer whose class does not override doOpenglDrawing keeps the base's, which draws
// nothing. The frame pipeline then makes no OpenGL context for it even when its use-GL
// flag is on: the picture of an empty pass is known without drawing it, and the pipeline
// lays that over the frame instead (LXBasePluginRender::onRender). The holder learns this
// from the renderer's type when it is handed over, so an effect says it only by leaving
// doOpenglDrawing out. An empty override says nothing: it makes (and costs) a context.
//
// The type is judged as handed over: std::make_unique<MyRenderer>() is judged by MyRenderer.
// A renderer handed over as a pointer to a base class it does not share its type with
// (OpenglRenderer, a family base) counts as drawing, so the pass runs as it always did.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "render/OpenglRenderer.h"

namespace allplugins {

// True when the renderer class T keeps OpenglRenderer's own doOpenglDrawing: the name, as
// T sees it, is the base's member. An override in T or in a class between them gives the
// name another class (or makes it inaccessible here), and so false.
template <class T>
constexpr bool keepsBaseOpenglDrawing()
{
    if constexpr (requires { &T::doOpenglDrawing; })
        return std::is_same_v<decltype(&T::doOpenglDrawing), void (OpenglRenderer::*)()>;
    else
        return false;
}

class RendererHolder {
public:
    RendererHolder() = default;

    template <class T>
    RendererHolder& operator=(std::unique_ptr<T> renderer)
    {
        static_assert(std::is_base_of_v<OpenglRenderer, T>, "a renderer derives from OpenglRenderer");
        // The static type speaks for the object only when the object is of exactly that type.
        m_OpenglPassEmpty = renderer && keepsBaseOpenglDrawing<T>() && typeid(*renderer) == typeid(T);
        m_Renderer = std::move(renderer);
        return *this;
    }
    RendererHolder& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }
    template <class T>
    void reset(T* renderer)
    {
        *this = std::unique_ptr<T>(renderer);
    }
    void reset()
    {
        m_Renderer.reset();
        m_OpenglPassEmpty = false;
    }

    OpenglRenderer* get() const { return m_Renderer.get(); }
    OpenglRenderer* operator->() const { return m_Renderer.get(); }
    OpenglRenderer& operator*() const { return *m_Renderer; }
    explicit operator bool() const { return m_Renderer != nullptr; }
    friend bool operator==(const RendererHolder& holder, std::nullptr_t) { return holder.m_Renderer == nullptr; }

    // Whether the renderer's OpenGL pass is known to draw nothing (see above).
    bool openglPassIsEmpty() const { return m_OpenglPassEmpty; }

private:
    std::unique_ptr<OpenglRenderer> m_Renderer;
    bool m_OpenglPassEmpty = false;
};

} // namespace allplugins
