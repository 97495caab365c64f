#pragma once
// The Find for a form, as the window runs it: the form read once into a
// birth, then the birth computed.

#include <variant>

#include <gtest/gtest.h>

#include "form/birth_form.h"
#include "form/find_command.h"

namespace orvane::testing {

// The Find of a form that the checks accept; a refused form fails the test
// and gives an empty result.
inline FindResult FindOfForm(const BirthForm& form, CivilDate today, const ReadingContext& context = {}) {
  auto parsed = ParseBirth(form);
  const auto* birth = std::get_if<BirthData>(&parsed);
  if (birth == nullptr) {
    ADD_FAILURE() << "the form was refused: " << std::get<FormMessage>(parsed).text;
    return {};
  }
  return Find(*birth, today, context);
}

}  // namespace orvane::testing
