// demografia.html: the figures of demografia.res as a page to look at, for
// staff and the breed's board. One file in UTF-8 that opens from the data
// folder in any browser, with no network and no script:
//   the summary figures as a table;
//   inline SVG charts, each mark of class "marca" (one per data row):
//     "nacimientos"     animals born per year (a bar per birth year);
//     "consanguinidad"  mean F and mean dF by birth year (a point per year,
//                       dF where defined), with the 1 % line (Ne = 50);
//     "generaciones"    mean equivalent generations by birth year;
//     "antepasados"     the marginal contributions p of the chosen ancestors
//                       listed in the report (a bar each) and their cumulated
//                       sum (a point each), with the same ancestors as a table;
//     "intervalos"      the generation interval by pathway (a bar per pathway
//                       with ages; "sin datos" for one without).
// Figures are shown with a decimal comma, "no definido" where the report
// says so. Printed, it fits A4 portrait pages.
#pragma once

#include <string>
#include <vector>

#include "demografia/demographic_summary.h"

namespace demografia {

std::vector<std::string> html_page(const DemographicSummary& summary);

}  // namespace demografia
