#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests keep away from the developer's keyring and proxy.
    if (!std::getenv("GLEANWICK_TEST_KEYRING")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("no_proxy", "*", 1);

    testing::InitGoogleMock(&argc, argv);
    gleanwick::InstallLogWatch();
    return RUN_ALL_TESTS();
}
