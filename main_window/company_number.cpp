/*
 * Refuses a company number that holds a double quote, comma, carriage return or line feed;
 * anything else passes, even an empty one.
 */
#include "main_window/company_number.h"

namespace zentio {

std::string CompanyNumberProblem(std::string_view company) {
    if (company.find_first_of("\",\r\n") == std::string_view::npos) return {};
    return "A company number cannot contain a double quote, a comma or a line break: the earning-code file "
           "and the dialogs' settings files store it between double quotes and have no room for them.";
}

}  // namespace zentio
