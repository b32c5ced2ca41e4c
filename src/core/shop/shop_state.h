#pragma once

namespace gleanwick {

enum class ShopState {
    BeforeOpen = 0,
    Open = 1,
    /// The opening time is over, but customers are still inside.
    Closing = 2,
    Closed = 3,
};

} // namespace gleanwick
