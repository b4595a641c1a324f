#pragma once
// What an effect tells the framework about itself so that the module entry, the class
// registration and the log tag can be made for it.

namespace allplugins {

// The information lines a module writes when it starts.
enum class LXInfoForm {
    BuildDate,                // "Build date:..." only
    HostVersion,              // "this plugin has been compiled to run ..." only
    HostVersionThenBuildDate, // both, the version line first
};

struct LXPluginIdentity {
    const wchar_t* developerName;  // "LX_GPU", "Lumivex" or "LX_Orbisk"
    const wchar_t* effectName;     // also the log tag
    const char* uiClassName;       // "cScanlinesUI"
    const char* renderClassName;   // "cScanlinesRender"
    const char* uiGuidText;        // "{1BA7B9FB-...}" (single or doubled braces)
    const char* renderGuidText;
    const char* declarationPath;   // source path of the effect's class declarations
    int uiDeclarationLine;
    int renderDeclarationLine;
    LXInfoForm infoForm;
};

} // namespace allplugins
