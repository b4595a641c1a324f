/*
 * Fills the settings page from the keys found in the clip's metadata and reacts to changes on it.
 * Key discovery comes first because the hidden key fields and the drop-downs are both built from
 * its one result.
 */
#include "cMetaDataUI.h"

#include "KeyDiscovery.h"
#include "MetaDataKeys.h"
#include "MetaDataSets.h"
#include "RowColours.h"
#include "logging/LXLog.h"
#include "ui/HostOptions.h"

namespace allplugins {

using namespace metadata;

void cMetaDataUI::onSetSettings(cPtr<tplugin::iParameterSet> parameters)
{
    // The argument is moved away here, so everything after this goes through m_Params.
    LXBasePluginUI::onSetSettings(std::move(parameters));
    if (!m_Input || !m_Params)
        return;
    m_Params->setBool(kExtraWideUI, true);

    const std::wstring allKeys = m_Input->getMetadata(userMetadataSet(), kAllKeys);
    // A clip without keys is only logged; the page is still built.
    if (allKeys.empty())
        logInfo(L"MetaDatakeys not found");
    const DiscoveredKeys keys = discoverKeys(allKeys);
    if (keys.count > 0)
        logInfo(L"%d MetaData keys detected: %ls", keys.count, allKeys.c_str());
    logInfo(L"plugin compiled to run KASO v3 (64-bit)");

    LXPage page = settingsPage();
    if (!page)
        return;
    addFrame(page);
    addRows(page);
    addBoxAndTextOptions(page);
    addLampRows(page);
    showChosenSwatches(page);
    addPads(page);
    addKeyFields(page, keys);
    addSlotMenus(page, keys);
    addChoicesAndSliders(page);
    m_Params->setString(kSetKey, kUserSetWideText);
    addMeasureAndLogo();
    refreshXYControls(L"");
}

void cMetaDataUI::onParamChange(const std::wstring& key)
{
    cPtr<tplugin::iUiBuilder> builder = pageBuilder();
    if (!builder)
        return;
    LXBasePluginUI::onParamChange(key);
    for (int row = 1; row <= 8; ++row) {
        if (key != rowColourChoiceKey(row))
            continue;
        const int choice = m_Params->getInt(key);
        for (int c = 1; c <= kRowColours; ++c)
            builder->show(swatchName(c, row), false);
        // The choice counts from 0 and the swatches from 1: choice 2 shows swatch 3 and stores
        // colour value 2. All swatches were hidden first, so an out-of-range choice shows none and
        // leaves the stored colour alone.
        if (choice >= 0 && choice < kRowColours) {
            builder->show(swatchName(choice + 1, row), true);
            m_Params->setColour(rowColourKey(row), kRowColourValues[static_cast<size_t>(choice)]);
        }
    }
    m_Monitor->refresh();
}

} // namespace allplugins
