/*
 * Draws an XY pad's marker and, for the selected pad, its label on the monitor overlay. The
 * marker's shape is left to the base renderer. The label's wording comes from the virtual
 * labelText, so a subclass changes the words without touching the drawing, and can build them with
 * positionText.
 */
#include "PadLabelMarker.h"

#include <utility>

#include "helpers/TextFormat.h"
#include "lx2d/Brush.h"
#include "lx2d/Font.h"
#include "lx2d/Graphics.h"
#include "ui/XYMarkers.h"

namespace allplugins {

PadLabelMarker::PadLabelMarker(std::wstring label, float labelX, float labelY)
    : m_Label(std::move(label)), m_LabelX(labelX), m_LabelY(labelY)
{}

void PadLabelMarker::drawMarker(cPtr<tplugin::iWidget> overlay, int x, int y, bool selected)
{
    outwardArrowsMarker(overlay, x, y, selected);
}

// The position is ignored here; an override that wants it shown can return positionText(x, y).
std::wstring PadLabelMarker::labelText(int, int) const { return m_Label; }

std::wstring PadLabelMarker::positionText(int x, int y) const
{
    wchar_t text[128];
    formatToBuffer(text, L"%ls:  x: %d\ty: %d", m_Label.c_str(), x, y);
    return text;
}

void PadLabelMarker::drawLabel(lx2d::Graphics* graphics, int x, int y, bool selected)
{
    if (!graphics || !selected)
        return;
    // Kept in a local because both draws below read its buffer through c_str().
    const std::wstring text = labelText(x, y);
    // "Gulim" is the label font where it is installed; elsewhere the font configuration's fallback answers.
    const lx2d::Font font(L"Gulim", 20.0f, lx2d::FontStyleRegular, lx2d::UnitPixel);
    graphics->SetTextRenderingHint(lx2d::TextRenderingHintAntiAlias);
    const lx2d::SolidBrush grey(lx2d::Color(255, 127, 127, 127));
    graphics->FillRectangle(&grey, 0, 0, 350, 40);
    const lx2d::SolidBrush white(lx2d::Color(255, 255, 255, 255));
    const lx2d::SolidBrush black(lx2d::Color(255, 0, 0, 0));
    const int length = static_cast<int>(text.size());
    // White goes first so that the black copy covers it where they overlap: with the label at (10,
    // 8), white starts at (11, 9) and black at (10, 8).
    graphics->DrawString(text.c_str(), length, &font, lx2d::PointF(m_LabelX + 1.0f, m_LabelY + 1.0f), &white);
    graphics->DrawString(text.c_str(), length, &font, lx2d::PointF(m_LabelX, m_LabelY), &black);
}

} // namespace allplugins
