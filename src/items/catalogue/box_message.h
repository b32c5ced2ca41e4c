#pragma once

#include <string>
#include <vector>

namespace gleanwick {

class ItemTag;
class Locale;
class Members;

/// The note that comes with a box.
struct BoxMessageData {
    ItemTag* tag = nullptr;
    int messageId = 0;
    /// The term of a story box's message.
    std::string story;

    void SetText(Locale& text) const;
    void Describe(Members& members);
};

struct BoxMessageEntry {
    ItemTag* tag = nullptr;
    std::string message;
};

/// A data file's worth of notes, which the catalogue hands to their tags.
class BoxMessageContainer {
public:
    std::vector<BoxMessageEntry> entries;
};

} // namespace gleanwick
