#pragma once
// Family-internal: reader branches registered with the Vorrel systems in importers/workbooks/vorrel.cpp
// ("HomePro" and "Gradience" in importers/workbooks/homepro_gradience.cpp, the Infotronics systems in
// importers/comma/infotronics.cpp, the Homewatch systems in importers/fixed/homewatch.cpp).

namespace zentio {

struct RunContext;

namespace vorrel_family {

void BranchHomePro(RunContext& ctx);        // "HomePro"
void BranchGradience(RunContext& ctx);      // "Gradience"
void BranchInfotronicsAE(RunContext& ctx);  // "Infotronics AE 1.0.3"
void BranchInfotronics(RunContext& ctx);    // "Infotronics"
void BranchInfotronics2(RunContext& ctx);   // "Infotronics 2"
void BranchHomewatch(RunContext& ctx);      // "Homewatch"
void BranchHomewatch2(RunContext& ctx);     // "Homewatch 2"
void BranchHomewatch3(RunContext& ctx);     // "Homewatch 3"

}  // namespace vorrel_family
}  // namespace zentio
