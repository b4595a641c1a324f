#pragma once
// A plug-in's classes are made without parameters only: every constructor registered for
// the class refuses a call with parameters, naming the class and the place it is declared.
#include <gtest/gtest.h>

#include "torvane/Exceptions.h"
#include "tplugin/cFactory.h"

namespace repairtest {

inline void expectNoParameterisedConstructor(const torvane::cGuid& classId, const char* message, const char* sourcePath,
                                             int line)
{
    SCOPED_TRACE(message);
    for (const auto& registration : tplugin::kernelFactory().registrations()) {
        if (registration.classId != classId)
            continue;
        try {
            registration.constructor->createWithParameters(torvane::cPtr<tplugin::iParameters>());
            ADD_FAILURE() << "created with parameters";
        } catch (const torvane::cNotSupported& refused) {
            EXPECT_STREQ(refused.what(), message);
            EXPECT_EQ(refused.getSourcePath(), sourcePath);
            EXPECT_EQ(refused.getLine(), line);
        }
    }
}

} // namespace repairtest
