#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class TextField;
class Widget;

/// A whole number in a range that is typed, or stepped with "Decrease" and "Increase".
class SettingsUIIntField : public Component {
public:
    Event<int> OnIntValueChanged;

    /// The three controls with this component on them. When it starts, it reports `value`, brought into the range.
    static Widget Create(std::string name, int min, int max, int value);

    void Init(int newMin, int newMax);
    /// Shows a number without reporting it.
    void Show(int value);
    void Increase() { Apply(std::int64_t{oldValue} + 1); }
    void Decrease() { Apply(std::int64_t{oldValue} - 1); }

protected:
    void Start() override { Apply(oldValue); }

private:
    void Edited(const std::string& text);
    void Apply(std::int64_t value);

    Handle<TextField> textInput;
    int oldValue = 0;
    int min = 0;
    int max = 100;
};

} // namespace gleanwick
