#include "cMetaDataRender.h"

#include <array>
#include <memory>
#include <string>

#include "MetaDataKeys.h"
#include "MetaDataRecord.h"
#include "cMetaDataRenderer.h"
#include "MetaDataSets.h"
#include "ValueChoices.h"

namespace allplugins {

using namespace metadata;

namespace {

// A value as the host hands it over: the shared text where the host offers one, else its answer to getMetadata.
std::shared_ptr<const std::wstring> metadataValue(tplugin::iSource& input,
                                                  tplugin::iSourceSharedMetadata* sharedMetadata,
                                                  const torvane::cGuid& set, const std::wstring& key)
{
    std::shared_ptr<const std::wstring> value;
    if (sharedMetadata)
        value = sharedMetadata->getSharedMetadata(set, key);
    else
        value = std::make_shared<const std::wstring>(input.getMetadata(set, key));
    return value ? value : std::make_shared<const std::wstring>();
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
    // show. Where the host hands values over as shared texts, neither is done again on later frames for a value
    // the host has not changed: the row's part is cut from the host's text, and each lamp keeps its answer. A copy
    // from getMetadata tells nothing of whether the value changed, so its lamps are searched on every frame.
    const cPtr<tplugin::iSourceSharedMetadata> shared = torvane::ptrCast<tplugin::iSourceSharedMetadata>(m_Input);
    const auto lamps = readLampTests(*m_Parameters);
    const auto take = [&](int item, const torvane::cGuid& set, const std::wstring& key) {
        const std::shared_ptr<const std::wstring> value = metadataValue(*m_Input, shared.get(), set, key);
        for (size_t n = 0; n < lamps.size(); ++n)
            if (lamps[n] && lamps[n]->item == item)
                record.lampFound[n] = shared ? m_LampResults.lit(static_cast<int>(n + 1), value, lamps[n]->search,
                                                                 lamps[n]->test)
                                             : lampLit(*value, lamps[n]->search, lamps[n]->test);
        return value->substr(0, kShownValueCharacters);
    };
    record.originator = take(kOriginatorItem, originatorSet(), kOriginator);
    // A missing key, or the placeholder name, is asked for like any other: the clip's answer is shown as it is.
    for (int n = 0; n < kKeyFields; ++n)
        record.fieldValues[static_cast<size_t>(n)] = take(kFirstKeyItem + n, userMetadataSet(),
                                                          names[static_cast<size_t>(n)]);
    for (size_t n = 0; n < lamps.size(); ++n)
        if (!record.lampFound[n])
            m_LampResults.forget(static_cast<int>(n + 1));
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
