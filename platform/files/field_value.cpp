// A delimited field read into an untyped value: the one step of Value::SetRead, for every reader.
#include "platform/files/delimited_fields.h"

namespace zentio {

Value Field::ToValue() const {
    return FieldView{text, quoted}.ToValue();
}

Value FieldView::ToValue() const {
    Value v;
    AssignTo(v);
    return v;
}

void FieldView::AssignTo(Value& v) const {
    v.SetRead(text, quoted);
}

}  // namespace zentio
