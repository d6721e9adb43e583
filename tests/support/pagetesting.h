#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "propertyeditor/propertylisting.h"
#include "propertyeditor/propertyrow.h"
#include "propertyeditor/rowfield.h"

namespace gaugix::testing {

// One row a page is expected to hold: its kind and its caption ("" for a row without one).
struct ExpectedRow {
    ExpectedRow(const std::type_info& kind, QString caption)
        : kind(&kind), caption(std::move(caption)) {}
    ExpectedRow(const std::type_info* kind, QString caption)
        : kind(kind), caption(std::move(caption)) {}
    const std::type_info* kind;
    QString caption;
};

// The rows of `listing`, in order, are those expected. Callers that go on to index the rows
// wrap the call in ASSERT_NO_FATAL_FAILURE.
inline void ExpectRows(const PropertyListing& listing, const std::vector<ExpectedRow>& expected) {
    const std::vector<PropertyRow*>& rows = listing.Entries();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(typeid(*rows[i]).name(), expected[i].kind->name());
        EXPECT_EQ(rows[i]->Caption() ? rows[i]->Caption()->text() : "", expected[i].caption);
    }
}

// Row `i` of `listing` as the kind `Row` (a failed expectation when it is another kind).
template <class Row>
Row& RowAt(const PropertyListing& listing, std::size_t i) {
    auto* row = dynamic_cast<Row*>(listing.Entries().at(i));
    EXPECT_NE(row, nullptr) << i;
    return *row;
}

// Types into a field as the user does and finishes with Enter; the page is read again on the
// next turn of the event loop.
inline void TypeInto(RowField* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace gaugix::testing
