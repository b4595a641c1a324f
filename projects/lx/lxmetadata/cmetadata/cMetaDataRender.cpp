#include "cMetaDataRender.h"

#include <array>
#include <string>

#include "MetaDataKeys.h"
#include "MetaDataRecord.h"
#include "cMetaDataRenderer.h"
#include "MetaDataSets.h"

namespace allplugins {

using namespace metadata;

MetaDataRecord cMetaDataRender::readRecord()
{
    MetaDataRecord record;
    if (!m_Parameters || !m_Input)
        return record;
    std::array<std::wstring, kKeyFields> names;
    for (int n = 1; n <= kKeyFields; ++n)
        names[static_cast<size_t>(n - 1)] = m_Parameters->getString(keyFieldKey(n), kNoKeyName);
    record.originator = m_Input->getMetadata(originatorSet(), kOriginator);
    // A missing key, or the placeholder name, is asked for like any other: the clip's answer is shown as it is.
    for (int n = 0; n < kKeyFields; ++n)
        record.fieldValues[static_cast<size_t>(n)] = m_Input->getMetadata(userMetadataSet(),
                                                                          names[static_cast<size_t>(n)]);
    return record;
}

void cMetaDataRender::onRender(int frame, int lastFrame, int third)
{
    if (m_Parameters && m_Input) {
        useRenderer<cMetaDataRenderer>(readRecord());
    }
    LXBasePluginRender::onRender(frame, lastFrame, third);
}

} // namespace allplugins
