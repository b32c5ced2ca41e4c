#pragma once

#include "engine/io/json_codec.h"

#include <string_view>
#include <vector>

namespace gleanwick {

/// The member is not written while it is zero, false or empty, and a save that lacks it reads as that.
inline constexpr struct OmitDefaultTag {
} OmitDefault;

/// A data file without the member is an error.
inline constexpr struct RequiredTag {
} Required;

/// Names a record's members once, for reading and writing alike:
///
///     void Lamp::Describe(Members& members) {
///         members("type", type);
///         members("lit", isLit, OmitDefault);
///     }
///
/// An absent member keeps the value it has, and names match without regard to case.
class Members {
public:
    /// For writing into `object`.
    explicit Members(Json& object) : output(&object) {}
    /// For reading. Fails unless `object` is one.
    explicit Members(const JsonInput& object);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (output) {
            output->Add(name, ToJson(value));
        } else if (input->IsMemberByMember()) {
            ReadAlone(name, value);
        } else if (const Json* member = Take(name)) {
            FromJson(input->Member(name, *member), value);
        }
    }

    template <class T>
    void operator()(std::string_view name, T& value, OmitDefaultTag /*tag*/) {
        if (IsReading() && !IsStrict() && !Has(name)) {
            value = T{};
        } else if (IsReading() || !IsDefault(value)) {
            (*this)(name, value);
        }
    }

    template <class T>
    void operator()(std::string_view name, T& value, RequiredTag /*tag*/) {
        Check(Has(name), name, "is missing");
        (*this)(name, value);
    }

    bool IsReading() const { return input != nullptr; }
    bool IsWriting() const { return output != nullptr; }
    /// True while a data file is read.
    bool IsStrict() const { return input && input->IsStrict(); }
    /// Whether the object being read has that member.
    bool Has(std::string_view name) const { return input && input->Value().Find(name); }

    /// A rule of a data file: unless it `holds`, reading fails with file, member and `problem`. Saves are not checked.
    void Check(bool holds, std::string_view name, std::string_view problem) const;

    /// Ends strict reading with an error for the first member that nobody named.
    void RejectUnknown() const;

private:
    template <class T>
    static bool IsDefault(const T& value) {
        if constexpr (requires { value.empty(); }) {
            return value.empty();
        } else if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else {
            return value == T{};
        }
    }

    const Json* Take(std::string_view name);

    /// Reads into a copy, which replaces the value only when the whole member could be read.
    template <class T>
    void ReadAlone(std::string_view name, T& value) {
        const Json* member = Take(name);
        if (!member) {
            return WarnFallback(input->Member(name, Json()), KeepsDefault, "it is missing");
        }
        const JsonInput memberInput = input->Member(name, *member);
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
            T read = value;
            if (const std::optional<std::string> problem = TryFromJson(memberInput, read)) {
                return WarnFallback(memberInput, KeepsDefault, *problem);
            }
            if (const char* problem = ProblemWith(*member, read)) {
                return WarnFallback(memberInput, KeepsDefault, problem);
            }
            value = std::move(read);
        } else {
            FromJson(memberInput, value);
        }
    }

    /// What lenient reading lets pass but is no value of the type.
    template <class T>
    static const char* ProblemWith(const Json& member, const T& read) {
        if constexpr (std::same_as<T, bool>) {
            return member.IsBool() ? nullptr : "expected true or false";
        } else if constexpr (std::is_enum_v<T>) {
            return IsDefined(read) ? nullptr : "names no value";
        } else {
            return nullptr;
        }
    }

    static constexpr std::string_view KeepsDefault = "keeps its default";

    Json* output = nullptr;
    const JsonInput* input = nullptr;
    std::vector<const Json*> taken;
};

template <class T>
concept Described = requires(T& record, Members& members) { record.Describe(members); };

/// A record that names the way in which it is read unless it is read strictly:
///     static constexpr Reading LenientReading = Reading::MemberByMember;
template <class T>
concept ChoosesLenientReading = requires {
    { T::LenientReading } -> std::convertible_to<Reading>;
};

template <Described T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json object = Json::EmptyObject();
        Members members(object);
        // One Describe serves both directions, and it changes nothing while writing.
        const_cast<T&>(record).Describe(members);
        return object;
    }

    static void Read(const JsonInput& input, T& record) {
        if (input.Value().IsNull() && !input.IsStrict()) {
            return;
        }
        if constexpr (ChoosesLenientReading<T>) {
            if (!input.IsStrict() && input.Way() != T::LenientReading) {
                return Read(input.ReadAs(T::LenientReading), record);
            }
        }
        Members members(input);
        record.Describe(members);
        members.RejectUnknown();
    }
};

} // namespace gleanwick
