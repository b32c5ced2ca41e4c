#pragma once

#include "core/lifecycle/brin_behaviour.h"

namespace gleanwick {

class Image;
class Locale;
class NavigationGroup;
class PhotoCollection;
class ScrollView;
class StoryCharacter;
class Widget;

/// A frame on the pinboard for a photo of the player's choice. Saves know it by its object's name.
class MainPolaroid : public BrinBehaviour {
public:
    explicit MainPolaroid(Handle<PhotoCollection> collection) : collection(std::move(collection)) {}

    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

    /// Null shows the empty frame.
    void SetImage(StoryCharacter* character);

    StoryCharacter* storyCharacter = nullptr;

private:
    void OnAttach() override;

    Handle<PhotoCollection> collection;
    Handle<Image> image;
    Handle<Locale> caption;
};

/// Every photo that the player was given, and an empty frame for each that is still to come.
class PhotoCollection : public Component {
public:
    float clickScrollValue = 340;

    void OpenInCollectionMode();
    void OpenInSelectionMode(MainPolaroid& frame);
    void SetImage(StoryCharacter& character);
    void Close();

    void ScrollLeft();
    void ScrollRight();

private:
    void OnAttach() override;
    void Open(bool enableButtons);
    Widget PhotoCollectionPhoto(StoryCharacter& character, bool enableButton, bool finished);

    Handle<Locale> title;
    Handle<SceneObject> photos;
    Handle<SceneObject> noPhotos;
    Handle<ScrollView> scroll;
    Handle<NavigationGroup> navigationGroup;
    Handle<MainPolaroid> currentPolaroid;
};

} // namespace gleanwick
