#pragma once
// The company number keys the rows of the earning-code file and of the dialogs' settings files, which keep
// every value between double quotes without escaping. Every place a company number enters (typed into the
// main window, read from the settings file, typed into the earning-code grid, given to a dialog) and every
// writer of those files refuses what this check refuses.
#include <string>
#include <string_view>

namespace zentio {

// Why a company number cannot be kept in those files; "" when it can.
std::string CompanyNumberProblem(std::string_view company);

}  // namespace zentio
