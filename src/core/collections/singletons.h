#pragma once

#include "engine/base/run_local.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"

namespace gleanwick {

/// The base of a plain object of which each run has one.
template <class T>
class BrinSingleton {
public:
    static T& Instance() { return *instance; }

private:
    static inline RunLocal<T> instance;
};

/// The base of a component of which each run has one: the one in the scenes, else a new one that outlives them.
template <class T>
class SingletonBehaviour : public Component {
public:
    static T& Instance() {
        if (!instance) instance = FindOrCreate();
        return *instance;
    }

private:
    static T& FindOrCreate() {
        const std::vector<T*> existing = Scenes::FindAll<T>(true);
        if (!existing.empty()) return *existing.front();
        return Scenes::Persistent().AddChild("[Singleton] " + ReadableTypeName(typeid(T).name())).template Add<T>();
    }

    static inline Handle<T> instance;
};

} // namespace gleanwick
