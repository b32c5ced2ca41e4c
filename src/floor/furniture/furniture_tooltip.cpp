/*
 * Floats a warning sign and two kinds of bubble over a piece of furniture. The sign is made on
 * attach and then only switched on and off, while each bubble is built hidden at its first use and
 * kept. Both bubbles take the same place, so showing one hides the other. Their height depends on
 * the sign at the moment they are shown, so the sign is best set first.
 */
#include "floor/furniture/furniture_tooltip.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/sprite_renderer.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

namespace {

constexpr float WarningSignHeight = 1;
constexpr int BubbleOrder = 100;

/// Over the piece in the world, centred above it, drawn with the markers in front of what stands around.
Widget& InBubblePlace(Widget& bubble) {
    // The pivot is the middle of the lower edge, so a bubble with more lines grows upward, away
    // from the piece.
    return bubble.InWorld(BubbleOrder).Pivot({0.5f, 0}).Edit<Renderer>([](Renderer& canvas) {
        canvas.SetSortsAtRoot(true);
        canvas.SetLayer(Layers::Markers);
    });
}

} // namespace

void FurnitureTooltip::OnAttach() {
    warningSign = Object().AddChild("WarningSign");
    warningSign->SetActive(false);
    auto& sign = warningSign->Add<SpriteRenderer>(Sprite("markers/unreachable"), 0, SortingLayer::UI);
    sign.SetSortsAtRoot(true);
    sign.SetInGroupOutline(false);
    sign.SetLayer(Layers::Markers);
}

void FurnitureTooltip::BuildBubble() {
    const auto remark = [](Handle<Locale>& locale) {
        return Label().As(locale).FontSize(Theme::SmallTextSize).Centered();
    };
    // Building the labels fills the handles in `remarks`. They are null until then, so the loop
    // below has to come after this.
    bubble = InBubblePlace(Panel(Column(remark(remarks[0]), remark(remarks[1])).Gap(Theme::SmallGap))
                               .Padding({14})
                               .MaxWidth(340)
                               .IgnoresPointer())
                 .Hidden()
                 .Build(Object());

    // Rounded and not cut, because a fraction such as 0.29 times 100 can come out just under 29.
    const int percent = RoundToInt(Game().shopManager->discountedPricePercentage * 100);
    for (const Handle<Locale>& locale : remarks) {
        locale->SetParameter("amount", std::to_string(percent));
        locale->replaceInputButtons = true;
        locale->inputMappings = {{"Button", "Interface/RightClick"}};
    }
}

void FurnitureTooltip::BuildRefusal(std::string_view icon) {
    refusal =
        InBubblePlace(Widget("Refusal")
                          .OnPlate(Palette::Lighter(Palette::Rose, 0.6f), PlateShape::Control())
                          .Padding({16, 12, 22, 12})
                          .MaxWidth(460)
                          .IgnoresPointer()
                          .With(Row(Icon(std::string(icon), 64),
                                    Column(Label().As(refusalWhat).Bold().FontSize(Theme::HeadingSize).MaxLines(1),
                                           Label().As(refusalWhy).FontSize(Theme::SmallTextSize).MaxLines(3))
                                        .Gap(2)
                                        .Grow())
                                    .Gap(14)
                                    .AlignY(Align::Center)))
            .Appears()
            .Hidden()
            .Build(Object());
}

void FurnitureTooltip::ShowRefusal(std::string_view icon, std::string_view whatTerm, std::string_view whyTerm) {
    if (bubble) bubble->SetActive(false);
    if (!refusal) BuildRefusal(icon);
    refusalWhat->SetTerm(whatTerm);
    refusalWhy->SetTerm(whyTerm);
    refusal->SetLocalPosition({0, warningSign->IsActiveSelf() ? WarningSignHeight : 0});
    // Switched off first so that switching it on is a real change even when the refusal is already
    // up. Without this a repeated refusal would not pop up again.
    refusal->SetActive(false);
    refusal->SetActive(true);
}

void FurnitureTooltip::ShowWarningSign(bool show) {
    warningSign->SetActive(show);
}

void FurnitureTooltip::ShowRemarks(std::string_view firstTerm, std::string_view secondTerm) {
    // Comes before the test for empty terms, so that a call without terms clears both bubbles.
    if (refusal) refusal->SetActive(false);
    if (firstTerm.empty() && secondTerm.empty()) {
        if (bubble) bubble->SetActive(false);
        return;
    }

    if (!bubble) BuildBubble();
    const std::array terms{firstTerm, secondTerm};
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // An empty term leaves the old text in its label, which the next line hides. With only a
        // second term, the first label vanishes and the second stands alone.
        if (!terms[i].empty()) remarks[i]->SetTerm(terms[i]);
        remarks[i]->Object().SetActive(!terms[i].empty());
    }
    bubble->SetLocalPosition({0, warningSign->IsActiveSelf() ? WarningSignHeight : 0});
    bubble->SetActive(true);
}

} // namespace gleanwick
