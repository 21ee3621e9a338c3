#pragma once
// The company number keys the rows of the earning-code file and of the dialogs' settings files, which keep
// every value between double quotes without escaping.
#include <string>
#include <string_view>

namespace zentio {

// Why a company number cannot be kept in those files; "" when it can.
std::string CompanyNumberProblem(std::string_view company);

}  // namespace zentio
