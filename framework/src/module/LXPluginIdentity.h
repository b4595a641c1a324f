#pragma once
// What an effect tells the framework about itself so that the module entry, the class
// registration and the log tag can be made for it. Written with designated initialisers,
// one field a line, in its module source file:
//
//   const LXPluginIdentity kScanlinesIdentity = {
//       .developerName = L"LX_GPU",
//       .effectName = L"Scanlines",
//       ...
//   };

namespace allplugins {

// The information lines a module writes when it starts.
enum class LXInfoForm {
    BuildDate,                // "Build date:..." only
    HostVersion,              // "this plugin has been compiled to run ..." only
    HostVersionThenBuildDate, // both, the version line first
};

struct LXPluginIdentity {
    const wchar_t* developerName = nullptr; // "LX_GPU", "Lumivex" or "LX_Orbisk"
    const wchar_t* effectName = nullptr;    // also the log tag
    const char* uiGuid = nullptr;           // "{1BA7B9FB-...}" (single or doubled braces)
    const char* renderGuid = nullptr;
    // Where the effect's classes are declared: named by the refusal of a construction with
    // parameters, as the host reports it.
    const char* declarationPath = nullptr;
    int uiDeclarationLine = 0;
    int renderDeclarationLine = 0;
    LXInfoForm infoForm = LXInfoForm::BuildDate;
    // What the effect does, in one line for an editor (UTF-8), as `lxhost list` shows it:
    // "Scanlines: darkens every other line like a CRT monitor".
    const char* description = nullptr;
};

} // namespace allplugins
