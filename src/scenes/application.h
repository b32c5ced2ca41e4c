#pragma once

namespace gleanwick {

class SceneObject;

/// Registers the four scenes and loads the first. The engine must be running.
void StartApplication();

/// The objects that outlive every scene, with the GameManager at their head.
void BuildApplicationRoot(SceneObject& root);

void BuildPreloadScene(SceneObject& root);
void BuildStartupScene(SceneObject& root);
void BuildMenuScene(SceneObject& root);
void BuildGameScene(SceneObject& root);

} // namespace gleanwick
