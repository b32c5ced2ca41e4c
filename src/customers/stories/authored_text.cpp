/*
 * Reads, writes and publishes a text that is kept once per language. Reading an object and writing
 * one both run through the same description, so the member names cannot drift apart.
 */
#include "customers/stories/authored_text.h"

#include "engine/base/utf8.h"
#include "engine/io/members.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {

void AuthoredText::DescribeLanguages(Members& members) {
    for (const BrinLanguage language : BrinLoca::GetAllLanguages()) {
        // The member is the enum name in lower case, so BrinLanguage::English is stored as
        // "english".
        const std::string member = Utf8::ToLower(EnumName(language));
        members(member, texts[language]);
        members.Check(!texts[language].empty(), member, "is missing");
    }
}

void AuthoredText::Publish(std::string_view term) const {
    for (const auto& [language, text] : texts) {
        BrinLoca::Instance().AddText(language, term, text);
    }
}

std::string AuthoredText::English() const {
    const std::string* text = texts.Find(BrinLanguage::English);
    return text ? *text : std::string();
}

Json JsonCodec<AuthoredText>::Write(const AuthoredText& text) {
    Json object = Json::EmptyObject();
    Members members(object);
    // Describing may add entries, so it works on a copy and leaves the const text alone.
    AuthoredText(text).DescribeLanguages(members);
    return object;
}

void JsonCodec<AuthoredText>::Read(const JsonInput& input, AuthoredText& text) {
    if (input.Value().IsString()) {
        for (const BrinLanguage language : BrinLoca::GetAllLanguages()) {
            text.texts[language] = input.Value().AsString();
        }
        return;
    }
    Members members(input);
    text.DescribeLanguages(members);
    // Must follow the description, which names the members that count as known.
    members.RejectUnknown();
}

} // namespace gleanwick
