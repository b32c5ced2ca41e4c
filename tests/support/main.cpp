#include "support/log_watch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    gleanwick::InstallLogWatch();
    return RUN_ALL_TESTS();
}
