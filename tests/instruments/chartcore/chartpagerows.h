/*
 * Builds the expected row list that both chart property pages are checked against, so the rows
 * they share are listed once. The caller supplies the page's own head rows, the caption of the
 * curve input rows and the rows of the chart kind's scales. The function fills in the ten curve
 * rows and then adds the placement, scale and tail rows in the order the pages show them. The
 * result goes to the row checks in the page tests.
 */
#pragma once

#include <QString>

#include <vector>

#include "propertyeditor/rows/checkrow.h"
#include "propertyeditor/rows/colorrow.h"
#include "propertyeditor/rows/fontrow.h"
#include "propertyeditor/rows/numberpairrow.h"
#include "propertyeditor/rows/numberrow.h"
#include "propertyeditor/rows/sublistrow.h"
#include "propertyeditor/rows/textcheckrow.h"
#include "propertyeditor/rows/titlerows.h"
#include "support/pagetesting.h"

namespace gaugix::testing {

// The rows both chart pages have, in their order: `head`, the ten curve input rows captioned
// `curveCaption` with the curve number, the unit and placement rows, the kind's own `scales`,
// then the sub-page rows, the look and the description.
inline std::vector<ExpectedRow> ChartPageRows(std::vector<ExpectedRow> head,
                                              const QString& curveCaption,
                                              const std::vector<ExpectedRow>& scales) {
    // head is taken by value and moved, so the caller's rows become the start of the list without
    // being copied.
    std::vector<ExpectedRow> rows = std::move(head);
    for (int n = 1; n <= 10; ++n)
        rows.emplace_back(typeid(InputColorSubListRow), curveCaption.arg(n));
    const std::vector<ExpectedRow> placement = {{typeid(TextCheckRow), "Einheit"},
                                                {typeid(LineRow), ""},
                                                {typeid(IntPairRow), "Position"},
                                                {typeid(IntPairRow), "Abmaße"},
                                                {typeid(LineRow), ""}};
    const std::vector<ExpectedRow> tail = {{typeid(SubListRow), "Achseneinstellungen"},
                                           {typeid(SubListRow), "Steuerkanal"},
                                           {typeid(LineRow), ""},
                                           {typeid(FontRow), "Schriftart"},
                                           {typeid(ColorRow), "Kurvenhintergrund"},
                                           {typeid(CheckRow), "Legende"},
                                           {typeid(ColorRow), "Hintergrundfarbe"},
                                           {typeid(ColorRow), "Rahmenfarbe"},
                                           {typeid(IntRow), "Rahmenbreite"},
                                           {typeid(LineRow), ""},
                                           {typeid(DescriptionRow), ""},
                                           {typeid(LineRow), ""}};
    // The order is fixed: placement, then the kind's own scales (which may be empty), then the
    // tail.
    for (const auto* part : {&placement, &scales, &tail})
        rows.insert(rows.end(), part->begin(), part->end());
    return rows;
}

}  // namespace gaugix::testing
