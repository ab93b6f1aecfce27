/*
 * Finds the text fields in the stage's overlay by walking its tree, to list their texts or to
 * locate one of them.
 */
#include "support/OpenView.hpp"

#include "platform/display/TextField.hpp"

#include <stdexcept>

namespace pm::test {
namespace {

using display::TextField;

// Goes depth first, so the fields of a nested container stand where that container does among its
// siblings. The pointers belong to the tree and hold only while it keeps those fields.
std::vector<const TextField*> fieldsOf(const display::Container& container) {
    std::vector<const TextField*> fields;
    for (const display::DisplayObjectPtr& child : container.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child.get())) {
            fields.push_back(field);
        } else if (const auto* inner = dynamic_cast<const display::Container*>(child.get())) {
            std::ranges::copy(fieldsOf(*inner), std::back_inserter(fields));
        }
    }
    return fields;
}

} // namespace

std::vector<std::string> textsInView(TestHost& host) {
    std::vector<std::string> texts;
    std::ranges::transform(fieldsOf(host.stage().overlay()), std::back_inserter(texts), &TextField::text);
    return texts;
}

Point placeInView(TestHost& host, std::string_view text) {
    for (const TextField* field : fieldsOf(host.stage().overlay())) {
        // The whole text must match, and the first of several equal ones wins.
        if (field->text() == text) {
            return field->localToGlobal(field->bounds().centre());
        }
    }
    throw std::runtime_error("No view shows " + std::string(text));
}

} // namespace pm::test
