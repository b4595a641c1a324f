#include "cMetaDataRender.h"

#include <array>
#include <string>

#include "MetaDataKeys.h"
#include "MetaDataRecord.h"
#include "cMetaDataRenderer.h"
#include "MetaDataSets.h"
#include "ValueChoices.h"

namespace allplugins {

using namespace metadata;

namespace {

// As much of a value as a row shows; a longer one's own storage goes with it.
std::wstring shownPart(std::wstring value)
{
    if (value.size() <= kShownValueCharacters)
        return value;
    return value.substr(0, kShownValueCharacters);
}

} // namespace

MetaDataRecord cMetaDataRender::readRecord()
{
    MetaDataRecord record;
    if (!m_Parameters || !m_Input)
        return record;
    std::array<std::wstring, kKeyFields> names;
    for (int n = 1; n <= kKeyFields; ++n)
        names[static_cast<size_t>(n - 1)] = m_Parameters->getString(keyFieldKey(n), kNoKeyName);
    // A value is whole only here: the lamps that search it look at all of it, and the record keeps what a row can
    // show, so that a value of megabytes is neither copied nor kept, however many frames show it.
    const auto lamps = readLampTests(*m_Parameters);
    const auto take = [&](int item, std::wstring value) {
        for (size_t n = 0; n < lamps.size(); ++n)
            if (lamps[n] && lamps[n]->item == item)
                record.lampFound[n] = lampLit(value, lamps[n]->search, lamps[n]->test);
        return shownPart(std::move(value));
    };
    record.originator = take(kOriginatorItem, m_Input->getMetadata(originatorSet(), kOriginator));
    // A missing key, or the placeholder name, is asked for like any other: the clip's answer is shown as it is.
    for (int n = 0; n < kKeyFields; ++n)
        record.fieldValues[static_cast<size_t>(n)] = take(
            kFirstKeyItem + n, m_Input->getMetadata(userMetadataSet(), names[static_cast<size_t>(n)]));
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
