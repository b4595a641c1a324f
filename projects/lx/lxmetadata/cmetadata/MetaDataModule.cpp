// The metadata overlay plug-in: who it is, and its module entry.
#include "cMetaDataRender.h"
#include "cMetaDataUI.h"
#include "module/LXModuleEntry.h"

namespace allplugins {

// The page and the render object carry separate GUIDs, which must stay distinct so that each class
// can be told from the other.
const LXPluginIdentity kMetaDataIdentity = {
    .developerName = L"Lumivex",
    .effectName = L"MetaData",
    .uiGuid = "{198D7F0D-2E52-4961-976C-078C4F9F3C32}",
    .renderGuid = "{D5D4DB6A-9A67-4bb0-9654-985A608478A8}",
    .declarationPath = "projects/lx/lxmetadata/cmetadata",
    .uiDeclarationLine = 52,
    .renderDeclarationLine = 87,
    .infoForm = LXInfoForm::HostVersionThenBuildDate,
    .description = "Burns the clip's metadata values, time codes and details into the picture",
};

} // namespace allplugins

// Stands outside the namespace, hence the qualified names; the page class comes before the render
// class.
LX_PLUGIN_MODULE(allplugins::cMetaDataUI, allplugins::cMetaDataRender, allplugins::kMetaDataIdentity)
