/*
 * Builds each set from its text in a function-local static, so callers may keep the returned
 * reference.
 */
#include "MetaDataSets.h"

#include "MetaDataKeys.h"

namespace allplugins::metadata {

const torvane::cGuid& userMetadataSet()
{
    static const torvane::cGuid set(kUserSetText);
    return set;
}

const torvane::cGuid& originatorSet()
{
    static const torvane::cGuid set(kOriginatorSetText);
    return set;
}

} // namespace allplugins::metadata
