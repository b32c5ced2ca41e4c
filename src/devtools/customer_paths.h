#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

/// Marks each customer's cell and the cells that it is going to walk, while its object is active.
class CustomerPaths : public Component {
public:
    static inline Handle<CustomerPaths> Instance;

private:
    void OnAttach() override;
};

} // namespace gleanwick
