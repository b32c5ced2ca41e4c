#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace gleanwick {

class Image;
class Text;
class Texture;
class Widget;

/// A viewfinder in place of the HUD. The camera stays free, and a photo can be kept in the player's pictures.
class PhotoModeUI : public Component {
public:
    void Open();
    void Close();
    void HandleBackButton();

    void TakePhoto();
    void SavePhoto();
    void OpenScreenshotFolder();
    void ClosePhotoMadePopup();
    void ClosePhotoSavePopup();

    /// Where the last photo was kept.
    std::string path;

private:
    void OnAttach() override;
    Widget Viewfinder();
    Widget PhotoMade();
    Widget PhotoSaved();

    Handle<SceneObject> panel;
    Handle<SceneObject> photoMadePopup;
    Handle<SceneObject> photoSavedPopup;
    Handle<Image> previewImage;
    Handle<Text> pathText;
    std::shared_ptr<Texture> photo;
};

} // namespace gleanwick
