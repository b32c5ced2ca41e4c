/*
 * Builds the customer part of the scene under the given root, reading settings for the manager,
 * the queue and the shopkeeper from JSON files. The manager receives its links to the queue and
 * the particle pool here, so it depends on this function to be complete.
 */
#include "customers/customer_scene.h"

#include "customers/actor/shop_queue.h"
#include "customers/actor/store_person.h"
#include "customers/actor/teleport_particle_pool.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void AddCustomers(SceneObject& root) {
    auto& manager = root.AddChild("CustomerManager").Add<CustomerManager>();
    AssetFiles::Read("data/scene/customer_manager.json", manager.settings);
    manager.shopQueue = root.AddChild("ShopQueue").Add<ShopQueue>();
    AssetFiles::Read("data/scene/shop_queue.json", *manager.shopQueue);
    manager.teleportParticlePool = root.AddChild("TeleportParticles").Add<TeleportParticlePool>();
    AssetFiles::Read("data/scene/store_person.json", root.AddChild("Shopkeeper").Add<StorePerson>());
}

} // namespace gleanwick
