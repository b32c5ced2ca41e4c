/*
 * Builds a hidden dialog from the question when attached; after that it is only filled, shown and
 * hidden. Both buttons and going back end in Answer, which reports the choice and deactivates the
 * object. The subject and the price start hidden and are reached through handles that the build
 * fills in, so set them after attaching.
 */
#include "ui/controls/generic_popup.h"

#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void GenericPopup::OnAttach() {
    Widget no = Button("No", question.no).Silent().OnClick(this, [this] {
        // Sounds in place of the click of a button that is built silent.
        AudioManager::CancelSound();
        ClickNo();
    });
    Widget yes = Button("Yes", question.yes).Primary().OnClick(this, &GenericPopup::ClickYes);
    if (question.isDestructive) yes.Danger();
    (question.isDestructive ? no : yes).SelectedFirst();

    Dialog("Popup",
           Column(Title(question.title), Well(Heading().Centered().MaxLines(2).As(subjectText)).As(subjectBox).Hidden(),
                  Paragraph(question.text).Centered(),
                  PriceTag().AlignSelf(Align::Center).As(costText).As(costBox).Hidden(),
                  Row(no, yes).AlignX(Align::Stretch))
               .Gap(24)
               .Width(620))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, &GenericPopup::ClickCancel)
        .Hidden()
        .BuildInto(Object());
}

void GenericPopup::Show() {
    Object().SetActive(true);
}

void GenericPopup::SetupCosts(int amount) {
    costText->SetText(std::to_string(amount));
    // Any amount reveals the price, 0 included.
    costBox->SetActive(true);
}

void GenericPopup::SetSubject(std::string subject) {
    // An empty subject hides its box again.
    subjectBox->SetActive(!subject.empty());
    subjectText->SetLiteral(std::move(subject));
}

void GenericPopup::Answer(PopupAnswer answer) {
    onClicked.Raise(answer);
    Object().SetActive(false);
}

} // namespace gleanwick
