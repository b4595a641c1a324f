/*
 * Gives the host's factory a description of an effect class and a way to make instances of it. The
 * two templates hold no facts of their own: they ask class T through static members that the
 * identity macros at the end put into its body. Those members in turn read ids, declaration path
 * and line from the LXModule instance as they are called, so the same template code serves the
 * user-interface and the render class. Each macro leaves public access in force, so members
 * written after it are public until the next label.
 */
#pragma once
// The class info and constructor objects the factory uses for an effect's two classes,
// and the per-class declarations every effect class carries.
#include <cstdio>
#include <string>
#include <vector>

#include "module/LXModule.h"
#include "torvane/Exceptions.h"
#include "torvane/cRefCount.h"
#include "tplugin/ClassInfos.h"

namespace allplugins {

// Describes class T. Holds no data: every answer comes from T's constants. The id is
// set up once per class (see cClassIdSetup).
template <class T>
class LXClassInfo final : public tplugin::iClassInfo, public torvane::cRefCount {
public:
    // The id is known only at run time, from LXModule, so the setup object is handed a function
    // that fetches it and not a ready value.
    cGuid getGuid() override
    {
        return setup().get([] { return T::lxClassId(); });
    }
    // The name shown is the comment carried by the class id, not the C++ name from lxClassName, so
    // changing it means changing the id the module supplies.
    std::wstring getName() override { return getGuid().getComment(); }
    // The list has one entry: the class info of the interface the macro named as lxBaseInterface,
    // iTpluginUI for a user-interface class and iTpluginRender for a render class.
    std::vector<cPtr<tplugin::iClassInfo>> getBaseClasses() override
    {
        return {cPtr<tplugin::iClassInfo>(new typename T::lxBaseInterface::cClassInfo())};
    }
    // A new object is a full copy, since there is no state to carry over; original and copy reach
    // the same id through the shared setup().
    cPtr<tplugin::iClassInfo> clone() override { return cPtr<tplugin::iClassInfo>(new LXClassInfo<T>()); }

    // The static lives inside a template, so there is one setup object per T, however many
    // LXClassInfo<T> objects come and go, and the user-interface and render classes never share an
    // id. It is made on the first call, which the language keeps to a single initialisation even
    // when threads race.
    static tplugin::cClassIdSetup& setup()
    {
        static tplugin::cClassIdSetup classSetup;
        return classSetup;
    }
};

// Makes instances of class T with its default constructor.
template <class T>
class LXClassCtor final : public tplugin::iConstructor, public torvane::cRefCount {
public:
    // T needs a default constructor and must derive from iInstance; the new object goes straight
    // into the cPtr that is returned.
    cPtr<tplugin::iInstance> create() override { return cPtr<tplugin::iInstance>(new T()); }

    // Effects are made without parameters only, so this throws whatever it is given. For a class
    // Foo the text is: No parameterised "Foo" ctor. snprintf cuts a longer text to 255 characters
    // and the terminator. The path and line passed on are those the module records for the
    // effect's own declaration, so the exception points there and not at this header.
    cPtr<tplugin::iInstance> createWithParameters(const cPtr<tplugin::iParameters>&) override
    {
        char message[256];
        std::snprintf(message, sizeof message, "No parameterised \"%s\" ctor", T::lxClassName());
        throw torvane::cNotSupported(T::lxDeclarationPath(), T::lxDeclarationLine(), message);
    }

    cPtr<tplugin::iClassInfo> getClassInfo() override { return cPtr<tplugin::iClassInfo>(new LXClassInfo<T>()); }
};

} // namespace allplugins

// Inside an effect's user-interface class body: its identity operations.
#define LX_UI_CLASS_IDENTITY(Class)                                                                                    \
public:                                                                                                                \
    using cClassInfo = ::allplugins::LXClassInfo<Class>;                                                               \
    using cClassCtor = ::allplugins::LXClassCtor<Class>;                                                               \
    using lxBaseInterface = ::tplugin::iTpluginUI;                                                                     \
    static const char* lxClassName() { return #Class; }                                                                \
    static ::torvane::cGuid lxClassId() { return ::allplugins::LXModule::instance().uiClassId(); }                     \
    static const char* lxDeclarationPath() { return ::allplugins::LXModule::instance().identity()->declarationPath; }  \
    static int lxDeclarationLine() { return ::allplugins::LXModule::instance().identity()->uiDeclarationLine; }        \
    ::torvane::cPtr<::tplugin::iClassInfo> getClassInfo() override                                                     \
    {                                                                                                                  \
        return ::torvane::cPtr<::tplugin::iClassInfo>(new cClassInfo());                                               \
    }                                                                                                                  \
    ::torvane::cGuid getClassGuid() override { return ::allplugins::LXModule::instance().uiClassId(); }                \
    ::torvane::cGuid getRenderClassGuid() override { return ::allplugins::LXModule::instance().renderClassId(); }      \
    std::wstring getModuleText() override { return ::allplugins::LXModule::instance().moduleText(); }

// Inside an effect's render class body: its identity operations.
#define LX_RENDER_CLASS_IDENTITY(Class)                                                                                \
public:                                                                                                                \
    using cClassInfo = ::allplugins::LXClassInfo<Class>;                                                               \
    using cClassCtor = ::allplugins::LXClassCtor<Class>;                                                               \
    using lxBaseInterface = ::tplugin::iTpluginRender;                                                                 \
    static const char* lxClassName() { return #Class; }                                                                \
    static ::torvane::cGuid lxClassId() { return ::allplugins::LXModule::instance().renderClassId(); }                 \
    static const char* lxDeclarationPath() { return ::allplugins::LXModule::instance().identity()->declarationPath; }  \
    static int lxDeclarationLine() { return ::allplugins::LXModule::instance().identity()->renderDeclarationLine; }    \
    ::torvane::cPtr<::tplugin::iClassInfo> getClassInfo() override                                                     \
    {                                                                                                                  \
        return ::torvane::cPtr<::tplugin::iClassInfo>(new cClassInfo());                                               \
    }                                                                                                                  \
    ::torvane::cGuid getClassGuid() override { return ::allplugins::LXModule::instance().renderClassId(); }
