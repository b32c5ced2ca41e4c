#pragma once

#include "engine/base/run_local.h"

/// What the tutorial's triggers wait for. The game sets a flag whenever the thing happens, tutorial or not, and the
/// trigger clears it when its step begins.
namespace gleanwick::TutorialFlags {

inline RunLocal<bool> zoomedIn;
inline RunLocal<bool> zoomedOut;
inline RunLocal<bool> boxWasBought;
inline RunLocal<bool> boxWasMoved;
inline RunLocal<bool> boxWasEmptied;
inline RunLocal<bool> itemWasPlaced;

inline void Reset() {
    for (RunLocal<bool>* flag : {&zoomedIn, &zoomedOut, &boxWasBought, &boxWasMoved, &boxWasEmptied, &itemWasPlaced}) {
        *flag = false;
    }
}

} // namespace gleanwick::TutorialFlags
