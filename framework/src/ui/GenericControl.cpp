/*
 * Gives the drawing, parameter, mouse and box events empty bodies, so a derived control overrides
 * just those it needs. The base keeps a name, a position and the parameter set; its constructor
 * sets no size, which is left to the derived control.
 */
#include "ui/GenericControl.h"

namespace allplugins {

GenericControl::GenericControl(const std::wstring& name, float x, float y)
{
    m_Name = name;
    m_X = x;
    m_Y = y;
}

GenericControl::~GenericControl() { m_Params = nullptr; }

void GenericControl::draw(lx2d::Graphics*, int, int, int, int, int, const int*) {}

void GenericControl::setParameterSet(cPtr<tplugin::iParameterSet> parameters) { m_Params = std::move(parameters); }

void GenericControl::onParamChange(const std::wstring&) {}
void GenericControl::onMouseDown(const tplugin::cPoint&) {}
void GenericControl::onMouseUp(int) {}
void GenericControl::onMouseMove(float, float) {}
void GenericControl::onWidgetPress(cPtr<tplugin::iWidget>, int) {}
void GenericControl::onWidgetRelease(cPtr<tplugin::iWidget>, int) {}
void GenericControl::onWidgetEvent(cPtr<tplugin::iWidget>, int) {}

} // namespace allplugins
