#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class Text;

enum class PopupAnswer { Yes = 0, No = 1, Cancel = 2 };

/// A question with two buttons, named "Yes" and "No", and perhaps a price. Going back answers `Cancel`.
/// It makes its object a dialog above all screens, hidden until `Show`.
class GenericPopup : public Component {
public:
    /// All of them terms.
    struct Question {
        std::string title;
        std::string text;
        std::string yes = "General/Yes";
        std::string no = "General/No";
        /// Saying yes cannot be undone, so its button warns and "No" is selected first.
        bool isDestructive = false;
    };

    /// Raised before the popup hides.
    Event<PopupAnswer> onClicked;

    explicit GenericPopup(Question question) : question(std::move(question)) {}

    void Show();
    void SetupCosts(int amount);
    /// Names what the question is about. The text is shown literally.
    void SetSubject(std::string subject);

    void ClickYes() { Answer(PopupAnswer::Yes); }
    void ClickNo() { Answer(PopupAnswer::No); }
    void ClickCancel() { Answer(PopupAnswer::Cancel); }

protected:
    void OnAttach() override;

private:
    void Answer(PopupAnswer answer);

    Question question;
    Handle<SceneObject> subjectBox;
    Handle<Text> subjectText;
    Handle<SceneObject> costBox;
    Handle<Text> costText;
};

} // namespace gleanwick
