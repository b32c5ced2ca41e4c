#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

class CustomerRenderer;

/// Makes a customer drop trash now and then, at this object's position.
class TrashSpawner : public Component {
public:
    void Init(CustomerRenderer& figure);
    void Stop();

    float trashChance = 0.2f;
    Vec2 checkTime{5, 8}; ///< Game seconds between two chances.
    int maxTrash = 1;

private:
    Routine DropTrash();

    int spawnedTrash = 0;
    Handle<CustomerRenderer> customer;
};

} // namespace gleanwick
