#pragma once
// One view of the output picture in one buffer format (see OutputCanvas).
#include <cstdint>
#include <memory>
#include <vector>

#include "lxhost/Picture.h"
#include "lxos/FrameMemory.h"
#include "torvane/cRefCount.h"
#include "tplugin/iImage.h"

namespace lxhost {

class OutputCanvas;

class CanvasView : public tplugin::iImage, public torvane::cRefCount {
public:
    ~CanvasView() override;

    void getSize(int& width, int& height) override;
    int getPitch() override { return m_Pitch; }
    unsigned char* getPixels() override;

    int code() const { return m_Code; }

private:
    friend class OutputCanvas;
    CanvasView(std::shared_ptr<OutputCanvas> canvas, int code, uint64_t generation, int width, int height, int pitch);

    bool isDirect() const { return m_Direct != nullptr && m_Snapshot.empty(); }

    std::shared_ptr<OutputCanvas> m_Canvas;
    int m_Code;
    uint64_t m_Generation;
    int m_Width;
    int m_Height;
    int m_Pitch;
    // Either the output picture itself (m_Direct), or a converted copy (m_Buffer). A direct
    // view whose picture was replaced keeps the old one and a snapshot of it, and is then
    // folded back like a copy.
    std::shared_ptr<Picture> m_Direct;
    lxos::FrameBytes m_Buffer;
    lxos::FrameBytes m_Snapshot;
    // A 24-bit view of an 8-bit picture handed out while no other view was live keeps no
    // snapshot while nothing else can write to the picture: the picture itself still holds
    // what the view was handed out. It takes a snapshot when that ends (see OutputCanvas).
    bool m_ComparesWithPicture = false;
};

} // namespace lxhost
