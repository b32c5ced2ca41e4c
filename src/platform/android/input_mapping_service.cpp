/*
 * Hands out one service object and reports the provider's map to the listener when a provider is
 * set, so the listener has to be registered first.
 */
#include "platform/android/input_mapping_service.h"

#include "engine/base/run_local.h"

namespace gleanwick {

InputMappingService& InputMappingService::Client() {
    static RunLocal<InputMappingService> client;
    return *client;
}

void InputMappingService::SetInputMappingProvider(std::unique_ptr<Provider> added) {
    provider = std::move(added);
    if (provider && listener) listener->OnInputMapChanged(*Map());
}

} // namespace gleanwick
