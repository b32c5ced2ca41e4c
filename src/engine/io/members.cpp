/*
 * Does the reading side's bookkeeping for Members: strict reading remembers the address of each
 * member taken, and RejectUnknown fails on one that is not among them.
 */
#include "engine/io/members.h"

#include <algorithm>

namespace gleanwick {

Members::Members(const JsonInput& object) : input(&object) {
    if (!object.Value().IsObject()) {
        object.Fail("expected an object");
    }
}

void Members::Check(bool holds, std::string_view name, std::string_view problem) const {
    if (!holds && IsStrict()) {
        input->Member(name, input->Value()[name]).Fail(problem);
    }
}

void Members::RejectUnknown() const {
    if (!IsStrict()) {
        return;
    }
    for (const JsonMember& member : input->Value().AsObject()) {
        // Addresses are compared, not names, so a second member of the same name is rejected
        // although its twin was taken.
        Check(std::ranges::find(taken, &member.value) != taken.end(), member.name, "unknown or repeated member");
    }
}

const Json* Members::Take(std::string_view name) {
    const Json* member = input->Value().Find(name);
    if (member && IsStrict()) {
        taken.push_back(member);
    }
    return member;
}

} // namespace gleanwick
