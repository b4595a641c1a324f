#pragma once
// A clip of PNG files: a pattern with a frame-number field ("in_%04d.png") names a run of
// files without gaps, the lowest number being frame 1; a plain file name is a still, held
// for the frames asked for (one unless told). Every file's header is checked when the clip
// opens, so a missing, unreadable or differently sized file is reported before anything
// renders. A single PNG that is not a file (a FIFO, standard input) is read once, when the
// clip opens.
#include <memory>
#include <string>
#include <vector>

#include "lxhost/FramePattern.h"
#include "lxhost/FrameProvider.h"

namespace lxhost {

class PngSequence : public FrameProvider {
public:
    // Throws HostError.
    explicit PngSequence(const std::string& pattern, int stillLength = 1);

    int width() const override { return m_Width; }
    int height() const override { return m_Height; }
    int length() const override { return m_Length; }
    std::wstring name() const override { return m_Name; }
    bool progressive() const override { return true; }
    Picture frame(int n) override;
    std::vector<std::string> files() const override;

    std::string fileOf(int n) const;

private:
    // A still's frames are all the one file.
    int fileCount() const { return m_Pattern.hasField() ? m_Length : 1; }

    FramePattern m_Pattern;
    int m_First = 1;
    int m_Length = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::wstring m_Name;
    std::shared_ptr<const Picture> m_Kept; // the picture of a single input that cannot be read again
};

} // namespace lxhost
