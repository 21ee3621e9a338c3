/*
 * Applies visibility and captions to the controls of the main window. The methods for named and
 * numbered rows all end in RowUIVisible, which looks up the row's control names and changes those
 * controls through the window reference taken at construction, so the window must outlive this
 * object. The minimum-wage and misc-text methods skip that lookup and address their two controls
 * by fixed names.
 */
#include "main_window/ui_properties.h"

#include <stdexcept>

#include "main_window/category_rows.h"
#include "main_window/main_window.h"

namespace zentio {

void MainUIProperties::RowUIVisible(std::string_view row, bool visible, std::string caption) {
    const CategoryRow* r = FindCategoryRow(row);
    // Thrown before the first control is touched, so an unknown name leaves the window unchanged.
    if (!r) throw std::out_of_range("no category row named " + std::string(row));
    Control& label = w_[r->label];
    label.caption = caption;
    label.visible = visible;
    w_[r->ed].visible = visible;
    Control& code = w_[r->code];
    code.visible = visible;
    label.tooltip = caption;
    // The last use of caption, so it can be moved; a move in an earlier assignment would leave the
    // later ones with an unspecified text.
    code.tooltip = std::move(caption);
}

void MainUIProperties::RegUIVisible(bool v, std::string c) {
    RowUIVisible("Reg", v, std::move(c));
}
void MainUIProperties::OTUIVisible(bool v, std::string c) {
    RowUIVisible("OT", v, std::move(c));
}
void MainUIProperties::DblUIVisible(bool v, std::string c) {
    RowUIVisible("Dbl", v, std::move(c));
}
void MainUIProperties::TipsUIVisible(bool v, std::string c) {
    RowUIVisible("Tips", v, std::move(c));
}
void MainUIProperties::CCTipsUIVisible(bool v, std::string c) {
    RowUIVisible("CCtip", v, std::move(c));
}
void MainUIProperties::SalesUIVisible(bool v, std::string c) {
    RowUIVisible("Sales", v, std::move(c));
}
void MainUIProperties::WaitOTUIVisible(bool v, std::string c) {
    RowUIVisible("WaitOT", v, std::move(c));
}
void MainUIProperties::MiscUIVisible(bool v, std::string c) {
    RowUIVisible("Misc", v, std::move(c));
}
void MainUIProperties::DisbUIVisible(bool v, std::string c) {
    RowUIVisible("Disb", v, std::move(c));
}
void MainUIProperties::AbsUIVisible(bool v, std::string c) {
    RowUIVisible("Abs", v, std::move(c));
}
void MainUIProperties::AdjHUIVisible(bool v, std::string c) {
    RowUIVisible("AdjH", v, std::move(c));
}
void MainUIProperties::AdjDUIVisible(bool v, std::string c) {
    RowUIVisible("AdjD", v, std::move(c));
}
void MainUIProperties::WaitRegUIVisible(bool v, std::string c) {
    RowUIVisible("WaitReg", v, std::move(c));
}
void MainUIProperties::HolUIVisible(bool v, std::string c) {
    RowUIVisible("Hol", v, std::move(c));
}

void MainUIProperties::eUIVisible(int row, bool visible, std::string caption) {
    // Checked before the number becomes a row name: 14 and 43 throw here, while 15 goes on as
    // "15".
    if (row < 15 || row > 42) throw std::out_of_range("no category row " + std::to_string(row));
    RowUIVisible(std::to_string(row), visible, std::move(caption));
}

void MainUIProperties::MinWageUIVisible(bool visible) {
    w_["lblMinWage"].visible = visible;
    w_["txtMinWage"].visible = visible;
}

void MainUIProperties::MiscTextUIVisible(bool visible, std::string /*caption*/) {
    w_["lblMiscText"].visible = visible;
    w_["txtMiscText"].visible = visible;
}

}  // namespace zentio
