/*
 * Gives access to the size and pixels of one canvas view, and reports to the canvas when the view
 * is destroyed.
 */
#include "lxhost/CanvasView.h"

#include "lxhost/OutputCanvas.h"

namespace lxhost {

CanvasView::CanvasView(std::shared_ptr<OutputCanvas> canvas, int code, uint64_t generation, int width, int height,
                       int pitch)
    : m_Canvas(std::move(canvas)), m_Code(code), m_Generation(generation), m_Width(width), m_Height(height),
      m_Pitch(pitch)
{}

CanvasView::~CanvasView()
{
    if (m_Canvas)
        m_Canvas->release(this);
}

void CanvasView::getSize(int& width, int& height)
{
    width = m_Width;
    height = m_Height;
}

unsigned char* CanvasView::getPixels()
{
    // A direct target takes precedence over the view's own buffer, which yields null while empty.
    if (m_Direct)
        return m_Direct->bytes();
    return m_Buffer.empty() ? nullptr : m_Buffer.data();
}

} // namespace lxhost
