#include "platform/paths/file_mask.h"

#include <string>

#include "runtime/legacy.h"

namespace zentio {
namespace {

// Wildcard match with "*" and "?" of a pattern and a name in one case; iterative with one back-track point,
// so long names and many stars stay linear-ish and never recurse.
bool Wild(std::string_view pat, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || (pat[p] != '*' && pat[p] == name[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool PatternMatches(std::string_view pat, std::string_view name) {
    if (pat.empty()) return false;
    if (Wild(pat, name)) return true;
    const bool nameHasDot = name.find('.') != std::string_view::npos;
    // "name.*" also takes "name" without an extension; "*.*" therefore takes every name.
    if (pat.size() >= 2 && pat.substr(pat.size() - 2) == ".*" && !nameHasDot)
        return Wild(pat.substr(0, pat.size() - 2), name);
    // "*." takes the names without an extension.
    if (pat.back() == '.' && !nameHasDot) return Wild(pat.substr(0, pat.size() - 1), name);
    return false;
}

}  // namespace

bool MaskMatches(std::string_view maskText, std::string_view fileName) {
    if (fileName.empty()) return false;
    // Letters compared without case, the accented letters of the code page too.
    const std::string upperMask = UCase(maskText);
    const std::string name = UCase(fileName);
    std::string_view mask = upperMask;
    while (true) {
        const size_t semi = mask.find(';');
        if (PatternMatches(TrimBlanks(mask.substr(0, semi)), name)) return true;
        if (semi == std::string_view::npos) return false;
        mask.remove_prefix(semi + 1);
    }
}

}  // namespace zentio
