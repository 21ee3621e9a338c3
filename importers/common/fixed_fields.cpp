/*
 * Turns a named field of a layout into its text and into the place that messages show, so both
 * come from the same start and width. ReadFixedRecord hands ReadRecord a single column of the full
 * width, which keeps the record in one piece for Take and TakeTrimmed to cut.
 */
#include "importers/common/fixed_fields.h"

#include "runtime/legacy.h"

namespace zentio {

std::string Take(std::string_view rec, const FixedField& field) {
    return Mid(rec, field.start, field.width);
}

std::string TakeTrimmed(std::string_view rec, const FixedField& field) {
    return Trim(MidView(rec, field.start, field.width));
}

ReadResult ReadFixedRecord(RunContext& ctx, int fileNo, int width, std::string& rec,
                           const RecordLayout& layout) {
    const int widths[] = {width};
    std::string* const fields[] = {&rec};
    return ReadRecord(ctx, fileNo, widths, fields, layout);
}

Place CharactersOf(const FixedField& field) {
    return CharactersFrom(field.start, field.width);
}

ValueName NameOf(const FixedField& field) {
    return {field.name, CharactersOf(field)};
}

ValueName NameOf(const FixedField& field, std::string_view subject) {
    return {subject, CharactersOf(field)};
}

}  // namespace zentio
